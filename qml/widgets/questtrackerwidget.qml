import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tracked quests and their missions.
MarokSidebarWidget {
    objectName: "questtrackerwidget"
    caption: qsTrId("quest_tracker_widget_caption")
    initialContentHeight: 80
}
