import QtQuick 2.15
import "qrc:/qmlcomponents"

// One period of the unjustified points: its name, how far the player is towards the next
// skull, and the kills still allowed before it.
Item {
    id: bar

    property alias label: periodText.text
    property real progress: 0
    property int killsLeft: 0

    height: 16

    Text {
        id: periodText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
    }

    Rectangle {
        id: track
        anchors.left: periodText.right
        anchors.right: killsText.left
        anchors.rightMargin: MarokStyle.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: 10
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        Rectangle {
            objectName: "unjustifiedPointsBarFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 1
            width: Math.max(0, Math.min(1, bar.progress)) * (track.width - 2)
            color: MarokStyle.red2
        }
    }

    Text {
        id: killsText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        horizontalAlignment: Text.AlignRight
        text: bar.killsLeft
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
    }
}
