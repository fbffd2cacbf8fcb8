import QtQuick 2.15

// A column whose items stand in the order of their "identifier", not in the order they came.
// Items are placed again whenever one comes, goes, changes its height or its identifier.
// Movable panels are reordered by dragging: while one is dragged the others make room where it
// would land, and its drop hands the movable panels' identifiers out again in the new order.
Item {
    id: pane

    property var watchedItems: []
    // The sidebar whose fit sets the heights of the pane's widgets, or null.
    property var fitter: null

    function orderedChildren() {
        var items = []
        for (var i = 0; i < children.length; ++i) {
            if (children[i].visible)
                items.push(children[i])
        }
        items.sort(function(a, b) {
            var left = a.identifier !== undefined ? a.identifier : 0
            var right = b.identifier !== undefined ? b.identifier : 0
            return left - right
        })
        return items
    }

    function watch(item) {
        if (watchedItems.indexOf(item) >= 0)
            return
        watchedItems.push(item)
        item.heightChanged.connect(relayout)
        item.visibleChanged.connect(relayout)
        if (item.identifierChanged !== undefined)
            item.identifierChanged.connect(relayout)
        if (item.reorderDropped !== undefined) {
            item.reorderingChanged.connect(relayout)
            item.reorderMoved.connect(relayout)
            item.reorderDropped.connect(applyReorder)
        }
    }

    function unwatch(item) {
        // An item that is being destroyed has lost its signals, and with them the connections.
        if (item.heightChanged === undefined)
            return
        item.heightChanged.disconnect(relayout)
        item.visibleChanged.disconnect(relayout)
        if (item.identifierChanged !== undefined)
            item.identifierChanged.disconnect(relayout)
        if (item.reorderDropped !== undefined) {
            item.reorderingChanged.disconnect(relayout)
            item.reorderMoved.disconnect(relayout)
            item.reorderDropped.disconnect(applyReorder)
        }
    }

    // Items that left the pane (to another sidebar, or out of every one) no longer move it.
    function forgetLeftItems() {
        var kept = []
        for (var i = 0; i < watchedItems.length; ++i) {
            var item = watchedItems[i]
            if (!item)
                continue
            if (item.parent === pane)
                kept.push(item)
            else
                unwatch(item)
        }
        watchedItems = kept
    }

    function isMovable(item) {
        return item.movable === true
    }

    // The panel whose grip is being dragged, or null.
    function reorderingItem() {
        for (var i = 0; i < children.length; ++i) {
            if (children[i].reordering === true && children[i].visible)
                return children[i]
        }
        return null
    }

    // The shown items with `dragged` moved to where it would land: before the first movable
    // item whose middle lies below the dragged item's top, as the others stand without it, else
    // right after the last movable item. Items that are not movable keep their places.
    function arrangedWith(dragged, items) {
        var others = []
        for (var i = 0; i < items.length; ++i) {
            if (items[i] !== dragged)
                others.push(items[i])
        }
        var passed = 0
        var top = 0
        for (var j = 0; j < others.length; ++j) {
            if (isMovable(others[j]) && dragged.y > top + others[j].height / 2)
                ++passed
            top += others[j].height
        }
        var at = -1
        var seen = 0
        var afterLastMovable = 0
        for (var k = 0; k < others.length && at < 0; ++k) {
            if (!isMovable(others[k]))
                continue
            if (seen === passed)
                at = k
            ++seen
            afterLastMovable = k + 1
        }
        others.splice(at < 0 ? afterLastMovable : at, 0, dragged)
        return others
    }

    // The dragged panel was dropped: the movable panels, hidden ones included, take their
    // identifiers again in the new order; a hidden panel keeps its own. The moved panel tells
    // its sidebar, so that the order is stored, only when the order changed.
    function applyReorder() {
        var dragged = reorderingItem()
        if (dragged === null)
            return
        var arranged = arrangedWith(dragged, orderedChildren())
        var shownInNewOrder = []
        for (var i = 0; i < arranged.length; ++i) {
            if (isMovable(arranged[i]))
                shownInNewOrder.push(arranged[i])
        }
        var movables = []
        for (var j = 0; j < children.length; ++j) {
            if (isMovable(children[j]))
                movables.push(children[j])
        }
        movables.sort(function(a, b) { return a.identifier - b.identifier })
        var identifiers = []
        var newOrder = []
        var next = 0
        var changed = false
        for (var k = 0; k < movables.length; ++k) {
            identifiers.push(movables[k].identifier)
            newOrder.push(movables[k].visible ? shownInNewOrder[next++] : movables[k])
            changed = changed || newOrder[k] !== movables[k]
        }
        if (!changed)
            return
        for (var m = 0; m < newOrder.length; ++m)
            newOrder[m].identifier = identifiers[m]
        dragged.positionInSidebarChanged()
    }

    function relayout() {
        var y = 0
        var items = orderedChildren()
        var dragged = reorderingItem()
        if (dragged !== null)
            items = arrangedWith(dragged, items)
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            // A dragged widget or panel follows the mouse until it is dropped; a dragged panel
            // leaves its height free where it would land.
            if (item.dragging !== true && item !== dragged) {
                item.x = 0
                item.y = y
            }
            y += item.height
        }
        height = y
    }

    onChildrenChanged: {
        forgetLeftItems()
        for (var i = 0; i < children.length; ++i)
            watch(children[i])
        relayout()
    }
    Component.onDestruction: {
        for (var i = 0; i < watchedItems.length; ++i) {
            if (watchedItems[i])
                unwatch(watchedItems[i])
        }
        watchedItems = []
    }
    height: 0
}
