import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's equipment in its ten slots around its outfit, as the inspect-player dialog
// shows them.
Item {
    id: inspectionPage

    property var entries: []
    property bool smoothFiltering: false

    // Slots 1 to 10 in two columns beside the outfit: left the head's side, right the hands'.
    readonly property var leftSlots: [1, 4, 6, 8, 10]
    readonly property var rightSlots: [2, 3, 5, 7, 9]

    Row {
        anchors.centerIn: parent
        spacing: MarokStyle.margin
        Repeater {
            model: 2
            delegate: Column {
                id: slotColumn
                readonly property var slots: index === 0 ? inspectionPage.leftSlots : inspectionPage.rightSlots
                spacing: MarokStyle.spacing
                Repeater {
                    model: slotColumn.slots
                    delegate: InspectObjectPicture {
                        objectName: "inspectionSlot" + modelData
                        entry: modelData - 1 < inspectionPage.entries.length ? inspectionPage.entries[modelData - 1] : null
                        smoothFiltering: inspectionPage.smoothFiltering
                    }
                }
            }
        }
        InspectObjectPicture {
            objectName: "inspectionOutfit"
            width: 96
            height: 96
            outfit: true
            entry: inspectionPage.entries.length > 10 ? inspectionPage.entries[10] : null
            smoothFiltering: inspectionPage.smoothFiltering
        }
    }
}
