import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The experience progress: gained and per hour (also as base experience), the time to the next
// level with a slim bar of the level's progress, and with premium a gauge against the player's
// target and a graph of the last hour.
MarokSidebarWidget {
    id: analyser
    objectName: "progressWidget"
    caption: qsTrId("progress_caption")
    initialContentHeight: 150
    readonly property var controller: widgetController
    readonly property string iconSource: "/images/skin/classic/icon-xpanalyser-widget.png"

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "progressLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("progress_lenshelp_caption") + "\n" + qsTrId("progress_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "progressOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("progress_options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.onShowContextMenu()
        }
    ]

    AnalyserScrollColumn {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        columnObjectName: "progressLines"
        spacing: 2

        AnalyserValueRow {
            objectName: "progressBaseXpGain"
            visible: analyser.controller !== null && analyser.controller.showBaseXp
            label: qsTrId("progress_base_xp_gain")
            // A hidden line follows no figures.
            value: visible ? analyser.controller.baseAccumulatedXpString : ""
        }
        AnalyserValueRow {
            objectName: "progressBaseXpPerHour"
            visible: analyser.controller !== null && analyser.controller.showBaseXp
            label: qsTrId("progress_base_xp_per_hour_short")
            value: visible ? analyser.controller.baseXpPerHourString : ""
        }
        AnalyserValueRow {
            objectName: "progressXpGain"
            label: qsTrId("progress_xp_gain")
            value: analyser.controller ? analyser.controller.accumulatedXpString : ""
        }
        AnalyserValueRow {
            objectName: "progressXpPerHour"
            label: qsTrId("progress_xp_per_hour_short")
            value: analyser.controller ? analyser.controller.xpPerHourString : ""
        }
        AnalyserValueRow {
            objectName: "progressTimeToNextLevel"
            label: qsTrId("progress_time_to_next_level")
            value: analyser.controller ? analyser.controller.timeToNextLevel : ""
        }
        Rectangle {
            id: levelBar
            objectName: "progressLevelBar"
            width: lines.lineWidth
            height: 5
            color: MarokStyle.inputBackground
            border.color: MarokStyle.grey2
            readonly property real progress: analyser.controller ? analyser.controller.playerLevelProgress : 0
            ToolTip.visible: levelHover.hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            // Written only while hovered: the figures change every second.
            ToolTip.text: !levelHover.hovered ? ""
                          : qsTrId("progress_xp_needed_for_next_level")
                            .arg(analyser.controller ? analyser.controller.experiencePointsNeededForNextLevel : "0")
                            + "\n" + qsTrId("progress_percent_to_next_level").arg(Math.round(levelBar.progress * 100))
            HoverHandler { id: levelHover }
            Rectangle {
                objectName: "progressLevelFill"
                x: 1
                y: 1
                width: Math.max(0, (parent.width - 2) * Math.max(0, Math.min(1, levelBar.progress)))
                height: parent.height - 2
                color: MarokStyle.green2
            }
        }
        AnalyserGauge {
            objectName: "progressGauge"
            visible: analyser.controller !== null && analyser.controller.isGaugeVisible
            width: lines.lineWidth
            value: analyser.controller ? analyser.controller.xpGaugeValue : 0
            target: analyser.controller ? analyser.controller.xpGaugeTargetValue : 0
            targetText: analyser.controller ? analyser.controller.xpGaugeTargetValueString : ""
            targetLabel: qsTrId("progress_xp_per_hour_target")
            onContextMenuRequested: if (analyser.controller) analyser.controller.onShowXPGaugeContextMenu()
        }
        AnalyserGraph {
            objectName: "progressGraph"
            visible: analyser.controller !== null && analyser.controller.isGraphVisible
            width: lines.lineWidth
            series: analyser.controller ? analyser.controller.xpGraph : null
            yLabel: qsTrId("progress_xp_graph_y")
            onContextMenuRequested: if (analyser.controller) analyser.controller.onShowXPGraphContextMenu()
        }
    }
}
