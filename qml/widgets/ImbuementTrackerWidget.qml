import QtQuick 2.15
import "qrc:/qmlcomponents"

// The imbued objects the character wears, with what is left of their imbuements.
MarokSidebarWidget {
    id: tracker
    objectName: "imbuementTrackerWidget"
    caption: qsTrId("imbuement_tracker_widget_caption")
    initialContentHeight: 80

    Text {
        objectName: "imbuementTrackerEmptyText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: MarokStyle.spacing
        visible: list.count === 0
        text: qsTrId("imbuement_tracker_no_imbued_objects")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }

    ListView {
        id: list
        objectName: "imbuementTrackerList"
        anchors.fill: parent
        clip: true
        model: tracker.widgetController ? tracker.widgetController.imbuedObjects : null
        delegate: Item {
            width: list.width
            height: 20
        }
    }
}
