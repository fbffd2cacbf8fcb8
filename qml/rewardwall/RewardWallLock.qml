import QtQuick 2.15
import "qrc:/qmlcomponents"

// A small padlock of our own: a shackle over a body.
Item {
    property color colour: MarokStyle.red1

    width: 10
    height: 12

    Rectangle {
        x: 2
        width: 6
        height: 7
        radius: 3
        color: "transparent"
        border.color: parent.colour
        border.width: 2
    }
    Rectangle {
        y: 5
        width: 10
        height: 7
        radius: 1
        color: parent.colour
    }
}
