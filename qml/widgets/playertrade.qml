import QtQuick 2.15
import "qrc:/qmlcomponents"

// The offers of a trade between two players.
MarokSidebarWidget {
    objectName: "playertrade"
    caption: qsTrId("player_trade_widget_caption")
    initialContentHeight: 120
}
