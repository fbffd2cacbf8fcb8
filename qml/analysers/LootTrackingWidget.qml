import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The tracked items: each with its value, its drops since tracking began and, on branches under
// it, its recent drops with who dropped them, all rows of one list. A right click on an item
// offers to stop tracking; a drop of a tracked item makes the widget flash.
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
    // The gaps between two items and, within an item, above each of its drops.
    readonly property int itemGap: 4
    readonly property int dropGap: 1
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
        // The rows hold their own gaps: wider between two items than within one.
        spacing: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: lines.contentHeight > lines.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        // Only the rows in sight exist, and a row that leaves the sight is reused: a busy hunt
        // would otherwise make and destroy a row for every drop. No rows are kept ready beyond
        // the view either.
        cacheBuffer: 0
        reuseItems: true
        model: tracker.controller ? tracker.controller.trackerRows : null
        // The scroll bar's room is kept free, so that it never covers the values on the right.
        readonly property real rowWidth: width - MarokStyle.scrollBarWidth
        // A row holds values, not the objects of its item or drop: a row set aside for reuse would
        // keep them after they went.
        delegate: Loader {
            id: row
            required property int index
            required property int dropIndex
            required property bool lastDrop
            required property int appearanceTypeID
            required property string itemName
            required property string itemValueString
            required property string itemDropCountString
            required property string trackingStartTime
            required property string monsterName
            required property string dropCountString
            required property string dropTimestamp
            required property int creatureOutfitId
            required property color creatureHeadColor
            required property color creatureTorsoColor
            required property color creatureLegsColor
            required property color creatureDetailColor
            required property bool creatureFirstAddOn
            required property bool creatureSecondAddOn
            objectName: dropIndex >= 0 ? "lootTrackerDrop" + dropIndex : "lootTrackerItem" + appearanceTypeID
            width: lines.rowWidth
            // The kind follows the row: a reused row that shows a drop again keeps its items, and
            // only its texts change.
            sourceComponent: dropIndex >= 0 ? dropRowComponent : itemRowComponent

            Component {
                id: itemRowComponent
                // The gap between two items lies above the second one's row.
                Item {
                    height: itemRow.y + itemRow.height
                    Item {
                        id: itemRow
                        objectName: "lootTrackerItemRow"
                        y: row.index > 0 ? tracker.itemGap : 0
                        width: parent.width
                        height: since.y + since.height
                        // The narrow sidebar elides the long texts: the row's tooltip has them whole.
                        ToolTip.visible: rowHover.hovered
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: row.itemName + "\n" + qsTrId("loottracker_tracked_since") + ": "
                                      + row.trackingStartTime
                        HoverHandler { id: rowHover }
                        SingleObjecAppearanceInstanceRenderer {
                            id: sprite
                            width: 32
                            height: 32
                            typeid: row.appearanceTypeID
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
                                text: row.itemName
                                textFormat: Text.PlainText
                                color: MarokStyle.gold1
                                font.pixelSize: MarokStyle.fontSizeSmall + 1
                            }
                            Text {
                                objectName: "lootTrackerItemValueAndDrops"
                                width: parent.width
                                elide: Text.ElideRight
                                text: qsTrId("loottracker_item_value") + ": " + row.itemValueString + "   "
                                      + qsTrId("loottracker_drops") + ": " + row.itemDropCountString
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
                            // The whole date and time, on a second line where the sidebar is narrow.
                            wrapMode: Text.WordWrap
                            text: qsTrId("loottracker_tracked_since") + ": " + row.trackingStartTime
                            textFormat: Text.PlainText
                            color: MarokStyle.grey1
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
                        MouseArea {
                            objectName: "lootTrackerItemMouseArea"
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onClicked: if (tracker.controller) tracker.controller.requestContextMenu(row.appearanceTypeID)
                        }
                    }
                }
            }
            Component {
                id: dropRowComponent
                // The gap within an item lies above each drop; the branch runs through it.
                Item {
                    id: dropRow
                    height: tracker.dropGap + tracker.dropRowHeight
                    readonly property real middle: tracker.dropGap + tracker.dropRowHeight / 2
                    // This drop's piece of the branch from its item: on through the row to the
                    // next drop, or down to the twig of the item's oldest drop.
                    Rectangle {
                        x: tracker.branchX
                        width: 1
                        height: row.lastDrop ? dropRow.middle : dropRow.height
                        color: MarokStyle.grey2
                    }
                    Rectangle {
                        x: tracker.branchX
                        y: dropRow.middle
                        width: tracker.twigWidth
                        height: 1
                        color: MarokStyle.grey2
                    }
                    Loader {
                        objectName: "lootTrackerDropLook"
                        x: tracker.branchX + tracker.twigWidth
                        y: dropRow.middle - height / 2
                        width: tracker.creatureLookSize
                        height: tracker.creatureLookSize
                        active: row.creatureOutfitId !== 0
                        sourceComponent: AppearanceInstanceRenderer {
                            shrinkToFit: true
                            center: true
                            appearanceInstances: [
                                OutfitAppearanceInstance {
                                    typeid: row.creatureOutfitId
                                    headColor: row.creatureHeadColor
                                    torsoColor: row.creatureTorsoColor
                                    legsColor: row.creatureLegsColor
                                    detailColor: row.creatureDetailColor
                                    firstAddOn: row.creatureFirstAddOn
                                    secondAddOn: row.creatureSecondAddOn
                                }
                            ]
                        }
                    }
                    Text {
                        objectName: "lootTrackerDropMonster"
                        x: tracker.dropTextX
                        y: tracker.dropGap
                        width: dropRow.width - x
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_monster_loot").arg(row.monsterName) + " ("
                              + row.dropCountString + ")"
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        objectName: "lootTrackerDropTime"
                        x: tracker.dropTextX
                        y: dropRow.middle
                        width: dropRow.width - x
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_drop_time").arg(row.dropTimestamp)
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
                y: lines.count > 0 ? tracker.itemGap : 0
                width: parent.width
                text: qsTrId("loottracker_track_new")
                onClicked: if (tracker.controller) tracker.controller.requestOpenItemInfoDialog()
            }
        }
    }
}
