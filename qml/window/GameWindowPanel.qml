import QtQuick 2.15
import "qrc:/qmlcomponents"

// A framed, translucent panel of the start screen with a caption in its top edge.
Rectangle {
    id: panel

    property string caption: ""
    default property alias content: contentItem.data
    readonly property int padding: 12

    color: "#d0101820"
    radius: 6
    border.color: "#8a6d3b"
    border.width: 1

    Rectangle {
        id: captionBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 1
        height: panel.caption.length > 0 ? 28 : 0
        visible: height > 0
        radius: 5
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4a3a22" }
            GradientStop { position: 1.0; color: "#2a2014" }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: panel.padding
            text: panel.caption
            color: MarokStyle.gold1
            font.bold: true
            font.pixelSize: MarokStyle.fontSizeCaption
        }
    }

    Item {
        id: contentItem
        anchors.top: captionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: panel.padding
    }
}
