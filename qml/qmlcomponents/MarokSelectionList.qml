import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A list whose rows the player picks with the mouse or the keyboard alone. Tab stops at it and it
// frames itself; Up and Down (Home, End, Page Up, Page Down) move the framed row, Space or Return
// picks it, as a click picks the row clicked. The picked row, `selectedIndex`, is the one its owner
// acts on, and its delegates show it as chosen; `currentIndex` is only where the keyboard is, so
// that walking the rows asks nothing of the owner until one is picked.
// The keyboard stays with the list itself, not with a row as in a bare list view, so that the
// list is one stop of the Tab round whichever row is current.
Item {
    id: list

    property alias model: view.model
    property alias delegate: view.delegate
    property alias currentIndex: view.currentIndex
    readonly property alias count: view.count
    readonly property alias currentItem: view.currentItem
    property alias boundsBehavior: view.boundsBehavior
    property int selectedIndex: -1
    // The player picked the row (by a click, Space or Return).
    signal picked(int index)

    function pick(row) {
        if (row < 0 || row >= count)
            return
        moveTo(row)
        selectedIndex = row
        picked(row)
    }

    // Makes the row the one the keyboard is on, within the list, and scrolls it into view.
    function moveTo(row) {
        if (count === 0)
            return
        currentIndex = Math.max(0, Math.min(count - 1, row))
        view.positionViewAtIndex(currentIndex, ListView.Contain)
    }

    function positionViewAtIndex(index, mode) {
        view.positionViewAtIndex(index, mode)
    }

    readonly property int rowsPerPage: currentItem && currentItem.height > 0
                                       ? Math.max(1, Math.floor(height / currentItem.height)) : 1

    activeFocusOnTab: true
    clip: true

    Keys.onTabPressed: event.accepted = TabFocus.move(list, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(list, false)
    Keys.onPressed: {
        // The first arrow, with no row under the keyboard yet, goes from the picked one or the top.
        const from = list.currentIndex >= 0 ? list.currentIndex : list.selectedIndex
        switch (event.key) {
        case Qt.Key_Up:
            list.moveTo(from < 0 ? 0 : from - 1)
            break
        case Qt.Key_Down:
            list.moveTo(from + 1)
            break
        case Qt.Key_PageUp:
            list.moveTo(from - list.rowsPerPage)
            break
        case Qt.Key_PageDown:
            list.moveTo(Math.max(0, from) + list.rowsPerPage)
            break
        case Qt.Key_Home:
            list.moveTo(0)
            break
        case Qt.Key_End:
            list.moveTo(list.count - 1)
            break
        case Qt.Key_Space:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            // With no row to pick the key is not the dialog's either: the list has the keyboard.
            list.pick(list.currentIndex)
            break
        default:
            return
        }
        event.accepted = true
    }
    // A row the owner picks is where the keyboard goes on from.
    onSelectedIndexChanged: if (selectedIndex >= 0 && selectedIndex < count) currentIndex = selectedIndex
    onActiveFocusChanged: {
        if (!activeFocus)
            return
        TabFocus.claimKeyboard(list)
        if (list.selectedIndex >= 0)
            list.moveTo(list.selectedIndex)
    }

    ListView {
        id: view
        anchors.fill: parent
        clip: true
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlightMoveVelocity: -1
        highlightResizeDuration: 0
        highlightResizeVelocity: -1
        // Above the rows: a frame around the row the keyboard is on, drawn while the list has it.
        highlight: Rectangle {
            z: 3
            color: "transparent"
            visible: list.activeFocus
            border.width: 2 * MarokStyle.borderWidth
            border.color: MarokStyle.focusFrame
        }
        ScrollBar.vertical: ScrollBar { }
    }

    // The whole list framed while it has the keyboard, which also shows it without rows.
    MarokListFocusFrame { list: list }
}
