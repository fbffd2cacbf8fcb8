import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's skills.
MarokSidebarWidget {
    objectName: "skillswidget"
    caption: qsTrId("skills_widget_caption")
    initialContentHeight: 90
}
