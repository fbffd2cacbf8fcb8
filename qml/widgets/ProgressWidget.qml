import QtQuick 2.15
import "qrc:/qmlcomponents"

// The experience gained in the hunt.
MarokSidebarWidget {
    objectName: "progressWidget"
    caption: qsTrId("progress_analyser_widget_caption")
    initialContentHeight: 80
}
