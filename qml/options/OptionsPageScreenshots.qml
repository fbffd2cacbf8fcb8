import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// What the client takes screenshots of, and when.
Column {
    id: optionsPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.screenshotsOptions : null

    spacing: 6

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "onlyGameWindow", "textId": "optionsmenu_screenshots_only_game_window" },
            { "property": "useBacklog", "textId": "optionsmenu_screenshots_use_backlog" },
            { "property": "autoScreenshotsEnabled", "textId": "optionsmenu_screenshots_auto" }
        ]
    }

    OptionsSectionCaption { textId: "optionsmenu_screenshots_events_caption" }

    OptionsCheckBoxColumn {
        page: optionsPage.page
        entries: [
            { "property": "achievementEnabled", "textId": "optionsmenu_screenshots_achievement", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "bestiaryFullEnabled", "textId": "optionsmenu_screenshots_bestiaryfull", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "bestiaryPartlyEnabled", "textId": "optionsmenu_screenshots_bestiarypartly", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "bossKillEnabled", "textId": "optionsmenu_screenshots_bosskill", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "deathPvEEnabled", "textId": "optionsmenu_screenshots_deathpve", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "deathPvPEnabled", "textId": "optionsmenu_screenshots_deathpvp", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "levelUpEnabled", "textId": "optionsmenu_screenshots_levelup", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "lowHitPointsEnabled", "textId": "optionsmenu_screenshots_lowhitpoints", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "newMaxDamageEnabled", "textId": "optionsmenu_screenshots_newmaxdamage", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "newMaxHealingEnabled", "textId": "optionsmenu_screenshots_newmaxhealing", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "playerKillAssistEnabled", "textId": "optionsmenu_screenshots_playerkillassist", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "playerKillFullEnabled", "textId": "optionsmenu_screenshots_playerkillfull", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "pvPAttackEnabled", "textId": "optionsmenu_screenshots_pvpattack", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "rewardChestEnabled", "textId": "optionsmenu_screenshots_rewardchest", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "skillUpEnabled", "textId": "optionsmenu_screenshots_skillup", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "giftOfLifeEnabled", "textId": "optionsmenu_screenshots_giftoflife", "enabledProperty": "autoScreenshotsEnabled" },
            { "property": "trackedLootEnabled", "textId": "optionsmenu_screenshots_trackedloot", "enabledProperty": "autoScreenshotsEnabled" }
        ]
    }

    MarokDialogButton {
        objectName: "openScreenshotDirectoryButton"
        text: qsTrId("optionsmenu_screenshots_open_directory")
        onClicked: optionsPage.controller.openScreenshotDirectory()
    }
}
