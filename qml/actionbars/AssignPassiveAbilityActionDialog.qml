import QtQuick 2.15
import "qrc:/qmlcomponents"

// A passive ability for a button, chosen from the list.
MarokDialog {
    id: passiveDialog

    property QtObject controller: null

    width: 360
    caption: !controller ? ""
             : (controller.showActionBarTarget
                ? qsTrId("actionbar_assign_passiveability_dialog_caption").arg(controller.buttonName)
                : qsTrId("actionbar_assign_passiveability_dialog_caption_short"))

    Component.onCompleted: {
        passiveDialog.onReturnPressedFunction = function() {
            if (passiveDialog.controller)
                passiveDialog.controller.onOkClicked()
        }
        passiveDialog.onCancelPressedFunction = function() {
            if (passiveDialog.controller)
                passiveDialog.controller.onCloseClicked()
        }
    }

    ActionBarChoiceList {
        objectName: "passiveAbilityList"
        width: parent.width
        height: 110
        model: passiveDialog.controller ? passiveDialog.controller.passiveAbilityListModel : null
        currentRow: passiveDialog.controller ? passiveDialog.controller.passiveAbilityListIndex : -1
        onChosen: if (passiveDialog.controller) passiveDialog.controller.passiveAbilitySelected(enumId)
    }

    Row {
        spacing: 8
        Image {
            width: 32
            height: 32
            source: passiveDialog.controller ? passiveDialog.controller.passiveAbilityIconUrl : ""
        }
        Text {
            objectName: "passiveAbilityNameText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: passiveDialog.controller ? passiveDialog.controller.passiveAbilityName : ""
        }
    }

    ActionBarDialogButtons {
        width: parent.width
        okEnabled: passiveDialog.controller !== null && passiveDialog.controller.passiveAbilityName !== ""
        onOk: if (passiveDialog.controller) passiveDialog.controller.onOkClicked()
        onApply: if (passiveDialog.controller) passiveDialog.controller.onApplyClicked()
        onClose: if (passiveDialog.controller) passiveDialog.controller.onCloseClicked()
    }
}
