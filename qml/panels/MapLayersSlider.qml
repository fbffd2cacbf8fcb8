import QtQuick 2.15
import "qrc:/qmlcomponents"

// The floor chooser beside the minimap: 0 at the top, 15 at the bottom, floor 7 the ground.
// Clicking or dragging on the track picks the floor under the mouse.
Item {
    id: slider
    objectName: "mapLayersSlider"

    property int shownLayer: 7
    property int minimumLayer: 0
    property int maximumLayer: 15
    property string tooltip: ""

    signal layerRequested(int requestedLayer)

    readonly property real stepHeight: (height - handle.height) / (maximumLayer - minimumLayer)

    function layerAt(y) {
        var picked = Math.round((y - handle.height / 2) / stepHeight) + minimumLayer
        return Math.max(minimumLayer, Math.min(maximumLayer, picked))
    }

    width: 12
    height: 80

    Rectangle {
        objectName: "mapLayersTrack"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4
        height: parent.height
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth
    }

    // The ground floor's mark.
    Rectangle {
        x: 0
        y: (7 - slider.minimumLayer) * slider.stepHeight + handle.height / 2
        width: slider.width
        height: 1
        color: MarokStyle.grey1
    }

    Rectangle {
        id: handle
        objectName: "mapLayersHandle"
        x: 0
        y: (slider.shownLayer - slider.minimumLayer) * slider.stepHeight
        width: slider.width
        height: 6
        color: sliderMouse.pressed ? MarokStyle.gold1 : MarokStyle.gold2
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth
    }

    MouseArea {
        id: sliderMouse
        anchors.fill: parent
        hoverEnabled: true
        onPressed: slider.layerRequested(slider.layerAt(mouse.y))
        onPositionChanged: if (pressed) slider.layerRequested(slider.layerAt(mouse.y))
    }

    PlainToolTip {
        visible: sliderMouse.containsMouse && slider.tooltip.length > 0
        text: slider.tooltip
    }
}
