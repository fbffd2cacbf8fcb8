import QtQuick 2.15
import "qrc:/qmlcomponents"

// One damage type of an analyser's list: its icon and name, and its value on the right.
Item {
    id: row
    property url typeImage
    property string typeName
    property string valueText
    property string valueObjectName
    height: 16

    Image {
        id: typeIcon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: row.typeImage
    }
    Text {
        anchors.left: typeIcon.right
        anchors.leftMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        text: row.typeName
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
    Text {
        objectName: row.valueObjectName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: row.valueText
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
