import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The world map page of the cyclopedia; `controller` is its tab's controller. The map fills the
// left; the side bar holds the display choices, the navigation and what is selected.
CyclopediaPage {
    id: mapPage
    objectName: "mapPage"
    titleTextId: "cyclopedia_map_function"

    readonly property QtObject selected: controller ? controller.selectedItem : null
    readonly property int selectionType: selected ? selected.selectionType : -1

    onControllerChanged: {
        if (controller)
            controller.setMinimapRendererQuickItem(minimapRenderer)
    }
    Component.onCompleted: {
        if (controller)
            controller.setMinimapRendererQuickItem(minimapRenderer)
    }

    Connections {
        target: mapPage.controller
        function onRequestSetScaleFactor(ScaleFactor) { minimapRenderer.camera.scaleFactor = ScaleFactor }
        function onShowTooltip() { mapTooltip.visible = mapPage.controller.currentTooltip !== "" }
        function onCurrentTooltipChanged() { mapTooltip.visible = false }
    }

    Rectangle {
        id: mapFrame
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sideBar.left
        anchors.rightMargin: MarokStyle.spacing
        color: "#101418"
        border.color: MarokStyle.dialogBorder
        clip: true
        focus: true

        MinimapRenderer {
            id: minimapRenderer
            objectName: "minimapRenderer"
            anchors.fill: parent
            anchors.margins: 1
            // The view choice is the player's setting; the map draws the images of the chosen
            // kind once the page follows it here.
            onPropertyChanged: {
                if (tileType !== userSelectedTileType)
                    tileType = userSelectedTileType
            }
        }

        MouseArea {
            id: mapMouseArea
            objectName: "mapMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            onPositionChanged: if (mapPage.controller) mapPage.controller.hoverAtPixelCoordinate(mouse.x, mouse.y)
            onReleased: if (mapPage.controller)
                            mapPage.controller.onClickAtPixelCoordinate(mouse.x, mouse.y, mouse.button, mouse.modifiers)
            onExited: if (mapPage.controller) mapPage.controller.onMouseExited()
            onWheel: mapPage.zoomBy(wheel.angleDelta.y > 0 ? 2.0 : 0.5)
        }

        Rectangle {
            id: mapTooltip
            objectName: "mapTooltip"
            visible: false
            x: Math.min(mapMouseArea.mouseX + 12, mapFrame.width - width - 4)
            y: Math.min(mapMouseArea.mouseY + 12, mapFrame.height - height - 4)
            width: tooltipText.implicitWidth + 12
            height: tooltipText.implicitHeight + 8
            color: MarokStyle.panelBackground
            border.color: MarokStyle.dialogBorder
            Text {
                id: tooltipText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                text: mapPage.controller ? mapPage.controller.currentTooltip : ""
            }
        }

        // Arrows move the map by eight fields, Page Up and Page Down change the floor.
        Keys.onPressed: {
            var step = 32 * 8
            if (event.key === Qt.Key_Left) mapPage.moveBy(step, 0)
            else if (event.key === Qt.Key_Right) mapPage.moveBy(-step, 0)
            else if (event.key === Qt.Key_Up) mapPage.moveBy(0, step)
            else if (event.key === Qt.Key_Down) mapPage.moveBy(0, -step)
            else if (event.key === Qt.Key_PageUp) mapPage.changeFloor(-1)
            else if (event.key === Qt.Key_PageDown) mapPage.changeFloor(1)
            else return
            event.accepted = true
        }
    }

    function zoomBy(factor) {
        var next = Math.max(0.03125, Math.min(4.0, minimapRenderer.camera.scaleFactor * factor))
        minimapRenderer.camera.scaleFactor = next
    }
    function changeFloor(delta) {
        var camera = minimapRenderer.camera
        camera.changeLayerWithIsometricProjection(camera.topLeftSubfieldCoordinate.z + delta)
    }
    function moveBy(dx, dy) {
        var camera = minimapRenderer.camera
        camera.referencePoint = Qt.point(0, 0)
        camera.moveDistanceRelativeToReferencePoint(Qt.point(dx * camera.scaleFactor, dy * camera.scaleFactor))
    }

    Flickable {
        id: sideBar
        objectName: "mapSideBar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 270
        contentHeight: sideColumn.implicitHeight
        clip: true

        // The control the keyboard moves to comes into view, as the side bar is taller than the page.
        Connections {
            target: sideBar.Window.window
            function onActiveFocusItemChanged() {
                TabFocus.showInside(sideBar, sideColumn, sideBar.Window.activeFocusItem, MarokStyle.spacing)
            }
        }

        Column {
            id: sideColumn
            width: sideBar.width
            spacing: MarokStyle.spacing

            CyclopediaMapPanel {
                objectName: "selectionPanel"
                captionTextId: mapPage.selectionType === 2 ? "cyclopedia_map_passage"
                             : mapPage.selectionType === 1 ? "cyclopedia_map_subarea" : "cyclopedia_map_area"
                expanded: mapPage.controller ? mapPage.controller.showAreaAndSubAreaInfoPanel : true
                onToggled: if (mapPage.controller) mapPage.controller.showAreaAndSubAreaInfoPanel = !expanded

                CyclopediaMapSelectionView {
                    width: parent.width
                    controller: mapPage.controller
                    selected: mapPage.selected
                }
            }

            CyclopediaMapPanel {
                objectName: "displayPanel"
                captionTextId: "cyclopedia_map_information_panel_display_caption"
                expanded: mapPage.controller ? mapPage.controller.showMapMarkerPanel : true
                onToggled: if (mapPage.controller) mapPage.controller.showMapMarkerPanel = !expanded

                CyclopediaMapCaption { textId: "cyclopedia_map_information_panel_map_markers_caption" }
                Grid {
                    columns: 2
                    columnSpacing: 8
                    CyclopediaMapToggle {
                        objectName: "npcMarkerToggle"
                        textId: "cyclopedia_map_information_panel_npc_marker_tooltip"
                        checked: minimapRenderer.showNPCMarkers
                        onToggled: minimapRenderer.showNPCMarkers = checked
                    }
                    CyclopediaMapToggle {
                        objectName: "passageMarkerToggle"
                        textId: "cyclopedia_map_information_panel_passage_marker_tooltip"
                        checked: minimapRenderer.showPassages
                        onToggled: minimapRenderer.showPassages = checked
                    }
                    CyclopediaMapToggle {
                        objectName: "houseMarkerToggle"
                        textId: "cyclopedia_map_information_panel_house_marker_tooltip"
                        checked: minimapRenderer.showHouses
                        onToggled: minimapRenderer.showHouses = checked
                    }
                    CyclopediaMapToggle {
                        objectName: "mapMarkerToggle"
                        textId: "cyclopedia_map_information_panel_map_marker_tooltip"
                        checked: true
                        enabled: false
                    }
                }
                MarokDialogButton {
                    objectName: "showAllMarkers"
                    text: qsTrId("cyclopedia_map_information_panel_show_all")
                    onClicked: {
                        minimapRenderer.showNPCMarkers = true
                        minimapRenderer.showPassages = true
                        minimapRenderer.showHouses = true
                    }
                }
                CyclopediaMapCaption { textId: "cyclopedia_map_information_panel_views_caption" }
                Row {
                    spacing: 4
                    MarokDialogButton {
                        objectName: "surfaceView"
                        text: qsTrId("cyclopedia_map_information_panel_surface_view")
                        highlighted: minimapRenderer.userSelectedTileType === MinimapRenderer.Satellite
                        onClicked: minimapRenderer.userSelectedTileType = MinimapRenderer.Satellite
                    }
                    MarokDialogButton {
                        objectName: "mapView"
                        text: qsTrId("cyclopedia_map_information_panel_map_view")
                        highlighted: minimapRenderer.userSelectedTileType === MinimapRenderer.Minimap
                        onClicked: minimapRenderer.userSelectedTileType = MinimapRenderer.Minimap
                    }
                }
                CyclopediaMapCaption { textId: "cyclopedia_map_information_panel_level_separator" }
                Slider {
                    objectName: "levelSeparator"
                    width: parent.width
                    height: 20
                    from: 0
                    to: 100
                    value: minimapRenderer.levelSeparator
                    onMoved: minimapRenderer.levelSeparator = value
                }
            }

            CyclopediaMapPanel {
                objectName: "navigationPanel"
                captionTextId: "cyclopedia_map_navigation_panel_caption"
                expanded: mapPage.controller ? mapPage.controller.showNavigationPanel : true
                onToggled: if (mapPage.controller) mapPage.controller.showNavigationPanel = !expanded

                Row {
                    spacing: 4
                    CyclopediaMapCaption { textId: "player_area_headline_text" }
                    Text {
                        objectName: "playerAreaName"
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: mapPage.controller ? mapPage.controller.currentPlayerAreaName : ""
                    }
                }
                Row {
                    spacing: MarokStyle.spacing
                    Rectangle {
                        id: compass
                        objectName: "compassRose"
                        width: 56
                        height: 56
                        radius: 28
                        color: MarokStyle.buttonBackground
                        border.color: MarokStyle.dialogBorder
                        Rectangle {
                            // The sun's place on the rose follows the game world's time of day.
                            readonly property real angle: 2 * Math.PI * (mapPage.controller ? mapPage.controller.timeOfDayNormalized : 0)
                            width: 8
                            height: 8
                            radius: 4
                            color: MarokStyle.gold2
                            x: compass.width / 2 - 4 + 20 * Math.sin(angle)
                            y: compass.height / 2 - 4 + 20 * Math.cos(angle)
                        }
                        // The rose is the button that brings the map back to the player.
                        Button {
                            id: centerToPlayer
                            objectName: "centerToPlayer"
                            anchors.fill: parent
                            Keys.onReturnPressed: clicked()
                            Keys.onEnterPressed: clicked()
                            onClicked: if (mapPage.controller) mapPage.controller.centerToPlayer()
                            contentItem: Item {}
                            background: Rectangle {
                                radius: width / 2
                                color: "transparent"
                                border.color: centerToPlayer.visualFocus ? MarokStyle.focusFrame : "transparent"
                                border.width: 2 * MarokStyle.borderWidth
                            }
                        }
                    }
                    Column {
                        spacing: 4
                        MarokDialogButton {
                            objectName: "zoomIn"
                            text: "+"
                            implicitWidth: 40
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("cyclopedia_map_zoom_in_tooltip")
                            onClicked: mapPage.zoomBy(2.0)
                        }
                        MarokDialogButton {
                            objectName: "zoomOut"
                            text: "-"
                            implicitWidth: 40
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("cyclopedia_map_zoom_out_tooltip")
                            onClicked: mapPage.zoomBy(0.5)
                        }
                    }
                    Column {
                        spacing: 4
                        MarokDialogButton {
                            objectName: "floorUp"
                            text: "\u25B2"
                            implicitWidth: 40
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("cyclopedia_map_change_layer_tooltip")
                            onClicked: mapPage.changeFloor(-1)
                        }
                        MarokDialogButton {
                            objectName: "floorDown"
                            text: "\u25BC"
                            implicitWidth: 40
                            ToolTip.visible: hovered
                            ToolTip.text: qsTrId("cyclopedia_map_change_layer_tooltip")
                            onClicked: mapPage.changeFloor(1)
                        }
                    }
                }
            }

        }
    }
}
