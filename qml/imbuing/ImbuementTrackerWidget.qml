import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbued objects the character wears: one row per object with its slot and a box per
// imbuement, counting down. The menu button chooses which bands of remaining time are shown; a
// click on an object offers its menu.
MarokSidebarWidget {
    id: tracker
    objectName: "imbuementTrackerWidget"
    caption: qsTrId("imbuement_tracker_widget_caption")
    initialContentHeight: 90
    // Its words while empty, else one imbued object.
    minContentHeight: list.count === 0 ? emptyText.implicitHeight + 2 * MarokStyle.spacing : 44
    showsOnlyEmptyState: list.count === 0

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "imbuementTrackerMenuButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("imbuementtrackerwidget_configure_tooltip")
            onClicked: if (tracker.widgetController) tracker.widgetController.optionsContextMenu()
        }
    ]

    Text {
        id: emptyText
        objectName: "imbuementTrackerEmptyText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: MarokStyle.spacing
        visible: list.count === 0
        text: qsTrId("imbuement_tracker_no_imbued_objects")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }

    ListView {
        id: list
        objectName: "imbuementTrackerList"
        anchors.fill: parent
        anchors.margins: 2
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        model: tracker.widgetController ? tracker.widgetController.imbuedObjectsModel : null

        delegate: Row {
            id: objectRow
            objectName: "imbuedObject" + model.inventoryPosition
            width: list.width
            height: 44
            spacing: 4

            Rectangle {
                objectName: "imbuedObjectSlot"
                width: 36
                height: 36
                anchors.verticalCenter: parent.verticalCenter
                color: MarokStyle.panelBackground
                border.color: slotMouse.containsMouse ? MarokStyle.focusFrame : MarokStyle.buttonBackground
                Image {
                    anchors.fill: parent
                    visible: source !== ""
                    source: model.lootvalueImageSourceUnderItem
                }
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: model.typeID
                    cumulativeCount: model.cumulativeCount
                    liquidType: model.liquideType
                    hookDirection: model.hookDirection
                }
                Image {
                    anchors.fill: parent
                    visible: source !== ""
                    source: model.lootvalueImageSourceOverItem
                }
                MouseArea {
                    id: slotMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: if (tracker.widgetController)
                                   tracker.widgetController.onObjectClicked(model.inventoryPosition, mouse.button,
                                                                            mouse.modifiers)
                }
            }
            ImbuementInfoLayout {
                objectName: "imbuementBox1"
                visible: model.slotCount > 0
                name: model.imbuement1Name
                iconId: model.imbuement1IconID
                remainingTimeString: model.imbuement1RemainingTimeString
                visualization: model.imbuement1Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementBox2"
                visible: model.slotCount > 1
                name: model.imbuement2Name
                iconId: model.imbuement2IconID
                remainingTimeString: model.imbuement2RemainingTimeString
                visualization: model.imbuement2Visualization
            }
            ImbuementInfoLayout {
                objectName: "imbuementBox3"
                visible: model.slotCount > 2
                name: model.imbuement3Name
                iconId: model.imbuement3IconID
                remainingTimeString: model.imbuement3RemainingTimeString
                visualization: model.imbuement3Visualization
            }
        }
    }

    Lenshelp {
        objectName: "imbuementTrackerLenshelp"
        anchors.fill: parent
        caption: qsTrId("imbuementtrackerwidget_lenshelp_caption")
        content: qsTrId("imbuementtrackerwidget_lenshelp")
    }
}
