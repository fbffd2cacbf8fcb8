import QtQuick 2.15
import "qrc:/qmlcomponents"

// The chat text of a button and whether it is sent at once.
MarokDialog {
    id: textDialog

    property QtObject controller: null

    width: 380
    caption: !controller ? ""
             : (controller.showActionBarTarget ? qsTrId("actionbar_assign_text_dialog_caption").arg(controller.buttonName)
                                               : qsTrId("actionbar_assign_text_dialog_caption_short"))

    function accept() {
        if (textDialog.controller)
            textDialog.controller.onOkClicked(textField.text, sendCheckBox.checked)
    }

    Component.onCompleted: {
        textDialog.onReturnPressedFunction = textDialog.accept
        textDialog.onCancelPressedFunction = function() {
            if (textDialog.controller)
                textDialog.controller.onCloseClicked()
        }
    }
    onVisibleChanged: if (visible) textField.forceActiveFocus()

    Text {
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("actionbar_assign_text_dialog_text")
    }

    MarokTextField {
        id: textField
        objectName: "textField"
        width: parent.width
        focus: true
        maximumLength: 255
        text: textDialog.controller ? textDialog.controller.text : ""
        Keys.onReturnPressed: textDialog.accept()
        Keys.onEnterPressed: textDialog.accept()
        Keys.onEscapePressed: if (textDialog.controller) textDialog.controller.onCloseClicked()
    }

    MarokCheckBox {
        id: sendCheckBox
        objectName: "sendAutomaticallyCheckBox"
        text: qsTrId("actionbar_assign_text_dialog_send_automatically")
        checked: textDialog.controller ? textDialog.controller.sendAutomatically : true
    }

    ActionBarDialogButtons {
        width: parent.width
        onOk: textDialog.accept()
        onApply: if (textDialog.controller) textDialog.controller.onApplyClicked(textField.text, sendCheckBox.checked)
        onClose: if (textDialog.controller) textDialog.controller.onCloseClicked()
    }
}
