import QtQuick 2.15

// The compass rose: a click on one of its eight arrows scrolls that way, on its middle it
// centres. The arrow under the pressed mouse shows pressed.
Image {
    id: rose
    objectName: "minimapRose"

    property string tooltip: ""
    property string pressedDirection: "idle"

    signal roseClicked(int offsetX, int offsetY)

    // -1, 0 or 1 for a position across the rose, by thirds.
    function third(position, size) {
        return position < size / 3 ? -1 : (position >= size * 2 / 3 ? 1 : 0)
    }
    function directionName(offsetX, offsetY) {
        var names = [["nw", "n", "ne"], ["w", "idle", "e"], ["sw", "s", "se"]]
        return names[offsetY + 1][offsetX + 1]
    }

    width: 54
    height: 54
    source: "/images/automap-rose-" + pressedDirection + ".png"
    smooth: false

    MouseArea {
        id: roseMouse
        anchors.fill: parent
        hoverEnabled: true
        onPressed: rose.pressedDirection = rose.directionName(rose.third(mouse.x, width), rose.third(mouse.y, height))
        onReleased: rose.pressedDirection = "idle"
        onCanceled: rose.pressedDirection = "idle"
        onClicked: rose.roseClicked(rose.third(mouse.x, width), rose.third(mouse.y, height))
    }

    PlainToolTip {
        visible: roseMouse.containsMouse && rose.tooltip.length > 0
        text: rose.tooltip
    }
}
