import QtQuick 2.15
import "qrc:/qmlcomponents"

// The root of every sidebar widget: a caption with the minimise and close buttons, the content
// below it and a resizer at the bottom. The controller sets itself as widgetController, the
// sidebar numbers the widgets through identifier, and the controller gives the content height
// through initialContentHeight and applyInitialContentHeight. Dragging the caption onto another
// sidebar moves the widget there.
Item {
    id: widget

    property QtObject widgetController: null
    property int identifier: -1
    property string caption: ""
    // The caption's extra buttons, right of the caption text.
    property alias captionTools: captionToolsRow.data
    default property alias content: contentArea.data

    property int minContentHeight: 20
    property int maxContentHeight: 2000
    property int initialContentHeight: 0
    property int contentHeight: 0
    property bool maximized: true
    // A widget that grows into the room free below it when it comes into a sidebar.
    property bool fillsFreeRoom: false
    // When the player last used the widget (placed it, pressed in it); the sidebar's fit takes
    // room from the least recently used widgets first.
    property double lastUsed: 0
    // The height a fit took the widget down from, 0 for none: freed room gives it back.
    property int wantedContentHeight: 0
    // A fit minimised the widget, not the player: freed room shows it again.
    property bool minimisedByFit: false
    // Tab moves among the widget's own fields.
    readonly property bool holdsTabFocus: true
    readonly property int maximizedContentHeight: contentHeight
    // The height stored and taken along to another sidebar: the one the player gave it, not what a
    // fit took it down to for the moment.
    readonly property int playersContentHeight: Math.max(contentHeight, wantedContentHeight)
    readonly property int minHeight: captionBar.height + resizer.height
    readonly property int initialHeight: minHeight + (maximized ? clampedContentHeight(initialContentHeight) : 0)
    readonly property bool dragging: captionMouse.drag.active

    signal manuallyResizing()
    signal positionInSidebarChanged()

    function clampedContentHeight(requested) {
        return Math.max(minContentHeight, Math.min(maxContentHeight, requested))
    }

    function applyInitialContentHeight() {
        if (initialContentHeight > 0)
            contentHeight = clampedContentHeight(initialContentHeight)
    }

    // Called by the sidebar the widget was dropped on.
    function moveToSidebar(sidebarId) {
        if (widgetController)
            widgetController.onRequestMoveToSidebar(sidebarId)
    }

    function markUsed() {
        lastUsed = Date.now()
    }

    // The widget's own height until the controller gives the stored one.
    Component.onCompleted: applyInitialContentHeight()
    onParentChanged: markUsed()

    width: parent ? parent.width : 176
    height: minHeight + (maximized ? contentHeight : 0)
    clip: true
    z: dragging ? 100 : 0

    Drag.active: dragging
    Drag.source: widget
    Drag.keys: ["marok/sidebar-widget"]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: captionBar.height / 2

    Rectangle {
        anchors.fill: parent
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
    }

    Rectangle {
        id: captionBar
        objectName: "sidebarWidgetCaption"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 20
        color: MarokStyle.dialogCaptionBackground

        MouseArea {
            id: captionMouse
            property real startX: 0
            property real startY: 0
            anchors.fill: parent
            drag.target: widget
            drag.threshold: 6
            onPressed: {
                startX = widget.x
                startY = widget.y
            }
            drag.onActiveChanged: if (drag.active && widget.widgetController)
                                      widget.widgetController.onSetDragActive(true)
            onReleased: {
                if (!widget.dragging)
                    return
                // A sidebar that takes the drop moves the widget; else it goes back.
                if (widget.Drag.drop() === Qt.IgnoreAction) {
                    widget.x = startX
                    widget.y = startY
                    if (widget.widgetController)
                        widget.widgetController.onSetDragActive(false)
                }
            }
        }

        Text {
            objectName: "sidebarWidgetCaptionText"
            anchors.left: parent.left
            anchors.leftMargin: MarokStyle.spacing
            anchors.right: captionToolsRow.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            // Centred within the bar at whatever size it fits.
            verticalAlignment: Text.AlignVCenter
            text: widget.caption
            textFormat: Text.PlainText
            // A long caption beside a widget's own buttons shrinks to fit the narrow sidebar before
            // it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: MarokStyle.fontSizeSmall
            elide: Text.ElideRight
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeNormal
        }

        Row {
            id: captionToolsRow
            anchors.right: captionButtons.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
        }

        Row {
            id: captionButtons
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            MarokSidebarWidgetButton {
                objectName: "sidebarWidgetMinimizeButton"
                symbol: widget.maximized ? "\u2013" : "+"
                tooltip: qsTrId(widget.maximized ? "sidebar_widget_minimize_tooltip" : "sidebar_widget_maximize_tooltip")
                onClicked: {
                    widget.minimisedByFit = false
                    widget.maximized = !widget.maximized
                }
            }
            MarokSidebarWidgetButton {
                objectName: "sidebarWidgetCloseButton"
                symbol: "\u00d7"
                tooltip: qsTrId("sidebar_widget_close_tooltip")
                onClicked: if (widget.widgetController) widget.widgetController.onCloseClicked()
            }
        }
    }

    Item {
        id: contentArea
        objectName: "sidebarWidgetContent"
        anchors.top: captionBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: MarokStyle.borderWidth
        height: widget.maximized ? widget.contentHeight : 0
        visible: widget.maximized
        clip: true
    }

    Rectangle {
        id: resizer
        objectName: "sidebarWidgetResizer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 4
        color: resizeMouse.containsMouse ? MarokStyle.dialogBorder : "transparent"

        MouseArea {
            id: resizeMouse
            property real pressY: 0
            property int pressHeight: 0
            anchors.fill: parent
            hoverEnabled: true
            enabled: widget.maximized
            onContainsMouseChanged: if (widget.widgetController)
                                        widget.widgetController.setCursorToResizeVertical(containsMouse)
            onPressed: {
                pressY = mapToItem(null, mouse.x, mouse.y).y
                pressHeight = widget.contentHeight
            }
            onPositionChanged: {
                if (!pressed)
                    return
                const sceneY = mapToItem(null, mouse.x, mouse.y).y
                widget.contentHeight = widget.clampedContentHeight(pressHeight + sceneY - pressY)
                // The player's height holds: no fit gives back what it had before.
                widget.wantedContentHeight = 0
                widget.manuallyResizing()
            }
        }
    }

    // Over everything and refusing each press, so that the press still goes to the control under
    // it: it only notes that the widget is in use.
    MouseArea {
        objectName: "sidebarWidgetUseWatcher"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        onPressed: {
            widget.markUsed()
            mouse.accepted = false
        }
    }
}
