import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/GridKeys.js" as GridKeys
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The charms page of the cyclopedia; `controller` is its tab's controller. The grid of charms on
// the left, the chosen charm with its one action and the creatures to give it on the right.
CyclopediaPage {
    id: charmsPage
    objectName: "bonusEffectsPage"
    titleTextId: "cyclopedia_bonuseffects_function"

    readonly property var charms: controller ? controller.monsterBonusEffects : []
    readonly property int selectedRow: controller ? controller.selectedBonusEffectId : 0
    readonly property QtObject selected: selectedRow >= 0 && selectedRow < charms.length ? charms[selectedRow] : null

    // Tab stops at the grid, whose arrows move the chosen charm and whose Space or Return chooses
    // the framed one; the chosen charm shows the focus while the grid has it. The keyboard stays
    // with the grid itself, not with a cell as in a bare grid view, so that it is one stop.
    Item {
        id: charmGrid
        objectName: "bonusEffectGrid"
        readonly property int columns: 5
        width: columns * charmView.cellWidth
        height: parent.height

        activeFocusOnTab: true
        Keys.onTabPressed: event.accepted = TabFocus.move(charmGrid, true)
        Keys.onBacktabPressed: event.accepted = TabFocus.move(charmGrid, false)
        Keys.onPressed: {
            if (charmView.count === 0)
                return
            var next = GridKeys.arrowTarget(event.key, charmsPage.selectedRow, columns, charmView.count)
            if (next < 0 && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].indexOf(event.key) >= 0)
                next = charmsPage.selectedRow
            if (next < 0)
                return
            charmsPage.controller.selectedBonusEffectId = next
            charmView.positionViewAtIndex(next, GridView.Contain)
            event.accepted = true
        }
        onActiveFocusChanged: if (activeFocus) TabFocus.claimKeyboard(charmGrid)

        GridView {
            id: charmView
            anchors.fill: parent
            clip: true
            cellWidth: 90
            cellHeight: 96
            model: charmsPage.charms
            keyNavigationEnabled: false

            // Over the view, not in its scrolling content.
            MarokEmptyListText {
                parent: charmView
                visible: charmView.count === 0
            }
            delegate: Rectangle {
                objectName: "bonusEffect_" + modelData.id
                width: charmView.cellWidth - MarokStyle.spacing
                height: charmView.cellHeight - MarokStyle.spacing
                readonly property bool framed: charmGrid.activeFocus && index === charmsPage.selectedRow
                color: index === charmsPage.selectedRow ? MarokStyle.tableRowSelected : MarokStyle.tableRowOdd
                border.width: framed ? 3 : 1
                border.color: framed ? MarokStyle.white1
                            : index === charmsPage.selectedRow ? MarokStyle.focusFrame : MarokStyle.dialogBorder

                Image {
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    opacity: modelData.unlocked ? 1.0 : 0.35
                    source: modelData.imageSource
                }
                Text {
                    anchors.top: parent.top
                    anchors.topMargin: 42
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: modelData.unlocked ? MarokStyle.white2 : MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.name
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Text {
                        objectName: "cost"
                        width: Math.min(implicitWidth, 56)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: modelData.notEnoughResource ? MarokStyle.red1 : MarokStyle.gold2
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.resourceCostString
                    }
                    Text {
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.unlocked ? qsTrId("monster_bonus_effects_gold")
                                                 : qsTrId("monster_bonus_effects_charm_points")
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: charmsPage.controller.selectedBonusEffectId = index
                }
            }
        }
    }

    // The chosen charm, its action, and the creatures.
    Column {
        id: infoPanel
        anchors.left: charmGrid.right
        anchors.leftMargin: MarokStyle.margin
        anchors.right: parent.right
        spacing: MarokStyle.spacing

        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeCaption
            text: qsTrId("monster_bonus_effects_information_caption")
        }
        Text {
            objectName: "selectedBonusEffectName"
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: charmsPage.selected ? charmsPage.selected.name : ""
        }
        Text {
            objectName: "selectedBonusEffectDescription"
            width: infoPanel.width
            height: 48
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: charmsPage.selected ? charmsPage.selected.description : ""
        }
        MarokDialogButton {
            id: actionButton
            objectName: "bonusEffectActionButton"
            readonly property int kind: !charmsPage.selected ? -1 : !charmsPage.selected.unlocked ? 0
                                        : charmsPage.selected.assigned ? 2 : 1
            visible: kind >= 0
            text: kind === 0 ? qsTrId("monster_bonus_effects_unlock_effect")
                : kind === 2 ? qsTrId("monster_bonus_effects_clear_effect")
                : qsTrId("monster_bonus_effects_select_monster")
            enabled: kind === 1 ? charmsPage.controller.canAssignMoreBonusEffects
                                  && charmsPage.controller.temporarySelectedMonsterRaceID !== 0
                                : kind >= 0
            onClicked: {
                var id = charmsPage.selected.id
                if (kind === 0)
                    charmsPage.controller.unlockBonusEffect(id)
                else if (kind === 2)
                    charmsPage.controller.clearBonusEffect(id)
                else
                    charmsPage.controller.assignBonusEffectToMonster(id,
                        charmsPage.controller.temporarySelectedMonsterRaceID)
            }
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("monster_bonus_effects_select_creature")
        }
        MarokTextField {
            objectName: "creatureFilterField"
            width: infoPanel.width
            height: 26
            visible: !(charmsPage.selected && charmsPage.selected.assigned)
            placeholderText: qsTrId("type_to_search_placeholder")
            text: charmsPage.controller ? charmsPage.controller.unassignedMonstersNameFilter : ""
            onTextEdited: charmsPage.controller.unassignedMonstersNameFilter = text
        }
        Text {
            objectName: "assignedCreatureName"
            visible: charmsPage.selected !== null && charmsPage.selected.assigned
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: visible ? charmsPage.controller.findMonsterNameByRaceID(charmsPage.selected.assignedMonsterRaceID) : ""
        }
        MarokSelectionList {
            id: creatureList
            objectName: "creatureList"
            width: infoPanel.width
            height: 140
            visible: !(charmsPage.selected && charmsPage.selected.assigned)
            model: charmsPage.controller ? charmsPage.controller.monsterInfos : []
            // The picked row's creature is the one the action button sends.
            onPicked: {
                charmsPage.controller.temporarySelectedMonsterRaceID = currentItem.raceId
                charmsPage.controller.temporarySelectedMonsterIndex = index
            }

            MarokEmptyListText {
                parent: creatureList
                visible: creatureList.count === 0
            }
            delegate: Rectangle {
                readonly property int raceId: modelData.id
                objectName: "creature_" + modelData.id
                width: creatureList.width
                height: MarokStyle.tableRowHeight
                color: modelData.id === charmsPage.controller.temporarySelectedMonsterRaceID
                       ? MarokStyle.tableRowSelected
                       : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: MarokStyle.spacing
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.name
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: creatureList.pick(index)
                }
            }
        }
        MarokDialogButton {
            id: storeButton
            objectName: "charmsStoreButton"
            text: qsTrId("monster_bonus_effects_store_button")
            onClicked: charmsPage.controller.onStoreButtonClicked()
            ToolTip.visible: hovered && charmsPage.controller.showStoreButtonTooltip
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: charmsPage.controller ? charmsPage.controller.storeButtonTooltip : ""
        }
    }
}
