import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's hit points and mana.
MarokSidebarPanel {
    id: panel
    objectName: "hitpointsManaPanel"

    PanelPlaceholder {
        width: panel.width
        height: 34
        text: qsTrId("hitpoints_mana_panel_caption")
    }
}
