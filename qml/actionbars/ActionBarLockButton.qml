import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Locks the action bars of one place against changes, or unlocks them.
Rectangle {
    id: lockButton

    property QtObject manager: null
    readonly property bool locked: manager !== null && manager.locked

    width: 14
    height: 14
    color: mouseArea.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
    border.color: locked ? MarokStyle.gold2 : MarokStyle.dialogBorder
    border.width: 1

    // A padlock: the shackle closed or open above the body.
    Rectangle {
        x: lockButton.locked ? 4 : 6
        y: 2
        width: 6
        height: 6
        radius: 3
        color: "transparent"
        border.color: MarokStyle.gold1
        border.width: 1
    }
    Rectangle {
        x: 3
        y: 6
        width: 8
        height: 6
        color: MarokStyle.gold1
    }

    MouseArea {
        id: mouseArea
        objectName: "lockButtonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (lockButton.manager) lockButton.manager.onLockButtonClicked()
    }

    TooltipArea {
        anchors.fill: parent
        autoShow: true
        delegate: Component {
            TooltipTemplate {
                text: lockButton.locked ? qsTrId("actionbar_button_locked_tooltip")
                                        : qsTrId("actionbar_button_unlocked_tooltip")
            }
        }
    }
}
