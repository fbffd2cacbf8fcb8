import QtQuick 2.15
import "qrc:/qmlcomponents"

// The bars in columns beside the game view, with the lock of the place. Only the bars of this
// kind of container keep their scroll position per character.
Item {
    id: container

    property QtObject controller: null
    readonly property int actionBarCount: controller ? controller.actionBarCount : 0

    implicitWidth: actionBarCount > 0 ? barRow.width : 0
    visible: actionBarCount > 0

    onControllerChanged: if (controller) controller.setFirstVisibleButtonIdCanBeSaved(true)

    ActionBarLockButton {
        id: lockButton
        objectName: "lockButton"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        manager: container.controller
    }

    Row {
        id: barRow
        objectName: "actionBarContainer"
        anchors.top: lockButton.bottom
        anchors.topMargin: 2
        anchors.bottom: parent.bottom
        spacing: 2
    }
}
