import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An object for a button and how it is used. "Select object" hides the dialog while the player
// picks an object in the game window.
MarokDialog {
    id: objectDialog

    property QtObject controller: null
    property int useType: controller ? controller.useObjectType : 0

    width: 380
    caption: !controller ? ""
             : (controller.showActionBarTarget
                ? qsTrId("actionbar_assign_object_dialog_caption").arg(controller.buttonName)
                : qsTrId("actionbar_assign_object_dialog_caption_short"))

    function accept() {
        if (objectDialog.controller)
            objectDialog.controller.onOkClicked(objectDialog.useType, smartModeCheckBox.checked)
    }

    Component.onCompleted: {
        objectDialog.onReturnPressedFunction = objectDialog.accept
        objectDialog.onCancelPressedFunction = function() {
            if (objectDialog.controller)
                objectDialog.controller.onCloseClicked()
        }
    }

    Row {
        spacing: 10

        Rectangle {
            objectName: "objectFrame"
            width: 40
            height: 40
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            Loader {
                anchors.centerIn: parent
                active: objectDialog.controller !== null && objectDialog.controller.objectID !== 0
                sourceComponent: SingleObjecAppearanceInstanceRenderer {
                    width: 32
                    height: 32
                    typeid: objectDialog.controller.objectID
                    cumulativeCount: objectDialog.controller.objectCount
                    liquidType: objectDialog.controller.liquidType
                    hookDirection: objectDialog.controller.hookDirection
                }
            }
        }

        MarokDialogButton {
            objectName: "selectObjectButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            text: qsTrId("actionbar_assign_object_dialog_select_object")
            onClicked: if (objectDialog.controller) objectDialog.controller.startTargetSelection()
        }
    }

    Column {
        spacing: 2
        Repeater {
            model: [
                { textId: "hotkeys_use_object", value: 0 },
                { textId: "hotkeys_use_on_yourself", value: 1 },
                { textId: "hotkeys_use_on_target", value: 2 },
                { textId: "hotkeys_with_crosshair", value: 3 },
                { textId: "hotkeys_equip_object", value: 4 }
            ]
            delegate: MarokRadioButton {
                objectName: "useTypeRadioButton" + modelData.value
                text: qsTrId(modelData.textId)
                checked: objectDialog.useType === modelData.value
                enabled: objectDialog.controller !== null && objectDialog.controller.objectID !== 0
                         && (modelData.value === 0
                             || (modelData.value === 4 ? objectDialog.controller.canBeEquiped
                                                       : objectDialog.controller.canBeMultiUsed))
                onToggled: if (checked) objectDialog.useType = modelData.value
            }
        }
    }

    MarokCheckBox {
        id: smartModeCheckBox
        objectName: "smartModeCheckBox"
        text: qsTrId("hotkeys_equip_smart_mode")
        enabled: objectDialog.controller !== null && objectDialog.controller.canHaveSmartMode && objectDialog.useType === 4
        checked: objectDialog.controller ? objectDialog.controller.smartModeEnabled : false
    }

    ActionBarDialogButtons {
        width: parent.width
        okEnabled: objectDialog.controller !== null && objectDialog.controller.objectID !== 0
        onOk: objectDialog.accept()
        onApply: if (objectDialog.controller) objectDialog.controller.onApplyClicked(objectDialog.useType, smartModeCheckBox.checked)
        onClose: if (objectDialog.controller) objectDialog.controller.onCloseClicked()
    }
}
