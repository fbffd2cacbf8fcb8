import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One requirement of a forge action: what it is, the amount it costs, red when the player's
// balance does not cover it.
Item {
    id: costLine

    property string label: ""
    property string amountText: ""
    property bool insufficient: false
    property string hoverText: ""

    implicitHeight: 20
    width: parent ? parent.width : 200

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - amount.implicitWidth - 8
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: costLine.label
    }
    Text {
        id: amount
        objectName: "amountText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: costLine.insufficient ? MarokStyle.red1 : MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: costLine.amountText
    }
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hoverArea.containsMouse && costLine.hoverText !== ""
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: costLine.hoverText
}
