import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The boss slots page of the cyclopedia; `controller` is its tab's controller: the boss points
// with their loot bonus, the two slots the player fills and the boosted boss on its podium.
CyclopediaPage {
    id: bossSlotsPage
    objectName: "bossSlotsPage"
    titleTextId: "cyclopedia_bossslots_function"

    // Until the server's answer every figure would be a zero: the page says that it is loading.
    readonly property bool dataReceived: controller !== null && controller.dataReceived
    readonly property QtObject boosted: dataReceived ? controller.boostedSlot : null

    // The boss points.
    Column {
        id: pointsPanel
        width: parent.width
        spacing: 2
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("bosstiary_bosspoints_progress_caption")
        }
        Rectangle {
            objectName: "bossPointsBar"
            width: parent.width
            height: 14
            color: MarokStyle.inputBackground
            border.color: MarokStyle.grey2
            Rectangle {
                height: parent.height
                width: !bossSlotsPage.dataReceived || bossSlotsPage.controller.maximumBosspoints <= 0 ? 0
                       : parent.width * Math.min(1, bossSlotsPage.controller.currentBosspoints
                                                    / bossSlotsPage.controller.maximumBosspoints)
                color: MarokStyle.gold2
            }
            Text {
                objectName: "bossPointsText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: MarokStyle.white1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: bossSlotsPage.dataReceived ? qsTrId("bosstiary_bosspoints_text")
                                                   .arg(bossSlotsPage.controller.currentBosspoints)
                                                   .arg(bossSlotsPage.controller.maximumBosspoints)
                                                 : qsTrId("data_loading_wait")
            }
        }
        Text {
            objectName: "lootBonusText"
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: bossSlotsPage.dataReceived ? qsTrId("bosstiary_bosspoints_current_lootbonus_text")
                                             .arg(bossSlotsPage.controller.currentLootBonus) + "  "
                                             + qsTrId("bosstiary_bosspoints_unlock_lootbonus_text")
                                             .arg(bossSlotsPage.controller.nextLootBonus) : ""
            MouseArea {
                id: lootBonusMouse
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: lootBonusMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("bosstiary_bosspoints_unlock_lootbonus_tooltip")
        }
    }

    Row {
        id: slotRow
        anchors.top: pointsPanel.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: MarokStyle.margin
        readonly property real slotWidth: (width - 2 * spacing) / 3

        BossSlotView {
            objectName: "firstSlotView"
            width: slotRow.slotWidth
            height: slotRow.height
            controller: bossSlotsPage.controller
            slot: bossSlotsPage.dataReceived ? bossSlotsPage.controller.firstSlot : null
            bossList: bossSlotsPage.controller ? bossSlotsPage.controller.firstSlotBossList : null
            slotNumber: 1
        }
        BossSlotView {
            objectName: "secondSlotView"
            width: slotRow.slotWidth
            height: slotRow.height
            controller: bossSlotsPage.controller
            slot: bossSlotsPage.dataReceived ? bossSlotsPage.controller.secondSlot : null
            bossList: bossSlotsPage.controller ? bossSlotsPage.controller.secondSlotBossList : null
            slotNumber: 2
        }
        // The boosted boss of the day.
        Rectangle {
            objectName: "boostedSlotView"
            width: slotRow.slotWidth
            height: slotRow.height
            color: MarokStyle.tableRowOdd
            border.color: MarokStyle.dialogBorder
            Text {
                anchors.top: parent.top
                anchors.topMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("bosstiary_bosspoints_boosted_boss_text")
            }
            TrackerPicture {
                anchors.bottom: podium.top
                anchors.bottomMargin: -20
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                visible: bossSlotsPage.boosted !== null && bossSlotsPage.boosted.raceID !== 0
                name: bossSlotsPage.boosted ? bossSlotsPage.boosted.name : ""
                seed: bossSlotsPage.boosted ? bossSlotsPage.boosted.raceID : 0
            }
            Image {
                id: podium
                anchors.centerIn: parent
                source: "qrc:/images/boostedbosspodestal.png"
            }
            Text {
                objectName: "boostedBossName"
                anchors.top: podium.bottom
                anchors.topMargin: MarokStyle.spacing
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                text: bossSlotsPage.boosted ? bossSlotsPage.boosted.name : ""
            }
            Text {
                objectName: "boostedResetPrice"
                anchors.top: podium.bottom
                anchors.topMargin: 24
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: MarokStyle.gold2
                font.pixelSize: MarokStyle.fontSizeSmall
                // A boosted boss without a price of clearing shows no figure of its own.
                text: bossSlotsPage.boosted && bossSlotsPage.boosted.raceID !== 0
                      && bossSlotsPage.boosted.resetPriceNumber > 0 ? bossSlotsPage.boosted.priceForReset : ""
            }
        }
    }
}
