import QtQuick 2.15
import "qrc:/qmlcomponents"

// One half of the impact analyser, damage ("dps") or healing ("hps"): the session total, the
// value per second now and at its highest, the all-time largest single value, and with premium a
// gauge against the player's target and a graph. Right clicks on the gauge and on the graph ask
// for their menus.
Column {
    id: view
    property string abbreviation: "dps"
    property bool gaugeVisible: false
    property alias sumString: totalRow.value
    property alias perSecond: gauge.value
    property alias perSecondString: perSecondRow.value
    property alias maxString: maximumRow.value
    property alias allTimeMaxString: allTimeMaximumRow.value
    property alias targetValue: gauge.target
    property alias targetValueString: gauge.targetText
    property bool graphVisible: false
    // The graph's points and maximum, read by the graph in place.
    property QtObject graphSeries: null
    property bool showSessionValues: false
    signal gaugeMenuRequested()
    signal graphMenuRequested()
    width: parent ? parent.width : 100
    spacing: 2

    AnalyserValueRow {
        id: totalRow
        objectName: "impactTotal"
        label: qsTrId("impact_total_label")
    }
    AnalyserValueRow {
        id: perSecondRow
        objectName: "impactPerSecond"
        label: qsTrId("impact_" + view.abbreviation.toLowerCase() + "_abbreviation_label")
    }
    AnalyserValueRow {
        id: maximumRow
        objectName: "impactMaximum"
        label: qsTrId("impact_max_label")
    }
    AnalyserValueRow {
        id: allTimeMaximumRow
        objectName: "impactAllTimeMaximum"
        label: qsTrId("impact_all_time_max")
    }
    AnalyserGauge {
        id: gauge
        objectName: "impactGauge"
        visible: view.gaugeVisible
        width: view.width
        targetLabel: qsTrId("impact_target_label")
        onContextMenuRequested: view.gaugeMenuRequested()
    }
    AnalyserGraph {
        objectName: "impactGraph"
        visible: view.graphVisible
        width: view.width
        series: view.graphSeries
        yLabel: qsTrId("impact_" + view.abbreviation.toLowerCase() + "_abbreviation_label")
        onContextMenuRequested: view.graphMenuRequested()
    }
}
