import QtQuick 2.15
import "qrc:/qmlcomponents"

// What the character's depot, inbox and stash hold.
MarokSidebarWidget {
    objectName: "depotSearchWidget"
    caption: qsTrId("depot_search_widget_caption")
    initialContentHeight: 100
}
