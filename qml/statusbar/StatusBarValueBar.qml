import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One value of the status bar as a filled bar with its number on it, e.g. hit points.
Rectangle {
    id: valueBar

    property string valueText: ""
    property real fraction: 0
    property color barColor: MarokStyle.red2
    property string tooltip: ""
    property int fontSize: MarokStyle.fontSizeSmall

    implicitWidth: 120
    implicitHeight: 14
    color: MarokStyle.inputBackground
    border.color: MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Rectangle {
        objectName: "fill"
        x: valueBar.border.width
        y: valueBar.border.width
        height: valueBar.height - 2 * valueBar.border.width
        width: Math.max(0, Math.min(1, valueBar.fraction)) * (valueBar.width - 2 * valueBar.border.width)
        color: valueBar.barColor
    }

    Text {
        objectName: "value"
        anchors.centerIn: parent
        text: valueBar.valueText
        textFormat: Text.PlainText
        color: MarokStyle.white1
        style: Text.Outline
        styleColor: "#000000"
        font.pixelSize: valueBar.fontSize
    }

    MouseArea {
        id: valueHover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    PlainToolTip {
        visible: valueHover.containsMouse && valueBar.tooltip.length > 0
        text: valueBar.tooltip
    }
}
