import QtQuick 2.15

// The frame a list that takes the Tab focus draws while it has it, over the list rather than in
// its scrolling content: `MarokListFocusFrame { list: theList }` among the list's children.
Rectangle {
    property Item list: null

    parent: list
    anchors.fill: parent
    z: 1
    color: "transparent"
    border.width: MarokStyle.borderWidth
    border.color: MarokStyle.focusFrame
    visible: list !== null && list.activeFocus
}
