import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The live figures of the game world: players online, and streams and viewers on the live-stream
// and the video platform, shown under plain badges of our own that open their pages.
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
            // One width for both badges, so that the figures line up.
            implicitWidth: Math.max(48, badgeText.implicitWidth + 10)
            implicitHeight: 18
            radius: 3
            color: row.badgeColor

            Text {
                id: badgeText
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
            objectName: "liveStreamFigures"
            badge: "LIVE"
            badgeColor: "#3c5a78"
            streams: liveFigures.controller ? liveFigures.controller.liveStreamCount : 0
            viewers: liveFigures.controller ? liveFigures.controller.liveStreamViewerCount : 0
            onBadgeClicked: if (liveFigures.controller) liveFigures.controller.liveStreamBadgePressed()
        }
        PlatformRow {
            objectName: "videoStreamFigures"
            badge: "VIDEO"
            badgeColor: "#6a4a2a"
            streams: liveFigures.controller ? liveFigures.controller.videoStreamCount : 0
            viewers: liveFigures.controller ? liveFigures.controller.videoStreamViewerCount : 0
            onBadgeClicked: if (liveFigures.controller) liveFigures.controller.videoStreamBadgePressed()
        }
    }
}
