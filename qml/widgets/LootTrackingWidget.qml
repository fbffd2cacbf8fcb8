import QtQuick 2.15
import "qrc:/qmlcomponents"

// The tracked drops of the hunt.
MarokSidebarWidget {
    objectName: "lootTrackingWidget"
    caption: qsTrId("loot_tracker_widget_caption")
    initialContentHeight: 80
}
