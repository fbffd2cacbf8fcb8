import QtQuick 2.15
import "qrc:/qmlcomponents"

// The placeholder picture of a race or boss: a tile in a colour of its own with the name's
// first letter.
Rectangle {
    property string name: ""
    property int seed: 0

    width: 32
    height: 32
    radius: 3
    color: Qt.hsla((seed * 0.137) % 1.0, 0.45, 0.32, 1.0)
    border.color: MarokStyle.grey2

    Text {
        anchors.centerIn: parent
        text: parent.name.length > 0 ? parent.name.charAt(0).toUpperCase() : "?"
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeLarge
        font.bold: true
    }
}
