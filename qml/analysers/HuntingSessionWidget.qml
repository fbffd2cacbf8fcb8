import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The summary of the hunting session: its length, experience, loot and supply values with the
// balance, damage and healing, then the kills and the loot. The menu resets the session, shows
// the base experience and copies or saves the summary.
MarokSidebarWidget {
    id: analyser
    objectName: "huntingSessionWidget"
    caption: qsTrId("huntinganalyser_caption")
    initialContentHeight: 260
    readonly property string iconSource: "/images/skin/classic/icon-huntingsessionanalyser-widget.png"
    readonly property var controller: widgetController

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "huntingSessionLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("huntinganalyser_lenshelp_caption") + "\n" + qsTrId("huntinganalyser_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "huntingSessionOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("huntinganalyser_options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.requestConfigurationContextMenu()
        }
    ]

    MouseArea {
        objectName: "huntingSessionRightClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (analyser.controller) analyser.controller.requestConfigurationContextMenu()
    }

    AnalyserScrollColumn {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        columnObjectName: "huntingSessionLines"
        spacing: 1

        AnalyserValueRow {
            objectName: "huntingSessionLength"
            label: qsTrId("huntinganalyser_sessionlength")
            value: analyser.controller ? analyser.controller.sessionLengthString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionBaseXpGain"
            visible: analyser.controller !== null && analyser.controller.showBaseXp
            label: qsTrId("huntinganalyser_base_xpgain")
            value: analyser.controller ? analyser.controller.baseAccumulatedXpString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionXpGain"
            label: qsTrId("huntinganalyser_xpgain")
            value: analyser.controller ? analyser.controller.accumulatedXpString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionBaseXpPerHour"
            visible: analyser.controller !== null && analyser.controller.showBaseXp
            label: qsTrId("huntinganalyser_base_xp_per_hour")
            value: analyser.controller ? analyser.controller.baseXpPerHourString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionXpPerHour"
            label: qsTrId("huntinganalyser_xp_per_hour")
            value: analyser.controller ? analyser.controller.xpPerHourString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionGain"
            label: qsTrId("huntinganalyser_gain")
            value: analyser.controller ? analyser.controller.gainString : ""
            showsCoin: true
        }
        AnalyserValueRow {
            objectName: "huntingSessionWaste"
            label: qsTrId("huntinganalyser_waste")
            value: analyser.controller ? analyser.controller.wasteString : ""
            showsCoin: true
        }
        AnalyserValueRow {
            objectName: "huntingSessionBalance"
            label: qsTrId("huntinganalyser_gain_waste_sum")
            value: analyser.controller ? analyser.controller.gainWasteSumString : ""
            showsCoin: true
            valueColor: !analyser.controller || analyser.controller.gainWasteSum === 0
                        ? MarokStyle.textDefault
                        : (analyser.controller.gainWasteSum > 0 ? MarokStyle.green1 : MarokStyle.red1)
        }
        AnalyserValueRow {
            objectName: "huntingSessionDamage"
            label: qsTrId("damage")
            value: analyser.controller ? analyser.controller.damageString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionDamagePerHour"
            label: qsTrId("huntinganalyser_dph")
            value: analyser.controller ? analyser.controller.damagePerHourString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionHealing"
            label: qsTrId("healing")
            value: analyser.controller ? analyser.controller.healingString : ""
        }
        AnalyserValueRow {
            objectName: "huntingSessionHealingPerHour"
            label: qsTrId("huntinganalyser_hph")
            value: analyser.controller ? analyser.controller.healingPerHourString : ""
        }

        Text {
            objectName: "huntingSessionKillsCaption"
            text: qsTrId("huntinganalyser_killed_monsters") + ":"
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
        AnalyserLines {
            objectName: "huntingSessionKills"
            width: lines.lineWidth
            model: analyser.controller ? analyser.controller.killedMonstersModel : null
            noneText: qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_kills"))
        }
        Text {
            objectName: "huntingSessionLootCaption"
            text: qsTrId("huntinganalyser_looted_items") + ":"
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
        AnalyserLines {
            objectName: "huntingSessionLoot"
            width: lines.lineWidth
            model: analyser.controller ? analyser.controller.lootedItemsModel : null
            noneText: qsTrId("subentry_prefix").arg(qsTrId("huntinganalyser_no_loot"))
        }
    }
}
