import QtQuick 2.15

// Draws the eye to what it lies over: a golden frame over a faint golden wash. It takes no
// input; place it over the element and bind `visible`.
Rectangle {
    objectName: "rectangleHighlight"
    color: "#30e0c068"
    border.color: MarokStyle.focusFrame
    border.width: 2
}
