import QtQuick 2.15

// Swallows every mouse input over its area while the tutorial points elsewhere.
MouseArea {
    id: filter

    // A tinted frame that shows where the areas lie, for looking at the overlay.
    property bool debugOverlay: false

    z: 999
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onPressed: mouse.accepted = true
    onReleased: mouse.accepted = true
    onClicked: mouse.accepted = true
    onDoubleClicked: mouse.accepted = true
    onPressAndHold: mouse.accepted = true
    onPositionChanged: mouse.accepted = true
    onWheel: wheel.accepted = true
    onCanceled: {}

    Rectangle {
        anchors.fill: parent
        visible: filter.debugOverlay
        opacity: 0.3
        color: Qt.rgba(Math.random(), Math.random(), Math.random(), 1)
        border.color: "white"
        border.width: 1
    }
}
