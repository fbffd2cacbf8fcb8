import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The master volume and the sounds of the world.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.soundOptions : null

    spacing: 6

    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "masterVolume"
        textId: "optionsmenu_sound_master_volume"
        to: 100
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "musicVolume"
        textId: "optionsmenu_sound_music_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "anthemEnabled", "textId": "optionsmenu_sound_anthem", "enabledProperty": "soundEnabled" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "ambienceVolume"
        textId: "optionsmenu_sound_ambience_volume"
        to: 100
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "itemsVolume"
        textId: "optionsmenu_sound_items_volume"
        to: 100
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "eatingEnabled", "textId": "optionsmenu_sound_eating", "enabledProperty": "soundEnabled" },
            { "property": "moveItemEnabled", "textId": "optionsmenu_sound_move_item", "enabledProperty": "soundEnabled" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "eventsVolume"
        textId: "optionsmenu_sound_events_volume"
        to: 100
    }
}
