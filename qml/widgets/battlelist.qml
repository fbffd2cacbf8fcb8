import QtQuick 2.15
import "qrc:/qmlcomponents"

// One battle list: the creatures in view.
MarokSidebarWidget {
    objectName: "battlelist"
    caption: qsTrId("battlelist_caption")
    initialContentHeight: 80
}
