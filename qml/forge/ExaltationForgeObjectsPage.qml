import QtQuick 2.15
import "qrc:/qmlcomponents"

// A forge tab that works on objects: its object grids (`objectGrids`) on the left; on the right
// what the tab asks for under `requirementsCaption` (the page's own items), then the notice of a
// read-only forge and the tab's `explanation`.
Item {
    id: objectsPage

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property QtObject balance: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                             : null
    property string requirementsCaption: ""
    property string explanation: ""
    property alias objectGrids: gridColumn.data
    default property alias requirements: requirementColumn.data

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    Row {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 12

        Column {
            id: gridColumn
            width: 340
            spacing: 8
        }

        Column {
            width: parent.width - 340 - parent.spacing
            spacing: 6

            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeNormal
                text: objectsPage.requirementsCaption
            }
            Column {
                id: requirementColumn
                width: parent.width
                spacing: 6
            }
            Text {
                objectName: "readOnlyNotice"
                width: parent.width
                visible: objectsPage.readOnlyMode
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.orange1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: qsTrId("exaltation_forge_readonly_mode_hover_area")
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: objectsPage.explanation
            }
        }
    }
}
