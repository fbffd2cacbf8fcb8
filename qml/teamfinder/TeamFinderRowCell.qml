import QtQuick 2.15
import "qrc:/qmlcomponents"

// A text cell of a team-finder table row, placed at its column.
Text {
    property Item table: null
    property int column: 0

    x: table ? table.columnX(column) + MarokStyle.spacing : 0
    width: table ? table.columnWidth(column) - MarokStyle.spacing : 0
    anchors.verticalCenter: parent.verticalCenter
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: MarokStyle.textDefault
    font.pixelSize: MarokStyle.fontSizeNormal
}
