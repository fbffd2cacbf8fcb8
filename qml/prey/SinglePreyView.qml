import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/GridKeys.js" as GridKeys
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// One prey slot: its caption, the creature with bonus, grade and time left, the creatures to
// choose from (offered list or bestiary), and the slot's buttons with their prices. The prices
// and what the player can afford come from the prey page.
Rectangle {
    id: preyView

    property QtObject preyViewModel: null
    property bool clientSettingSmoothFiltering: false
    property string listRerollPrice: ""
    property bool listRerollTooExpensive: false
    property string bonusRerollPrice: ""
    property bool bonusRerollTooExpensive: false
    property string choosePreyPrice: ""
    property bool choosePreyTooExpensive: false
    // The hover text of the part under the mouse, for the page's text area.
    property string hoverText: ""
    property int selectedGridIndex: -1
    property int selectedRaceId: -1

    readonly property QtObject m: preyViewModel

    function firstVariant(text) {
        // Multi-length texts: the longest variant comes first.
        var cut = text.indexOf("\u009c")
        return cut < 0 ? text : text.substring(0, cut)
    }

    objectName: m ? "preySlot" + m.preyId : "preySlot"
    width: 236
    implicitHeight: column.implicitHeight + 12
    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    onPreyViewModelChanged: {
        selectedGridIndex = -1
        selectedRaceId = -1
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6

        PreySlotCaption {
            text: !m ? "" : m.isLocked ? qsTrId("prey_locked") : m.isSelecting ? qsTrId("prey_select_your_prey")
                : m.isActive ? qsTrId("prey_selected") : qsTrId("prey_inactive")
        }

        // The active creature.
        ColumnLayout {
            visible: m !== null && m.isActive
            Layout.fillWidth: true
            spacing: 4

            PreyCreatureLook {
                objectName: "activeCreature"
                Layout.alignment: Qt.AlignHCenter
                width: 64
                height: 64
                creature: m
                placeholder: "/images/prey-noprey.png"
                smoothTextureFiltering: preyView.clientSettingSmoothFiltering
            }
            Text {
                objectName: "monsterName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: MarokStyle.white2
                text: m ? m.monsterName : ""
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6
                Image {
                    source: m && m.isActive ? m.bonusIcon : ""
                    visible: source != ""
                }
                Text {
                    objectName: "bonusValue"
                    textFormat: Text.PlainText
                    color: MarokStyle.gold2
                    font.bold: true
                    text: m ? m.bonusValueText : ""
                }
            }
            Text {
                objectName: "bonusGrade"
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: MarokStyle.gold2
                text: m ? m.bonusGradeText : ""
            }
            Item {
                Layout.fillWidth: true
                height: 14
                Rectangle {
                    anchors.fill: parent
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.grey2
                }
                Rectangle {
                    objectName: "timeLeftBar"
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: Math.max(0, Math.min(1, m ? m.timeLeftProgress : 0)) * (parent.width - 2)
                    color: MarokStyle.green2
                }
                Text {
                    objectName: "timeLeft"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: m ? m.timeLeft : ""
                }
            }
            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: MarokStyle.white4
                font.pixelSize: MarokStyle.fontSizeSmall
                text: m ? m.automaticExtendTypeText : ""
            }
        }

        // An empty slot.
        Image {
            visible: m !== null && m.isInactive && !m.isSelecting
            Layout.alignment: Qt.AlignHCenter
            source: visible ? "/images/prey-noprey.png" : ""
        }

        // The offered creatures.
        // Tab stops at the creatures, whose arrows move the choice through the rows and Space
        // chooses the framed one; the framed cell (the chosen one, or the first) shows the focus.
        Grid {
            id: creatureGrid
            objectName: "creatureGrid"
            visible: m !== null && m.isGridSelecting
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            columnSpacing: 4
            rowSpacing: 4
            readonly property int count: creatures.count
            readonly property int keyIndex: Math.max(0, preyView.selectedGridIndex)

            activeFocusOnTab: true
            Keys.onTabPressed: event.accepted = TabFocus.move(creatureGrid, true)
            Keys.onBacktabPressed: event.accepted = TabFocus.move(creatureGrid, false)
            Keys.onPressed: {
                var next = GridKeys.arrowTarget(event.key, keyIndex, columns, count)
                if (next < 0)
                    return
                // A move off the grid keeps the choice, or leaves none chosen.
                if (count > 0 && next !== keyIndex)
                    preyView.selectedGridIndex = next
                event.accepted = true
            }
            Keys.onSpacePressed: if (count > 0) preyView.selectedGridIndex = keyIndex

            Repeater {
                id: creatures
                model: m && m.isGridSelecting ? m.listRerollData : []
                delegate: Rectangle {
                    objectName: "gridCreature" + index
                    readonly property bool framed: creatureGrid.activeFocus && index === creatureGrid.keyIndex
                    width: 68
                    height: 68
                    color: index === preyView.selectedGridIndex ? MarokStyle.tableRowSelected : MarokStyle.inputBackground
                    border.width: framed ? 3 : 1
                    border.color: framed ? MarokStyle.white1
                                : index === preyView.selectedGridIndex ? MarokStyle.focusFrame : MarokStyle.grey2
                    PreyCreatureLook {
                        anchors.fill: parent
                        anchors.margins: 2
                        creature: modelData
                        placeholder: ""
                        smoothTextureFiltering: preyView.clientSettingSmoothFiltering
                    }
                    Text {
                        objectName: "gridCreatureName"
                        // Clear of the frame on every side; a long name takes a second line.
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.monsterName
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: preyView.hoverText = modelData.monsterName
                        onClicked: preyView.selectedGridIndex = index
                    }
                }
            }
        }

        // The bestiary list.
        ColumnLayout {
            visible: m !== null && m.isBestiarySelecting
            Layout.fillWidth: true
            spacing: 4

            MarokTextField {
                objectName: "raceFilter"
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (preyView.m) preyView.m.setMonsterRacesFilter(text)
            }
            // The arrows walk the races and Space or Return chooses the framed one, as a click does.
            MarokSelectionList {
                id: raceList
                objectName: "raceList"
                Layout.fillWidth: true
                Layout.preferredHeight: 150
                model: m && m.isBestiarySelecting ? m.bestiarySelectionModel : null
                onPicked: preyView.selectedRaceId = currentItem.raceId
                delegate: Rectangle {
                    objectName: "race_" + model.id
                    readonly property int raceId: model.id
                    width: ListView.view.width
                    height: MarokStyle.tableRowHeight
                    color: model.id === preyView.selectedRaceId ? MarokStyle.tableRowSelected
                         : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        textFormat: Text.PlainText
                        color: model.isHuntingTaskSelected ? MarokStyle.textDisabled : MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        // A race the static data does not name shows its number.
                        text: model.name !== "" ? model.name : "#" + model.id
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: raceList.pick(index)
                    }
                }
            }
        }

        MarokDialogButton {
            objectName: "confirmSelectionButton"
            visible: m !== null && m.isSelecting
            Layout.alignment: Qt.AlignHCenter
            icon.source: "/images/prey-confirm-monster-selection.png"
            text: qsTrId("prey_confirm_selection")
            enabled: m !== null && (m.isGridSelecting ? preyView.selectedGridIndex >= 0 : preyView.selectedRaceId >= 0)
            onClicked: {
                if (m.isGridSelecting)
                    m.confirmGridPreyCreatureClicked(preyView.selectedGridIndex)
                else
                    m.confirmBestiaryPreyCreatureClicked(preyView.selectedRaceId)
            }
        }

        // The locked slot's ways to unlock.
        PreyUnlockButtons {
            visible: m !== null && m.isLocked
            unlockOption: m ? m.unlockOption : PreyRenderInfo.UNLOCK_OPTION_NONE
            onUnlockPermanentlyClicked: m.unlockPermanentlyClicked()
            onUnlockWithPremiumClicked: m.unlockWithPermiumClicked()
        }

        Item {
            Layout.fillHeight: true
        }

        // The slot's buttons.
        ColumnLayout {
            visible: m !== null && !m.isLocked
            Layout.fillWidth: true
            spacing: 4

            Item {
                Layout.fillWidth: true
                height: 6
                Rectangle {
                    anchors.fill: parent
                    color: MarokStyle.inputBackground
                }
                Rectangle {
                    objectName: "freeRerollBar"
                    height: parent.height
                    width: Math.max(0, Math.min(1, m ? m.timeToFreeListRerollProgress : 0)) * parent.width
                    color: MarokStyle.orange1
                }
            }
            MarokDialogButton {
                objectName: "listRerollButton"
                Layout.fillWidth: true
                readonly property bool free: m !== null && m.hasFreeListReroll
                icon.source: free ? "/images/prey-list-reroll-reactivate.png" : "/images/prey-list-reroll.png"
                text: qsTrId("prey_list_reroll") + " (" + (free ? preyView.firstVariant(m.timeToFreeListReroll)
                                                                : preyView.firstVariant(preyView.listRerollPrice)) + ")"
                onClicked: m.listRerollClicked()
            }
            Text {
                objectName: "freeRerollText"
                visible: m !== null && !m.hasFreeListReroll
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                color: MarokStyle.white4
                font.pixelSize: MarokStyle.fontSizeSmall
                text: m ? preyView.firstVariant(m.timeToFreeListReroll) : ""
            }
            MarokDialogButton {
                objectName: "choosePreyButton"
                Layout.fillWidth: true
                icon.source: "/images/prey-choose-prey.png"
                text: qsTrId("prey_choose_prey") + " (" + preyView.choosePreyPrice + ")"
                onClicked: m.choosePreyClicked()
            }
            MarokDialogButton {
                objectName: "bonusRerollButton"
                Layout.fillWidth: true
                visible: m !== null && m.isActive
                icon.source: "/images/prey-bonus-reroll.png"
                text: qsTrId("prey_bonus_reroll") + " (" + preyView.bonusRerollPrice + ")"
                onClicked: m.rerollPreyBonusClicked()
            }
            MarokCheckBox {
                objectName: "autoRerollBox"
                visible: m !== null && m.isActive
                text: qsTrId("prey_auto_reroll")
                checked: m !== null && m.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL
                onClicked: {
                    m.autoExtendPreydClicked(checked ? PreyRenderInfo.BONUS_REROLL : PreyRenderInfo.NOT_EXTENDING)
                    checked = Qt.binding(function() { return m !== null && m.automaticPreyExtendType === PreyRenderInfo.BONUS_REROLL })
                }
            }
            MarokCheckBox {
                objectName: "lockPreyBox"
                visible: m !== null && m.isActive
                text: qsTrId("prey_lock_prey")
                checked: m !== null && m.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY
                onClicked: {
                    m.autoExtendPreydClicked(checked ? PreyRenderInfo.LOCK_PREY : PreyRenderInfo.NOT_EXTENDING)
                    checked = Qt.binding(function() { return m !== null && m.automaticPreyExtendType === PreyRenderInfo.LOCK_PREY })
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onEntered: preyView.hoverText = m ? (m.isActive ? qsTrId("prey_hover_prey_view_active").arg(m.timeLeft) + "\n" + m.preyDescription
                                                        : qsTrId("prey_hover_prey_view_inactive")) : ""
    }
}
