import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The heads-up display over the player and the creatures, and the status bar.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.hudOptions : null

    spacing: 6

    OptionsSectionCaption { textId: "optionsmenu_hud_player_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "playerHudEnabled", "textId": "optionsmenu_hud_player_hud_enabled" },
            { "property": "playerHudShowBars", "textId": "optionsmenu_hud_player_hud_show_bars", "enabledProperty": "playerHudEnabled" },
            { "property": "playerHudShowArcs", "textId": "optionsmenu_hud_player_hud_show_arcs", "enabledProperty": "playerHudEnabled" },
            { "property": "playerShowName", "textId": "optionsmenu_hud_player_show_name" },
            { "property": "playerShowHealth", "textId": "optionsmenu_hud_player_show_health" },
            { "property": "playerShowMana", "textId": "optionsmenu_hud_player_show_mana" },
            { "property": "playerShowMarks", "textId": "optionsmenu_hud_player_show_marks" }
        ]
    }
    OptionsSliderRow {
        page: optionsPage.page
        propertyName: "playerHudArcWidth"
        textId: "optionsmenu_hud_arc_width"
        to: 20
        enabledProperties: ["playerHudEnabled", "playerHudShowArcs"]
    }

    OptionsSectionCaption { textId: "optionsmenu_hud_creature_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "creatureHudEnabled", "textId": "optionsmenu_hud_creature_hud_enabled" },
            { "property": "creatureShowName", "textId": "optionsmenu_hud_creature_show_name" },
            { "property": "creatureShowHealth", "textId": "optionsmenu_hud_creature_show_health" },
            { "property": "creatureShowMarks", "textId": "optionsmenu_hud_creature_show_marks" },
            { "property": "creatureNpcShowIcon", "textId": "optionsmenu_hud_creature_npc_show_icon" }
        ]
    }
    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "statusBarEnabled", "textId": "optionsmenu_statusbar_enabled" },
            { "property": "statusPanelEnabled", "textId": "optionsmenu_statuspanel_enabled" }
        ]
    }
}
