import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A team-finder table: fixed column titles over a list whose rows the owner draws; a click
// chooses a row. The columns can be neither resized nor moved.
Item {
    id: table

    // [{ title, width }], the last column takes what is left.
    property var columns: []
    property alias model: rows.model
    property alias delegate: rows.delegate
    property alias currentIndex: rows.currentIndex
    property alias count: rows.count
    property string emptyText: ""

    function columnWidth(column) {
        if (column < columns.length - 1)
            return columns[column].width
        var used = 0
        for (var i = 0; i < columns.length - 1; ++i)
            used += columns[i].width
        return Math.max(0, rows.width - used)
    }
    function columnX(column) {
        var x = 0
        for (var i = 0; i < column; ++i)
            x += columnWidth(i)
        return x
    }

    Rectangle {
        id: header
        width: parent.width
        height: MarokStyle.tableRowHeight
        color: MarokStyle.dialogCaptionBackground
        Repeater {
            model: table.columns
            Text {
                x: table.columnX(index) + MarokStyle.spacing
                width: table.columnWidth(index) - MarokStyle.spacing
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeSmall
                font.bold: true
                text: modelData.title
            }
        }
    }
    ListView {
        id: rows
        objectName: table.objectName + "Rows"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        currentIndex: -1
        ScrollBar.vertical: ScrollBar {}
    }
    Text {
        objectName: table.objectName + "EmptyText"
        anchors.centerIn: rows
        visible: rows.count === 0 && table.emptyText !== ""
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: table.emptyText
    }
}
