import QtQuick 2.15
import "qrc:/qmlcomponents"

// The root of every sidebar panel. The panel's controller sets itself as panelController; the
// sidebar numbers the panels through identifier; a panel that moves within its sidebar says so.
// A movable panel carries a grip bar above its content: dragging the grip up or down moves the
// panel among the movable panels of its sidebar, which settles the new order on the drop.
Item {
    id: panel

    property QtObject panelController: null
    property int identifier: -1
    // A panel that is not movable has no grip and keeps its place; the others move around it.
    property bool movable: true
    readonly property bool reordering: gripMouse.drag.active
    default property alias content: contentArea.data

    signal positionInSidebarChanged()
    // While the grip is dragged, after every step, so that the sidebar shows where it would land.
    signal reorderMoved()
    // The grip was released after a drag; the panel still counts as reordering.
    signal reorderDropped()

    width: parent ? parent.width : 0
    implicitHeight: grip.height + contentArea.height
    height: implicitHeight
    // Above the panels it passes.
    z: reordering ? 1 : 0
    onYChanged: if (reordering) reorderMoved()

    // While dragged, the panel hides what it passes over; at rest the sidebar shows through.
    Rectangle {
        anchors.fill: parent
        visible: panel.reordering
        color: MarokStyle.windowBackground
    }

    Rectangle {
        id: grip
        objectName: "sidebarPanelGrip"
        visible: panel.movable
        width: parent.width
        height: panel.movable ? 7 : 0
        color: gripMouse.containsMouse || panel.reordering ? MarokStyle.dialogBorder
                                                           : MarokStyle.dialogCaptionBackground

        Row {
            anchors.centerIn: parent
            spacing: 3

            Repeater {
                model: 6
                Rectangle {
                    width: 2
                    height: 2
                    color: MarokStyle.gold1
                }
            }
        }

        MouseArea {
            id: gripMouse
            objectName: "sidebarPanelGripMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: panel.reordering ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            drag.target: panel
            drag.axis: Drag.YAxis
            drag.threshold: 4
            // The grip stays under the hand, without the threshold's lag.
            drag.smoothed: false
            drag.minimumY: 0
            drag.maximumY: panel.parent ? Math.max(0, panel.parent.height - panel.height) : 0
            // Before the drag ends: the sidebar still finds the panel it places.
            onReleased: if (panel.reordering) panel.reorderDropped()
        }
    }

    Item {
        id: contentArea
        objectName: "sidebarPanelContent"
        y: grip.height
        width: parent.width
        height: childrenRect.height
    }

    Rectangle {
        objectName: "sidebarPanelDragFrame"
        anchors.fill: parent
        visible: panel.reordering
        color: "transparent"
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
    }
}
