import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One equipment slot: its frame, the equipped object with its count or time (the slot's own
// picture while nothing is equipped), and the mouse.
Rectangle {
    id: slotView
    objectName: "inventorySlot" + position

    property QtObject slotInfo: null
    property int position: 0
    property Item inventoryView: null

    width: 32
    height: 32
    color: MarokStyle.inputBackground
    border.color: slotMouse.containsMouse ? MarokStyle.gold2 : MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    MarokObjectSlotPicture {
        anchors.fill: parent
        typeId: slotView.slotInfo ? slotView.slotInfo.objectID : 0
        cumulativeCount: slotView.slotInfo ? slotView.slotInfo.objectCount : 1
        liquidType: slotView.slotInfo ? slotView.slotInfo.liquidType : 0
        hookDirection: slotView.slotInfo ? slotView.slotInfo.hookDirection : 0
        emptySource: slotView.slotInfo ? slotView.slotInfo.backgroundImage : ""
        text: slotView.slotInfo ? slotView.slotInfo.text : ""
    }

    MouseArea {
        id: slotMouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        property point pressedAt
        property bool dragStarted: false
        onEntered: slotView.inventoryView.slotEntered(slotView.position)
        onExited: slotView.inventoryView.slotExited(slotView.position)
        onPressed: {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragStarted = false
        }
        onPositionChanged: {
            if (!(mouse.buttons & Qt.LeftButton) || dragStarted)
                return
            if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 4)
                return
            dragStarted = true
            slotView.inventoryView.slotStartDrag(slotView.position, slotMouse)
        }
        onReleased: {
            if (!dragStarted)
                slotView.inventoryView.slotClicked(slotView.position, mouse.button, mouse.modifiers)
            dragStarted = false
        }
    }

    DropArea {
        anchors.fill: parent
        keys: ["application/x-move-marok-object"]
        onDropped: slotView.inventoryView.slotDragDropped(slotView.position)
    }

    MarokTargetSelection {
        anchors.fill: parent
        onTargetSelected: slotView.inventoryView.slotTargetSelected(slotView.position)
    }
}
