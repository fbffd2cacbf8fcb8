import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The fusion tab: the objects the forge offers, the second object of the chosen one's fusion
// group, what the fusion costs against the player's balances, the two improvements bought with
// an exalted core each, and the fusion itself.
ExaltationForgeObjectsPage {
    id: fusionPage
    objectName: "fusionPage"
    requirementsCaption: qsTrId("exaltation_forge_fusion_requirements_caption")
    explanation: qsTrId("exaltation_forge_fusion_what_is_fusion")

    readonly property bool hasFusionObject: controller !== null && controller.fusionObjectTypeId !== 0
    readonly property bool hasResourceObject: controller !== null && controller.resourceObjectTypeId !== 0
    readonly property int dust: balance ? balance.exaltedDustBalance : 0
    readonly property int cores: balance ? balance.exaltedCoreCount : 0
    readonly property int coresNeeded: (successButton.checked ? 1 : 0) + (tierLossButton.checked ? 1 : 0)
    readonly property bool dustCovered: controller !== null && dust >= controller.dustCostForFusion
    readonly property bool goldCovered: controller !== null
                                        && (!balance || balance.totalGoldBalance >= controller.fusionGoldCost)
    readonly property bool coresCovered: cores >= coresNeeded

    objectGrids: [
        ExaltationForgeObjectGrid {
            objectName: "fusionObjects"
            width: parent.width
            gridHeight: 186
            caption: qsTrId("exaltation_forge_select_fusion_item_caption")
            model: fusionPage.controller ? fusionPage.controller.fusionObjectsModel : null
            selectedTypeId: fusionPage.controller ? fusionPage.controller.fusionObjectTypeId : 0
            selectedTier: fusionPage.controller ? fusionPage.controller.fusionObjectUpgradeTier : -1
            emptyText: qsTrId("exaltation_forge_fusion_not_item_to_select_hover_text")
            cellHoverText: qsTrId("exaltation_forge_fusion_select_item_hover_text")
            onObjectClicked: if (fusionPage.controller) fusionPage.controller.fusionObjectSelected(typeId, tier)
        },
        ExaltationForgeObjectGrid {
            objectName: "resourceObjects"
            width: parent.width
            gridHeight: 96
            caption: qsTrId("exaltation_forge_fusion_select_resource_item_caption")
            model: fusionPage.controller ? fusionPage.controller.resourceObjectsModel : null
            selectedTypeId: fusionPage.controller ? fusionPage.controller.resourceObjectTypeId : 0
            selectedTier: fusionPage.controller ? fusionPage.controller.fusionObjectUpgradeTier : -1
            emptyText: qsTrId("exaltation_forge_no_item_selected_hover_text")
            cellHoverText: fusionPage.controller && fusionPage.controller.fusionObjectUpgradeTier === 0
                           ? qsTrId("exaltation_forge_fusion_resource_item_t0_destory_hover_text")
                           : qsTrId("exaltation_forge_fusion_resource_item_tier_loss_hover_text")
            onObjectClicked: if (fusionPage.controller) fusionPage.controller.resourceObjectSelected(typeId)
        }
    ]

    Row {
        spacing: 8
        ExaltationForgeObjectSlot {
            objectName: "resourceSlot"
            typeId: fusionPage.controller ? fusionPage.controller.resourceObjectTypeId : 0
        }
        Text {
            objectName: "resourceCountText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: fusionPage.hasResourceObject ? MarokStyle.white2 : MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: (fusionPage.controller ? fusionPage.controller.resourceObjectCount : 0) + "/1"
        }
    }
    ExaltationForgeCostLine {
        objectName: "dustCost"
        label: qsTrId("exaltation_forge_dust_cost_label")
        amountText: fusionPage.controller ? fusionPage.controller.dustCostForFusion : ""
        insufficient: !fusionPage.dustCovered
        hoverText: fusionPage.dustCovered ? qsTrId("exaltation_forge_fusion_dust_cost_hover_text")
                                          : qsTrId("exaltation_forge_fusion_dust_cost_to_expensive_hover_text")
    }
    ExaltationForgeCostLine {
        objectName: "goldCost"
        label: qsTrId("exaltation_forge_gold_cost_label")
        amountText: fusionPage.grouped(fusionPage.controller ? fusionPage.controller.fusionGoldCost : 0)
        insufficient: !fusionPage.goldCovered
    }
    Rectangle {
        width: parent.width
        height: 1
        color: MarokStyle.dialogBorder
    }
    Text {
        objectName: "successChanceText"
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("exaltation_forge_fusion_success_chance")
              .arg(fusionPage.controller ? fusionPage.controller.sucessChance
                                           + (successButton.checked ? fusionPage.controller.sucessChanceBonus : 0) : 0)
    }
    ExaltationForgeActionButton {
        id: successButton
        objectName: "successChanceButton"
        width: parent.width
        checkable: true
        readOnlyMode: fusionPage.readOnlyMode
        ready: checked || fusionPage.cores > fusionPage.coresNeeded
        text: qsTrId("exaltation_forge_fusion_success_chance_improvement")
              .arg(fusionPage.controller ? fusionPage.controller.sucessChanceBonus : 0)
        hoverText: checked ? qsTrId("exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text")
                           : qsTrId("exaltation_forge_fusion_improve_success_chance_hover_text")
    }
    Text {
        objectName: "tierLossText"
        width: parent.width
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("exaltation_forge_fusion_tier_loss")
              .arg(!fusionPage.controller ? 0 : tierLossButton.checked ? fusionPage.controller.improvedTierLoss
                                                                      : fusionPage.controller.baseTierLoss)
    }
    ExaltationForgeActionButton {
        id: tierLossButton
        objectName: "tierLossButton"
        width: parent.width
        checkable: true
        readOnlyMode: fusionPage.readOnlyMode
        ready: checked || fusionPage.cores > fusionPage.coresNeeded
        text: qsTrId("exaltation_forge_fusion_improved_tier_loss")
              .arg(fusionPage.controller ? fusionPage.controller.improvedTierLoss : 0)
        hoverText: checked ? qsTrId("exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text")
                           : qsTrId("exaltation_forge_fusion_improve_loss_chance_hover_text")
    }
    Item {
        width: 1
        height: 4
    }
    ExaltationForgeActionButton {
        objectName: "fusionButton"
        width: parent.width
        readOnlyMode: fusionPage.readOnlyMode
        ready: fusionPage.hasFusionObject && fusionPage.hasResourceObject && fusionPage.dustCovered
               && fusionPage.goldCovered && fusionPage.coresCovered
        text: qsTrId("exaltation_forge_fusion_tab_caption")
        hoverText: !fusionPage.hasFusionObject || !fusionPage.hasResourceObject
                   ? qsTrId("exaltation_forge_fusion_need_to_select_items_hover_text")
                   : !(fusionPage.dustCovered && fusionPage.goldCovered && fusionPage.coresCovered)
                   ? qsTrId("exaltation_forge_fusion_not_enough_resources_hover_text")
                   : qsTrId("exaltation_forge_fusion_perform_fusion_hover_text")
        onClicked: if (fusionPage.controller)
                       fusionPage.controller.requestFusion(successButton.checked, tierLossButton.checked)
    }
}
