import QtQuick 2.15
import "qrc:/qmlcomponents"

// Records a hotkey: every key combination pressed while it is open is shown here, with notes on
// keys that are in use or reserved. OK takes it, Clear removes the hotkey, Cancel (or Escape)
// keeps it; Escape itself is given to the hotkey by its own button.
MarokDialog {
    id: recordDialog

    property QtObject controller: null
    readonly property bool hardcoded: controller !== null && controller.keySequenceHardcoded
    readonly property bool occupied: controller !== null && controller.keySequenceOccupied

    width: 420
    caption: controller ? qsTrId("edit_hotkey_caption").arg(controller.actionDescription) : ""

    Component.onCompleted: {
        recordDialog.onCancelPressedFunction = function() {
            if (recordDialog.controller)
                recordDialog.controller.onCancelButtonClicked()
        }
    }

    Text {
        objectName: "chatModeText"
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: recordDialog.controller
              ? qsTrId("edit_hotkey_chatmode").arg(recordDialog.controller.chatModeOn ? "Chat On" : "Chat Off") : ""
    }

    Text {
        objectName: "instructionText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("edit_hotkey_text")
    }

    Text {
        objectName: "escapeHintText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: qsTrId("edit_hotkey_escape_text")
    }

    Text {
        objectName: "singleKeyText"
        width: parent.width
        visible: recordDialog.controller !== null && recordDialog.controller.onlySingleKey
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("only_single_keys_allowed")
    }

    Rectangle {
        width: parent.width
        height: 30
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        Text {
            objectName: "keySequenceText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeCaption
            font.bold: true
            text: recordDialog.controller && recordDialog.controller.keySequence !== ""
                  ? recordDialog.controller.keySequence : "<Empty>"
        }
    }

    Text {
        objectName: "warningText"
        width: parent.width
        visible: recordDialog.hardcoded || recordDialog.occupied
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.red1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: recordDialog.hardcoded ? qsTrId("hotkey_already_in_use_hardcoded") : qsTrId("hotkey_already_in_use")
    }

    Item {
        width: parent.width
        height: buttonRow.height

        MarokDialogButton {
            objectName: "recordEscapeButton"
            anchors.left: parent.left
            text: qsTrId("edit_hotkey_record_escape")
            onClicked: if (recordDialog.controller) recordDialog.controller.onRecordEscapeButtonClicked()
        }

        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                // A reserved key cannot be taken; one in use moves to this hotkey.
                enabled: !recordDialog.hardcoded
                onClicked: if (recordDialog.controller) recordDialog.controller.onOkButtonClicked()
            }
            MarokDialogButton {
                objectName: "clearButton"
                text: qsTrId("clear")
                onClicked: if (recordDialog.controller) recordDialog.controller.onClearButtonClicked()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: if (recordDialog.controller) recordDialog.controller.onCancelButtonClicked()
            }
        }
    }
}
