import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tournament's leading characters.
MarokSidebarWidget {
    objectName: "tournamentLeaderboardWidget"
    caption: qsTrId("tournament_leaderboard_widget_caption")
    initialContentHeight: 80
}
