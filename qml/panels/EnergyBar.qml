import QtQuick 2.15
import "qrc:/qmlcomponents"

// One bar of the status panel: its symbol, the bar filled by the share of the current value in
// the maximum (never below empty nor above full), and the current value beside it.
Item {
    id: bar

    property string symbolSource: ""
    property string borderSource: ""
    property string fillSource: ""
    property int value: 0
    property int maximum: 0
    readonly property real fraction: maximum > 0 ? Math.max(0, Math.min(1, value / maximum)) : 0

    implicitWidth: 170
    implicitHeight: 14

    Image {
        id: symbol
        anchors.verticalCenter: parent.verticalCenter
        source: bar.symbolSource
    }

    Item {
        id: track
        x: symbol.width + 4
        anchors.verticalCenter: parent.verticalCenter
        width: 94
        height: 12

        Item {
            objectName: "energyBarFill"
            width: Math.round(track.width * bar.fraction)
            height: track.height
            clip: true

            Image {
                width: track.width
                height: track.height
                source: bar.fillSource
            }
        }
        Image {
            anchors.fill: parent
            source: bar.borderSource
        }
    }

    Text {
        objectName: "energyBarValue"
        anchors.left: track.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        text: bar.value
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
