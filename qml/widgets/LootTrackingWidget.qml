import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The tracked items: each with its value, its drops since tracking began and, on branches under
// it, its recent drops with who dropped them. A right click on an item offers to stop tracking;
// a drop of a tracked item makes the widget flash.
MarokSidebarWidget {
    id: tracker
    objectName: "lootTrackingWidget"
    caption: qsTrId("loottracker_caption")
    initialContentHeight: 160
    readonly property var controller: widgetController
    readonly property string iconSource: "/images/skin/classic/icon-loottracker-widget.png"
    property int flashCount: 0
    // The drops hang on a branch under the middle of their item's sprite.
    readonly property int branchX: 15
    readonly property int twigWidth: 3
    readonly property int creatureLookSize: 22
    readonly property int dropRowHeight: 30
    readonly property int dropTextX: branchX + twigWidth + creatureLookSize + 1

    // Called by the controller when a tracked item dropped.
    function highlightFlash() {
        flashCount += 1;
        flashAnimation.restart();
    }

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "lootTrackerLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("loottracker_lenshelp_caption") + "\n" + qsTrId("loottracker_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "lootTrackerConfigureButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("loottracker_configure_tooltip")
            onClicked: if (tracker.controller) tracker.controller.requestConfigurationMenu()
        }
    ]

    Rectangle {
        id: flash
        objectName: "lootTrackerFlash"
        anchors.fill: parent
        color: MarokStyle.gold2
        opacity: 0
        z: 1
        OpacityFlash {
            id: flashAnimation
            target: flash
            peakOpacity: 0.35
            riseDuration: 150
            fallDuration: 450
        }
    }

    ListView {
        id: lines
        objectName: "lootTrackerLines"
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: lines.contentHeight > lines.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        // Only the items in sight have rows: a drop of an item out of sight makes none. No rows are
        // kept ready beyond the view either, as a busy hunt would make them for every drop.
        cacheBuffer: 0
        model: tracker.controller ? tracker.controller.trackedItems : []
        // The scroll bar's room is kept free, so that it never covers the values on the right.
        readonly property real rowWidth: width - MarokStyle.scrollBarWidth

        delegate: Column {
            id: itemColumn
            readonly property var item: modelData
            objectName: "lootTrackerItem" + item.appearanceTypeID
            width: lines.rowWidth
            spacing: 1

            Item {
                objectName: "lootTrackerItemRow"
                width: itemColumn.width
                height: since.y + since.height
                // The narrow sidebar elides the long texts: the row's tooltip has them whole.
                ToolTip.visible: rowHover.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: itemColumn.item.itemName + "\n" + qsTrId("loottracker_tracked_since") + ": "
                              + itemColumn.item.trackingStartTime
                HoverHandler { id: rowHover }
                SingleObjecAppearanceInstanceRenderer {
                    id: sprite
                    width: 32
                    height: 32
                    typeid: itemColumn.item.objectID
                }
                Column {
                    anchors.left: sprite.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: sprite.verticalCenter
                    Text {
                        objectName: "lootTrackerItemName"
                        width: parent.width
                        elide: Text.ElideRight
                        text: itemColumn.item.itemName
                        textFormat: Text.PlainText
                        color: MarokStyle.gold1
                        font.pixelSize: MarokStyle.fontSizeSmall + 1
                    }
                    Text {
                        objectName: "lootTrackerItemValueAndDrops"
                        width: parent.width
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_item_value") + ": " + itemColumn.item.itemValueString + "   "
                              + qsTrId("loottracker_drops") + ": " + itemColumn.item.dropCountString
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
                // The date and time need the row's whole width: beside the sprite they were cut.
                Text {
                    id: since
                    objectName: "lootTrackerItemSince"
                    y: sprite.height
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("loottracker_tracked_since") + ": " + itemColumn.item.trackingStartTime
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
                // The branch from the item down to its last drop; each drop row adds its twig.
                Rectangle {
                    x: tracker.branchX
                    y: parent.height
                    width: 1
                    height: dropRows.count > 0
                            ? dropRows.count * (tracker.dropRowHeight + itemColumn.spacing) - tracker.dropRowHeight / 2
                            : 0
                    visible: dropRows.count > 0
                    color: MarokStyle.grey2
                }
                MouseArea {
                    objectName: "lootTrackerItemMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (tracker.controller) tracker.controller.requestContextMenu(itemColumn.item.appearanceTypeID)
                }
            }
            Repeater {
                id: dropRows
                // The rows of the drops that stay are kept: a new drop adds one row. A busy hunt
                // makes a row for every drop, so a row holds no more items than it shows.
                model: itemColumn.item.lootDropsModel
                delegate: Item {
                    id: dropRow
                    readonly property QtObject drop: model.drop
                    objectName: "lootTrackerDrop" + index
                    width: itemColumn.width
                    height: tracker.dropRowHeight
                    Rectangle {
                        x: tracker.branchX
                        y: dropRow.height / 2
                        width: tracker.twigWidth
                        height: 1
                        color: MarokStyle.grey2
                    }
                    Loader {
                        x: tracker.branchX + tracker.twigWidth
                        y: (dropRow.height - height) / 2
                        width: tracker.creatureLookSize
                        height: tracker.creatureLookSize
                        active: dropRow.drop.creatureOutfitId !== 0
                        sourceComponent: AppearanceInstanceRenderer {
                            shrinkToFit: true
                            center: true
                            appearanceInstances: [
                                OutfitAppearanceInstance {
                                    typeid: dropRow.drop.creatureOutfitId
                                    headColor: dropRow.drop.creatureHeadColor
                                    torsoColor: dropRow.drop.creatureTorsoColor
                                    legsColor: dropRow.drop.creatureLegsColor
                                    detailColor: dropRow.drop.creatureDetailColor
                                    firstAddOn: dropRow.drop.creatureFirstAddOn
                                    secondAddOn: dropRow.drop.creatureSecondAddOn
                                }
                            ]
                        }
                    }
                    Text {
                        objectName: "lootTrackerDropMonster"
                        x: tracker.dropTextX
                        width: dropRow.width - x
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_monster_loot").arg(dropRow.drop.monsterName) + " ("
                              + dropRow.drop.dropCountString + ")"
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        objectName: "lootTrackerDropTime"
                        x: tracker.dropTextX
                        y: dropRow.height / 2
                        width: dropRow.width - x
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_drop_time").arg(dropRow.drop.dropTimestamp)
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
            }
        }
        footer: Item {
            width: lines.rowWidth
            height: trackNew.y + trackNew.height
            MarokDialogButton {
                id: trackNew
                objectName: "lootTrackerTrackNewButton"
                y: lines.count > 0 ? lines.spacing : 0
                width: parent.width
                text: qsTrId("loottracker_track_new")
                onClicked: if (tracker.controller) tracker.controller.requestOpenItemInfoDialog()
            }
        }
    }
}
