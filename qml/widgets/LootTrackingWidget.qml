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
        SequentialAnimation {
            id: flashAnimation
            NumberAnimation { target: flash; property: "opacity"; to: 0.35; duration: 150 }
            NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 450 }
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
        // Only the items in sight have rows: a drop of an item out of sight makes none.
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
                height: 44
                // The narrow sidebar elides the long texts: the row's tooltip has them whole.
                ToolTip.visible: rowHover.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: itemColumn.item.itemName + "\n" + qsTrId("loottracker_tracked_since") + ": "
                              + itemColumn.item.trackingStartTime
                HoverHandler { id: rowHover }
                SingleObjecAppearanceInstanceRenderer {
                    id: sprite
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    typeid: itemColumn.item.objectID
                }
                Column {
                    anchors.left: sprite.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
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
                    Text {
                        objectName: "lootTrackerItemSince"
                        width: parent.width
                        elide: Text.ElideRight
                        text: qsTrId("loottracker_tracked_since") + ": " + itemColumn.item.trackingStartTime
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
                MouseArea {
                    objectName: "lootTrackerItemMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: if (tracker.controller) tracker.controller.requestContextMenu(itemColumn.item.appearanceTypeID)
                }
            }
            Repeater {
                // The rows of the drops that stay are kept: a new drop adds one row.
                model: itemColumn.item.lootDropsModel
                delegate: Item {
                    readonly property var drop: model.drop
                    objectName: "lootTrackerDrop" + index
                    width: itemColumn.width
                    height: 30
                    // The branch from the item down to its drop.
                    Rectangle {
                        x: 15
                        y: 0
                        width: 1
                        height: parent.height / 2
                        color: MarokStyle.grey2
                    }
                    Rectangle {
                        x: 15
                        y: parent.height / 2
                        width: 4
                        height: 1
                        color: MarokStyle.grey2
                    }
                    PreyCreatureLook {
                        id: look
                        x: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        creature: QtObject {
                            readonly property int monsterOutfitId: drop.creatureOutfitId
                            readonly property color monsterHeadColor: drop.creatureHeadColor
                            readonly property color monsterTorsoColor: drop.creatureTorsoColor
                            readonly property color monsterLegsColor: drop.creatureLegsColor
                            readonly property color monsterDetailColor: drop.creatureDetailColor
                            readonly property bool monsterFirstAddOn: drop.creatureFirstAddOn
                            readonly property bool monsterSecondAddOn: drop.creatureSecondAddOn
                        }
                    }
                    Column {
                        anchors.left: look.right
                        anchors.leftMargin: 3
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "lootTrackerDropMonster"
                            width: parent.width
                            elide: Text.ElideRight
                            text: qsTrId("loottracker_monster_loot").arg(drop.monsterName) + " (" + drop.dropCountString + ")"
                            textFormat: Text.PlainText
                            color: MarokStyle.textDefault
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
                        Text {
                            objectName: "lootTrackerDropTime"
                            width: parent.width
                            elide: Text.ElideRight
                            text: qsTrId("loottracker_drop_time").arg(drop.dropTimestamp)
                            textFormat: Text.PlainText
                            color: MarokStyle.grey1
                            font.pixelSize: MarokStyle.fontSizeSmall
                        }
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
