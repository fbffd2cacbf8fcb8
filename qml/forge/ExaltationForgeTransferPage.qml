import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The transfer tab: an object that gives its tier, the objects of its transfer groups that may
// receive it (less one), what the transfer costs against the player's balances, and the transfer.
ExaltationForgeObjectsPage {
    id: transferPage
    objectName: "transferPage"
    requirementsCaption: qsTrId("exaltation_forge_transfer_requirements_caption")
    explanation: qsTrId("exaltation_forge_transfer_what_is_transfer")

    readonly property bool hasSource: controller !== null && controller.sourceObjectTypeId !== 0
    readonly property bool hasTarget: controller !== null && controller.targetObjectTypeId !== 0
    readonly property bool dustCovered: controller !== null
                                        && (balance ? balance.exaltedDustBalance : 0) >= controller.dustCostForTransfer
    readonly property bool coreCovered: (balance ? balance.exaltedCoreCount : 0) >= 1
    readonly property bool goldCovered: controller !== null
                                        && (!balance || balance.totalGoldBalance >= controller.transferGoldCost)

    objectGrids: [
        ExaltationForgeObjectGrid {
            objectName: "sourceObjects"
            width: parent.width
            gridHeight: 140
            caption: qsTrId("exaltation_forge_select_transfer_items_caption")
            model: transferPage.controller ? transferPage.controller.sourceObjectsModel : null
            selectedTypeId: transferPage.controller ? transferPage.controller.sourceObjectTypeId : 0
            selectedTier: transferPage.controller ? transferPage.controller.sourceObjectUpgradeTier : -1
            emptyText: qsTrId("exaltation_forge_select_transfer_no_source_item_to_select_hover_area")
            cellHoverText: qsTrId("exaltation_forge_select_transfer_source_item_hover_area")
            onObjectClicked: if (transferPage.controller) transferPage.controller.sourceSelected(typeId, tier)
        },
        ExaltationForgeObjectGrid {
            objectName: "targetObjects"
            width: parent.width
            gridHeight: 140
            caption: qsTrId("exaltation_forge_select_transfer_target_items_caption")
            model: transferPage.controller ? transferPage.controller.targetObjectsModel : null
            selectedTypeId: transferPage.controller ? transferPage.controller.targetObjectTypeId : 0
            selectedTier: 0
            emptyText: transferPage.hasSource
                       ? qsTrId("exaltation_forge_select_transfer_not_target_item_to_select_hover_area")
                       : qsTrId("exaltation_forge_select_transfer_not_source_item_select_hover_area")
            cellHoverText: qsTrId("exaltation_forge_select_transfer_target_item_hover_area")
            onObjectClicked: if (transferPage.controller) transferPage.controller.targetSelected(typeId)
        }
    ]

    Row {
        spacing: 8
        ExaltationForgeObjectSlot {
            objectName: "sourceSlot"
            typeId: transferPage.controller ? transferPage.controller.sourceObjectTypeId : 0
            MouseArea {
                id: sourceHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
            ToolTip.visible: sourceHover.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: transferPage.hasSource ? qsTrId("exaltation_forge_selected_source_transfer_object_hover_area")
                                                 : qsTrId("exaltation_forge_no_item_selected_hover_text")
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "sourceNameText"
                textFormat: Text.PlainText
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                text: transferPage.controller ? transferPage.controller.sourceObjectName : ""
            }
            Text {
                objectName: "sourceCountText"
                textFormat: Text.PlainText
                color: transferPage.hasSource ? MarokStyle.white2 : MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeNormal
                text: (transferPage.controller ? transferPage.controller.sourceObjectCount : 0) + "/1"
            }
        }
    }
    Text {
        objectName: "targetTierText"
        width: parent.width
        visible: transferPage.hasTarget
        textFormat: Text.PlainText
        color: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("exaltation_forge_transfer_target_tier")
              .arg(transferPage.controller ? transferPage.controller.targetObjectUpgradeTier : 0)
    }
    ExaltationForgeCostLine {
        objectName: "dustCost"
        label: qsTrId("exaltation_forge_dust_cost_label")
        amountText: transferPage.controller ? transferPage.controller.dustCostForTransfer : ""
        insufficient: !transferPage.dustCovered
        hoverText: transferPage.dustCovered ? qsTrId("exaltation_forge_transfer_dust_costs_hover_area")
                                            : qsTrId("exaltation_forge_transfe_dust_cost_to_expensive_hover_text")
    }
    ExaltationForgeCostLine {
        objectName: "coreCost"
        label: qsTrId("exaltation_forge_core_cost_label")
        amountText: "1"
        insufficient: !transferPage.coreCovered
        hoverText: transferPage.coreCovered ? qsTrId("exaltation_forge_transfer_exalted_core_costs_hover_area")
                                            : qsTrId("exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text")
    }
    ExaltationForgeCostLine {
        objectName: "goldCost"
        label: qsTrId("exaltation_forge_gold_cost_label")
        amountText: transferPage.grouped(transferPage.controller ? transferPage.controller.transferGoldCost : 0)
        insufficient: !transferPage.goldCovered
    }
    Item {
        width: 1
        height: 4
    }
    ExaltationForgeActionButton {
        objectName: "transferButton"
        width: parent.width
        readOnlyMode: transferPage.readOnlyMode
        ready: transferPage.hasSource && transferPage.hasTarget && transferPage.dustCovered
               && transferPage.coreCovered && transferPage.goldCovered
        text: qsTrId("exaltation_forge_transfer_tab_caption")
        hoverText: !transferPage.hasSource || !transferPage.hasTarget
                   ? qsTrId("exaltation_forge_select_source_and_target_transfer_objects_hover_area")
                   : !(transferPage.dustCovered && transferPage.coreCovered && transferPage.goldCovered)
                   ? qsTrId("exaltation_forge_transfer_resources_need_objects_hover_area")
                   : qsTrId("exaltation_forge_request_transfer_hover_area")
        onClicked: if (transferPage.controller) transferPage.controller.requestTransfer()
    }
}
