.pragma library

// Tab and Shift+Tab move the focus among the controls of a dialog or sidebar widget (the nearest
// item that holds the tab focus), in the order of the focus chain, which is the reading order of
// the items; they never leave it for the rest of the window and come round at its ends.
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

// Focuses the next control of the holder after `from` (or before it); true when the key is
// used, which it is whenever there is a holder: with nothing else to take it, the focus stays.
function focusNextInside(from, holder, forward) {
    var first = null
    for (var next = from.nextItemInFocusChain(forward); next && next !== from && next !== first;
         next = next.nextItemInFocusChain(forward)) {
        if (first === null)
            first = next
        if (next.visible && next.enabled && isInside(next, holder)) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return true
        }
    }
    return true
}

// The key handler of a control: moves from it. A control styled twice (a dialog's button on the
// style's button) runs two handlers for one key: the second finds the focus already moved and
// leaves it, or a list, whose rows take its focus, would be passed over going backwards.
function move(control, forward) {
    if (!control.activeFocus)
        return true
    var holder = holderOf(control.parent)
    return holder ? focusNextInside(control, holder, forward) : false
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
