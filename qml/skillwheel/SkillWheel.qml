import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The wheel: four quarters of nine tiles on three rings around the hub, one tile on the inner
// ring, three on the middle and five on the outer one, and a large-perk corner beside each
// quarter. Tiles fill outward with their points in the quarter's colour. The picture is drawn
// again only when the records, the selection or the hover change.
Item {
    id: wheel

    property int vocation: 0
    property var skillParameters: []
    property var largePerkParameters: []
    property bool blending: false
    property int selectedTile: -1
    property int hoveredTile: -1
    property int selectedQuarter: -1
    property int hoveredQuarter: -1

    signal tileClicked(int tile)
    signal tileRightClicked(int tile)
    signal tileHovered(int tile)
    signal quarterClicked(int quarter)
    signal quarterHovered(int quarter)

    readonly property real centre: width / 2
    // The hub and the outer edges of the three rings, as parts of the half width.
    readonly property var ringEdges: [0.19 * centre, 0.43 * centre, 0.68 * centre, 0.93 * centre]
    readonly property var quarterColours: [MarokStyle.skillWheelQuarterTopLeft, MarokStyle.skillWheelQuarterTopRight,
                                           MarokStyle.skillWheelQuarterBottomLeft, MarokStyle.skillWheelQuarterBottomRight]
    // Each quarter's tiles by rank, from the centre outwards.
    readonly property var quarterTiles: [[14, 13, 12, 8, 7, 6, 2, 1, 0],
                                         [15, 16, 17, 9, 10, 11, 3, 4, 5],
                                         [20, 19, 18, 26, 25, 24, 32, 31, 30],
                                         [21, 22, 23, 27, 28, 29, 33, 34, 35]]
    // Per rank: ring, place on the ring within the quarter (from the horizontal axis towards the
    // vertical one) and the quarter's number of places on that ring.
    readonly property var rankPlaces: [[0, 0, 1], [1, 0, 3], [2, 0, 5], [1, 2, 3], [1, 1, 3], [2, 1, 5],
                                       [2, 4, 5], [2, 3, 5], [2, 2, 5]]
    // Per quarter: the angle of its horizontal edge and the direction towards its vertical one,
    // in degrees clockwise from the right.
    readonly property var quarterStart: [180, 360, 180, 0]
    readonly property var quarterDirection: [1, -1, -1, 1]

    width: 440
    height: 440

    function tileGeometry(tile) {
        for (var quarter = 0; quarter < 4; ++quarter) {
            var rank = quarterTiles[quarter].indexOf(tile)
            if (rank < 0)
                continue
            var place = rankPlaces[rank]
            var span = 90 / place[2]
            var from = quarterStart[quarter] + quarterDirection[quarter] * place[1] * span
            var to = from + quarterDirection[quarter] * span
            return { quarter: quarter, inner: ringEdges[place[0]], outer: ringEdges[place[0] + 1],
                     from: Math.min(from, to), to: Math.max(from, to) }
        }
        return null
    }

    function record(tile) {
        return tile >= 0 && tile < skillParameters.length ? skillParameters[tile] : null
    }

    function quarterRecord(quarter) {
        return quarter >= 0 && quarter < largePerkParameters.length ? largePerkParameters[quarter] : null
    }

    // The tile under a point, or -1.
    function tileAt(x, y) {
        var dx = x - centre
        var dy = y - centre
        var radius = Math.sqrt(dx * dx + dy * dy)
        if (radius < ringEdges[0] || radius >= ringEdges[3])
            return -1
        var ring = radius < ringEdges[1] ? 0 : radius < ringEdges[2] ? 1 : 2
        var angle = Math.atan2(dy, dx) * 180 / Math.PI
        if (angle < 0)
            angle += 360
        var quarter = angle >= 180 && angle < 270 ? 0 : angle >= 270 ? 1 : angle >= 90 ? 2 : 3
        var offset = quarterDirection[quarter] > 0 ? angle - quarterStart[quarter] : quarterStart[quarter] - angle
        for (var rank = 0; rank < 9; ++rank) {
            var place = rankPlaces[rank]
            if (place[0] !== ring)
                continue
            var span = 90 / place[2]
            if (offset >= place[1] * span && offset < (place[1] + 1) * span)
                return quarterTiles[quarter][rank]
        }
        return -1
    }

    // The corner under a point outside the rings, or -1.
    function quarterAt(x, y) {
        var dx = x - centre
        var dy = y - centre
        if (Math.sqrt(dx * dx + dy * dy) < ringEdges[3] + 2)
            return -1
        var left = x >= 0 && x < corner0.width
        var right = x < width && x >= width - corner0.width
        var top = y >= 0 && y < corner0.height
        var bottom = y < height && y >= height - corner0.height
        if (!(left || right) || !(top || bottom))
            return -1
        return (top ? 0 : 2) + (left ? 0 : 1)
    }

    onSkillParametersChanged: tiles.requestPaint()
    onSelectedTileChanged: tiles.requestPaint()
    onHoveredTileChanged: tiles.requestPaint()
    onBlendingChanged: tiles.requestPaint()

    Image {
        anchors.fill: parent
        source: "/images/skillwheel/backdrop_skillwheel.png"
    }

    Canvas {
        id: tiles
        objectName: "wheelTiles"
        anchors.fill: parent
        // The first picture, once the canvas can paint in its window.
        onAvailableChanged: if (available) requestPaint()

        function sector(context, geometry, inner, outer) {
            var from = geometry.from * Math.PI / 180
            var to = geometry.to * Math.PI / 180
            context.beginPath()
            context.arc(wheel.centre, wheel.centre, outer, from, to, false)
            context.arc(wheel.centre, wheel.centre, inner, to, from, true)
            context.closePath()
        }

        onPaint: {
            var context = getContext("2d")
            context.reset()
            for (var tile = 0; tile < 36; ++tile) {
                var geometry = wheel.tileGeometry(tile)
                var data = wheel.record(tile)
                var unlocked = data !== null && data.unlocked
                var fill = data !== null ? data.fillPercent : 0
                sector(context, geometry, geometry.inner + 1, geometry.outer - 1)
                context.fillStyle = unlocked ? "#3b352d" : "#1d1b18"
                context.fill()
                if (fill > 0) {
                    var colour = wheel.quarterColours[geometry.quarter]
                    context.save()
                    if (wheel.blending && fill >= 1) {
                        context.shadowColor = colour
                        context.shadowBlur = 8
                    }
                    sector(context, geometry, geometry.inner + 1,
                           geometry.inner + 1 + (geometry.outer - geometry.inner - 2) * fill)
                    context.fillStyle = fill >= 1 ? colour : Qt.darker(colour, 1.5)
                    context.fill()
                    context.restore()
                }
                sector(context, geometry, geometry.inner + 1, geometry.outer - 1)
                var marked = tile === wheel.selectedTile || tile === wheel.hoveredTile
                context.lineWidth = tile === wheel.selectedTile ? 3 : marked ? 2 : 1
                context.strokeStyle = tile === wheel.selectedTile ? MarokStyle.focusFrame
                                    : marked ? MarokStyle.white3 : unlocked ? "#8a6d3b" : "#4a3f30"
                context.stroke()
            }
            context.beginPath()
            context.arc(wheel.centre, wheel.centre, wheel.ringEdges[0] - 2, 0, 2 * Math.PI, false)
            context.fillStyle = "#2b261f"
            context.fill()
            context.lineWidth = 2
            context.strokeStyle = "#8a6d3b"
            context.stroke()
        }
    }

    Image {
        anchors.fill: parent
        source: "/images/skillwheel/backdrop_skillwheel_front.png"
    }

    // One marker per tile at its middle, with the icon of its medium perk.
    Repeater {
        model: 36
        Item {
            readonly property var geometry: wheel.tileGeometry(index)
            readonly property real middleAngle: (geometry.from + geometry.to) / 2 * Math.PI / 180
            readonly property real middleRadius: (geometry.inner + geometry.outer) / 2
            readonly property var tileRecord: wheel.record(index)
            objectName: "tile" + index
            width: 24
            height: 24
            x: wheel.centre + middleRadius * Math.cos(middleAngle) - width / 2
            y: wheel.centre + middleRadius * Math.sin(middleAngle) - height / 2

            Image {
                anchors.fill: parent
                visible: parent.tileRecord !== null && parent.tileRecord.mediumPerkId >= 0
                source: visible ? "image://icons-skillwheel-mediumperks/" + parent.tileRecord.mediumPerkId : ""
                opacity: parent.tileRecord !== null && parent.tileRecord.fillPercent >= 1 ? 1.0
                       : parent.tileRecord !== null && parent.tileRecord.unlocked ? 0.75 : 0.35
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: 2 * wheel.ringEdges[0] - 12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: wheel.vocation === 1 ? qsTrId("knight") : wheel.vocation === 2 ? qsTrId("paladin")
            : wheel.vocation === 3 ? qsTrId("sorcerer") : wheel.vocation === 4 ? qsTrId("druid") : ""
    }

    SkillWheelCorner {
        id: corner0
        objectName: "corner0"
        anchors.left: parent.left
        anchors.top: parent.top
        quarter: 0
        record: wheel.quarterRecord(0)
        lit: wheel.selectedQuarter === 0 || wheel.hoveredQuarter === 0
        selected: wheel.selectedQuarter === 0
    }
    SkillWheelCorner {
        objectName: "corner1"
        anchors.right: parent.right
        anchors.top: parent.top
        quarter: 1
        record: wheel.quarterRecord(1)
        lit: wheel.selectedQuarter === 1 || wheel.hoveredQuarter === 1
        selected: wheel.selectedQuarter === 1
    }
    SkillWheelCorner {
        objectName: "corner2"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        quarter: 2
        record: wheel.quarterRecord(2)
        lit: wheel.selectedQuarter === 2 || wheel.hoveredQuarter === 2
        selected: wheel.selectedQuarter === 2
    }
    SkillWheelCorner {
        objectName: "corner3"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        quarter: 3
        record: wheel.quarterRecord(3)
        lit: wheel.selectedQuarter === 3 || wheel.hoveredQuarter === 3
        selected: wheel.selectedQuarter === 3
    }

    // One area for the whole picture: tiles and corners are found by where the pointer is.
    MouseArea {
        id: pointer
        objectName: "wheelMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true

        property int lastTile: -1
        property int lastQuarter: -1

        function follow(x, y) {
            var tile = wheel.tileAt(x, y)
            var quarter = tile < 0 ? wheel.quarterAt(x, y) : -1
            if (tile !== lastTile) {
                lastTile = tile
                wheel.tileHovered(tile)
            }
            if (quarter !== lastQuarter) {
                lastQuarter = quarter
                wheel.quarterHovered(quarter)
            }
        }

        onPositionChanged: follow(mouse.x, mouse.y)
        onExited: follow(-1000, -1000)
        onClicked: {
            var tile = wheel.tileAt(mouse.x, mouse.y)
            if (tile >= 0) {
                if (mouse.button === Qt.RightButton)
                    wheel.tileRightClicked(tile)
                else
                    wheel.tileClicked(tile)
                return
            }
            var quarter = wheel.quarterAt(mouse.x, mouse.y)
            if (quarter >= 0 && mouse.button === Qt.LeftButton)
                wheel.quarterClicked(quarter)
        }
    }
}
