import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The damage the character dealt and the healing it did: one view for each, with the damage per
// type between them.
MarokSidebarWidget {
    id: analyser
    objectName: "impactWidget"
    caption: qsTrId("impact_caption")
    initialContentHeight: 220
    readonly property var controller: widgetController
    readonly property string iconSource: "/images/skin/classic/icon-impactanalyser-widget.png"

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "impactLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("impact_caption") + "\n" + qsTrId("impact_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "impactOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("impact_options_tooltip")
            onClicked: if (analyser.controller) analyser.controller.onShowContextMenu()
        }
    ]

    AnalyserScrollColumn {
        id: lines
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        columnObjectName: "impactLines"
        spacing: 4

        ImpactView {
            objectName: "impactDamage"
            width: lines.lineWidth
            abbreviation: "dps"
            gaugeVisible: analyser.controller !== null && analyser.controller.isDpsGaugeVisible
            sumString: analyser.controller ? analyser.controller.damageSumString : ""
            perSecond: analyser.controller ? analyser.controller.damagePerSecond : 0
            perSecondString: analyser.controller ? analyser.controller.dpsString : ""
            maxString: analyser.controller ? analyser.controller.maxDpsString : ""
            allTimeMaxString: analyser.controller ? analyser.controller.damageAllTimeMaxString : ""
            targetValue: analyser.controller ? analyser.controller.dpsTargetValue : 0
            targetValueString: analyser.controller ? analyser.controller.dpsTargetValueString : ""
            graphVisible: analyser.controller !== null && analyser.controller.isDpsGraphVisible
            graphSeries: analyser.controller ? analyser.controller.dpsGraph : null
            showSessionValues: analyser.controller !== null && analyser.controller.showSessionValues
            onGaugeMenuRequested: if (analyser.controller) analyser.controller.onShowDpsGaugeContextMenu()
            onGraphMenuRequested: if (analyser.controller) analyser.controller.onShowDpsGraphContextMenu()
        }
        Column {
            objectName: "impactTypes"
            visible: analyser.controller !== null && analyser.controller.isDamageTypesVisible
            width: lines.lineWidth
            Text {
                text: qsTrId("impact_typed_damage_caption")
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            Repeater {
                id: typeRepeater
                model: analyser.controller ? analyser.controller.typedDamageModel : null
                delegate: DamageTypeRow {
                    objectName: "impactType" + model.typeIdentifier
                    width: lines.lineWidth
                    typeImage: model.typeImage
                    typeName: model.typeName
                    valueObjectName: "impactTypeValue"
                    valueText: qsTrId("impact_typed_damage").arg(model.valueString).arg(model.percentageFromTotalString)
                }
            }
            Text {
                objectName: "impactNoTypes"
                visible: typeRepeater.count === 0
                text: qsTrId("impact_typed_no_data")
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
        }
        ImpactView {
            objectName: "impactHealing"
            width: lines.lineWidth
            abbreviation: "hps"
            gaugeVisible: analyser.controller !== null && analyser.controller.isHpsGaugeVisible
            sumString: analyser.controller ? analyser.controller.healingSumString : ""
            perSecond: analyser.controller ? analyser.controller.healingPerSecond : 0
            perSecondString: analyser.controller ? analyser.controller.hpsString : ""
            maxString: analyser.controller ? analyser.controller.maxHpsString : ""
            allTimeMaxString: analyser.controller ? analyser.controller.healingAllTimeMaxString : ""
            targetValue: analyser.controller ? analyser.controller.hpsTargetValue : 0
            targetValueString: analyser.controller ? analyser.controller.hpsTargetValueString : ""
            graphVisible: analyser.controller !== null && analyser.controller.isHpsGraphVisible
            graphSeries: analyser.controller ? analyser.controller.hpsGraph : null
            showSessionValues: analyser.controller !== null && analyser.controller.showSessionValues
            onGaugeMenuRequested: if (analyser.controller) analyser.controller.onShowHpsGaugeContextMenu()
            onGraphMenuRequested: if (analyser.controller) analyser.controller.onShowHpsGraphContextMenu()
        }
    }
}
