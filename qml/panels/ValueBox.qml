import QtQuick 2.15
import "qrc:/qmlcomponents"

// A small framed box with a caption over a number, such as the soul points or the capacity.
Rectangle {
    id: box

    property string caption: ""
    property int value: 0
    property string tooltip: ""
    property color valueColor: MarokStyle.white3

    width: 32
    height: 32
    color: MarokStyle.inputBackground
    border.color: MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Column {
        anchors.centerIn: parent

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: box.caption
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall - 1
        }
        Text {
            objectName: "value"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: box.value
            color: box.valueColor
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
    }

    MouseArea {
        id: boxHover
        anchors.fill: parent
        hoverEnabled: true
    }
    PlainToolTip {
        visible: boxHover.containsMouse && box.tooltip.length > 0
        text: box.tooltip
    }
}
