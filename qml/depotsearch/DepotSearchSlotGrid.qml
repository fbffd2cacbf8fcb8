import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The objects the depot search found in one place, a cell each, padded with empty cells.
GridView {
    id: slotGrid
    property var controller: null
    property int cellSize: 34
    property int storageLocation: 0
    clip: true
    interactive: false
    cellWidth: slotGrid.cellSize + 2
    cellHeight: slotGrid.cellSize + 2

    delegate: Rectangle {
        id: slotCell
        objectName: "depotSearchSlot_" + slotGrid.storageLocation + "_" + index
        readonly property bool filled: model.typeID !== 0
        width: slotGrid.cellSize
        height: slotGrid.cellSize
        color: MarokStyle.inputBackground
        border.color: slotMouse.containsMouse ? MarokStyle.gold2 : MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        SingleObjecAppearanceInstanceRenderer {
            anchors.centerIn: parent
            width: 32
            height: 32
            visible: slotCell.filled
            typeid: model.typeID
            cumulativeCount: model.cumulativeCount
            liquidType: model.liquideType
            hookDirection: model.hookDirection
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            width: parent.width - 4
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            textFormat: Text.PlainText
            text: model.typeCount > 1 ? model.countString : ""
            color: MarokStyle.white2
            style: Text.Outline
            styleColor: "black"
            font.pixelSize: MarokStyle.fontSizeSmall
        }
        MouseArea {
            id: slotMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            property point pressedAt
            property bool dragStarted: false
            onEntered: if (slotGrid.controller) slotGrid.controller.slotEntered(slotGrid.storageLocation, index)
            onExited: if (slotGrid.controller) slotGrid.controller.slotExited(slotGrid.storageLocation, index)
            onPressed: {
                pressedAt = Qt.point(mouse.x, mouse.y)
                dragStarted = false
            }
            onPositionChanged: {
                if (!(mouse.buttons & Qt.LeftButton) || dragStarted || !slotCell.filled)
                    return
                if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 4)
                    return
                dragStarted = true
                if (slotGrid.controller)
                    slotGrid.controller.slotStartDrag(slotGrid.storageLocation, index, slotMouse)
            }
            onReleased: {
                if (!dragStarted && slotCell.filled && slotGrid.controller)
                    slotGrid.controller.slotClicked(slotGrid.storageLocation, index, mouse.button, mouse.modifiers)
                dragStarted = false
            }
        }
        MarokTargetSelection {
            anchors.fill: parent
            onTargetSelected: if (slotGrid.controller)
                                  slotGrid.controller.slotTargetSelected(slotGrid.storageLocation, index)
        }
    }
}
