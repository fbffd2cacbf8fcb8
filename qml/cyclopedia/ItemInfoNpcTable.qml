import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The NPCs that buy or sell the item: one line per NPC and currency, its cells (price, currency,
// NPC, location) separated by tabs.
Rectangle {
    id: npcTable

    property string caption: ""
    property var lines: []

    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    // The share of the width each cell takes.
    readonly property var cellShares: [0.14, 0.22, 0.26, 0.38]

    Text {
        id: header
        x: 4
        width: parent.width - 8
        height: MarokStyle.tableRowHeight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        text: npcTable.caption
    }

    ListView {
        id: lineView
        objectName: "lines"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: npcTable.lines
        ScrollBar.vertical: ScrollBar { }

        delegate: Rectangle {
            objectName: "npcLine" + index
            readonly property var cells: modelData.split("\t")
            width: lineView.width
            height: MarokStyle.tableRowHeight
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

            Row {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                Repeater {
                    model: parent.parent.cells
                    Text {
                        width: (lineView.width - 8) * (index < npcTable.cellShares.length ? npcTable.cellShares[index] : 0)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index === 0 ? Text.AlignRight : Text.AlignLeft
                        rightPadding: index === 0 ? 8 : 2
                        leftPadding: 2
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: index === 0 ? MarokStyle.white2 : MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData
                    }
                }
            }
        }
    }
}
