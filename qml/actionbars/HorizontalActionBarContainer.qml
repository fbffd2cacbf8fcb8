import QtQuick 2.15
import "qrc:/qmlcomponents"

// The bars below the game view, one above the other, with the lock of the place.
Item {
    id: container

    property QtObject controller: null
    readonly property int actionBarCount: controller ? controller.actionBarCount : 0

    implicitHeight: actionBarCount > 0 ? barColumn.height : 0
    visible: actionBarCount > 0

    Column {
        id: barColumn
        objectName: "actionBarContainer"
        anchors.left: parent.left
        anchors.right: lockButton.left
        anchors.rightMargin: 2
        spacing: 2
    }

    ActionBarLockButton {
        id: lockButton
        objectName: "lockButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        manager: container.controller
    }
}
