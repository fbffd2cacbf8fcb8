import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One of the two boss slots the player fills: locked, choosing a boss from its list, or holding
// a boss with its kills, bonus and the price of clearing it; without a slot (before the server's
// answer) it waits.
Rectangle {
    id: slotView

    property QtObject controller: null
    property QtObject slot: null
    property QtObject bossList: null
    property int slotNumber: 1
    property int selectedRaceId: 0

    readonly property bool waiting: slot === null
    readonly property bool locked: slot !== null && !slot.unlocked
    readonly property bool configured: slot !== null && slot.unlocked && slot.raceID !== 0

    color: MarokStyle.tableRowOdd
    border.color: MarokStyle.dialogBorder

    // A boss sent or a new list leaves no row picked.
    onSelectedRaceIdChanged: if (selectedRaceId === 0) bossListView.selectedIndex = -1

    Text {
        id: caption
        objectName: "slotCaption"
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: slotView.waiting ? ""
            : slotView.locked ? qsTrId("bosstiary_caption_slot_not_active")
            : slotView.configured ? qsTrId("bosstiary_caption_configured_slot")
            : qsTrId("bosstiary_caption_selection_slot")
    }

    Text {
        objectName: "waitingText"
        anchors.centerIn: parent
        visible: slotView.waiting
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("data_loading_wait")
    }

    // Locked: the boss points that open it.
    Text {
        objectName: "lockedText"
        anchors.centerIn: parent
        width: parent.width - 2 * MarokStyle.margin
        visible: slotView.locked
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: !slotView.slot ? "" : (slotView.slotNumber === 1 ? qsTrId("bosstiary_slot_not_active_text_first_slot")
                                                               : qsTrId("bosstiary_slot_not_active_text"))
                                    .arg(slotView.slot.unlockBosspoints)
    }

    // Choosing: the searchable list and the select button.
    Column {
        anchors.top: caption.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * MarokStyle.margin
        spacing: MarokStyle.spacing
        visible: !slotView.waiting && !slotView.locked && !slotView.configured

        MarokTextField {
            objectName: "bossFilterField"
            width: parent.width
            height: 26
            placeholderText: qsTrId("type_to_search_placeholder")
            text: slotView.bossList ? slotView.bossList.nameFilter : ""
            onTextEdited: slotView.bossList.nameFilter = text
        }
        MarokSelectionList {
            id: bossListView
            objectName: "bossListView"
            width: parent.width
            height: 150
            model: slotView.bossList
            // The picked row's boss is the one the select button sends.
            onPicked: slotView.selectedRaceId = currentItem.raceId
            delegate: Rectangle {
                readonly property int raceId: model.bossRaceId
                objectName: "selectableBoss_" + model.bossRaceId
                width: bossListView.width
                height: MarokStyle.tableRowHeight
                color: model.bossRaceId === slotView.selectedRaceId ? MarokStyle.tableRowSelected
                     : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                Image {
                    id: rarityIcon
                    anchors.verticalCenter: parent.verticalCenter
                    x: 2
                    width: 16
                    height: 16
                    source: model.bossRaritySource.length > 0 ? "qrc:" + model.bossRaritySource : ""
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: rarityIcon.right
                    anchors.leftMargin: MarokStyle.spacing
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: model.name
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: bossListView.pick(index)
                }
            }
        }
        MarokDialogButton {
            objectName: "selectBossButton"
            text: qsTrId("bosstiary_caption_selection_button")
            enabled: slotView.selectedRaceId !== 0
            onClicked: {
                slotView.controller.onSelectClicked(slotView.slotNumber, slotView.selectedRaceId)
                slotView.selectedRaceId = 0
            }
        }
    }

    // Holding a boss.
    Column {
        anchors.top: caption.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * MarokStyle.margin
        spacing: MarokStyle.spacing
        visible: slotView.configured

        TrackerPicture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            name: slotView.slot ? slotView.slot.name : ""
            seed: slotView.slot ? slotView.slot.raceID : 0
        }
        Text {
            objectName: "configuredBossName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: slotView.slot ? slotView.slot.name : ""
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: slotView.slot ? qsTrId("bosstiary_total_kills").arg(slotView.slot.numberOfKills) : ""
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: slotView.slot ? qsTrId("bosstiary_configured_slot_lootbonus_text").arg(slotView.slot.currentLootBonus)
                                  .arg(slotView.slot.killBonus) : ""
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: MarokStyle.spacing
            MarokDialogButton {
                objectName: "clearSlotButton"
                text: qsTrId("bosstiary_configured_slot_clear_button")
                onClicked: slotView.controller.onClearClicked(slotView.slotNumber)
                ToolTip.visible: hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId("bosstiary_configured_slot_clear_button_tooltip")
            }
            Text {
                objectName: "resetPriceText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: slotView.slot && slotView.controller
                       && slotView.controller.playerGold < slotView.slot.resetPriceNumber ? MarokStyle.red1
                                                                                          : MarokStyle.gold2
                text: slotView.slot ? slotView.slot.priceForReset : ""
            }
        }
    }
}
