import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament's ranking in the sidebar: the ranks around the own character or the top 10,
// as the server pushes them. The menu button chooses which.
MarokSidebarWidget {
    id: leaderboardWidget
    objectName: "tournamentLeaderboardWidget"
    caption: widgetController ? widgetController.widgetCaption : qsTrId("tournament_leaderboard_widget_caption")
    initialContentHeight: 120
    readonly property string iconSource: "/images/skin/classic/icon-tournament-widget.png"
    readonly property QtObject entries: widgetController && widgetController.tournamentLeaderboardData
                                        ? widgetController.tournamentLeaderboardData.leaderboardEntryModel : null

    captionTools: [
        MarokSidebarWidgetButton {
            objectName: "tournamentLeaderboardLensHelpButton"
            symbol: "?"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("tournament_widget_lenshelp_caption") + "\n" + qsTrId("tournament_widget_lenshelp")
        },
        MarokSidebarWidgetButton {
            objectName: "tournamentLeaderboardMenuButton"
            symbol: "\u2261"
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("tournament_widget_config_tooltip")
            onClicked: if (leaderboardWidget.widgetController) leaderboardWidget.widgetController.requestConfigurationContextMenu()
        }
    ]

    Row {
        id: heads
        x: 2
        width: parent.width - 4
        height: 16
        Text {
            width: 52
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("tournament_leaderboard_rank_column_title")
        }
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeSmall
            text: qsTrId("tournament_leaderboard_character_column_title")
        }
    }

    ListView {
        id: rows
        objectName: "tournamentLeaderboardRows"
        anchors.top: heads.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: leaderboardWidget.entries

        delegate: Item {
            objectName: "widgetRow" + index
            width: rows.width
            height: 16
            Row {
                width: 52
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    objectName: "rank"
                    width: 30
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    text: String(model.rank)
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.movement !== 0
                    source: model.movement === 1 ? (model.showMovementInIntenseColors ? "/images/icon-arrow-up.png" : "/images/icon-arrow-up-dim.png")
                          : model.movement === 2 ? (model.showMovementInIntenseColors ? "/images/icon-arrow-down.png" : "/images/icon-arrow-down-dim.png")
                          : ""
                }
            }
            Text {
                objectName: "characterName"
                x: 54
                width: parent.width - 54
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: model.isOnline ? MarokStyle.green1 : MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeSmall + 1
                text: model.character
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
            }
            ToolTip.visible: rowMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("tournament_widget_score_tooltip").arg(model.score)
        }
    }
}
