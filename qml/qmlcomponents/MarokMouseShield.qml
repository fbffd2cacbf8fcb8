import QtQuick 2.15

// Takes every mouse input behind a modal dialog or a context menu, so that nothing beneath
// reacts. A click reports anyButtonClicked; what is shown above the shield goes into its
// "placeholder" child.
MouseArea {
    id: shield

    // Darkens what lies beneath.
    property alias mouseShieldVisible: dimmer.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onCanceled: {}
    onDoubleClicked: {}
    onEntered: {}
    onExited: {}
    onPositionChanged: {}
    onPressAndHold: {}
    onPressed: {}
    onReleased: {}
    onWheel: {}
    onClicked: shield.anyButtonClicked()

    Rectangle {
        id: dimmer
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
