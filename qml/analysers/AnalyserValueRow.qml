import QtQuick 2.15
import "qrc:/qmlcomponents"

// One "label: value" line of an analyser; the value is right-aligned, and a value given in
// several lengths shows the longest that fits. The value and its colour are the text's own, so
// that a new figure reaches the text without a binding of its own in between.
Item {
    id: row
    property string label: ""
    property alias value: valueText.text
    property alias valueColor: valueText.color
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
        id: valueText
        objectName: "analyserValue"
        anchors.left: labelText.right
        anchors.leftMargin: MarokStyle.spacing
        anchors.right: coin.left
        anchors.rightMargin: row.showsCoin ? 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
