import QtQuick 2.15
import "qrc:/qmlcomponents"

// A framed one-column table of the quest log: rows of plain text from `rows`, the text of each
// read through `textOf`, the current row highlighted. A click, or Space or Return on another row,
// selects a row; a double click, or Space or Return on the selected row, activates it. The table is
// one stop of the dialog's Tab round.
Rectangle {
    id: table

    property var rows: []
    property var textOf: null
    property string rowNamePrefix: "row"
    property int currentRow: -1
    signal rowSelected(int row)
    signal rowActivated(int row)
    readonly property bool hasKeyboard: rowList.activeFocus

    function takeKeyboard() {
        rowList.forceActiveFocus(Qt.OtherFocusReason)
    }

    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: 1

    MarokEmptyListText {
        visible: rowList.count === 0
    }

    MarokSelectionList {
        id: rowList
        objectName: table.rowNamePrefix + "List"
        anchors.fill: parent
        anchors.margins: 1
        model: table.rows
        // A Binding, which a pick writing the list's own index leaves in place.
        Binding {
            target: rowList
            property: "selectedIndex"
            value: table.currentRow
        }
        // The owner has not taken the pick yet, so the current row is still the one chosen before.
        onPicked: index === table.currentRow ? table.rowActivated(index) : table.rowSelected(index)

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
