import QtQuick 2.15
import "qrc:/qmlcomponents"

// The client's message box: the message, an optional check box and one button per entry of
// `buttons`. A click and the frame's keys go to the controller, which decides what they mean.
MarokDialog {
    id: messageDialog

    property QtObject controller: null
    property string message: ""
    property bool textCentered: false
    property bool useStyledText: false
    property var buttons: []
    property string checkBoxText: ""
    property bool checkBoxIsChecked: false

    Component.onCompleted: {
        messageDialog.onReturnPressedFunction = function() {
            if (messageDialog.controller)
                messageDialog.controller.onDialogReturnKeyPressed()
        }
        messageDialog.onCancelPressedFunction = function() {
            if (messageDialog.controller)
                messageDialog.controller.onDialogEscapeKeyPressed()
        }
        messageDialog.onKeyPressedFunction = function(key, modifiers) {
            if (messageDialog.controller)
                messageDialog.controller.onDialogKeyPressed(key, modifiers)
        }
    }
    onCheckBoxIsCheckedChanged: checkBox.checked = checkBoxIsChecked

    Text {
        objectName: "messageText"
        width: parent.width
        wrapMode: Text.Wrap
        horizontalAlignment: messageDialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
        textFormat: messageDialog.useStyledText ? Text.StyledText : Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: messageDialog.message
    }

    MarokCheckBox {
        id: checkBox
        objectName: "checkBox"
        visible: messageDialog.checkBoxText.length > 0
        checked: messageDialog.checkBoxIsChecked
        onToggled: messageDialog.checkBoxIsChecked = checked
        text: messageDialog.checkBoxText
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            objectName: "buttonRow"
            anchors.right: parent.right
            spacing: 8

            Repeater {
                model: messageDialog.buttons

                delegate: MarokDialogButton {
                    objectName: "button" + index
                    text: modelData.label
                    onClicked: {
                        if (messageDialog.controller)
                            messageDialog.controller.onDialogButtonClicked(modelData.identifier,
                                                                           messageDialog.checkBoxIsChecked)
                    }
                }
            }
        }
    }
}
