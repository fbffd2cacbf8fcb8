import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The loot gained or the supplies used in the hunt: one view for both analysers, its texts by
// the controller's prefix. The total and the value per hour, the items of the last hour, and
// with premium a gauge against the player's target and a graph of the last hour.
MarokSidebarWidget {
    id: analyser
    objectName: "lootAndWasteWidget"
    readonly property var controller: widgetController
    readonly property string prefix: controller ? controller.translationPrefix : "loot_"
    readonly property bool showsWaste: controller !== null && controller.widgetKind === 1
    readonly property string iconSource: "/images/skin/classic/icon-" + (controller ? controller.imagePrefix : "loot")
                                         + "analyser-widget.png"
    caption: qsTrId(prefix + "caption")
    initialContentHeight: 140

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "lootAndWasteLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId(analyser.prefix + "lenshelp_caption") + "\n" + qsTrId(analyser.prefix + "lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "lootAndWasteOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId(analyser.prefix + "options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.requestConfigurationContextMenu()
        }
    ]

    AnalyserScrollColumn {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        columnObjectName: "lootAndWasteLines"
        spacing: 2

        AnalyserValueRow {
            objectName: "lootAndWasteValue"
            label: qsTrId(analyser.prefix + "gold_value")
            value: analyser.controller ? analyser.controller.gainWasteValueString : ""
            showsCoin: true
        }
        AnalyserValueRow {
            objectName: "lootAndWastePerHour"
            label: qsTrId(analyser.prefix + "per_hour")
            value: analyser.controller ? analyser.controller.gainWastePerHourString : ""
            showsCoin: true
        }
        Grid {
            id: itemGrid
            objectName: "lootAndWasteItems"
            visible: itemRepeater.count > 0
            columns: Math.max(1, Math.floor(lines.lineWidth / 38))
            Repeater {
                id: itemRepeater
                model: analyser.controller ? analyser.controller.displayedItems : null
                delegate: Item {
                    objectName: "lootAndWasteItem" + model.appearanceId
                    width: 38
                    height: 34
                    ToolTip.visible: itemHover.hovered
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId(analyser.prefix + "item_name_and_value")
                                  .arg(model.itemName).arg(model.itemValueString).arg(model.itemValueForCountString)
                    HoverHandler { id: itemHover }
                    SingleObjecAppearanceInstanceRenderer {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: model.appearanceId
                        // Always drawn without liquid and hook: the slot shows the item kind.
                        cumulativeCount: model.itemCount
                    }
                    Text {
                        objectName: "lootAndWasteItemCount"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: 3
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: model.itemCountString
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
            }
        }
        AnalyserGauge {
            objectName: "lootAndWasteGauge"
            visible: analyser.controller !== null && analyser.controller.isGaugeVisible
            width: lines.lineWidth
            value: analyser.controller ? analyser.controller.gainWastePerHour : 0
            target: analyser.controller ? analyser.controller.gaugeTargetValue : 0
            targetText: analyser.controller ? analyser.controller.gaugeTargetValueString : ""
            targetLabel: qsTrId(analyser.prefix + "target_value")
            mirrored: analyser.controller !== null && analyser.controller.isGaugeMirrored
            onContextMenuRequested: if (analyser.controller) analyser.controller.requestGaugeContextMenu()
        }
        AnalyserGraph {
            objectName: "lootAndWasteGraph"
            visible: analyser.controller !== null && analyser.controller.isGraphVisible
            width: lines.lineWidth
            points: analyser.controller ? analyser.controller.gainWasteHistory : []
            maximumY: analyser.controller ? analyser.controller.gainWasteGraphMaxY : 1
            yLabel: qsTrId(analyser.prefix + "graph_y")
            onContextMenuRequested: if (analyser.controller) analyser.controller.requestGraphContextMenu()
        }
    }
}
