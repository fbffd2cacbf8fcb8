import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's spells.
MarokSidebarWidget {
    objectName: "spelllistwidget"
    caption: qsTrId("spell_list_widget_caption")
    initialContentHeight: 90
}
