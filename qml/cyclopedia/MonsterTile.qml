import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// A tile of the bestiary's grids that the player opens with a click or from the keyboard: Tab
// stops at it and frames it, Space or Return opens it.
Rectangle {
    id: tile

    readonly property alias hovered: tileMouse.containsMouse
    signal activated()

    width: 140
    height: 100
    color: hovered ? MarokStyle.tableRowSelected : MarokStyle.tableRowOdd
    border.color: activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    border.width: activeFocus ? 2 * MarokStyle.borderWidth : 1
    activeFocusOnTab: true

    Keys.onTabPressed: event.accepted = TabFocus.move(tile, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(tile, false)
    Keys.onPressed: {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        tile.activated()
    }

    MouseArea {
        id: tileMouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: tile.activated()
    }
}
