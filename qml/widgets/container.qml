import QtQuick 2.15
import "qrc:/qmlcomponents"

// The window of one open container, captioned with the container's name.
MarokSidebarWidget {
    objectName: "container"
    caption: widgetController ? widgetController.containerName : ""
    initialContentHeight: 76
}
