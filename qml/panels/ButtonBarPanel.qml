import QtQuick 2.15
import "qrc:/qmlcomponents"

// The buttons that open and close the sidebar widgets and dialogs.
MarokSidebarPanel {
    id: panel
    objectName: "buttonBarPanel"

    PanelPlaceholder {
        width: panel.width
        height: 28
        text: qsTrId("button_bar_panel_caption")
    }
}
