import QtQuick 2.15
import "qrc:/qmlcomponents"

// A row of buttons of which one is chosen: `entries` are {value, textId}; a click asks for its
// value through `chosen`, and the bar follows `current`.
Row {
    id: filterBar

    property var entries: []
    property int current: -1
    property string namePrefix: "filter"

    signal chosen(int value)

    spacing: MarokStyle.spacing

    Repeater {
        model: filterBar.entries
        delegate: MarokDialogButton {
            objectName: filterBar.namePrefix + modelData.value
            highlighted: filterBar.current === modelData.value
            text: qsTrId(modelData.textId)
            onClicked: filterBar.chosen(modelData.value)
        }
    }
}
