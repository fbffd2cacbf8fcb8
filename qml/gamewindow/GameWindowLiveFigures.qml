import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The live figures of the game world: players online, and streams and viewers on the two video
// platforms, whose badges open their pages.
GameWindowPanel {
    id: liveFigures

    property QtObject controller: null

    implicitHeight: column.implicitHeight + 2 * padding

    component PlatformRow: RowLayout {
        id: row

        property string badge: ""
        property color badgeColor: "#888888"
        property int streams: 0
        property int viewers: 0
        signal badgeClicked()

        spacing: 8

        Rectangle {
            implicitWidth: 26
            implicitHeight: 18
            radius: 3
            color: row.badgeColor

            Text {
                anchors.centerIn: parent
                text: row.badge
                color: "#ffffff"
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeSmall
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: row.badgeClicked()
            }
        }
        Text {
            Layout.fillWidth: true
            text: row.streams + " " + qsTrId("live_info_streams") + ", " + row.viewers + " " + qsTrId("live_info_viewers")
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        RowLayout {
            spacing: 10
            Rectangle {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: MarokStyle.green1
            }
            Text {
                objectName: "playersOnline"
                text: (liveFigures.controller ? liveFigures.controller.onlinePlayerCount : 0).toLocaleString(Qt.locale(), "f", 0)
                color: MarokStyle.gold1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeLarge + 4
            }
            Text {
                text: qsTrId("live_info_players_online")
                color: MarokStyle.white4
                font.pixelSize: MarokStyle.fontSizeNormal
            }
        }
        PlatformRow {
            objectName: "twitchFigures"
            badge: "TW"
            badgeColor: "#3c5a78"
            streams: liveFigures.controller ? liveFigures.controller.twitchStreamCount : 0
            viewers: liveFigures.controller ? liveFigures.controller.twitchViewerCount : 0
            onBadgeClicked: if (liveFigures.controller) liveFigures.controller.twitchLogoPressed()
        }
        PlatformRow {
            objectName: "youTubeFigures"
            badge: "YT"
            badgeColor: "#6a4a2a"
            streams: liveFigures.controller ? liveFigures.controller.youTubeStreamCount : 0
            viewers: liveFigures.controller ? liveFigures.controller.youTubeViewerCount : 0
            onBadgeClicked: if (liveFigures.controller) liveFigures.controller.youTubeLogoPressed()
        }
    }
}
