import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One line of a character page: a caption on the left, its value on the right, and the
// caption's explanation as a tooltip. Values are server data and stay plain text.
Item {
    id: valueRow

    property string caption: ""
    property string value: ""
    property string tooltip: ""
    property color valueColor: MarokStyle.white2

    height: MarokStyle.tableRowHeight
    width: parent ? parent.width : 200

    Text {
        objectName: "caption"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.textDefault
        text: valueRow.caption
    }
    Text {
        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.pixelSize: MarokStyle.fontSizeNormal
        color: valueRow.valueColor
        text: valueRow.value
    }
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: valueRow.tooltip !== ""
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hoverArea.containsMouse
    ToolTip.text: valueRow.tooltip
}
