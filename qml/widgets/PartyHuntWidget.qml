import QtQuick 2.15
import "qrc:/qmlcomponents"

// The party's shared hunt.
MarokSidebarWidget {
    objectName: "partyHuntWidget"
    caption: qsTrId("party_hunt_analyser_widget_caption")
    initialContentHeight: 80
}
