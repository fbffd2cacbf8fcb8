import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The creatures of one sub-area in three groups; a click or a key opens the
// creature's bestiary page.
Column {
    id: occurrencesView

    property QtObject controller: null
    property QtObject occurrences: null
    property bool showSubAreaName: false

    spacing: 2

    Text {
        visible: occurrencesView.showSubAreaName && occurrencesView.occurrences !== null
        textFormat: Text.PlainText
        color: MarokStyle.gold2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: occurrencesView.occurrences ? occurrencesView.occurrences.subAreaName : ""
    }

    Repeater {
        model: [
            { textId: "cyclopedia_map_creature_occurrence_common", list: "commonCreatures" },
            { textId: "cyclopedia_map_creature_occurrence_rare", list: "rareCreatures" },
            { textId: "cyclopedia_map_creature_occurrence_dynamic", list: "dynamicCreatures" }
        ]
        delegate: Column {
            readonly property var creatures: occurrencesView.occurrences ? occurrencesView.occurrences[modelData.list] : []
            width: occurrencesView.width
            visible: creatures.length > 0
            spacing: 2
            CyclopediaMapCaption { textId: modelData.textId }
            Flow {
                width: parent.width
                spacing: 4
                Repeater {
                    model: creatures
                    // A button, so that Tab reaches the creature and Space or Return opens it.
                    delegate: Button {
                        id: creatureButton
                        objectName: "creature_" + modelData.raceID
                        width: creatureName.implicitWidth + 10
                        height: 20
                        padding: 0
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: if (occurrencesView.controller) occurrencesView.controller.onCreatureClicked(modelData.raceID)
                        background: Rectangle {
                            color: MarokStyle.buttonBackground
                            border.color: creatureButton.visualFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
                            border.width: creatureButton.visualFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth
                        }
                        contentItem: Text {
                            id: creatureName
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            color: modelData.isUnknown ? MarokStyle.grey1 : MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.raceName
                        }
                    }
                }
            }
        }
    }
}
