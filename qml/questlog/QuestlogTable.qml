import QtQuick 2.15
import "qrc:/qmlcomponents"

// A framed one-column table of the quest log: rows of plain text from `rows`, the text of each
// read through `textOf`, the current row highlighted. A click selects a row, a double click or
// Return activates it.
Rectangle {
    id: table

    property var rows: []
    property var textOf: null
    property string rowNamePrefix: "row"
    property int currentRow: -1
    signal rowSelected(int row)
    signal rowActivated(int row)

    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: 1

    MarokEmptyListText {
        visible: rowList.count === 0
    }

    ListView {
        id: rowList
        objectName: table.rowNamePrefix + "List"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: table.rows
        currentIndex: table.currentRow

        delegate: Rectangle {
            objectName: table.rowNamePrefix + index
            width: rowList.width
            height: MarokStyle.tableRowHeight + 2
            color: index === table.currentRow ? MarokStyle.tableRowSelected
                                              : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

            MouseArea {
                anchors.fill: parent
                onClicked: table.rowSelected(index)
                onDoubleClicked: table.rowActivated(index)
            }

            Text {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: table.textOf ? table.textOf(modelData) : ""
            }
        }
    }
}
