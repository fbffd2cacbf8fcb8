import QtQuick 2.15
import QtQuick.Controls 2.15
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

    // The caption is a button, so that the keyboard opens and closes the panel as a click does.
    Button {
        id: header
        objectName: panel.objectName + "Header"
        width: parent.width
        height: 24
        padding: 0
        Keys.onReturnPressed: panel.toggled()
        Keys.onEnterPressed: panel.toggled()
        onClicked: panel.toggled()
        background: Rectangle {
            color: MarokStyle.buttonBackground
            border.color: header.visualFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
            border.width: header.visualFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth
        }
        contentItem: Text {
            leftPadding: 6
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: (panel.expanded ? "\u25BE " : "\u25B8 ") + qsTrId(panel.captionTextId)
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
