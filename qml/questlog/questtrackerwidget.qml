import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The tracked quests with their current mission; a quest the server has just changed is
// highlighted. A right click on a quest offers to stop tracking it.
MarokSidebarWidget {
    id: tracker
    objectName: "questtrackerwidget"
    caption: qsTrId("quest_tracker_caption")
    initialContentHeight: 200
    readonly property string iconSource: "/images/skin/classic/icon-questtracker-widget.png"
    readonly property string lensHelpCaption: qsTrId("quest_tracker_widget_lenshelp_caption")
    readonly property string lensHelpText: qsTrId("quest_tracker_widget_lenshelp")

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "questTrackerLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: tracker.lensHelpCaption + "\n" + tracker.lensHelpText
        },
        MarokSidebarWidgetButton {
            objectName: "questTrackerOptionsButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("quest_tracker_options_tooltip")
            onClicked: if (tracker.widgetController) tracker.widgetController.requestConfigurationContextMenu()
        }
    ]

    ListView {
        id: questList
        objectName: "questTrackerList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: trackNewButton.top
        anchors.bottomMargin: MarokStyle.spacing
        clip: true
        model: tracker.widgetController ? tracker.widgetController.questTrackerList : []

        delegate: Rectangle {
            objectName: "questTrackerEntry" + modelData.questflagID
            width: questList.width
            height: entryColumn.implicitHeight + 6
            color: modelData.updated ? MarokStyle.tableRowSelected : "transparent"
            border.color: modelData.updated ? MarokStyle.gold2 : "transparent"
            border.width: 1

            Rectangle {
                objectName: "questTrackerSeparator"
                anchors.top: parent.top
                width: parent.width
                height: 1
                visible: index > 0
                color: MarokStyle.grey2
            }

            Column {
                id: entryColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 3
                spacing: 1

                Text {
                    objectName: "questTrackerLineName"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.gold1
                    font.bold: true
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    text: modelData.questLineName
                }
                Text {
                    objectName: "questTrackerPartName"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white3
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    text: modelData.questLinePart
                }
                Text {
                    objectName: "questTrackerDescription"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: modelData.description
                }
            }

            MouseArea {
                id: entryMouse
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                hoverEnabled: true
                onClicked: if (tracker.widgetController) tracker.widgetController.onShowContextMenuForQuestflag(modelData.questflagID)
            }

            ToolTip.visible: entryMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: modelData.tooltip
        }
    }

    MarokDialogButton {
        id: trackNewButton
        objectName: "questTrackerTrackNewButton"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        implicitHeight: MarokStyle.buttonHeight
        text: qsTrId("quest_tracker_track_new")
        onClicked: if (tracker.widgetController) tracker.widgetController.requestOpenQuestLogDialog()
    }
}
