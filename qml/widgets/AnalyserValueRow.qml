import QtQuick 2.15
import "qrc:/qmlcomponents"

// One "label: value" line of an analyser; the value is right-aligned, and a value given in
// several lengths shows the longest that fits.
Item {
    id: row
    property string label: ""
    property string value: ""
    property color valueColor: MarokStyle.textDefault
    property bool showsCoin: false
    width: parent ? parent.width : 100
    height: labelText.implicitHeight + 2

    Text {
        id: labelText
        objectName: "analyserLabel"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.label + ":"
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
    Rectangle {
        id: coin
        objectName: "analyserCoin"
        visible: row.showsCoin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 8 : 0
        height: 8
        radius: 4
        color: MarokStyle.gold2
    }
    Text {
        objectName: "analyserValue"
        anchors.left: labelText.right
        anchors.leftMargin: MarokStyle.spacing
        anchors.right: coin.left
        anchors.rightMargin: row.showsCoin ? 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        text: row.value
        textFormat: Text.PlainText
        color: row.valueColor
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
