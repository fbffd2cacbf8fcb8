import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// What the game window shows: messages, spells and frames.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.gameWindowOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "showTextualEffects", "textId": "optionsmenu_gamewindow_show_textual_effects" },
            { "property": "showMessages", "textId": "optionsmenu_gamewindow_show_messages" },
            { "property": "showPrivateMessages", "textId": "optionsmenu_gamewindow_show_private_messages" },
            { "property": "showBoostedCreatureMessages", "textId": "optionsmenu_gamewindow_show_boosted_creature_messages" },
            { "property": "showOfflineTrainingMessages", "textId": "optionsmenu_gamewindow_show_offline_training_messages" },
            { "property": "showStoreMessages", "textId": "optionsmenu_gamewindow_show_store_messages" },
            { "property": "showPotionMessages", "textId": "optionsmenu_gamewindow_show_potion_messages" },
            { "property": "showHotkeyUsageMessages", "textId": "optionsmenu_gamewindow_show_hotkey_usage_messages" },
            { "property": "showLootMessages", "textId": "optionsmenu_gamewindow_show_loot_messages" },
            { "property": "showOwnSpells", "textId": "optionsmenu_gamewindow_show_own_spells" },
            { "property": "showOthersSpells", "textId": "optionsmenu_gamewindow_show_others_spells" },
            { "property": "showFrames", "textId": "optionsmenu_gamewindow_show_frames" },
            { "property": "showFramesPvp", "textId": "optionsmenu_gamewindow_show_frames_pvp" },
            { "property": "showTargetFrame", "textId": "optionsmenu_gamewindow_show_target_frame" },
            { "property": "showTargetHighlight", "textId": "optionsmenu_gamewindow_show_target_highlight" }
        ]
    }
}
