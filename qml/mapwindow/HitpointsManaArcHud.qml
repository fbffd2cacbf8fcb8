import QtQuick 2.15

// The own character's health (left) and mana (right) as two arcs around its field.
Item {
    id: arcs

    property QtObject hudInfo: null
    readonly property real hudScale: hudInfo ? Math.max(1, hudInfo.scaleFactor) : 1
    readonly property real radius: 16 * hudScale * (hudInfo ? hudInfo.arcDistance : 1) + 4
    readonly property real lineWidth: Math.max(1, (hudInfo ? hudInfo.arcWidth : 10) / 3)

    width: 2 * radius + lineWidth
    height: width * (hudInfo ? hudInfo.arcHeight : 1)
    opacity: hudInfo ? hudInfo.arcOpacity : 1

    onHudInfoChanged: canvas.requestPaint()

    Connections {
        target: arcs.hudInfo
        function onHealthPercentChanged() { canvas.requestPaint() }
        function onManaPercentChanged() { canvas.requestPaint() }
        function onShowArcsChanged() { canvas.requestPaint() }
        function onHealthColorChanged() { canvas.requestPaint() }
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        renderTarget: Canvas.Image
        onPaint: {
            const context = getContext("2d")
            context.reset()
            if (!arcs.hudInfo)
                return
            const centreX = width / 2
            const centreY = height / 2
            context.lineWidth = arcs.lineWidth
            const arc = function(from, to, colour) {
                context.beginPath()
                context.strokeStyle = colour
                context.arc(centreX, centreY, arcs.radius, from, to, false)
                context.stroke()
            }
            // Background, then the filled share, each side a quarter turn.
            arc(Math.PI * 0.75, Math.PI * 1.25, "rgba(0, 0, 0, 0.4)")
            arc(Math.PI * 1.75, Math.PI * 2.25, "rgba(0, 0, 0, 0.4)")
            if (arcs.hudInfo.showHealthBar)
                arc(Math.PI * 1.25 - Math.PI * 0.5 * Math.min(1, arcs.hudInfo.healthPercent), Math.PI * 1.25,
                    String(arcs.hudInfo.healthColor))
            if (arcs.hudInfo.showManaBar)
                arc(Math.PI * 1.75, Math.PI * 1.75 + Math.PI * 0.5 * Math.min(1, arcs.hudInfo.manaPercent), "#3060ff")
        }
    }
}
