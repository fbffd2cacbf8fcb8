import QtQuick 2.15
import "qrc:/qmlcomponents"

// The summary of the hunting session.
MarokSidebarWidget {
    objectName: "huntingSessionWidget"
    caption: qsTrId("hunting_session_analyser_widget_caption")
    initialContentHeight: 80
}
