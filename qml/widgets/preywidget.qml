import QtQuick 2.15
import "qrc:/qmlcomponents"

// The prey slots at a glance.
MarokSidebarWidget {
    objectName: "preywidget"
    caption: qsTrId("prey_caption")
    initialContentHeight: 60
}
