import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What a fusion or a transfer at the forge gave: the object that went in, arrows that fill one
// after the other, the object that came out, the outcome and the bonus that applied.
MarokDialog {
    id: resultDialog
    objectName: "exaltationResultDialog"

    property QtObject controller: null
    readonly property bool isFusion: controller ? controller.isFusion : false
    readonly property bool wasSuccessful: controller ? controller.wasSuccessful : false
    readonly property int fusionBonus: controller ? controller.fusionBonus : 0

    caption: isFusion ? qsTrId("exaltation_result_fusion_caption") : qsTrId("exaltation_result_transfer_caption")
    width: 420
    contentSpacing: 10

    function close() {
        if (resultDialog.controller)
            resultDialog.controller.requestClose()
    }

    // The bonus line by MarokEnums.EFusionBonusEffect: 1 no dust, 2 no cores, 3 no gold,
    // 4 resource downgraded, 5 resource kept, 6 resource upgraded, 7 double upgrade, 8 tier loss
    // prevented.
    function bonusText() {
        if (!controller)
            return ""
        switch (fusionBonus) {
        case 1: return qsTrId("exaltation_result_bonus_no_dust_cost").arg(controller.dustCost)
        case 2: return controller.coreCount === 1 ? qsTrId("exaltation_result_bonus_no_core_cost_singular").arg(1)
                                                  : qsTrId("exaltation_result_bonus_no_core_cost_plural").arg(controller.coreCount)
        case 3: return qsTrId("exaltation_result_bonus_no_gold_cost").arg(Number(controller.goldCost).toLocaleString(Qt.locale("en"), "f", 0))
        case 4: return qsTrId("exaltation_result_bonus_downgrade_resource_object")
        case 5: return qsTrId("exaltation_result_bonus_keep_resource_object")
        case 6: return qsTrId("exaltation_result_bonus_upgrade_resource_object")
        case 7: return qsTrId("exaltation_result_bonus_upgrade_double_upgrade")
        case 8: return controller.bonusObjectUpgradeTier === 0
                       ? qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered_tier0")
                       : qsTrId("exaltation_result_bonus_tier_loss_prevention_triggered")
        }
        return ""
    }

    Component.onCompleted: {
        resultDialog.onReturnPressedFunction = resultDialog.close
        resultDialog.onCancelPressedFunction = resultDialog.close
    }

    Row {
        id: objectRow
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Repeater {
            model: [
                { "name": "inputObject", "typeId": resultDialog.controller ? resultDialog.controller.inputObjectTypeId : 0,
                  "tier": resultDialog.controller ? resultDialog.controller.inputObjectUpgradeTier : 0 },
                { "name": "arrows", "typeId": -1, "tier": 0 },
                { "name": "resultObject", "typeId": resultDialog.controller ? resultDialog.controller.resultObjectTypeId : 0,
                  "tier": resultDialog.controller ? resultDialog.controller.resultObjectUpgradeTier : 0 }
            ]
            Item {
                objectName: modelData.name
                width: modelData.typeId < 0 ? 84 : 44
                height: 44

                Rectangle {
                    anchors.fill: parent
                    visible: modelData.typeId >= 0
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    SingleObjecAppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: Math.max(0, modelData.typeId)
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        visible: modelData.tier > 0
                        text: "T" + modelData.tier
                        textFormat: Text.PlainText
                        color: MarokStyle.gold2
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
                // Three arrows that light one after the other, then the outcome.
                Row {
                    anchors.centerIn: parent
                    visible: modelData.typeId < 0
                    spacing: 2
                    Repeater {
                        model: 3
                        Text {
                            text: "\u25B6"
                            textFormat: Text.PlainText
                            color: arrowTimer.lit > index ? MarokStyle.gold2 : MarokStyle.grey2
                            font.pixelSize: MarokStyle.fontSizeLarge
                        }
                    }
                }
            }
        }
    }

    Timer {
        id: arrowTimer
        property int lit: 0
        interval: 250
        repeat: true
        running: resultDialog.visible && lit < 3
        onTriggered: lit = lit + 1
    }

    Text {
        objectName: "resultText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: MarokStyle.fontSizeCaption
        color: !resultDialog.isFusion ? MarokStyle.textDefault
               : resultDialog.wasSuccessful ? MarokStyle.green1 : MarokStyle.red1
        text: !resultDialog.isFusion ? qsTrId("exaltation_result_transfer_result")
              : resultDialog.wasSuccessful ? qsTrId("exaltation_result_fusion_result_success")
              : qsTrId("exaltation_result_fusion_result_fail")
    }

    Row {
        objectName: "bonusRow"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        visible: resultDialog.fusionBonus !== 0

        Rectangle {
            width: 36
            height: 36
            visible: resultDialog.controller !== null && resultDialog.controller.bonusObjectTypeId !== 0
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            SingleObjecAppearanceInstanceRenderer {
                anchors.centerIn: parent
                width: 32
                height: 32
                typeid: resultDialog.controller ? resultDialog.controller.bonusObjectTypeId : 0
            }
        }
        Text {
            objectName: "bonusText"
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: resultDialog.bonusText()
        }
    }

    MarokDialogButton {
        objectName: "closeButton"
        anchors.right: parent.right
        text: qsTrId("close")
        onClicked: resultDialog.close()
    }
}
