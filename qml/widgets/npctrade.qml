import QtQuick 2.15
import "qrc:/qmlcomponents"

// The goods of the NPC the character trades with.
MarokSidebarWidget {
    objectName: "npctrade"
    caption: qsTrId("npc_trade_widget_caption")
    initialContentHeight: 120
}
