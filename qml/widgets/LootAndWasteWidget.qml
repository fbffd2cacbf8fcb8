import QtQuick 2.15
import "qrc:/qmlcomponents"

// The loot gained or the supplies used in the hunt: one view for both analysers.
MarokSidebarWidget {
    id: analyser
    objectName: "lootAndWasteWidget"
    readonly property bool showsWaste: widgetController !== null && widgetController.widgetKind === 1
    caption: showsWaste ? qsTrId("waste_analyser_widget_caption") : qsTrId("loot_analyser_widget_caption")
    initialContentHeight: 80
}
