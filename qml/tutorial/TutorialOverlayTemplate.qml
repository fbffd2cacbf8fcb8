import QtQuick 2.15

// The tutorial's highlight of one marker: a blinking border around it and, when the step has a
// text, a hint box beside the marker, on the side that `textAnchor` names. A box that would leave
// the item's parent there goes to the opposite side, then to the other two, and slides along
// its side to stay inside; only where no side has room may it cover the marker.
Item {
    id: overlayItem

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topCenter"

    readonly property int gap: 6

    Rectangle {
        objectName: "blinkingBorder"
        anchors.fill: parent
        anchors.margins: -3
        visible: overlayItem.showBorder
        color: "transparent"
        border.color: "#ffd040"
        border.width: 3
        radius: 3

        SequentialAnimation on opacity {
            running: overlayItem.showBorder
            loops: Animation.Infinite
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: hintBox
        objectName: "hintBox"
        z: 9999
        visible: overlayItem.htmlText !== ""
        width: Math.min(260, Math.max(captionLabel.implicitWidth, hintText.implicitWidth) + 16)
        height: hintColumn.implicitHeight + 12
        color: MarokStyle.dialogBackground
        border.color: MarokStyle.dialogBorder
        border.width: 2
        radius: 3

        // Beside, above or below the marker, as the anchor's first word says; its second word
        // aligns the box with the marker's edge or middle.
        readonly property string side: {
            var anchor = overlayItem.textAnchor
            if (anchor.indexOf("left") === 0) return "left"
            if (anchor.indexOf("right") === 0) return "right"
            if (anchor.indexOf("bottom") === 0) return "bottom"
            return "top"
        }
        readonly property string alignment: {
            var anchor = overlayItem.textAnchor.toLowerCase()
            var rest = anchor.substring(hintBox.side.length)
            return rest === "" ? "center" : rest
        }

        // The box's place beside the marker on `boxSide`, relative to the marker, before it is
        // kept inside the parent.
        function besideOn(boxSide) {
            var gap = overlayItem.gap
            var alignedX = alignment === "left" ? 0
                : alignment === "right" ? overlayItem.width - width : (overlayItem.width - width) / 2
            var alignedY = alignment === "top" ? 0
                : alignment === "bottom" ? overlayItem.height - height : (overlayItem.height - height) / 2
            if (boxSide === "left") return Qt.point(-width - gap, alignedY)
            if (boxSide === "right") return Qt.point(overlayItem.width + gap, alignedY)
            if (boxSide === "bottom") return Qt.point(alignedX, overlayItem.height + gap)
            return Qt.point(alignedX, -height - gap)
        }
        readonly property var sidesInTurn: {
            var opposite = { "left": "right", "right": "left", "top": "bottom", "bottom": "top" }
            var across = side === "left" || side === "right" ? ["bottom", "top"] : ["right", "left"]
            return [side, opposite[side], across[0], across[1]]
        }
        readonly property point place: {
            var area = overlayItem.parent
            var areaWidth = area ? area.width : 0
            var areaHeight = area ? area.height : 0
            var left = -overlayItem.x
            var top = -overlayItem.y
            var right = areaWidth - overlayItem.x - width
            var bottom = areaHeight - overlayItem.y - height
            var keepInside = function(point) {
                return Qt.point(Math.max(left, Math.min(right, point.x)), Math.max(top, Math.min(bottom, point.y)))
            }
            if (!area)
                return besideOn(side)
            for (var index = 0; index < sidesInTurn.length; ++index) {
                var point = besideOn(sidesInTurn[index])
                var vertical = sidesInTurn[index] === "top" || sidesInTurn[index] === "bottom"
                // A side with room across it takes the box; sliding along the side keeps it off the marker.
                if (vertical ? point.y >= top && point.y <= bottom : point.x >= left && point.x <= right)
                    return keepInside(point)
            }
            return keepInside(besideOn(side))
        }
        x: place.x
        y: place.y

        Column {
            id: hintColumn
            x: 8
            y: 6
            width: hintBox.width - 16
            spacing: 2

            Text {
                id: captionLabel
                objectName: "hintCaption"
                width: parent.width
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textCaption
                text: overlayItem.caption
            }
            // The controller leaves only bold, italic, underline, breaks and colours in it.
            Text {
                id: hintText
                objectName: "hintText"
                width: Math.min(implicitWidth, 244)
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: overlayItem.htmlText
            }
        }
    }
}
