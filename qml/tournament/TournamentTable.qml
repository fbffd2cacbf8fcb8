import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A two-column table of the information page under its caption: one row per model row, the
// description (when there is one) as the row's tooltip; with `indentRole` a row whose role is
// true is indented under the row above it.
Column {
    id: table

    property string caption: ""
    property string firstColumn: ""
    property string secondColumn: ""
    property var model: null
    property string firstRole: ""
    property string secondRole: ""
    property string indentRole: ""

    width: parent ? parent.width : 0
    spacing: 1

    Text {
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.bold: true
        text: table.caption
    }
    Row {
        width: parent.width
        Text {
            width: parent.width * 0.6
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            text: table.firstColumn
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            text: table.secondColumn
        }
    }
    Repeater {
        model: table.model
        Rectangle {
            objectName: "row" + index
            width: table.width
            height: MarokStyle.tableRowHeight
            color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
            readonly property bool indented: table.indentRole !== "" && model[table.indentRole] === true
            Text {
                objectName: "firstCell"
                x: parent.indented ? 24 : 4
                width: parent.width * 0.6 - x
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.white2
                text: model[table.firstRole]
            }
            Text {
                objectName: "secondCell"
                x: parent.width * 0.6
                width: parent.width * 0.4 - 4
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.white1
                text: model[table.secondRole]
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: rowMouse.containsMouse && model.description !== ""
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: model.description
        }
    }
}
