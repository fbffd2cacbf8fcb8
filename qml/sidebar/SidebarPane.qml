import QtQuick 2.15

// A column whose items stand in the order of their "identifier", not in the order they came.
// Items are placed again whenever one comes, goes, changes its height or its identifier.
Item {
    id: pane

    property var watchedItems: []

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
    }

    function unwatch(item) {
        // An item that is being destroyed has lost its signals, and with them the connections.
        if (item.heightChanged === undefined)
            return
        item.heightChanged.disconnect(relayout)
        item.visibleChanged.disconnect(relayout)
        if (item.identifierChanged !== undefined)
            item.identifierChanged.disconnect(relayout)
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

    function relayout() {
        var y = 0
        var items = orderedChildren()
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            // A dragged widget follows the mouse until it is dropped.
            if (item.dragging !== true) {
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
