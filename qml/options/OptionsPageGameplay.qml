import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Inspection, chasing and looting.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.gameplayOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "allowAllToInspectPlayer", "textId": "optionsmenu_gameplay_allow_all_to_inspect" },
            { "property": "autoChaseOff", "textId": "optionsmenu_gameplay_auto_chase_off" },
            { "property": "quickLootAllCorpsesOnCoordinate", "textId": "optionsmenu_gameplay_quick_loot_all_corpses" }
        ]
    }
}
