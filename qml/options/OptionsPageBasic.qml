import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The options most players change, taken from several pages: schemes, inspection and looting,
// the player's arcs and bars, the action bars, the renderer and the master volume.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject controls: controller ? controller.controlsOptions : null
    readonly property QtObject gameplay: controller ? controller.gameplayOptions : null
    readonly property QtObject hud: controller ? controller.hudOptions : null
    readonly property QtObject actionBars: controller ? controller.actionBarsOptions : null
    readonly property QtObject graphics: controller ? controller.graphicsOptions : null
    readonly property QtObject sound: controller ? controller.soundOptions : null

    spacing: 6

    OptionsSectionCaption { textId: "optionsmenu_basic_controls_caption" }

    OptionsComboBoxRow {
        page: optionsPage.controls
        listProperty: "controlSchemeListModel"
        indexProperty: "controlSchemeIndex"
        textId: "optionsmenu_controls_control_scheme"
    }

    OptionsComboBoxRow {
        page: optionsPage.controls
        listProperty: "lootSchemeListModel"
        indexProperty: "lootSchemeIndex"
        textId: "optionsmenu_controls_loot_scheme"
    }

    OptionsCheckBoxColumn {
        page: optionsPage.gameplay
        entries: [
            { "property": "allowAllToInspectPlayer", "textId": "optionsmenu_gameplay_allow_all_to_inspect" },
            { "property": "autoChaseOff", "textId": "optionsmenu_gameplay_auto_chase_off" },
            { "property": "quickLootAllCorpsesOnCoordinate", "textId": "optionsmenu_gameplay_quick_loot_all_corpses" }
        ]
    }

    OptionsCheckBoxColumn {
        page: optionsPage.hud
        entries: [
            { "property": "playerHudShowArcs", "textId": "optionsmenu_hud_player_hud_show_arcs" },
            { "property": "playerHudShowBars", "textId": "optionsmenu_hud_player_hud_show_bars" }
        ]
    }

    OptionsSectionCaption { textId: "optionsmenu_actionbars_visibility_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.actionBars
        entries: [
            { "property": "showBottomActionBars", "textId": "optionsmenu_actionbars_show_bottom" },
            { "property": "showLeftActionBars", "textId": "optionsmenu_actionbars_show_left" },
            { "property": "showRightActionBars", "textId": "optionsmenu_actionbars_show_right" }
        ]
    }

    OptionsSectionCaption { textId: "optionsmenu_basic_graphics_and_sound_caption" }

    OptionsComboBoxRow {
        page: optionsPage.graphics
        listProperty: "rendererListModel"
        indexProperty: "rendererIndex"
        textId: "optionsmenu_graphics_renderer"
    }

    OptionsSliderRow {
        page: optionsPage.sound
        propertyName: "masterVolume"
        textId: "optionsmenu_sound_master_volume"
    }
}
