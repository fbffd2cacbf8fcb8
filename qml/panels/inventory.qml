import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's equipment, capacity, soul points and fight modes.
MarokSidebarPanel {
    id: panel
    objectName: "inventoryPanel"

    PanelPlaceholder {
        width: panel.width
        height: 150
        text: qsTrId("inventory_panel_caption")
    }
}
