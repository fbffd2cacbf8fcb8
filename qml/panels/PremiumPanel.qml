import QtQuick 2.15
import "qrc:/qmlcomponents"

// What premium time gives, and how long it lasts.
MarokSidebarPanel {
    id: panel
    objectName: "premiumPanel"

    PanelPlaceholder {
        width: panel.width
        height: 40
        text: qsTrId("premium_panel_caption")
    }
}
