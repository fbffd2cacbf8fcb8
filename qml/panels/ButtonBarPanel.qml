import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store button, the drop-down that shows the grid of control buttons, the grid, and the
// options and logout buttons.
MarokSidebarPanel {
    id: panel
    objectName: "buttonBarPanel"

    readonly property int cellWidth: 34
    readonly property int cellHeight: 24
    readonly property string lenshelpCaption: qsTrId("buttonbar_lenshelp_caption")

    // What each control button shows and does, by its value. `checked` and `highlight` read the
    // controller, `click` calls it; a pair of tooltips is for a closed and an open widget.
    function buttonFor(id) {
        var c = panel.panelController
        switch (id) {
        case ButtonBar.SKILLS_WIDGET: return { name: "skills", up: "/images/button-skills-up.png", down: "/images/button-skills-down.png",
            open: "buttonbar_skillswidget_open_tooltip", close: "buttonbar_skillswidget_close_tooltip", lens: "buttonbar_lenshelp_skills",
            checked: function() { return c.skillWidgetVisible }, click: function() { c.onSkillButtonClicked() } }
        case ButtonBar.BATTLE_WIDGET: return { name: "battle", up: "/images/button-battlelist-up.png", down: "/images/button-battlelist-down.png",
            open: "buttonbar_battlewidget_open_tooltip", close: "buttonbar_battlewidget_close_tooltip", lens: "buttonbar_lenshelp_battle",
            checked: function() { return c.battleListVisible }, click: function() { c.onBattleListButtonClicked() } }
        case ButtonBar.PARTY_WIDGET: return { name: "party", up: "/images/icon-battlelist-party-button.png",
            open: "buttonbar_partylist_open_tooltip", close: "buttonbar_partylist_close_tooltip", lens: "buttonbar_lenshelp_party",
            checked: function() { return c.partyListVisible }, click: function() { c.onPartyListButtonClicked() },
            premium: true }
        case ButtonBar.VIP_WIDGET: return { name: "vip", up: "/images/button-viplist-up.png", down: "/images/button-viplist-down.png",
            open: "buttonbar_vipwidget_open_tooltip", close: "buttonbar_vipwidget_close_tooltip", lens: "buttonbar_lenshelp_vip",
            checked: function() { return c.vipWidgetVisible }, click: function() { c.onVipWidgetButtonClicked() } }
        case ButtonBar.QUEST_DIALOG: return { name: "questlog", up: "/images/button-questlog-up.png", down: "/images/button-questlog-down.png",
            open: "buttonbar_questdialog_open_tooltip", lens: "buttonbar_lenshelp_quests",
            click: function() { c.onQuestLogButtonClicked() } }
        case ButtonBar.SPELLS_WIDGET: return { name: "spells", up: "/images/button-spelllistwidget-up.png", down: "/images/button-spelllistwidget-down.png",
            open: "buttonbar_spelllistwidget_open_tooltip", close: "buttonbar_spelllistwidget_close_tooltip", lens: "buttonbar_lenshelp_spells",
            checked: function() { return c.spellListWidgetVisible }, click: function() { c.onSpellListWidgetButtonClicked() } }
        case ButtonBar.UNJUSTIFIED_WIDGET: return { name: "unjustified", up: "/images/button-unjustpoints-up.png", down: "/images/button-unjustpoints-down.png",
            open: "buttonbar_unjustwidget_open_tooltip", close: "buttonbar_unjustwidget_close_tooltip", lens: "buttonbar_lenshelp_unjustified",
            checked: function() { return c.unjustifiedWidgetVisible }, click: function() { c.onUnjustifiedPointsButtonClicked() } }
        case ButtonBar.QUEST_TRACKER_WIDGET: return { name: "questtracker", up: "/images/skin/classic/icon-questtracker.png",
            open: "buttonbar_questtracker_open_tooltip", close: "buttonbar_questtracker_close_tooltip", lens: "buttonbar_lenshelp_questtracker",
            checked: function() { return c.questTrackerVisible }, click: function() { c.onQuestTrackerButtonClicked() } }
        case ButtonBar.BESTIARY_TRACKER_WIDGET: return { name: "bestiarytracker", up: "/images/skin/classic/icon-bestiarytracker.png",
            open: "buttonbar_bestiarytracker_open_tooltip", close: "buttonbar_bestiarytracker_close_tooltip", lens: "buttonbar_lenshelp_bestiarytracker",
            checked: function() { return c.bestiaryTrackerVisible }, click: function() { c.onBestiaryTrackerButtonClicked() } }
        case ButtonBar.PREY_WIDGET: return { name: "preywidget", up: "/images/button-preywidget-up.png", down: "/images/button-preywidget-down.png",
            open: "buttonbar_preywidget_open_tooltip", close: "buttonbar_preywidget_close_tooltip", lens: "buttonbar_lenshelp_prey_widget",
            checked: function() { return c.preyWidgetVisible }, click: function() { c.onPreyWidgetButtonClicked() } }
        case ButtonBar.ANALYTICS_WIDGET: return { name: "analytics", up: "/images/button-analyticsselector-up.png", down: "/images/button-analyticsselector-down.png",
            open: "buttonbar_analyticsselector_open_tooltip", close: "buttonbar_analyticsselector_close_tooltip", lens: "buttonbar_lenshelp_analytics",
            checked: function() { return c.analyticsSelectorWidgetVisible }, click: function() { c.onAnalyticsSelectorWidgetButtonClicked() } }
        case ButtonBar.TOURNAMENT_LEADERBOARD_WIDGET: return { name: "leaderboard", up: "/images/button-leaderboard-up.png", down: "/images/button-leaderboard-down.png",
            open: "buttonbar_leaderboard_open_tooltip", close: "buttonbar_leaderboard_close_tooltip", lens: "buttonbar_lenshelp_tournament_leaderboard",
            disabledTip: "buttonbar_leaderboard_disabled_tooltip", enabled: function() { return c.isLeaderboardWidgetEnabled },
            checked: function() { return c.leaderboardWidgetVisible }, click: function() { c.onLeaderboardButtonClicked() } }
        case ButtonBar.DAILY_REWARD_DIALOG: return { name: "rewardwall", up: "/images/button-rewardwall-up.png", down: "/images/button-rewardwall-down.png",
            open: "buttonbar_rewardwall_open_tooltip", lens: "buttonbar_lenshelp_dailyreward",
            highlight: function() { return c.highlightRewardWallButton }, click: function() { c.onRewardWallButtonClicked() } }
        case ButtonBar.COMPENDIUM_DIALOG: return { name: "news", up: "/images/button-news-up.png", down: "/images/button-news-down.png",
            open: "buttonbar_news_open_tooltip", lens: "buttonbar_lenshelp_compendium",
            highlight: function() { return c.newsButtonController.highlighted }, click: function() { c.newsButtonController.onOpenNewsButtonClicked() } }
        case ButtonBar.CYCLOPEDIA_DIALOG: return { name: "cyclopedia", up: "/images/button-cyclopedia-up.png", down: "/images/button-cyclopedia-down.png",
            open: "buttonbar_cyclopedia_tooltip", lens: "buttonbar_lenshelp_cyclopedia",
            highlight: function() { return c.cyclopediaButtonController.highlighted }, click: function() { c.cyclopediaButtonController.onCyclopediaButtonClicked() } }
        case ButtonBar.TOURNAMENT_DIALOG: return { name: "tournament", up: "/images/button-tournament-up.png", down: "/images/button-tournament-down.png",
            open: "buttonbar_tournament_open_tooltip", lens: "buttonbar_lenshelp_tournament",
            highlight: function() { return c.highlightTournamentButton }, click: function() { c.onTournamentButtonClicked() } }
        case ButtonBar.PREY_DIALOG: return { name: "preydialog", up: "/images/skin/classic/icon-preydialogue.png",
            open: "buttonbar_preydialog_tooltip", lens: "buttonbar_lenshelp_prey_window",
            click: function() { c.onPreyDialogButtonClicked() } }
        case ButtonBar.LENSHELP: return { name: "lenshelp", up: "/images/skin/classic/icon-lenshelp.png",
            open: "buttonbar_lenshelp_tooltip", lens: "buttonbar_lenshelp_lenshelp",
            click: function() { c.onLenshelpButtonClicked() } }
        case ButtonBar.SOCIAL_DIALOG: return { name: "social", up: "/images/button-social-up.png", down: "/images/button-social-down.png",
            open: "buttonbar_social_open_tooltip", lens: "buttonbar_lenshelp_social",
            highlight: function() { return c.socialButtonController.highlighted }, click: function() { c.socialButtonController.onSocialButtonClicked() } }
        case ButtonBar.HIGHSCORES_DIALOG: return { name: "highscores", up: "/images/button-highscores-up.png", down: "/images/button-highscores-down.png",
            open: "buttonbar_highscores_open_tooltip", lens: "buttonbar_lenshelp_highscores",
            click: function() { c.onHighscoresDialogButtonClicked() } }
        case ButtonBar.EXALTATION_FORGE_DIALOG: return { name: "forge", up: "/images/button-exaltation-forge-up.png", down: "/images/button-exaltation-forge-down.png",
            open: "buttonbar_exaltation_forge_open_tooltip", lens: "buttonbar_lenshelp_exaltation_forge",
            click: function() { c.onExaltationForgeDialogButtonClicked() } }
        case ButtonBar.BOSSTIARY_DIALOG: return { name: "bosstiary", up: "/images/button-bosstiary-up.png", down: "/images/button-bosstiary-down.png",
            open: "buttonbar_bosstiary_open_tooltip", lens: "buttonbar_lenshelp_bosstiary",
            highlight: function() { return c.bosstiaryButtonController.highlighted }, click: function() { c.bosstiaryButtonController.onOpenBosstiaryButtonClicked() } }
        case ButtonBar.BOSSSLOTS_DIALOG: return { name: "bossslots", up: "/images/button-bossslots-up.png", down: "/images/button-bossslots-down.png",
            open: "buttonbar_bossslots_open_tooltip", lens: "buttonbar_lenshelp_bossslots",
            click: function() { c.onBossSlotsDialogButtonClicked() } }
        case ButtonBar.SKILL_WHEEL_DIALOG: return { name: "skillwheel", up: "/images/skin/classic/icon-skillwheeldialog.png",
            open: "buttonbar_skill_wheel_open_tooltip", lens: "buttonbar_lenshelp_skill_wheel",
            highlight: function() { return c.highlightSkillWheelButton }, click: function() { c.onSkillWheelDialogButtonClicked() } }
        case ButtonBar.IMBUEMENT_TRACKER_WIDGET: return { name: "imbuementtracker", up: "/images/skin/classic/icon-imbuementtracker-button.png",
            open: "buttonbar_imbuementtrackerwidget_open_tooltip", close: "buttonbar_imbuementtrackerwidget_close_tooltip", lens: "buttonbar_lenshelp_imbuementtrackerwidget",
            checked: function() { return c.imbuementTrackerVisible }, click: function() { c.onImbuementTrackerWidgetClicked() } }
        }
        return null
    }

    Column {
        width: panel.width
        spacing: MarokStyle.spacing
        topPadding: MarokStyle.spacing
        bottomPadding: MarokStyle.spacing

        StoreButton {
            x: MarokStyle.spacing
            width: parent.width - 2 * MarokStyle.spacing
            controller: panel.panelController ? panel.panelController.storeButtonController : null
        }

        ButtonBarButton {
            id: dropdown
            objectName: "dropdownButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 16
            upImage: "/images/icon-menu.png"
            checked: panel.panelController !== null && panel.panelController.controlButtonsVisible
            tooltip: qsTrId(checked ? "buttonbar_control_buttons_hide_tooltip" : "buttonbar_control_buttons_show_tooltip")
            lenshelpCaption: panel.lenshelpCaption
            lenshelpText: qsTrId("buttonbar_lenshelp_drop_down_button")
            onClicked: panel.panelController.onDropdownButtonClicked()
        }

        GridView {
            id: buttonGrid
            objectName: "buttonGrid"
            readonly property int columns: Math.max(1, Math.floor(parent.width / panel.cellWidth))
            x: Math.floor((parent.width - width) / 2)
            width: columns * panel.cellWidth
            height: Math.ceil(count / columns) * panel.cellHeight
            visible: panel.panelController !== null && panel.panelController.controlButtonsVisible
            interactive: false
            cellWidth: panel.cellWidth
            cellHeight: panel.cellHeight
            model: panel.panelController ? panel.panelController.buttonsModel : null
            delegate: Loader {
                readonly property var entry: panel.buttonFor(model.buttonId)
                width: panel.cellWidth
                height: panel.cellHeight
                active: entry !== null
                sourceComponent: ButtonBarButton {
                    readonly property bool widgetOpen: entry.checked ? entry.checked() : false
                    readonly property bool withoutPremium: entry.premium === true && !panel.panelController.hasPremiumStatus
                    objectName: entry.name + "Button"
                    x: 1
                    y: 1
                    width: panel.cellWidth - 2
                    height: panel.cellHeight - 2
                    upImage: entry.up
                    downImage: entry.down !== undefined ? entry.down : ""
                    checked: widgetOpen
                    highlighted: entry.highlight ? entry.highlight() : false
                    enabledButton: entry.enabled ? entry.enabled() : true
                    greyed: withoutPremium
                    tooltip: !enabledButton ? qsTrId(entry.disabledTip)
                             : widgetOpen && entry.close ? qsTrId(entry.close)
                             : withoutPremium ? qsTrId(entry.open) + "\n" + qsTrId("context_premium_feature")
                             : qsTrId(entry.open)
                    lenshelpCaption: panel.lenshelpCaption
                    lenshelpText: qsTrId(entry.lens)
                    onClicked: entry.click()
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: MarokStyle.spacing
            ButtonBarButton {
                objectName: "optionsButton"
                upImage: "/images/button-options-up.png"
                downImage: "/images/button-options-down.png"
                tooltip: qsTrId("buttonbar_options_open_tooltip")
                lenshelpCaption: panel.lenshelpCaption
                lenshelpText: qsTrId("buttonbar_lenshelp_options")
                onClicked: panel.panelController.onOptionsButtonClicked()
            }
            ButtonBarButton {
                objectName: "logoutButton"
                upImage: "/images/button-logout-up.png"
                downImage: "/images/button-logout-down.png"
                tooltip: qsTrId("buttonbar_leave_game_tooltip")
                lenshelpCaption: panel.lenshelpCaption
                lenshelpText: qsTrId("buttonbar_lenshelp_logout")
                onClicked: panel.panelController.onLogoutButtonClicked()
            }
        }
    }
}
