import QtQuick 2.15
import QtQuick.Controls 2.15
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
        if (widget.fillsFreeRoom !== true || widget.shown !== true)
            return 0
        return Math.max(0, widget.contentHeight - (widget.wantedContentHeight - widget.grownIntoFreeRoom))
    }

    function onApplyWindowBounds() {
        fitNow()
    }

    // True while a fit sets the widgets' heights.
    property bool fitting: false
    // The last fit minimised no widget and left none below its least usable height.
    property bool widgetsFitWhole: true
    // A fit asked for while the sidebar was hidden: it runs once the sidebar shows, with the
    // widgets that came meanwhile.
    property bool fitAwaitingSight: false
    property var arrivalsAwaitingSight: []

    function fittedWidgets() {
        var widgets = lowerPane.orderedChildren()
        var fitted = []
        for (var i = 0; i < widgets.length; ++i) {
            if (widgets[i].wantedContentHeight !== undefined)
                fitted.push(widgets[i])
        }
        return fitted
    }

    // The widgets' heights from the fit of the sidebar's state; the fit's answer, or null where
    // there is nothing to fit into yet.
    function fitNow() {
        // A sidebar not laid out yet has no height to fit into.
        if (height <= 0 || controller === null)
            return null
        // A hidden sidebar (the game screen before the world entry shows it) lays its widgets out
        // at no height: the fit waits until the sidebar shows.
        if (!visible) {
            fitAwaitingSight = true
            return null
        }
        var widgets = fittedWidgets()
        var states = []
        for (var i = 0; i < widgets.length; ++i) {
            var widget = widgets[i]
            states.push({
                // A least height that grew after the wanted one was given (content laid out later)
                // holds: the widget is never wanted lower than it can be used.
                wanted: Math.max(widget.wantedContentHeight > 0 ? widget.wantedContentHeight : widget.contentHeight,
                                 widget.minContentHeight),
                least: widget.minContentHeight,
                frame: widget.minHeight,
                minimisedFrame: widget.minimisedHeight,
                minimisedByPlayer: !widget.maximized,
                showsOnlyEmptyState: widget.showsOnlyEmptyState === true,
                lastUsed: widget.lastUsed
            })
        }
        var fit = controller.fitWidgetHeights(height - upperPane.height, states)
        fitting = true
        for (var j = 0; j < widgets.length; ++j) {
            widgets[j].minimisedByFit = fit.minimisedByFit[j]
            if (widgets[j].shown)
                widgets[j].contentHeight = fit.heights[j]
        }
        lowerPane.relayout()
        scrollArea.overflowing = scrollArea.contentHeight > scrollArea.height
        if (showLastUsedAfterFit) {
            showLastUsedAfterFit = false
            scrollArea.showWidget(lastUsedOf(widgets))
        }
        widgetsFitWhole = fit.fits
        fitting = false
        return fit
    }

    // The room below the panels changed: once fitted, the widget used last is brought into sight
    // where the sidebar scrolls.
    property bool showLastUsedAfterFit: false

    function lastUsedOf(widgets) {
        var last = null
        for (var i = 0; i < widgets.length; ++i) {
            if (widgets[i].shown && (last === null || widgets[i].lastUsed > last.lastUsed))
                last = widgets[i]
        }
        return last
    }

    function requestFit() {
        if (!fitting)
            Qt.callLater(fitNow)
    }

    // The fit when `kept` just came: a widget that asks for the free room (fillsFreeRoom) grows
    // into what is left below the others. False where even the widget used last is below its least
    // usable height.
    function fitWidgets(kept) {
        var fit = fitNow()
        if (fit === null) {
            if (kept && arrivalsAwaitingSight.indexOf(kept) < 0)
                arrivalsAwaitingSight.push(kept)
            return true
        }
        if (kept && kept.parent === lowerPane && kept.fillsFreeRoom === true && kept.shown && fit.freeHeight > 0) {
            var before = kept.wantedContentHeight
            kept.wantedContentHeight = kept.clampedContentHeight(kept.contentHeight + fit.freeHeight)
            kept.grownIntoFreeRoom += Math.max(0, kept.wantedContentHeight - before)
            // Its own from now on, stored as a height the player gave it: the stored one coming
            // back with its options must not take it away again.
            kept.manuallyResizing()
            fit = fitNow()
        }
        scrollArea.showWidget(kept)
        return fit.fits
    }

    // What the other widgets can give the widget being resized without going below their least
    // usable height, and the free room.
    function roomToGrow(widget) {
        var room = Math.max(0, height - upperPane.height - lowerPane.height)
        var widgets = fittedWidgets()
        for (var i = 0; i < widgets.length; ++i) {
            if (widgets[i] !== widget && widgets[i].shown)
                room += Math.max(0, widgets[i].contentHeight - widgets[i].minContentHeight)
        }
        return room
    }

    // The widgets whose fitRequested the sidebar follows.
    property var followedWidgets: []

    function followWidgets() {
        var kept = []
        for (var i = 0; i < followedWidgets.length; ++i) {
            var widget = followedWidgets[i]
            if (!widget || widget.fitRequested === undefined)
                continue
            if (widget.parent === lowerPane)
                kept.push(widget)
            else
                widget.fitRequested.disconnect(requestFit)
        }
        var children = lowerPane.children
        for (var j = 0; j < children.length; ++j) {
            if (children[j].fitRequested !== undefined && kept.indexOf(children[j]) < 0) {
                children[j].fitRequested.connect(requestFit)
                kept.push(children[j])
            }
        }
        followedWidgets = kept
    }

    Connections {
        target: lowerPane
        // A widget came or went: the room is shared again.
        function onChildrenChanged() {
            sidebar.followWidgets()
            sidebar.requestFit()
        }
    }
    Connections {
        target: upperPane
        function onHeightChanged() {
            sidebar.showLastUsedAfterFit = true
            sidebar.requestFit()
        }
    }
    onHeightChanged: {
        showLastUsedAfterFit = true
        requestFit()
    }
    onVisibleChanged: {
        if (!visible || !fitAwaitingSight)
            return
        fitAwaitingSight = false
        var arrivals = arrivalsAwaitingSight
        arrivalsAwaitingSight = []
        fitNow()
        for (var i = 0; i < arrivals.length; ++i)
            fitWidgets(arrivals[i])
    }
    Component.onDestruction: {
        for (var i = 0; i < followedWidgets.length; ++i) {
            if (followedWidgets[i] && followedWidgets[i].fitRequested !== undefined)
                followedWidgets[i].fitRequested.disconnect(requestFit)
        }
        followedWidgets = []
    }

    width: sidebarWidth
    height: parent ? parent.height : 600

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.windowBackground
        border.color: "#3a3020"
        border.width: MarokStyle.borderWidth
    }

    // Where the fixed panels leave less room than the widgets need even minimised, the sidebar
    // scrolls, by the wheel or its scroll bar, instead of drawing captions past the window's edge.
    Flickable {
        id: scrollArea
        objectName: "sidebarScrollArea"
        anchors.fill: parent
        contentWidth: width
        contentHeight: upperPane.height + lowerPane.height
        // Set once a fit laid the widgets out: between a change and its fit the content may reach
        // past the window for a moment, which must neither clip nor bring up the scroll bar.
        property bool overflowing: false
        // Drags belong to the panels and widgets: captions move them, resizers size them.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        // Only while scrolling: a widget dragged to another sidebar must stay in sight on its way.
        clip: overflowing

        function scrollTo(y) {
            contentY = Math.max(0, Math.min(y, contentHeight - height))
        }

        // The widget used last, just opened or maximised, is brought into sight.
        function showWidget(widget) {
            if (!overflowing || !widget || widget.parent !== lowerPane)
                return
            var top = upperPane.height + widget.y
            if (top + widget.height > contentY + height)
                scrollTo(top + widget.height - height)
            if (top < contentY)
                scrollTo(top)
        }

        onContentHeightChanged: scrollTo(contentY)
        onHeightChanged: scrollTo(contentY)

        WheelHandler {
            enabled: scrollArea.overflowing
            onWheel: scrollArea.scrollTo(scrollArea.contentY - event.angleDelta.y / 4)
        }
        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            objectName: "sidebarScrollBar"
            policy: scrollArea.overflowing ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        SidebarPane {
            id: upperPane
            objectName: "sidebarUpperPane"
            anchors.top: parent.top
            width: scrollArea.width
        }

        SidebarPane {
            id: lowerPane
            objectName: "sidebarLowerPane"
            fitter: sidebar
            anchors.top: upperPane.bottom
            // The scroll bar covers none of the widgets' buttons.
            width: scrollArea.width - (scrollArea.overflowing ? scrollBar.width : 0)
        }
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
