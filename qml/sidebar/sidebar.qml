import QtQuick 2.15
import "qrc:/qmlcomponents"

// One sidebar: the fixed panels in the upper pane, the widgets in the lower pane, each pane in
// the order of its items' "identifier". While a widget of another sidebar is dragged, the lower
// pane takes it.
Item {
    id: sidebar

    property QtObject controller: null
    readonly property int sidebarWidth: 176
    // The height a further widget could take without pushing the others out of the window.
    readonly property int remainingHeight: Math.max(0, height - upperPane.height - lowerPane.height)

    // Fits the widgets into the window: the lowest widgets give up content height first, down
    // to their minimum, then they are minimised.
    function onApplyWindowBounds() {
        lowerPane.relayout()
        var overflow = upperPane.height + lowerPane.height - height
        var widgets = lowerPane.orderedChildren()
        for (var i = widgets.length - 1; i >= 0 && overflow > 0; --i) {
            var widget = widgets[i]
            if (widget.contentHeight === undefined || !widget.maximized)
                continue
            var spare = widget.contentHeight - widget.minContentHeight
            var taken = Math.min(spare, overflow)
            widget.contentHeight -= taken
            overflow -= taken
        }
        for (var j = widgets.length - 1; j >= 0 && overflow > 0; --j) {
            if (widgets[j].maximized === true) {
                overflow -= widgets[j].contentHeight
                widgets[j].maximized = false
            }
        }
    }

    width: sidebarWidth
    height: parent ? parent.height : 600

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.windowBackground
        border.color: "#3a3020"
        border.width: MarokStyle.borderWidth
    }

    SidebarPane {
        id: upperPane
        objectName: "sidebarUpperPane"
        anchors.top: parent.top
        width: parent.width
    }

    SidebarPane {
        id: lowerPane
        objectName: "sidebarLowerPane"
        anchors.top: upperPane.bottom
        width: parent.width
    }

    DropArea {
        id: dropArea
        objectName: "sidebarDropArea"
        anchors.fill: parent
        keys: ["marok/sidebar-widget"]
        enabled: sidebar.controller !== null && sidebar.controller.acceptsWidgetDrops
        onDropped: {
            if (!drop.source || !sidebar.controller)
                return
            drop.accept(Qt.MoveAction)
            drop.source.moveToSidebar(sidebar.controller.sidebarId)
        }
    }

    Rectangle {
        objectName: "sidebarDropHighlight"
        anchors.fill: parent
        color: "transparent"
        border.color: MarokStyle.focusFrame
        border.width: 2
        visible: dropArea.enabled
        opacity: dropArea.containsDrag ? 1.0 : 0.4
    }
}
