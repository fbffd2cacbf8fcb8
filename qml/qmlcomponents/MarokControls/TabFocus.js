.pragma library

// Tab and Shift+Tab move the focus among the controls of the control's own dialog or sidebar
// widget (the nearest parent that holds the tab focus), never out into the rest of the window,
// and come back round at the ends. Returns whether the key was used.
function holderOf(control) {
    for (var item = control.parent; item; item = item.parent) {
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

function move(control, forward) {
    var holder = holderOf(control)
    if (!holder)
        return false
    // The chain runs through the whole window and back to the control.
    for (var next = control.nextItemInFocusChain(forward); next && next !== control;
         next = next.nextItemInFocusChain(forward)) {
        if (next.visible && next.enabled && isInside(next, holder)) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return true
        }
    }
    // Nothing else in the holder takes the focus: it stays.
    return true
}
