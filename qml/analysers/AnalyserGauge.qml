import QtQuick 2.15
import "qrc:/qmlcomponents"

// A bar that compares a rate with the player's target; drawn from the right when mirrored. A
// right click asks for the gauge's menu.
Item {
    id: gauge
    property real value: 0
    property real target: 0
    property string targetText: ""
    property string targetLabel: ""
    property bool mirrored: false
    signal contextMenuRequested()
    width: parent ? parent.width : 100
    height: 28

    readonly property real fraction: target > 0 ? Math.max(0, Math.min(1, value / target)) : 0

    Rectangle {
        id: track
        objectName: "analyserGaugeTrack"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 10
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        Rectangle {
            objectName: "analyserGaugeFill"
            x: gauge.mirrored ? parent.width - width - 1 : 1
            y: 1
            width: Math.max(0, (parent.width - 2) * gauge.fraction)
            height: parent.height - 2
            color: gauge.mirrored ? MarokStyle.red2 : MarokStyle.green2
        }
    }
    Text {
        objectName: "analyserGaugeTarget"
        anchors.top: track.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        horizontalAlignment: gauge.mirrored ? Text.AlignLeft : Text.AlignRight
        elide: Text.ElideLeft
        text: gauge.targetLabel + ": " + gauge.targetText
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
    }
    MouseArea {
        objectName: "analyserGaugeMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: gauge.contextMenuRequested()
    }
}
