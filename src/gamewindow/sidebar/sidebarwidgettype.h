#pragma once

namespace marok::gamewindow {

// The kinds of sidebar widgets, as the toggle action, the visibility signals and the saved
// layout number them.
enum EWidgetType : int {
    WIDGET_SKILLS = 0,
    WIDGET_BATTLE_LIST = 1,
    WIDGET_PARTY_LIST = 2,
    WIDGET_VIP = 3,
    WIDGET_UNJUSTIFIED_POINTS = 4,
    WIDGET_PREY = 5,
    WIDGET_SPELL_LIST = 6,
    WIDGET_CONTAINER = 8,
    WIDGET_QUEST_TRACKER = 10,
    WIDGET_BESTIARY_TRACKER = 11,
    WIDGET_BOSS_TRACKER = 12,
    WIDGET_LOOT_TRACKER = 13,
    WIDGET_PROGRESS_ANALYSER = 14,
    WIDGET_LOOT_ANALYSER = 15,
    WIDGET_WASTE_ANALYSER = 16,
    WIDGET_IMPACT_ANALYSER = 17,
    WIDGET_DAMAGE_INPUT_ANALYSER = 18,
    WIDGET_HUNTING_SESSION_ANALYSER = 19,
    WIDGET_ANALYTICS_SELECTOR = 20,
    WIDGET_TOURNAMENT_LEADERBOARD = 21,
    WIDGET_PARTY_HUNT_ANALYSER = 22,
    WIDGET_IMBUEMENT_TRACKER = 23,
};

// The widgets the server opens and closes, which no toggle and no saved layout names.
enum EServerWidget : int {
    SERVER_WIDGET_NPC_TRADE,
    SERVER_WIDGET_PLAYER_TRADE,
    SERVER_WIDGET_DEPOT_SEARCH,
};

}  // namespace marok::gamewindow
