import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The automap around the character: the map with its crosshair and markers, the floor slider,
// the compass rose, the zoom and cyclopedia-map buttons and the time of day.
MarokSidebarPanel {
    id: panel
    objectName: "minimapPanel"

    // Pixels the mouse moves with a button down before the press counts as a drag.
    readonly property int dragThreshold: 4

    Rectangle {
        width: panel.width
        height: mapFrame.height + 2 * 2
        color: MarokStyle.panelBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        Rectangle {
            id: mapFrame
            x: 2
            y: 2
            width: 106
            height: 106
            color: "black"
            border.color: MarokStyle.grey2
            border.width: 1
            clip: true

            Minimap {
                id: minimap
                objectName: "minimap"
                x: 1
                y: 1
                width: parent.width - 2
                height: parent.height - 2

                property int crosshairX: 0
                property int crosshairY: 0
                property bool crosshairVisible: false
                property bool crosshairIsDark: false

                onHoverMoved: if (panel.panelController) panel.panelController.onMinimapMouseMoved(pointerX, pointerY)

                Image {
                    objectName: "minimapCrosshair"
                    // The cross's middle pixel on the player's.
                    x: minimap.crosshairX - Math.floor(width / 2)
                    y: minimap.crosshairY - Math.floor(height / 2)
                    z: 1
                    visible: minimap.crosshairVisible
                    source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png"
                                                    : "/images/automap-crosshair-light.png"
                    smooth: false
                }
            }

            // Clicks, drags and the wheel; hover stays with the map, which sets the cursor.
            MouseArea {
                id: mapMouse
                objectName: "minimapMouseArea"
                anchors.fill: minimap
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton

                property bool dragging: false
                property int lastX: 0
                property int lastY: 0

                onPressed: {
                    dragging = false
                    lastX = mouse.x
                    lastY = mouse.y
                }
                onPositionChanged: {
                    if (!pressed || !panel.panelController)
                        return
                    if (!dragging && Math.abs(mouse.x - lastX) < panel.dragThreshold
                            && Math.abs(mouse.y - lastY) < panel.dragThreshold)
                        return
                    dragging = true
                    // The map follows the hand.
                    panel.panelController.onMinimapDragged(lastX - mouse.x, lastY - mouse.y)
                    lastX = mouse.x
                    lastY = mouse.y
                }
                onReleased: {
                    if (dragging || !panel.panelController)
                        return
                    panel.panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                }
                onWheel: {
                    if (!panel.panelController || wheel.angleDelta.y === 0)
                        return
                    if (wheel.angleDelta.y > 0)
                        panel.panelController.onZoomInButtonClicked()
                    else
                        panel.panelController.onZoomOutButtonClicked()
                }
            }

            Item {
                objectName: "minimapMarkerOverlay"
                anchors.fill: minimap

                function markerClicked(info, button, modifiers) {
                    if (panel.panelController)
                        panel.panelController.onMinimapMarkerClick(info, button, modifiers)
                }
            }
        }

        MapLayersSlider {
            x: mapFrame.x + mapFrame.width + 2
            y: mapFrame.y
            width: 10
            height: mapFrame.height
            shownLayer: panel.panelController ? panel.panelController.currentLayer : 7
            tooltip: qsTrId("minimap_change_layer_tooltip")
            onLayerRequested: if (panel.panelController) panel.panelController.currentLayer = requestedLayer
        }

        Item {
            id: controls
            x: panel.width - width
            y: mapFrame.y
            width: 54
            height: mapFrame.height

            MinimapRose {
                tooltip: qsTrId("minimap_scroll_tooltip")
                onRoseClicked: if (panel.panelController)
                                   panel.panelController.onMinimapRoseButtonClicked(offsetX, offsetY)
            }

            MinimapButton {
                objectName: "minimapZoomOutButton"
                x: 0
                y: 56
                name: "zoomout"
                tooltip: qsTrId("minimap_zoom_out_tooltip")
                onClicked: if (panel.panelController) panel.panelController.onZoomOutButtonClicked()
            }
            MinimapButton {
                objectName: "minimapZoomInButton"
                x: 22
                y: 56
                name: "zoomin"
                tooltip: qsTrId("minimap_zoom_in_tooltip")
                onClicked: if (panel.panelController) panel.panelController.onZoomInButtonClicked()
            }
            MinimapButton {
                objectName: "minimapCyclopediaMapButton"
                x: 0
                y: 78
                name: "cyclopediamap"
                tooltip: qsTrId("minimap_cyclopedia_map_tooltip")
                onClicked: if (panel.panelController) panel.panelController.onCyclopediaMapButtonClicked()
            }

            // The sky turns with the game's time of day: midnight shows the night at the top.
            Item {
                objectName: "timedisplay"
                x: 24
                y: 76
                width: 28
                height: 28

                Image {
                    objectName: "timedisplayScroll"
                    anchors.fill: parent
                    source: "/images/timedisplay-scroll.png"
                    rotation: 180 + 360 * (panel.panelController ? panel.panelController.timeOfDayNormalized : 0)
                }
                Image {
                    anchors.fill: parent
                    source: "/images/timedisplay-glass.png"
                }
            }
        }
    }
}
