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
    property string sumString: ""
    property real perSecond: 0
    property string perSecondString: ""
    property string maxString: ""
    property string allTimeMaxString: ""
    property real targetValue: 0
    property string targetValueString: ""
    property bool graphVisible: false
    // The graph's points and maximum, read by the graph in place.
    property QtObject graphSeries: null
    property bool showSessionValues: false
    signal gaugeMenuRequested()
    signal graphMenuRequested()
    width: parent ? parent.width : 100
    spacing: 2

    AnalyserValueRow {
        objectName: "impactTotal"
        label: qsTrId("impact_total_label")
        value: view.sumString
    }
    AnalyserValueRow {
        objectName: "impactPerSecond"
        label: qsTrId("impact_" + view.abbreviation.toLowerCase() + "_abbreviation_label")
        value: view.perSecondString
    }
    AnalyserValueRow {
        objectName: "impactMaximum"
        label: qsTrId("impact_max_label")
        value: view.maxString
    }
    AnalyserValueRow {
        objectName: "impactAllTimeMaximum"
        label: qsTrId("impact_all_time_max")
        value: view.allTimeMaxString
    }
    AnalyserGauge {
        objectName: "impactGauge"
        visible: view.gaugeVisible
        width: view.width
        value: view.perSecond
        target: view.targetValue
        targetText: view.targetValueString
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
