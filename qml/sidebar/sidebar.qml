import QtQuick 2.15
import "qrc:/qmlcomponents"

// One sidebar: the fixed panels in the upper pane, the widgets in the lower pane, each pane in
// the order of its items' "identifier". While a widget of another sidebar is dragged, the lower
// pane takes it.
Item {
    id: sidebar

    property QtObject controller: null
    readonly property int sidebarWidth: 176
    // The height a further widget could take without pushing the others out of the window; the
    // free room a widget grew into (fillsFreeRoom) counts as free, as it gives it back first.
    readonly property int remainingHeight: Math.max(0, height - upperPane.height - lowerPane.height
                                                       + freeRoomTaken(lowerPane.orderedChildren()))

    // The height the widgets that grew into the free room took beyond their first height.
    function freeRoomTaken(widgets) {
        var taken = 0
        for (var i = 0; i < widgets.length; ++i)
            taken += grownBeyondFirstHeight(widgets[i])
        return taken
    }

    function grownBeyondFirstHeight(widget) {
        if (widget.fillsFreeRoom !== true || widget.maximized !== true)
            return 0
        return Math.max(0, widget.contentHeight - widget.initialContentHeight)
    }

    // Fits the widgets into the window: the lowest widgets give up content height first, down
    // to their minimum, then they are minimised.
    function onApplyWindowBounds() {
        fitWidgets(null)
    }

    // The same fit around `kept`, a widget that just came: the others give up their height and
    // are minimised before it gives up any, and it is never minimised, so that it shows. A kept
    // widget that asks for the free room (fillsFreeRoom) grows into what is left below it.
    // False where even the others at their smallest leave no room for all of them.
    function fitWidgets(kept) {
        // A sidebar not laid out yet has no height to fit into.
        if (height <= 0)
            return true
        // A hidden sidebar (the game screen before the world entry shows it) lays its widgets out
        // at no height: a fit then would take the whole sidebar as free and grow a widget far
        // below the window. The fit waits until the sidebar shows.
        if (!visible) {
            if (fitsAwaitingSight.indexOf(kept) < 0)
                fitsAwaitingSight.push(kept)
            return true
        }
        lowerPane.relayout()
        var overflow = upperPane.height + lowerPane.height - height
        var widgets = lowerPane.orderedChildren()
        var order = []
        for (var i = widgets.length - 1; i >= 0; --i) {
            if (widgets[i] !== kept)
                order.push(widgets[i])
        }
        if (kept && widgets.indexOf(kept) >= 0)
            order.push(kept)
        // Room a widget only grew into goes back first.
        for (var f = 0; f < order.length && overflow > 0; ++f) {
            if (order[f] === kept)
                continue
            var grown = Math.min(grownBeyondFirstHeight(order[f]), overflow)
            order[f].contentHeight -= grown
            overflow -= grown
        }
        for (var k = 0; k < order.length && overflow > 0; ++k) {
            var widget = order[k]
            if (widget.contentHeight === undefined || !widget.maximized)
                continue
            var taken = Math.min(widget.contentHeight - widget.minContentHeight, overflow)
            if (taken <= 0)
                continue
            widget.contentHeight -= taken
            overflow -= taken
        }
        for (var j = 0; j < order.length && overflow > 0; ++j) {
            if (order[j] !== kept && order[j].maximized === true) {
                overflow -= order[j].contentHeight
                order[j].maximized = false
            }
        }
        if (kept && overflow < 0 && kept.fillsFreeRoom === true && kept.maximized === true)
            kept.contentHeight = kept.clampedContentHeight(kept.contentHeight - overflow)
        lowerPane.relayout()
        return overflow <= 0
    }

    // The widgets whose fit came while the sidebar was hidden (null for a fit around none), in
    // the order they came.
    property var fitsAwaitingSight: []

    onVisibleChanged: {
        if (!visible || fitsAwaitingSight.length === 0)
            return
        var waiting = fitsAwaitingSight
        fitsAwaitingSight = []
        for (var i = 0; i < waiting.length; ++i) {
            var kept = waiting[i]
            if (kept === null || kept.parent === lowerPane)
                fitWidgets(kept)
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
