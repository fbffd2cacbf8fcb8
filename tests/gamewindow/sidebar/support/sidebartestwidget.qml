import QtQuick 2.15
import "qrc:/qmlcomponents"

// A widget that shows only its caption and a coloured body; tests give it its height.
MarokSidebarWidget {
    caption: "Test widget " + identifier
    minContentHeight: 10

    Rectangle {
        anchors.fill: parent
        color: "#2a3a4a"
    }
}
