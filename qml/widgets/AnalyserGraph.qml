import QtQuick 2.15
import "qrc:/qmlcomponents"

// A line of (minutes ago, value) points under a fixed maximum, with the y axis' label. A right
// click asks for the graph's menu.
Item {
    id: graph
    property var points: []
    property real maximumY: 1
    property string yLabel: ""
    signal contextMenuRequested()
    width: parent ? parent.width : 100
    height: 70

    onPointsChanged: plot.requestPaint()
    onMaximumYChanged: plot.requestPaint()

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
        text: Math.round(graph.maximumY).toLocaleString(Qt.locale("en"), "f", 0)
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
    }
    Canvas {
        id: plot
        objectName: "analyserGraphPlot"
        anchors.top: label.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onPaint: {
            var context = getContext("2d");
            context.reset();
            context.fillStyle = MarokStyle.inputBackground;
            context.fillRect(0, 0, width, height);
            context.strokeStyle = MarokStyle.grey2;
            context.strokeRect(0.5, 0.5, width - 1, height - 1);
            var count = graph.points.length;
            if (count < 2 || graph.maximumY <= 0)
                return;
            var first = graph.points[0].x;
            var span = graph.points[count - 1].x - first;
            if (span <= 0)
                return;
            context.strokeStyle = MarokStyle.gold2;
            context.lineWidth = 1;
            context.beginPath();
            for (var i = 0; i < count; ++i) {
                var px = 1 + (graph.points[i].x - first) / span * (width - 2);
                var py = height - 1 - Math.min(1, graph.points[i].y / graph.maximumY) * (height - 2);
                if (i === 0)
                    context.moveTo(px, py);
                else
                    context.lineTo(px, py);
            }
            context.stroke();
        }
    }
    MouseArea {
        objectName: "analyserGraphMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: graph.contextMenuRequested()
    }
}
