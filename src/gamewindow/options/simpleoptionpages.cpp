/*
 * Moves option values between the client options and nine of the dialog's pages. Each page has a
 * table that pairs its members with client options, and both directions run over that same table,
 * so a new option needs one row and not two pieces of code. Loading fills the members and then
 * emits changed(), which lets QML read the page again. Edits stay in the members until
 * applyToClientOptions copies them back. The sound page does more than its table says, because it
 * also remembers the last audible volume.
 */
#include "gamewindow/options/simpleoptionpages.h"

namespace marok::config {

// The rows hold pointers to members and no addresses in a particular page, so one table serves
// every instance. The page to work on is passed in with each load or store.
const TOptionPageBindings<TConsoleQMLOptionsPage>& TConsoleQMLOptionsPage::bindings()
{
    using TPage = TConsoleQMLOptionsPage;
    // Built on the first call and kept for the rest of the program; C++ guarantees that this
    // initialisation happens once, even with several threads. The three lists are told apart by
    // position, so an unused one must stay as an empty pair of braces.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_showInfoMessages, EClientOption::ConsoleShowInfoMessages},
            {&TPage::m_showEventMessages, EClientOption::ConsoleShowEventMessages},
            {&TPage::m_showStatusMessages, EClientOption::ConsoleShowStatusMessagesOwn},
            {&TPage::m_showStatusMessagesOfOthers, EClientOption::ConsoleShowStatusMessagesOfOthers},
            {&TPage::m_showTimestamps, EClientOption::ConsoleShowTimestamps},
            {&TPage::m_showTimestampsSeconds, EClientOption::ConsoleShowTimestampsSeconds},
            {&TPage::m_showLevels, EClientOption::ConsoleShowLevels},
            {&TPage::m_openNewPrivateMessagesInNewTab, EClientOption::OpenNewPrivateMessagesInNewTab},
        },
        {},
        {},
    };
    return table;
}

// The source need not be the live options: passing a set of defaults resets what the page shows
// without changing a stored option. Edits that were not applied yet are overwritten.
void TConsoleQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    // Emitted after the whole table is loaded, so a view that reacts to it cannot read a mixture
    // of old and new values. One signal stands for all members of the page.
    Q_EMIT changed();
}

// Const, because applying copies the page's values out and leaves the page as it is. For that
// reason it emits no changed().
void TConsoleQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

// The option names do not share a prefix here: these switches belong to the store, the stash, the
// session and the connection, and the page is what brings them together.
const TOptionPageBindings<TMiscQMLOptionsPage>& TMiscQMLOptionsPage::bindings()
{
    using TPage = TMiscQMLOptionsPage;
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_askBeforeBuyingStoreProducts, EClientOption::StoreAskBeforeBuyingProducts},
            {&TPage::m_askBeforeStowContainerContent, EClientOption::StashAskBeforeStowContainerContent},
            {&TPage::m_stayLoggedInByDefault, EClientOption::SessionRemainLoggedIn},
            {&TPage::m_optimizeConnectionStability, EClientOption::ConnectionStabilityOptimizationEnabled},
            {&TPage::m_quickLogin, EClientOption::QuickLogin},
        },
        {},
        {},
    };
    return table;
}

// Emits changed() without comparing old and new values, so a load that alters nothing still makes
// the views read the page again.
void TMiscQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

void TMiscQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TGameplayQMLOptionsPage>& TGameplayQMLOptionsPage::bindings()
{
    using TPage = TGameplayQMLOptionsPage;
    // The auto chase row has a third value, true, which marks it as inverted: the page asks
    // whether chasing is off while the option says whether it is on. With AutoChaseEnabled true,
    // the page shows m_autoChaseOff as false, and storing that false gives true again. Without the
    // mark, each load and store would swap the player's choice.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_allowAllToInspectPlayer, EClientOption::InspectPlayerAllowAllEnabled},
            {&TPage::m_autoChaseOff, EClientOption::AutoChaseEnabled, true},
            {&TPage::m_quickLootAllCorpsesOnCoordinate, EClientOption::QuickLootAllCorpsesOnCoordinateEnabled},
        },
        {},
        {},
    };
    return table;
}

void TGameplayQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

// Goes through the same table as loading, so the inverted auto chase row is turned back here and
// needs no special treatment.
void TGameplayQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TTournamentQMLOptionsPage>& TTournamentQMLOptionsPage::bindings()
{
    using TPage = TTournamentQMLOptionsPage;
    // A table of switches alone, so the two number lists stay empty.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_showDailyRemainingTournamentPlaytimeIndicator,
             EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator},
            {&TPage::m_openCharacterTrackingChannelOnLogin, EClientOption::OpenCharacterTrackingChannelOnLogin},
        },
        {},
        {},
    };
    return table;
}

void TTournamentQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

void TTournamentQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TScreenshotsQMLOptionsPage>& TScreenshotsQMLOptionsPage::bindings()
{
    using TPage = TScreenshotsQMLOptionsPage;
    // Three general switches are followed by seventeen events. m_autoScreenshotsEnabled is a row
    // like the others and does not gate them: when it is off, the single events are still loaded
    // and stored with their own values, so the player's selection is there again when it is
    // switched on.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_onlyGameWindow, EClientOption::ScreenshotsOnlyGameWindow},
            {&TPage::m_useBacklog, EClientOption::ScreenshotsUseBacklog},
            {&TPage::m_autoScreenshotsEnabled, EClientOption::ScreenshotsAutoScreenshotsEnabled},
            {&TPage::m_achievementEnabled, EClientOption::ScreenshotsAchievementEnabled},
            {&TPage::m_bestiaryFullEnabled, EClientOption::ScreenshotsBestiaryFullEnabled},
            {&TPage::m_bestiaryPartlyEnabled, EClientOption::ScreenshotsBestiaryPartlyEnabled},
            {&TPage::m_bossKillEnabled, EClientOption::ScreenshotsBossKillEnabled},
            {&TPage::m_deathPvEEnabled, EClientOption::ScreenshotsDeathPvEEnabled},
            {&TPage::m_deathPvPEnabled, EClientOption::ScreenshotsDeathPvPEnabled},
            {&TPage::m_levelUpEnabled, EClientOption::ScreenshotsLevelUpEnabled},
            {&TPage::m_lowHitPointsEnabled, EClientOption::ScreenshotsLowHitPointsEnabled},
            {&TPage::m_newMaxDamageEnabled, EClientOption::ScreenshotsNewMaxDamageEnabled},
            {&TPage::m_newMaxHealingEnabled, EClientOption::ScreenshotsNewMaxHealingEnabled},
            {&TPage::m_playerKillAssistEnabled, EClientOption::ScreenshotsPlayerKillAssistEnabled},
            {&TPage::m_playerKillFullEnabled, EClientOption::ScreenshotsPlayerKillFullEnabled},
            {&TPage::m_pvPAttackEnabled, EClientOption::ScreenshotsPvPAttackEnabled},
            {&TPage::m_rewardChestEnabled, EClientOption::ScreenshotsRewardChestEnabled},
            {&TPage::m_skillUpEnabled, EClientOption::ScreenshotsSkillUpEnabled},
            {&TPage::m_giftOfLifeEnabled, EClientOption::ScreenshotsGiftOfLifeEnabled},
            {&TPage::m_trackedLootEnabled, EClientOption::ScreenshotsTrackedLootEnabled},
        },
        {},
        {},
    };
    return table;
}

void TScreenshotsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

// Writes to whatever options object it is given; saving them to a file is not part of this step.
void TScreenshotsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TGameWindowQMLOptionsPage>& TGameWindowQMLOptionsPage::bindings()
{
    using TPage = TGameWindowQMLOptionsPage;
    // The two general frame switches are kept under the names CombatShowFrames and
    // CombatShowPvpFrames, whereas the target frame and highlight have GameWindow names. Look for
    // both prefixes when following what this page changes.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_showTextualEffects, EClientOption::GameWindowShowTextualEffects},
            {&TPage::m_showMessages, EClientOption::GameWindowShowMessages},
            {&TPage::m_showPrivateMessages, EClientOption::GameWindowShowPrivateMessages},
            {&TPage::m_showBoostedCreatureMessages, EClientOption::GameWindowShowBoostedCreatureMessages},
            {&TPage::m_showOfflineTrainingMessages, EClientOption::GameWindowShowOfflineTrainingMessages},
            {&TPage::m_showStoreMessages, EClientOption::GameWindowShowStoreMessages},
            {&TPage::m_showPotionMessages, EClientOption::GameWindowShowPotionMessages},
            {&TPage::m_showHotkeyUsageMessages, EClientOption::GameWindowShowHotkeyUsageMessages},
            {&TPage::m_showLootMessages, EClientOption::GameWindowShowLootMessages},
            {&TPage::m_showOwnSpells, EClientOption::GameWindowShowOwnSpells},
            {&TPage::m_showOthersSpells, EClientOption::GameWindowShowOthersSpells},
            {&TPage::m_showFrames, EClientOption::CombatShowFrames},
            {&TPage::m_showFramesPvp, EClientOption::CombatShowPvpFrames},
            {&TPage::m_showTargetFrame, EClientOption::GameWindowShowTargetFrame},
            {&TPage::m_showTargetHighlight, EClientOption::GameWindowShowTargetHighlight},
        },
        {},
        {},
    };
    return table;
}

void TGameWindowQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

void TGameWindowQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

// Sets both target switches in one step, because together they form one choice. Going from frame
// only to highlight only with two separate setters would pass through "both" or "neither" and show
// that state to the views for a moment.
void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    // Returns early if neither value differs, so a view that writes back what it has just read
    // does not set off another round of changed(). A difference in one of the two is enough to
    // continue.
    if (m_showTargetFrame == ShowFrame && m_showTargetHighlight == ShowHighlight)
        return;
    m_showTargetFrame = ShowFrame;
    m_showTargetHighlight = ShowHighlight;
    // Tells the views alone. The client options keep their old values until applyToClientOptions
    // runs.
    Q_EMIT changed();
}

const TOptionPageBindings<THudQMLOptionsPage>& THudQMLOptionsPage::bindings()
{
    using TPage = THudQMLOptionsPage;
    // The one table here that fills all three lists. The arc's width stands in the second list and
    // its opacity, distance and height in the third. The list has to suit the member's type, so
    // changing the type of such a member means moving its row as well.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_playerHudEnabled, EClientOption::PlayerHudEnabled},
            {&TPage::m_playerHudShowBars, EClientOption::PlayerHudShowBars},
            {&TPage::m_playerHudShowArcs, EClientOption::PlayerHudShowArcs},
            {&TPage::m_playerShowName, EClientOption::PlayerShowName},
            {&TPage::m_playerShowHealth, EClientOption::PlayerShowHealth},
            {&TPage::m_playerShowMana, EClientOption::PlayerShowMana},
            {&TPage::m_playerShowMarks, EClientOption::PlayerShowMarks},
            {&TPage::m_creatureHudEnabled, EClientOption::CreatureHudEnabled},
            {&TPage::m_creatureShowName, EClientOption::CreatureShowName},
            {&TPage::m_creatureShowHealth, EClientOption::CreatureShowHealth},
            {&TPage::m_creatureShowMarks, EClientOption::CreatureShowMarks},
            {&TPage::m_creatureNpcShowIcon, EClientOption::CreatureShowNpcIcon},
            {&TPage::m_statusBarEnabled, EClientOption::StatusBarEnabled},
            {&TPage::m_statusPanelEnabled, EClientOption::StatusPanelEnabled},
        },
        {
            {&TPage::m_playerHudArcWidth, EClientOption::PlayerHudArcWidth},
        },
        {
            {&TPage::m_playerHudArcOpacity, EClientOption::PlayerHudArcOpacity},
            {&TPage::m_playerHudArcDistance, EClientOption::PlayerHudArcDistance},
            {&TPage::m_playerHudArcHeight, EClientOption::PlayerHudArcHeight},
        },
    };
    return table;
}

// Switches and arc measurements arrive together before the single signal, so a preview bound to
// the page is not drawn with a new width and an old height.
void THudQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

void THudQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TSoundQMLOptionsPage>& TSoundQMLOptionsPage::bindings()
{
    using TPage = TSoundQMLOptionsPage;
    // SoundMasterVolumeOld has no row, since the page does not show it; applyToClientOptions
    // maintains it by hand.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_anthemEnabled, EClientOption::SoundAnthemEnabled},
            {&TPage::m_eatingEnabled, EClientOption::SoundEatingEnabled},
            {&TPage::m_moveItemEnabled, EClientOption::SoundMoveItemEnabled},
        },
        {
            {&TPage::m_masterVolume, EClientOption::SoundMasterVolume},
            {&TPage::m_musicVolume, EClientOption::SoundMusicVolume},
            {&TPage::m_ambienceVolume, EClientOption::SoundAmbienceVolume},
            {&TPage::m_itemsVolume, EClientOption::SoundItemsVolume},
            {&TPage::m_eventsVolume, EClientOption::SoundEventsVolume},
        },
        {},
    };
    return table;
}

void TSoundQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

// The one page here whose apply step adds to the table: besides the current master volume it keeps
// the last one that was not zero.
void TSoundQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    // The volume to return to when the sound is switched on again; silence is never it.
    options.setIntOption(EClientOption::SoundMasterVolume, static_cast<int>(m_masterVolume));
    // Example: applying 40 sets both options to 40. Applying 0 afterwards sets SoundMasterVolume
    // to 0 but skips this line's assignment, so SoundMasterVolumeOld still holds 40. Without the
    // test it would become 0, and there would be no level left to return to.
    if (m_masterVolume != 0)
        options.setIntOption(EClientOption::SoundMasterVolumeOld, static_cast<int>(m_masterVolume));
    bindings().store(*this, options);
}

const TOptionPageBindings<TBattleSoundsQMLOptionsPage>& TBattleSoundsQMLOptionsPage::bindings()
{
    using TPage = TBattleSoundsQMLOptionsPage;
    // Thirteen switches in three groups, five for the player's own sounds, five for those of
    // others and three for creatures, with one volume for each group. The switch for all spells of
    // a group is stored next to those for attack, healing and support, and the table sets up no
    // dependence between them.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_ownSpellsEnabled, EClientOption::SoundBattleOwnSpellsEnabled},
            {&TPage::m_ownAttackSpellsEnabled, EClientOption::SoundBattleOwnAttackSpellsEnabled},
            {&TPage::m_ownHealingSpellsEnabled, EClientOption::SoundBattleOwnHealingSpellsEnabled},
            {&TPage::m_ownSupportSpellsEnabled, EClientOption::SoundBattleOwnSupportSpellsEnabled},
            {&TPage::m_ownWeaponsEnabled, EClientOption::SoundBattleOwnWeaponsEnabled},
            {&TPage::m_othersSpellsEnabled, EClientOption::SoundBattleOthersSpellsEnabled},
            {&TPage::m_othersAttackSpellsEnabled, EClientOption::SoundBattleOthersAttackSpellsEnabled},
            {&TPage::m_othersHealingSpellsEnabled, EClientOption::SoundBattleOthersHealingSpellsEnabled},
            {&TPage::m_othersSupportSpellsEnabled, EClientOption::SoundBattleOthersSupportSpellsEnabled},
            {&TPage::m_othersWeaponsEnabled, EClientOption::SoundBattleOthersWeaponsEnabled},
            {&TPage::m_creaturesNoisesEnabled, EClientOption::SoundBattleCreaturesNoisesEnabled},
            {&TPage::m_creaturesDeathEnabled, EClientOption::SoundBattleCreaturesDeathEnabled},
            {&TPage::m_creaturesAttacksEnabled, EClientOption::SoundBattleCreaturesAttacksEnabled},
        },
        {
            {&TPage::m_ownVolume, EClientOption::SoundBattleOwnVolume},
            {&TPage::m_othersVolume, EClientOption::SoundBattleOthersVolume},
            {&TPage::m_creaturesVolume, EClientOption::SoundBattleCreaturesVolume},
        },
        {},
    };
    return table;
}

// Loads the volumes along with the switches; a volume keeps its value even where every switch of
// its group is off.
void TBattleSoundsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

void TBattleSoundsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

const TOptionPageBindings<TUISoundsQMLOptionsPage>& TUISoundsQMLOptionsPage::bindings()
{
    using TPage = TUISoundsQMLOptionsPage;
    // One volume, m_uiVolume, stands beside all thirteen switches of this page, unlike the battle
    // sounds with a volume per group. Private messages have two independent rows, one of them for
    // messages without a tab of their own.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_uiInteractionsEnabled, EClientOption::SoundUiInteractionsEnabled},
            {&TPage::m_partyEnabled, EClientOption::SoundPartyEnabled},
            {&TPage::m_vipEnabled, EClientOption::SoundVipEnabled},
            {&TPage::m_chatEnabled, EClientOption::SoundChatEnabled},
            {&TPage::m_partyMessagesEnabled, EClientOption::SoundPartyMessagesEnabled},
            {&TPage::m_guildMessagesEnabled, EClientOption::SoundGuildMessagesEnabled},
            {&TPage::m_privateMessagesWithoutTabEnabled, EClientOption::SoundPrivateMessagesWithoutTabEnabled},
            {&TPage::m_privateMessagesEnabled, EClientOption::SoundPrivateMessagesEnabled},
            {&TPage::m_npcMessageseEnabled, EClientOption::SoundNpcMessagesEnabled},
            {&TPage::m_globalMessagesEnabled, EClientOption::SoundGlobalMessagesEnabled},
            {&TPage::m_teamFinderMessagesEnabled, EClientOption::SoundTeamFinderMessagesEnabled},
            {&TPage::m_raidMessagesEnabled, EClientOption::SoundRaidMessagesEnabled},
            {&TPage::m_systemMessagesEnabled, EClientOption::SoundSystemMessagesEnabled},
        },
        {
            {&TPage::m_uiVolume, EClientOption::SoundUiVolume},
        },
        {},
    };
    return table;
}

void TUISoundsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    Q_EMIT changed();
}

// Copies this page alone. The master volume and the battle volumes belong to other pages and have
// to be applied through those.
void TUISoundsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
}

}  // namespace marok::config
