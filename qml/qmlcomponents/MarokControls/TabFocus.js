.pragma library

// Tab and Shift+Tab move the focus among the controls of a dialog or sidebar widget (the nearest
// item that holds the tab focus), in reading order: the order of the items, with a view's rows in
// their own order; they never leave it for the rest of the window and come round at its ends.
function holderOf(control) {
    for (var item = control; item; item = item.parent) {
        if (item.holdsTabFocus === true)
            return item
    }
    return null
}

function isInside(item, holder) {
    for (; item; item = item.parent) {
        if (item === holder)
            return true
    }
    return false
}

function takesTab(item, holder) {
    return item.visible && item.enabled && isInside(item, holder)
}

// Where an item stands in the reading order of its holder: the places of it and its parents
// among their siblings, from the holder down. A view makes its rows' delegates in the order it
// needs them, not that of the rows, so a delegate that names its row (`tabRow`) stands at it.
function readingPlace(item, holder) {
    var place = []
    for (; item && item !== holder && item.parent; item = item.parent) {
        var siblings = item.parent.children
        var position = typeof item.tabRow === "number" ? item.tabRow : -1
        for (var i = 0; position < 0 && i < siblings.length; ++i) {
            if (siblings[i] === item)
                position = i
        }
        place.unshift(position)
    }
    return place
}

function comparePlaces(first, second) {
    for (var i = 0; i < first.length && i < second.length; ++i) {
        if (first[i] !== second[i])
            return first[i] - second[i]
    }
    return first.length - second.length
}

// Focuses the next control of the holder after `from` (or before it) in reading order, coming
// round at the ends; true when the key is used, which it is whenever there is a holder: with
// nothing else to take it, the focus stays. The chain gives the controls that take Tab; their
// order is the reading order, which the chain's own steps miss inside views (and backwards they
// pass over a control that holds items of its own, such as a combo box's text).
function focusNextInside(from, holder, forward) {
    var controls = []
    var first = null
    for (var next = from.nextItemInFocusChain(true); next && next !== from && next !== first;
         next = next.nextItemInFocusChain(true)) {
        if (first === null)
            first = next
        if (takesTab(next, holder))
            controls.push({ "item": next, "place": readingPlace(next, holder) })
    }
    if (controls.length === 0)
        return true
    controls.sort(function(a, b) { return comparePlaces(a.place, b.place) })
    var fromPlace = readingPlace(from, holder)
    var target = forward ? controls[0] : controls[controls.length - 1]
    for (var i = 0; i < controls.length; ++i) {
        var after = comparePlaces(controls[i].place, fromPlace) > 0
        if (forward && after) {
            target = controls[i]
            break
        }
        if (!forward && !after && controls[i].item !== from)
            target = controls[i]
    }
    target.item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    return true
}

// The key handler of a control: moves from it. A control whose type and base type both handle
// the key gets it twice; once the focus has left it, the key is used.
function move(control, forward) {
    if (!control.activeFocus)
        return true
    var holder = holderOf(control.parent)
    return holder ? focusNextInside(control, holder, forward) : false
}

// Scrolls `flickable` until `item`, when it lies inside `content` (what the flickable scrolls),
// shows whole with `margin` around it, so that the focus never moves to a control out of sight.
function showInside(flickable, content, item, margin) {
    if (!item || !content || !isInside(item, content))
        return
    var top = item.mapToItem(flickable.contentItem, 0, 0).y
    var bottom = top + item.height
    var lowest = Math.max(0, flickable.contentHeight - flickable.height)
    if (top < flickable.contentY)
        flickable.contentY = Math.max(0, top - margin)
    else if (bottom > flickable.contentY + flickable.height)
        flickable.contentY = Math.min(lowest, bottom - flickable.height + margin)
}

// The key handler of the holder itself, when it has the focus and none of its controls has.
function enter(holder, forward) {
    return focusNextInside(holder, holder, forward)
}

// A field that gets the keyboard inside a sidebar widget that handles the keyboard focus takes
// that focus for its widget, as a dialog does for its fields, so that every field follows one
// hotkey rule: while a field or a dialog holds the keyboard, only the hotkeys allowed then act.
function claimKeyboard(control) {
    var holder = holderOf(control.parent)
    var widgetController = holder ? holder.widgetController : null
    if (widgetController && typeof widgetController.takeFocus === "function")
        widgetController.takeFocus()
}
