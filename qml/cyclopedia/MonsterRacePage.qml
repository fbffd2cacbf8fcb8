import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One race of the bestiary: its look, tracking and kills, its combat values, its sensitivities
// and locations, its charm, and its loot by rarity.
Item {
    id: racePage

    property QtObject controller: null
    property QtObject monster: null

    readonly property int columnWidth: (width - 2 * MarokStyle.margin) / 3

    component ValueLine: Row {
        property string label: ""
        property string value: ""
        spacing: MarokStyle.spacing
        Text {
            width: 120
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: parent.label
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: parent.value
        }
    }

    // Look, tracking, kills and combat values.
    Column {
        id: leftColumn
        width: racePage.columnWidth
        spacing: MarokStyle.spacing

        Row {
            spacing: MarokStyle.margin
            TrackerPicture {
                objectName: "raceLook"
                width: 64
                height: 64
                name: racePage.monster ? racePage.monster.name : ""
                seed: racePage.monster ? racePage.monster.raceID : 0
            }
            Column {
                spacing: MarokStyle.spacing
                MarokCheckBox {
                    id: trackBox
                    objectName: "trackMonsterCheckBox"
                    text: qsTrId("monsters_track_monster")
                    checked: racePage.controller ? racePage.controller.isMonsterTracked : false
                    enabled: checked || (racePage.controller && racePage.controller.canTrackMoreMonsters)
                    onClicked: {
                        racePage.controller.requestToggleBestiaryTracking()
                        // The server's tracker list decides; the binding follows it.
                        checked = Qt.binding(function() {
                            return racePage.controller ? racePage.controller.isMonsterTracked : false })
                    }
                    ToolTip.visible: hovered
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: !enabled ? qsTrId("monsters_maximum_tracked_monster")
                                 : checked ? qsTrId("monsters_untrack_monster_tooltip")
                                 : qsTrId("monsters_track_monster_tooltip")
                }
                Text {
                    objectName: "totalKillsText"
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId("monsters_total_kills").arg(racePage.monster ? racePage.monster.totalKills : 0)
                }
                // The kills towards the full research, with a mark at each grade.
                Rectangle {
                    objectName: "killProgress"
                    width: 140
                    height: 8
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.grey2
                    readonly property real goal: racePage.monster ? Math.max(1, racePage.monster.details3Kills) : 1
                    Rectangle {
                        width: parent.width * Math.min(1, (racePage.monster ? racePage.monster.totalKills : 0)
                                                       / parent.goal)
                        height: parent.height
                        color: MarokStyle.green2
                    }
                    Repeater {
                        model: racePage.monster ? [racePage.monster.details1Kills, racePage.monster.details2Kills] : []
                        Rectangle {
                            x: parent.width * Math.min(1, modelData / parent.goal)
                            width: 1
                            height: parent.height
                            color: MarokStyle.gold2
                        }
                    }
                }
            }
        }

        Row {
            spacing: 2
            Repeater {
                model: 5
                Rectangle {
                    width: 10
                    height: 10
                    rotation: 45
                    color: racePage.monster && index < racePage.monster.monsterDifficulty ? MarokStyle.gold2
                                                                                           : MarokStyle.grey2
                }
            }
            Text {
                objectName: "difficultyText"
                leftPadding: MarokStyle.spacing
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                text: racePage.monster ? racePage.monster.monsterDifficultyString : ""
            }
        }
        Row {
            spacing: 2
            Repeater {
                model: 4
                Rectangle {
                    width: 10
                    height: 10
                    radius: 2
                    color: racePage.monster && index <= racePage.monster.monsterRarity ? MarokStyle.blue1
                                                                                       : MarokStyle.grey2
                }
            }
            Text {
                objectName: "rarityText"
                leftPadding: MarokStyle.spacing
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                text: racePage.monster ? racePage.monster.monsterRarityString : ""
            }
        }
        Text {
            objectName: "attackText"
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: !racePage.monster ? ""
                : [racePage.monster.isMeleeAttacker ? qsTrId("monsters_melee_fighter") : "",
                   racePage.monster.isRangedAttacker ? qsTrId("monsters_ranged_fighter") : "",
                   racePage.monster.doesNotAttack ? qsTrId("monsters_does_not_attack") : "",
                   racePage.monster.isSpellcaster ? qsTrId("monsters_spellcaster") : ""]
                  .filter(function(text) { return text.length > 0 }).join(", ")
        }
        ValueLine {
            label: qsTrId("monsters_bonus_points_on_unlock")
            value: racePage.monster ? racePage.monster.bonusPointsOnUnlockString : ""
        }
        ValueLine {
            label: qsTrId("monsters_hitpoints")
            value: racePage.monster ? racePage.monster.hitpointsString : ""
        }
        ValueLine {
            label: qsTrId("monsters_experience")
            value: racePage.monster ? racePage.monster.experienceString : ""
        }
        ValueLine {
            label: qsTrId("monsters_speed")
            value: racePage.monster ? racePage.monster.speedString : ""
        }
        ValueLine {
            label: qsTrId("monsters_armor")
            value: racePage.monster ? racePage.monster.armorString : ""
        }
        ValueLine {
            objectName: "mitigationLine"
            label: qsTrId("charinfo_mitigation_percent")
            value: racePage.monster ? racePage.monster.mitigationString : ""
        }
    }

    // Sensitivities and locations.
    Column {
        id: middleColumn
        x: racePage.columnWidth + MarokStyle.margin
        width: racePage.columnWidth
        spacing: 3

        Repeater {
            model: racePage.monster ? racePage.monster.monsterSensitivities : []
            delegate: Row {
                objectName: "sensitivity_" + index
                spacing: MarokStyle.spacing
                Image {
                    width: 16
                    height: 16
                    source: modelData.iconSource
                }
                Text {
                    width: 62
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: modelData.elementName
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: middleColumn.width - 90
                    height: 10
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.grey2
                    Rectangle {
                        width: parent.width * modelData.fillPercentage
                        height: parent.height
                        color: modelData.fillPercentage > 0.66666 ? MarokStyle.red2
                             : modelData.fillPercentage < 0.33333 ? MarokStyle.green2 : MarokStyle.gold2
                    }
                    MouseArea {
                        id: sensitivityMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: sensitivityMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: modelData.readableSensitivity
                }
            }
        }
        Text {
            topPadding: MarokStyle.margin
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("monsters_locations")
        }
        Text {
            objectName: "locationsText"
            width: middleColumn.width
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: racePage.monster ? racePage.monster.monsterLocations : ""
        }
    }

    // The charm and the loot.
    Column {
        id: rightColumn
        x: 2 * (racePage.columnWidth + MarokStyle.margin)
        width: racePage.columnWidth
        spacing: MarokStyle.spacing

        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("monsters_bonus_effect_area_caption")
        }
        ComboBox {
            id: charmChoice
            objectName: "bonusEffectChoice"
            width: rightColumn.width
            height: 26
            font.pixelSize: MarokStyle.fontSizeNormal
            model: racePage.monster ? racePage.monster.availableBonusEffects : []
            enabled: racePage.monster ? racePage.monster.bonusEffectSelectionEnabled : false
            onActivated: racePage.controller.requestBonusEffectSwitch(index)
            // Only a list of the charms the server sent is chosen from; the placeholder of an
            // empty list, or the one assigned charm, is no charm to ask for.
            onModelChanged: if (racePage.controller && racePage.monster
                                && racePage.monster.bonusEffectSelectionEnabled && count > 0)
                                racePage.controller.requestBonusEffectSwitch(0)
        }
        Row {
            spacing: MarokStyle.margin
            MarokDialogButton {
                objectName: "bonusEffectButton"
                readonly property bool assigned: racePage.monster ? racePage.monster.bonusEffectAssigned : false
                text: assigned ? qsTrId("monsters_unassign_effect") : qsTrId("monsters_assign_effect")
                enabled: assigned ? racePage.monster.canAffordCurrentlySelectedEffectUnassignment
                                  : racePage.monster !== null && racePage.monster.canAssignAnotherEffect
                                    && racePage.monster.bonusEffectSelectionEnabled
                onClicked: assigned ? racePage.controller.requestUnassignBonusEffect()
                                    : racePage.controller.requestAssignBonusEffect()
            }
            Text {
                objectName: "unassignCostText"
                anchors.verticalCenter: parent.verticalCenter
                visible: racePage.monster !== null && racePage.monster.bonusEffectAssigned
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: racePage.monster && racePage.monster.canAffordCurrentlySelectedEffectUnassignment
                       ? MarokStyle.textDefault : MarokStyle.red1
                text: racePage.monster ? racePage.monster.unassignCostString : ""
            }
        }

        Flickable {
            objectName: "lootArea"
            width: rightColumn.width
            height: racePage.height - y
            clip: true
            contentHeight: lootColumn.height
            Column {
                id: lootColumn
                spacing: MarokStyle.spacing
                Repeater {
                    model: racePage.monster ? racePage.monster.monsterLoot : []
                    delegate: Column {
                        id: lootGroup
                        objectName: "lootGroup_" + index
                        readonly property int groupIndex: index
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            color: MarokStyle.textCaption
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.rarityString
                        }
                        Grid {
                            columns: modelData.lootColumns
                            spacing: 1
                            Repeater {
                                model: modelData.lootItems
                                delegate: Rectangle {
                                    objectName: "loot_" + lootGroup.groupIndex + "_" + index
                                    readonly property int cellSize: (rightColumn.width - 14) / 15
                                    width: cellSize
                                    height: cellSize
                                    color: modelData.isEmpty ? MarokStyle.panelBackground
                                         : modelData.isSecretOrUnknown ? MarokStyle.grey2
                                         : Qt.hsla((modelData.appearanceTypeID * 0.211) % 1.0, 0.4, 0.35, 1.0)
                                    border.color: MarokStyle.tableRowOdd
                                    Text {
                                        anchors.centerIn: parent
                                        visible: !modelData.isEmpty
                                        textFormat: Text.PlainText
                                        color: MarokStyle.white2
                                        font.pixelSize: MarokStyle.fontSizeSmall
                                        text: modelData.isSecretOrUnknown ? "?" : modelData.name.charAt(0).toUpperCase()
                                    }
                                    MouseArea {
                                        id: lootMouse
                                        anchors.fill: parent
                                        enabled: !modelData.isEmpty
                                        hoverEnabled: true
                                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                                        onClicked: {
                                            if (mouse.button === Qt.RightButton)
                                                racePage.controller.requestContextMenuForItem(modelData.appearanceTypeID)
                                            else
                                                racePage.controller.requestSwitchToItemInfo(modelData.appearanceTypeID)
                                        }
                                    }
                                    ToolTip.visible: lootMouse.containsMouse
                                    ToolTip.delay: MarokStyle.tooltipDelay
                                    ToolTip.text: modelData.isSecretOrUnknown ? qsTrId("monsters_unknown_data")
                                                  : modelData.name + " (" + modelData.dropCountString + ")"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
