import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// One experience or skill row of the status bar: its icon, its value (coloured when buffed or
// weakened), the level beside the experience, and the progress to the next level.
Item {
    id: cell

    property QtObject entry: null
    property int fontSize: MarokStyle.fontSizeSmall

    readonly property var valueColors: [MarokStyle.textDefault, MarokStyle.green1, MarokStyle.red1, MarokStyle.grey1]

    implicitWidth: 96
    implicitHeight: 14
    visible: entry !== null

    Image {
        id: icon
        objectName: "icon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 9
        height: 9
        source: cell.entry ? cell.entry.iconSource : ""

        MouseArea {
            id: iconHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        PlainToolTip {
            visible: iconHover.containsMouse && cell.entry !== null && cell.entry.iconTooltip.length > 0
            text: cell.entry ? cell.entry.iconTooltip : ""
        }
    }

    Item {
        anchors.left: icon.right
        anchors.leftMargin: 3
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Text {
            objectName: "level"
            id: level
            anchors.left: parent.left
            anchors.top: parent.top
            text: cell.entry && cell.entry.additionalValueString.length > 0 ? cell.entry.additionalValueString : ""
            visible: text.length > 0
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: cell.fontSize
        }

        Text {
            objectName: "value"
            anchors.right: parent.right
            anchors.top: parent.top
            text: cell.entry ? cell.entry.valueString : ""
            textFormat: Text.PlainText
            color: cell.entry ? cell.valueColors[Math.max(0, Math.min(3, cell.entry.valueStringColor))]
                              : MarokStyle.textDefault
            font.pixelSize: cell.fontSize
        }

        Rectangle {
            objectName: "progress"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: MarokStyle.inputBackground

            Rectangle {
                height: parent.height
                width: parent.width * Math.max(0, Math.min(1, cell.entry ? cell.entry.progressBarValue : 0))
                color: cell.entry ? cell.entry.progressBarColor : "transparent"
            }
        }

        MouseArea {
            id: valueHover
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
        PlainToolTip {
            visible: valueHover.containsMouse && cell.entry !== null && cell.entry.tooltip.length > 0
            text: cell.entry ? cell.entry.tooltip : ""
        }
    }
}
