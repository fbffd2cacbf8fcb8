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

    // Fits the widgets into the window, giving room back where they fit with some to spare.
    function onApplyWindowBounds() {
        fitWidgets(null)
    }

    // True while a fit changes the widgets' heights: their own changes then ask for no fit.
    property bool fitting: false

    // Least recently used first; of two used at the same time, the one placed first.
    function leastRecentlyUsedFirst(widgets) {
        return widgets.slice().sort(function(a, b) {
            var usedA = a.lastUsed !== undefined ? a.lastUsed : 0
            var usedB = b.lastUsed !== undefined ? b.lastUsed : 0
            if (usedA !== usedB)
                return usedA - usedB
            return (a.identifier !== undefined ? a.identifier : 0) - (b.identifier !== undefined ? b.identifier : 0)
        })
    }

    // A widget the fit makes smaller remembers the height it had, to get it back once the
    // room is there again.
    function rememberWantedHeight(widget) {
        if (!(widget.wantedContentHeight > widget.contentHeight))
            widget.wantedContentHeight = widget.contentHeight
    }

    // Takes up to `needed` from the widget down to its smallest height; returns what it took.
    function shrink(widget, needed) {
        if (!widget.maximized || needed <= 0)
            return 0
        var taken = Math.min(widget.contentHeight - widget.minContentHeight, needed)
        if (taken <= 0)
            return 0
        rememberWantedHeight(widget)
        widget.contentHeight -= taken
        return taken
    }

    // What the maximised widgets from `first` on (never `exempt`) could still give.
    function shrinkableRoom(widgets, first, exempt) {
        var room = 0
        for (var i = first; i < widgets.length; ++i) {
            var widget = widgets[i]
            if (widget !== exempt && widget.maximized === true)
                room += Math.max(0, widget.contentHeight - widget.minContentHeight)
        }
        return room
    }

    // Hands `surplus` back to the widgets the fits made smaller, in the order given (the most
    // recently used first): first a widget a fit minimised shows again where its content fits,
    // if need be with what the widgets used less recently than it (never `exempt`) can give, the
    // least recently used first; then a shrunk widget grows back up to the height it had.
    // Returns what is left.
    function giveBack(surplus, widgets, exempt) {
        for (var i = 0; i < widgets.length; ++i) {
            var minimised = widgets[i]
            if (minimised.minimisedByFit !== true || minimised.maximized)
                continue
            var missing = minimised.contentHeight - surplus
            if (missing > 0 && missing > shrinkableRoom(widgets, i + 1, exempt))
                continue
            minimised.minimisedByFit = false
            minimised.maximized = true
            surplus -= minimised.contentHeight
            for (var k = widgets.length - 1; k > i && surplus < 0; --k) {
                if (widgets[k] !== exempt)
                    surplus += shrink(widgets[k], -surplus)
            }
        }
        for (var j = 0; j < widgets.length && surplus > 0; ++j) {
            var shrunk = widgets[j]
            if (!shrunk.maximized || !(shrunk.wantedContentHeight > shrunk.contentHeight))
                continue
            var grown = Math.min(shrunk.wantedContentHeight - shrunk.contentHeight, surplus)
            shrunk.contentHeight += grown
            surplus -= grown
            if (shrunk.contentHeight >= shrunk.wantedContentHeight)
                shrunk.wantedContentHeight = 0
        }
        return surplus
    }

    function freeHeight() {
        return height - upperPane.height - lowerPane.height
    }

    // Room freed in the sidebar (a widget closed, minimised or made smaller, a panel gone) goes
    // back to the widgets the fits made smaller, the most recently used first.
    function giveBackFreedRoom() {
        if (fitting || height <= 0 || !visible || freeHeight() <= 0)
            return
        fitting = true
        giveBack(freeHeight(), leastRecentlyUsedFirst(lowerPane.orderedChildren()).reverse(), null)
        lowerPane.relayout()
        fitting = false
    }

    // The fit around `kept`, a widget that just came (or none): the other widgets give room, the
    // least recently used first (without a kept widget the lowest first), and only as much as is
    // missing: room they only grew into, then
    // their height down to their smallest, then whole widgets are minimised; the kept widget
    // gives height only after them and is never minimised, so that it shows. What a minimised
    // widget freed beyond the need goes back to the widgets made smaller, and a kept widget
    // that asks for the free room (fillsFreeRoom) grows into what is left below it.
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
        fitting = true
        lowerPane.relayout()
        var overflow = -freeHeight()
        var widgets = lowerPane.orderedChildren()
        var keptHere = kept && widgets.indexOf(kept) >= 0 ? kept : null
        var others = []
        for (var i = 0; i < widgets.length; ++i) {
            if (widgets[i] !== keptHere && widgets[i].contentHeight !== undefined)
                others.push(widgets[i])
        }
        // Room for a widget that came is taken from the least recently used widgets; a window
        // made lower takes it from the lowest widgets, the ones it cuts.
        others = keptHere ? leastRecentlyUsedFirst(others) : others.reverse()
        for (var f = 0; f < others.length && overflow > 0; ++f) {
            var grown = Math.min(grownBeyondFirstHeight(others[f]), overflow)
            others[f].contentHeight -= grown
            overflow -= grown
        }
        for (var k = 0; k < others.length && overflow > 0; ++k)
            overflow -= shrink(others[k], overflow)
        for (var j = 0; j < others.length && overflow > 0; ++j) {
            if (others[j].maximized === true) {
                overflow -= others[j].contentHeight
                others[j].minimisedByFit = true
                others[j].maximized = false
            }
        }
        if (keptHere)
            overflow -= shrink(keptHere, overflow)
        var fits = overflow <= 0
        var mostRecentFirst = others.slice().reverse()
        if (keptHere)
            mostRecentFirst.unshift(keptHere)
        var surplus = giveBack(-overflow, mostRecentFirst, keptHere)
        if (keptHere && surplus > 0 && keptHere.fillsFreeRoom === true && keptHere.maximized === true)
            keptHere.contentHeight = keptHere.clampedContentHeight(keptHere.contentHeight + surplus)
        lowerPane.relayout()
        fitting = false
        return fits
    }

    Connections {
        target: lowerPane
        function onHeightChanged() {
            if (!sidebar.fitting)
                Qt.callLater(sidebar.giveBackFreedRoom)
        }
    }
    Connections {
        target: upperPane
        function onHeightChanged() {
            if (!sidebar.fitting)
                Qt.callLater(sidebar.giveBackFreedRoom)
        }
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
