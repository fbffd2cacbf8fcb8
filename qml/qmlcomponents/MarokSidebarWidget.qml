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

    // The least usable content height: one row and its title. A widget whose content is shorter
    // than that, or whose rows are taller, names its own.
    property int minContentHeight: 2 * MarokStyle.tableRowHeight
    property int maxContentHeight: 2000
    property int initialContentHeight: 0
    // The content height shown: the sidebar's fit sets it from the wanted one.
    property int contentHeight: 0
    // The player's choice; a widget the fit minimised stays maximised in it.
    property bool maximized: true
    // A widget that grows into the room free below it when it comes into a sidebar.
    property bool fillsFreeRoom: false
    // How much of the wanted height it grew into that way: the sidebar still offers it to a
    // widget that comes, until the player gives the widget a height.
    property int grownIntoFreeRoom: 0
    // When the player last used the widget (placed it, pressed in it); the sidebar's fit takes
    // room from the least recently used widgets first.
    property double lastUsed: 0
    // The height the player last gave the widget, or its own until then: the sidebar's fit gives it
    // whenever there is room, and it is what is stored.
    property int wantedContentHeight: 0
    // A fit minimised the widget, not the player: freed room shows it again.
    property bool minimisedByFit: false
    readonly property bool shown: maximized && !minimisedByFit
    // The widget shows only the words of an empty list: the fit takes room from it first.
    property bool showsOnlyEmptyState: false
    // Tab moves among the widget's own fields.
    readonly property bool holdsTabFocus: true
    readonly property int maximizedContentHeight: contentHeight
    // The height stored and taken along to another sidebar: the one the player gave it, not what a
    // fit took it down to for the moment.
    readonly property int playersContentHeight: wantedContentHeight > 0 ? wantedContentHeight : contentHeight
    readonly property int minHeight: captionBar.height + resizer.height
    // A minimised widget is its caption alone: its resizer has nothing to resize.
    readonly property int minimisedHeight: captionBar.height
    readonly property int initialHeight: maximized ? minHeight + clampedContentHeight(initialContentHeight) : minimisedHeight
    readonly property bool dragging: captionMouse.drag.active

    signal manuallyResizing()
    signal positionInSidebarChanged()
    // Something the sidebar's fit reads changed: the sidebar fits its widgets again.
    signal fitRequested()

    function clampedContentHeight(requested) {
        return Math.max(minContentHeight, Math.min(maxContentHeight, requested))
    }

    function applyInitialContentHeight() {
        if (initialContentHeight <= 0)
            return
        wantedContentHeight = clampedContentHeight(initialContentHeight)
        contentHeight = wantedContentHeight
        // The shown height is the fit's: a stored height given again (the options coming back
        // after a save) is fitted like any other change.
        fitRequested()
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
    onMaximizedChanged: fitRequested()
    onWantedContentHeightChanged: fitRequested()
    onMinContentHeightChanged: fitRequested()
    onShowsOnlyEmptyStateChanged: fitRequested()
    onVisibleChanged: fitRequested()

    width: parent ? parent.width : 176
    height: shown ? minHeight + contentHeight : minimisedHeight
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
            // A minimised widget shows only its own buttons: a tool's "+" beside the maximise "+"
            // would read as two of the same.
            visible: widget.shown
        }

        Row {
            id: captionButtons
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            MarokSidebarWidgetButton {
                objectName: "sidebarWidgetMinimizeButton"
                symbol: widget.shown ? "\u2013" : "+"
                tooltip: qsTrId(widget.shown ? "sidebar_widget_minimize_tooltip" : "sidebar_widget_maximize_tooltip")
                onClicked: {
                    if (widget.shown) {
                        widget.maximized = false
                        return
                    }
                    // Used last, the widget shows: the fit takes its room from the others.
                    widget.markUsed()
                    widget.maximized = true
                    widget.fitRequested()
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
        height: widget.shown ? widget.contentHeight : 0
        visible: widget.shown
        clip: true
    }

    Rectangle {
        id: resizer
        objectName: "sidebarWidgetResizer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 4
        visible: widget.shown
        color: resizeMouse.containsMouse ? MarokStyle.dialogBorder : "transparent"

        MouseArea {
            id: resizeMouse
            property real pressY: 0
            property int pressHeight: 0
            // The height the sidebar can give without pushing a widget out or below its least.
            property int greatestHeight: 0
            anchors.fill: parent
            hoverEnabled: true
            enabled: widget.shown
            onContainsMouseChanged: if (widget.widgetController)
                                        widget.widgetController.setCursorToResizeVertical(containsMouse)
            onPressed: {
                pressY = mapToItem(null, mouse.x, mouse.y).y
                pressHeight = widget.contentHeight
                var fitter = widget.parent ? widget.parent.fitter : null
                greatestHeight = fitter ? widget.contentHeight + fitter.roomToGrow(widget) : widget.maxContentHeight
            }
            onPositionChanged: {
                if (!pressed)
                    return
                const sceneY = mapToItem(null, mouse.x, mouse.y).y
                const requested = Math.min(pressHeight + sceneY - pressY, greatestHeight)
                // The player's height holds: it is the wanted one from now on.
                widget.grownIntoFreeRoom = 0
                widget.wantedContentHeight = widget.clampedContentHeight(requested)
                widget.contentHeight = widget.wantedContentHeight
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
