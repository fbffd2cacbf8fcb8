import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A line of (minutes ago, value) points under a fixed maximum, with the y axis' label. A right
// click asks for the graph's menu. The points and maximum come from a controller's series, which
// the line reads in place, or as values.
Item {
    id: graph
    property QtObject series: null
    property var points: []
    property real maximumY: 1
    readonly property real shownMaximumY: series ? series.maximumY : maximumY
    property string yLabel: ""
    signal contextMenuRequested()
    width: parent ? parent.width : 100
    height: 70

    Text {
        id: label
        objectName: "analyserGraphLabel"
        anchors.top: parent.top
        anchors.left: parent.left
        text: graph.yLabel
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
    }
    Text {
        objectName: "analyserGraphMaximum"
        anchors.top: parent.top
        anchors.right: parent.right
        text: Math.round(graph.shownMaximumY).toLocaleString(Qt.locale("en"), "f", 0)
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
    }
    AnalyserGraphPlot {
        id: plot
        objectName: "analyserGraphPlot"
        anchors.top: label.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        series: graph.series
        points: graph.points
        maximumY: graph.maximumY
        lineColor: MarokStyle.gold2
        backgroundColor: MarokStyle.inputBackground
        borderColor: MarokStyle.grey2
    }
    MouseArea {
        objectName: "analyserGraphMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: graph.contextMenuRequested()
    }
}
