import QtQuick 2.15
import "qrc:/qmlcomponents"

// One line of text, or of digits, under a description. Return takes the text, Escape cancels.
MarokDialog {
    id: enterTextDialog

    property QtObject controller: null
    property string description: ""
    property int maxInputLength: 32767
    property string enteredText: ""
    property bool intOnly: false

    width: 320

    function accept() {
        if (enterTextDialog.controller)
            enterTextDialog.controller.onOkClicked(textField.text)
    }

    Component.onCompleted: {
        enterTextDialog.onReturnPressedFunction = enterTextDialog.accept
        enterTextDialog.onCancelPressedFunction = function() {
            if (enterTextDialog.controller)
                enterTextDialog.controller.onCancelClicked()
        }
    }
    onVisibleChanged: if (visible) textField.forceActiveFocus()

    Text {
        objectName: "descriptionText"
        visible: text.length > 0
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: enterTextDialog.description
    }

    MarokTextField {
        id: textField
        objectName: "textField"
        width: parent.width
        focus: true
        text: enterTextDialog.enteredText
        maximumLength: enterTextDialog.maxInputLength > 0 ? enterTextDialog.maxInputLength : 32767
        validator: enterTextDialog.intOnly ? digitsValidator : null
        Keys.onReturnPressed: enterTextDialog.accept()
        Keys.onEnterPressed: enterTextDialog.accept()
        Keys.onEscapePressed: {
            if (enterTextDialog.controller)
                enterTextDialog.controller.onCancelClicked()
        }

        RegularExpressionValidator {
            id: digitsValidator
            regularExpression: /[0-9]{0,9}/
        }
    }

    Item {
        width: parent.width
        height: buttonRow.height

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: enterTextDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: if (enterTextDialog.controller) enterTextDialog.controller.onCancelClicked()
            }
        }
    }
}
