import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The live figures of the game world: players online, and streams and viewers on the live-stream
// and the video platform, shown under plain badges of our own that open their pages. Until the
// service has answered (and after a failed refresh) each figure is a dash and the light is off; a
// figure the answer left out (below 0) is a dash too.
GameWindowPanel {
    id: liveFigures

    property QtObject controller: null
    readonly property bool known: controller !== null && controller.liveInformationKnown
    readonly property string unknownFigure: "\u2013"

    function figure(value) {
        return known && value >= 0 ? value.toLocaleString(Qt.locale(), "f", 0) : unknownFigure
    }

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
            text: liveFigures.figure(row.streams) + " " + qsTrId("live_info_streams") + ", "
                  + liveFigures.figure(row.viewers) + " " + qsTrId("live_info_viewers")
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
                objectName: "liveLight"
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: liveFigures.known ? MarokStyle.green1 : "transparent"
                border.width: liveFigures.known ? 0 : 1
                border.color: MarokStyle.grey2
            }
            Text {
                objectName: "playersOnline"
                text: liveFigures.figure(liveFigures.controller ? liveFigures.controller.onlinePlayerCount : 0)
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
