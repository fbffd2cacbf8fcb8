import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The window of one open container: its slots in a grid, a filled slot with its object, the
// stack's count or the remaining time and the loot value mark, an empty slot as a frame. The
// caption holds the container's own object, the button up to the parent and the depot search;
// a container of several pages shows the page and the buttons to turn it.
MarokSidebarWidget {
    id: containerWidget
    objectName: "container"

    readonly property QtObject controller: widgetController
    readonly property int cellSize: 32
    readonly property int cellSpacing: 2
    readonly property int columns: Math.max(1, Math.floor((slotGrid.width + cellSpacing) / (cellSize + cellSpacing)))
    readonly property bool paged: controller !== null && (controller.numberOfPages > 1 || controller.hasPossiblyMorePages)
    // One row of slots, with the page buttons where it has pages.
    minContentHeight: cellSize + cellSpacing + 6 + (paged ? 18 : 0)

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal nextPageClicked()
    signal previousPageClicked()
    signal slotStartDrag(int slotId, QtObject sourceItem)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal searchButtonClicked()

    // A newly opened container starts at its first row, as high as its rows ask unless the
    // player gave the window a height.
    function resetScrollView() {
        // The view counts the model's new rows now rather than at its next layout.
        slotGrid.forceLayout()
        slotGrid.contentY = 0
        applyInitialContentHeight()
    }

    caption: controller ? controller.caption : ""
    // Up to four rows of slots, and the page buttons.
    initialContentHeight: Math.min(4, Math.max(1, Math.ceil(slotGrid.count / columns))) * (cellSize + cellSpacing)
                          + 6 + (paged ? pageRow.height + pageRow.anchors.bottomMargin : 0)
    // A container found to have pages after it opened makes room for its page row.
    onPagedChanged: if (paged) applyInitialContentHeight()

    captionTools: [
        Item {
            objectName: "containerIcon"
            width: 16
            height: 16
            SingleObjecAppearanceInstanceRenderer {
                anchors.fill: parent
                visible: typeid !== 0
                typeid: containerWidget.controller ? containerWidget.controller.objectID : 0
                cumulativeCount: containerWidget.controller ? containerWidget.controller.objectCount : 1
                liquidType: containerWidget.controller ? containerWidget.controller.liquidType : 0
                hookDirection: containerWidget.controller ? containerWidget.controller.hookDirection : 0
            }
        },
        MarokSidebarWidgetButton {
            objectName: "containerSearchButton"
            tooltip: qsTrId("container_search_tooltip")
            visible: containerWidget.controller !== null && containerWidget.controller.searchButtonVisible
            symbol: "\u2315"
            onClicked: containerWidget.searchButtonClicked()
        },
        MarokSidebarWidgetButton {
            objectName: "containerUpButton"
            tooltip: qsTrId("container_up_tooltip")
            visible: containerWidget.controller !== null && containerWidget.controller.levelUpButtonVisible
            symbol: "\u2191"
            onClicked: if (containerWidget.controller) containerWidget.controller.onLevelUpClicked()
        }
    ]

    // A drop beside the slots goes into the container wherever there is room.
    DropArea {
        objectName: "containerEmptyArea"
        anchors.fill: parent
        keys: ["application/x-move-marok-object"]
        onDropped: containerWidget.slotDragDropped(-1)
    }

    GridView {
        id: slotGrid
        objectName: "containerSlotGrid"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: pageRow.visible ? pageRow.top : parent.bottom
        anchors.margins: 3
        clip: true
        interactive: false
        cellWidth: Math.floor(width / containerWidget.columns)
        cellHeight: containerWidget.cellSize + containerWidget.cellSpacing
        model: containerWidget.controller ? containerWidget.controller.appearanceTypeListModel : null

        WheelHandler {
            onWheel: slotGrid.contentY = Math.max(0, Math.min(slotGrid.contentHeight - slotGrid.height,
                                                                  slotGrid.contentY - event.angleDelta.y / 4))
        }

        delegate: Rectangle {
            id: slotCell
            objectName: "containerSlot" + index

            readonly property bool filled: model.typeID !== 0
            readonly property string slotText: model.alternativeSlotString !== ""
                                               ? model.alternativeSlotString
                                               : (model.typeCount > 1 ? model.countString : "")

            width: containerWidget.cellSize
            height: containerWidget.cellSize
            color: MarokStyle.inputBackground
            border.color: slotMouse.containsMouse ? MarokStyle.gold2 : MarokStyle.grey2
            border.width: MarokStyle.borderWidth

            MarokObjectSlotPicture {
                anchors.fill: parent
                typeId: model.typeID
                cumulativeCount: model.cumulativeCount
                liquidType: model.liquideType
                hookDirection: model.hookDirection
                underSource: model.lootvalueImageSourceUnderItem
                overSource: model.lootvalueImageSourceOverItem
                text: slotCell.slotText
            }

            MouseArea {
                id: slotMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                property point pressedAt
                property bool dragStarted: false
                onEntered: containerWidget.slotEntered(index)
                onExited: containerWidget.slotExited(index)
                onPressed: {
                    pressedAt = Qt.point(mouse.x, mouse.y)
                    dragStarted = false
                }
                onPositionChanged: {
                    if (!(mouse.buttons & Qt.LeftButton) || dragStarted || !slotCell.filled)
                        return
                    if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 4)
                        return
                    dragStarted = true
                    containerWidget.slotStartDrag(index, slotMouse)
                }
                onReleased: {
                    if (!dragStarted)
                        containerWidget.slotClicked(index, mouse.button, mouse.modifiers)
                    dragStarted = false
                }
            }

            DropArea {
                anchors.fill: parent
                keys: ["application/x-move-marok-object"]
                onDropped: containerWidget.slotDragDropped(index)
            }

            MarokTargetSelection {
                anchors.fill: parent
                onTargetSelected: containerWidget.slotTargetSelected(index)
            }
        }
    }

    Row {
        id: pageRow
        objectName: "containerPageRow"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 2
        height: 18
        spacing: MarokStyle.spacing
        visible: containerWidget.paged

        MarokSidebarWidgetButton {
            objectName: "containerPreviousPageButton"
            tooltip: qsTrId("container_previous_page_tooltip")
            anchors.verticalCenter: parent.verticalCenter
            symbol: "\u2039"
            enabled: containerWidget.controller !== null && containerWidget.controller.currentPage > 1
            opacity: enabled ? 1 : 0.4
            onClicked: containerWidget.previousPageClicked()
        }
        Text {
            objectName: "containerPageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall
            text: containerWidget.paged
                  ? qsTrId("container_page_text").arg(containerWidget.controller.currentPage)
                                                  .arg(containerWidget.controller.numberOfPages)
                  : ""
        }
        MarokSidebarWidgetButton {
            objectName: "containerNextPageButton"
            tooltip: qsTrId("container_next_page_tooltip")
            anchors.verticalCenter: parent.verticalCenter
            symbol: "\u203a"
            enabled: containerWidget.controller !== null
                     && (containerWidget.controller.currentPage < containerWidget.controller.numberOfPages
                         || containerWidget.controller.hasPossiblyMorePages)
            opacity: enabled ? 1 : 0.4
            onClicked: containerWidget.nextPageClicked()
        }
    }
}
