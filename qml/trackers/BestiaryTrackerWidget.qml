import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tracked races: picture, name and the kills towards the three unlock stages. A left click
// opens the race's bestiary page, a right click offers to stop tracking it.
MarokSidebarWidget {
    id: tracker

    caption: qsTrId("bestiary_tracker_caption")
    initialContentHeight: 120
    // Its words while empty, else one tracked creature.
    minContentHeight: list.count === 0 ? emptyText.implicitHeight + 2 * MarokStyle.spacing : 36
    showsOnlyEmptyState: list.count === 0

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "bestiaryTrackerConfigurationButton"
            tooltip: qsTrId("tracker_configure_tooltip")
            symbol: "\u2261"
            onClicked: if (tracker.widgetController) tracker.widgetController.requestWidgetConfigurationMenu()
        },
        MarokSidebarWidgetButton {
            objectName: "bestiaryTrackerAddButton"
            tooltip: qsTrId("bestiarytracker_add_tooltip")
            symbol: "+"
            onClicked: if (tracker.widgetController) tracker.widgetController.requestOpenBestiary()
        }
    ]

    // An empty tracker says how to fill it rather than showing a blank box.
    Text {
        id: emptyText
        objectName: "bestiaryTrackerEmptyText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: MarokStyle.spacing
        visible: list.count === 0
        text: qsTrId("bestiary_tracker_no_tracked_races")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }

    ListView {
        id: list
        objectName: "bestiaryTrackerList"
        anchors.fill: parent
        clip: true
        model: tracker.widgetController ? tracker.widgetController.trackedMonsters : null
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            id: row
            objectName: "bestiaryTrackerRow_" + model.raceID
            width: list.width
            height: 36

            readonly property int stage1: model.killsForDetails1
            readonly property int stage2: model.killsForDetails2
            readonly property int stage3: Math.max(1, model.killsForDetails3)

            TrackerPicture {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                name: model.name
                seed: model.raceID
            }

            Text {
                id: nameText
                anchors.left: picture.right
                anchors.leftMargin: MarokStyle.spacing
                anchors.right: parent.right
                anchors.rightMargin: MarokStyle.spacing
                anchors.top: parent.top
                anchors.topMargin: 2
                text: model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: model.isFullyUnlocked ? MarokStyle.green1 : MarokStyle.white3
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }

            // The kills towards the full unlock, with a mark at each of the first two stages.
            Rectangle {
                id: bar
                anchors.left: nameText.left
                anchors.right: nameText.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                height: 9
                color: MarokStyle.inputBackground
                border.color: MarokStyle.grey2

                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: Math.min(1.0, model.currentKills / row.stage3) * (parent.width - 2)
                    color: model.isFullyUnlocked ? MarokStyle.green2 : MarokStyle.orange1
                }
                Repeater {
                    model: [row.stage1, row.stage2]
                    Rectangle {
                        width: 1
                        height: bar.height
                        color: MarokStyle.white4
                        x: Math.min(1.0, modelData / row.stage3) * (bar.width - 1)
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: model.currentKills + " / " + model.killsForDetails3
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: 8
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (!tracker.widgetController)
                        return
                    if (mouse.button === Qt.RightButton)
                        tracker.widgetController.requestContextMenu(model.raceID, model.name)
                    else
                        tracker.widgetController.requestOpenBestiaryEntry(model.raceID)
                }
            }
        }
    }
}
