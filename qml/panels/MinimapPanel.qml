import QtQuick 2.15
import "qrc:/qmlcomponents"

// The map around the character.
MarokSidebarPanel {
    id: panel
    objectName: "minimapPanel"

    PanelPlaceholder {
        width: panel.width
        height: 110
        text: qsTrId("minimap_panel_caption")
    }
}
