import QtQuick 2.15
import "qrc:/qmlcomponents"
import com.brantel.qmlcomponents 1.0

// The login code from the e-mail. Return and "ok" take the code, Escape and "cancel" abort the
// login; the extra button asks for a new code, and the note below tells what came of that.
MarokDialog {
    id: codeDialog

    property QtObject controller: null
    property string description: ""
    property string buttonDescription: ""
    property int maxInputLength: 6
    property string enteredText: ""
    property bool intOnly: false
    property bool buttonVisible: false
    property string additionalInfo: ""
    property bool additionalInfoTextVisible: false

    width: 360

    function accept() {
        if (codeDialog.controller)
            codeDialog.controller.onOkClicked(codeField.text)
    }
    function cancel() {
        if (codeDialog.controller)
            codeDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        codeDialog.onReturnPressedFunction = codeDialog.accept
        codeDialog.onCancelPressedFunction = codeDialog.cancel
    }
    onVisibleChanged: if (visible) codeField.forceActiveFocus()

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: codeDialog.description
    }

    MarokTextField {
        id: codeField
        objectName: "codeField"
        width: parent.width
        focus: true
        text: codeDialog.enteredText
        maximumLength: codeDialog.maxInputLength > 0 ? codeDialog.maxInputLength : 32767
        validator: codeDialog.intOnly ? digitsValidator : null
        Keys.onReturnPressed: codeDialog.accept()
        Keys.onEnterPressed: codeDialog.accept()
        Keys.onEscapePressed: codeDialog.cancel()

        RegularExpressionValidator {
            id: digitsValidator
            regularExpression: /[0-9]{0,9}/
        }
    }

    Text {
        objectName: "additionalInfoText"
        visible: codeDialog.additionalInfoTextVisible
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.orange1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: codeDialog.additionalInfo
    }

    Item {
        width: parent.width
        height: okButton.height

        MarokDialogButton {
            id: newCodeButton
            objectName: "newCodeButton"
            anchors.left: parent.left
            visible: codeDialog.buttonVisible
            text: codeDialog.buttonDescription
            onClicked: if (codeDialog.controller) codeDialog.controller.onButtonClicked()

            TooltipArea {
                anchors.fill: parent
                autoShow: true
                delegate: Component {
                    TooltipTemplate {
                        text: qsTrId("request_two_factor_email_code_request_new_code_button_tooltip")
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: codeDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: codeDialog.cancel()
            }
        }
    }
}
