import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One equipment slot: its frame, the count or time drawn on the object, and the mouse.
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

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        textFormat: Text.PlainText
        text: slotView.slotInfo ? slotView.slotInfo.text : ""
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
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
