import QtQuick 2.15
import "qrc:/qmlcomponents"

// A flat text button of the start screen; `prominent` makes the gold call to action.
Rectangle {
    id: button

    property string text: ""
    property bool prominent: false
    signal clicked()

    implicitWidth: Math.max(label.implicitWidth + 28, prominent ? 160 : 96)
    implicitHeight: prominent ? 34 : 26
    radius: 4
    border.width: 1
    border.color: prominent ? "#e0c068" : "#6a5530"
    color: mouseArea.pressed ? (prominent ? "#6a5020" : "#2a2218")
                             : mouseArea.containsMouse ? (prominent ? "#8a6a28" : "#3a3020")
                                                       : (prominent ? "#7a5c20" : "#c01a1610")
    activeFocusOnTab: true

    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: button.prominent ? MarokStyle.white1 : MarokStyle.gold1
        font.bold: button.prominent
        font.pixelSize: button.prominent ? MarokStyle.fontSizeCaption : MarokStyle.fontSizeNormal
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: button.radius + 2
        color: "transparent"
        border.color: MarokStyle.focusFrame
        visible: button.activeFocus
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
