import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The charms page of the cyclopedia; `controller` is its tab's controller. The grid of charms on
// the left, the chosen charm with its one action and the creatures to give it on the right.
CyclopediaPage {
    id: charmsPage
    objectName: "bonusEffectsPage"
    titleTextId: "cyclopedia_bonuseffects_function"

    readonly property var charms: controller ? controller.monsterBonusEffects : []
    readonly property int selectedRow: controller ? controller.selectedBonusEffectId : 0
    readonly property QtObject selected: selectedRow >= 0 && selectedRow < charms.length ? charms[selectedRow] : null

    GridView {
        id: charmGrid
        objectName: "bonusEffectGrid"
        width: 5 * cellWidth
        height: parent.height
        clip: true
        cellWidth: 90
        cellHeight: 96
        model: charmsPage.charms

        // Over the view, not in its scrolling content.
        MarokEmptyListText {
            parent: charmGrid
            visible: charmGrid.count === 0
        }
        delegate: Rectangle {
            objectName: "bonusEffect_" + modelData.id
            width: charmGrid.cellWidth - MarokStyle.spacing
            height: charmGrid.cellHeight - MarokStyle.spacing
            color: index === charmsPage.selectedRow ? MarokStyle.tableRowSelected : MarokStyle.tableRowOdd
            border.color: index === charmsPage.selectedRow ? MarokStyle.focusFrame : MarokStyle.dialogBorder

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
        ListView {
            id: creatureList
            objectName: "creatureList"
            width: infoPanel.width
            height: 140
            clip: true
            visible: !(charmsPage.selected && charmsPage.selected.assigned)
            model: charmsPage.controller ? charmsPage.controller.monsterInfos : []

            MarokEmptyListText {
                parent: creatureList
                visible: creatureList.count === 0
            }
            delegate: Rectangle {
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
                    onClicked: {
                        charmsPage.controller.temporarySelectedMonsterRaceID = modelData.id
                        charmsPage.controller.temporarySelectedMonsterIndex = index
                    }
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
