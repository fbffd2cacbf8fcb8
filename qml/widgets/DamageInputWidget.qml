import QtQuick 2.15
import "qrc:/qmlcomponents"

// The damage the character took.
MarokSidebarWidget {
    objectName: "damageInputWidget"
    caption: qsTrId("damage_input_analyser_widget_caption")
    initialContentHeight: 80
}
