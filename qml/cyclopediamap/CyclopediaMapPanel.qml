import QtQuick 2.15
import "qrc:/qmlcomponents"

// A collapsible panel of the map's side bar: a caption that toggles, and its content below.
Rectangle {
    id: panel

    property string captionTextId: ""
    property bool expanded: true
    default property alias content: panelContent.data
    signal toggled()

    width: parent ? parent.width : 250
    height: header.height + (expanded ? panelContent.implicitHeight + 2 * MarokStyle.spacing : 0)
    color: MarokStyle.tableRowOdd
    border.color: MarokStyle.dialogBorder
    clip: true

    Rectangle {
        id: header
        objectName: "panelHeader"
        width: parent.width
        height: 24
        color: MarokStyle.buttonBackground
        border.color: MarokStyle.dialogBorder
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: (panel.expanded ? "\u25BE " : "\u25B8 ") + qsTrId(panel.captionTextId)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: panel.toggled()
        }
    }

    Column {
        id: panelContent
        visible: panel.expanded
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: MarokStyle.spacing
        spacing: 4
    }
}
