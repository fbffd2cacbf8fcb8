import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The map window: the game world drawn at the largest whole scale at which the 15 x 11 fields of
// the view fit the pane (an even one when the options ask for it), centred on a dark background,
// with the light multiplied over it where the renderer can. The "mapWindow" item turns the mouse
// into the controller's signals: clicks, drag starts, drops and target selections.
Item {
    id: mapWindowPane
    objectName: "mapWindowPane"

    property QtObject mapWindowController: null
    readonly property int mapWidth: 480
    readonly property int mapHeight: 352
    readonly property bool scaleOnlyByEvenMultiples: mapWindowController
                                                     ? mapWindowController.mapWindowScaleOnlyByEvenMultiples : false
    readonly property int largestScale: Math.max(1, Math.floor(Math.min(width / mapWidth, height / mapHeight)))
    readonly property real mapWindowScaleFactor: scaleOnlyByEvenMultiples && largestScale > 1
                                                 ? largestScale - largestScale % 2 : largestScale
    readonly property int unusedWidth: Math.max(0, Math.floor(width - mapWidth * mapWindowScaleFactor))
    readonly property int mapWindowHeight: mapHeight * mapWindowScaleFactor
    readonly property bool lightShown: mapWindowController !== null && mapWindowController.useLightMap
                                       && GraphicsInfo.api === GraphicsInfo.OpenGL
    readonly property bool worldFromTexture: mapWindowController !== null && mapWindowController.worldAtRest

    anchors.fill: parent
    // A pane smaller than the map at scale 1 shows the map's middle; nothing of the map or its
    // overlays is drawn over the panels around it.
    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#101010"
    }

    Item {
        id: mapWindow
        objectName: "mapWindow"
        anchors.centerIn: parent
        width: mapWindowPane.mapWidth * mapWindowPane.mapWindowScaleFactor
        height: mapWindowPane.mapWindowHeight
        clip: true

        // Raw Qt button and modifier values, as the mouse bindings name them.
        signal mapWindowClicked(int mouseX, int mouseY, int mouseButtonRaw, int keyboardModifiersRaw)
        signal mapWindowStartDrag(int scaledMouseX, int scaledMouseY, QtObject source)
        signal mapWindowDragDropped(int mouseX, int mouseY)
        signal mapWindowTargetSelected(int mouseX, int mouseY)

        WorldMap {
            id: worldmap
            objectName: "worldmap"
            anchors.fill: parent
            renderScaleFactor: mapWindowPane.mapWindowScaleFactor
        }

        // The world drawn into a texture, again only when it changed: a world at rest is shown
        // from it, so that a frame for anything else in the window draws the world as one
        // picture instead of every sprite once more.
        ShaderEffectSource {
            id: worldSource
            objectName: "worldSource"
            anchors.fill: parent
            sourceItem: worldmap
            hideSource: mapWindowPane.worldFromTexture
            smooth: false
            visible: mapWindowPane.worldFromTexture
        }

        // One pixel per field, placed by the controller in unscaled view pixels and scaled with
        // the world: it multiplies the world drawn below it in the same pass.
        Item {
            id: lightLayer
            width: mapWindowPane.mapWidth
            height: mapWindowPane.mapHeight
            scale: mapWindowPane.mapWindowScaleFactor
            transformOrigin: Item.TopLeft
            visible: mapWindowPane.lightShown

            LightMap {
                id: lightmap
                objectName: "lightmap"
                scale: 32
                transformOrigin: Item.TopLeft
                smooth: true
            }
        }

        // Above the world, in its view pixels: creature HUDs, rising numbers, texts and the
        // tutorial's markers. None of them takes the mouse.
        Item {
            objectName: "creatureHUDs"
            anchors.fill: parent
        }

        NumericalEffectOverlay {
            objectName: "numericalEffectOverlay"
            anchors.fill: parent
        }

        SpeechBubbleOvelay {
            objectName: "speechBubbleOverlay"
            anchors.fill: parent
        }

        Item {
            objectName: "tutorialMarkers"
            anchors.fill: parent
        }

        MouseArea {
            id: mouseArea
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            hoverEnabled: true
            property point pressedAt
            property bool dragStarted: false
            onEntered: if (mapWindowPane.mapWindowController) mapWindowPane.mapWindowController.onMapWindowEntered()
            onExited: if (mapWindowPane.mapWindowController) mapWindowPane.mapWindowController.onMapWindowExited()
            onPressed: {
                pressedAt = Qt.point(mouse.x, mouse.y)
                dragStarted = false
            }
            onPositionChanged: {
                if (mapWindowPane.mapWindowController)
                    mapWindowPane.mapWindowController.onMapWindowPointerMoved()
                if (!(mouse.buttons & Qt.LeftButton) || dragStarted)
                    return
                if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 4)
                    return
                dragStarted = true
                mapWindow.mapWindowStartDrag(pressedAt.x, pressedAt.y, mouseArea)
            }
            onReleased: {
                if (!dragStarted)
                    mapWindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                dragStarted = false
            }
        }

        DropArea {
            anchors.fill: parent
            keys: ["application/x-move-marok-object"]
            onDropped: mapWindow.mapWindowDragDropped(drop.x, drop.y)
        }

        MarokTargetSelection {
            anchors.fill: parent
            onTargetSelected: function(x, y) { mapWindow.mapWindowTargetSelected(x, y) }
        }
    }
}
