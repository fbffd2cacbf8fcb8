/*
 * Holds one constant table with a row for each client option: its enumerator, the key it is stored
 * under, its value type, a number and the range that read values are forced into. Lookups use the
 * enumerator's number as the row index, so the order of the rows is part of the contract. The key,
 * type and range functions go through the same checked lookup, which throws for an id outside the
 * table. Values themselves are not kept here; a caller passes one in and gets the clamped value
 * back.
 */
#include "config/clientoption.h"

#include <array>
#include <stdexcept>

namespace marok::config {

namespace {

using O = EClientOption;

// For rows whose value is taken as it was read, which includes all Bool rows. Where a range is
// given, it lists a flag and the lower bound, then a flag and the upper bound. A bound counts only
// when its flag is set: mapWindowHeight has {true, 176, false, 0}, so 176 is its smallest value
// and the trailing 0 is no upper limit.
constexpr TClientOptionReadRange NO_READ_RANGE{};
// A volume is a percentage; the sound takes it as one.
constexpr TClientOptionReadRange VOLUME_READ_RANGE{true, 0.0, true, 100.0};

// Persisted keys are kept exactly as older documents spell them, typos and capitals included.
const std::vector<TClientOptionDefinition> OPTION_DEFINITIONS = {
    {EClientOption::ActionBarBottomLocked, "actionBarBottomLocked", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarLeftLocked, "actionBarLeftLocked", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarRightLocked, "actionBarRightLocked", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowBottom1, "actionBarShowBottom1", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionBarShowBottom2, "actionBarShowBottom2", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowBottom3, "actionBarShowBottom3", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarsShowBottom, "actionBarsShowBottom", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionBarShowLeft1, "actionBarShowLeft1", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowLeft2, "actionBarShowLeft2", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowLeft3, "actionBarShowLeft3", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarsShowLeft, "actionBarsShowLeft", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionBarShowRight1, "actionBarShowRight1", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowRight2, "actionBarShowRight2", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarShowRight3, "actionBarShowRight3", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ActionBarsShowRight, "actionBarsShowRight", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionButtonAllowTooltip, "actionButtonAllowTooltip", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionButtonShowAmount, "actionButtonShowAmount", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionButtonShowCooldownNumbers, "actionButtonShowCooldownNumbers", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ActionButtonShowGraphicalCooldown, "actionButtonShowGraphicalCooldown", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ActionButtonShowHotkey, "actionButtonShowHotkey", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ActionButtonShowSpellParameters, "actionButtonShowSpellParameters", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::CharacterSelectionShowHidden, "characterSelectionShowHidden", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::CharacterSelectionShowOutfits, "characterSelectionShowOutfits", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::CharacterSelectionSortAscendingOrder, "characterSelectionSortAscendingOrder",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CharacterSelectionSortColumn, "characterSelectionSortColumn", EClientOptionType::Int, 1,
     NO_READ_RANGE},
    {EClientOption::OpenNewPrivateMessagesInNewTab, "openNewPrivateMessagesInNewTab", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ConsoleShowJoinLeaveMessages, "consoleShowJoinLeaveMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ConsoleShowEventMessages, "consoleShowEventMessages", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ConsoleShowInfoMessages, "consoleShowInfoMessages", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ConsoleShowLevels, "consoleShowLevels", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ConsoleShowStatusMessagesOfOthers, "consoleShowStatusMessagesOfOthers", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ConsoleShowStatusMessagesOwn, "consoleShowStatusMessagesOwn", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ConsoleShowTimestamps, "consoleShowTimestamps", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ConsoleShowTimestampsSeconds, "consoleShowTimestampsSeconds", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ControlSchemeIndex, "controlSchemeIndex", EClientOptionType::Int, 2, NO_READ_RANGE},
    {EClientOption::DragAndDropDefaultActionIsMoveAll, "dragAndDropDefaultActionIsMoveAll", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::KeyboardDelayMs, "keyboardDelayMs", EClientOptionType::Int, 250, NO_READ_RANGE},
    {EClientOption::LootSchemeIndex, "lootSchemeIndex", EClientOptionType::Int, 0, NO_READ_RANGE},
    {EClientOption::RotateWithAlt, "rotateWithAlt", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::RotateWithCtrl, "rotateWithCtrl", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::RotateWithShift, "rotateWithShift", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::KeyboardDelayUseDefault, "keyboardDelayUseDefault", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::LightAmbientLevel, "lightAmbientLevel", EClientOptionType::Float, 0.25, {true, 0.0, true, 1.0}},
    {EClientOption::LightLevelSeparatorLevel,
     "lightLevelSeparatorLevel",
     EClientOptionType::Float,
     0.8,
     {true, 0.0, true, 1.0}},
    {EClientOption::LightAttenuationCloudsIndoor,
     "lightAttenuationCloudsIndoor",
     EClientOptionType::Float,
     0.75,
     {true, 0.0, true, 1.0}},
    {EClientOption::LightEffectsEnabled, "lightEffectsEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::MapWindowHeight, "mapWindowHeight", EClientOptionType::Int, 352, {true, 176, false, 0}},
    {EClientOption::GameWindowScaleOnlyByEvenMultiples, "gameWindowScaleOnlyByEvenMultiples", EClientOptionType::Bool,
     0, NO_READ_RANGE},
    {EClientOption::GameWindowShowBoostedCreatureMessages, "gameWindowShowBoostedCreatureMessages",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CombatShowFrames, "combatShowFrames", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowHotkeyUsageMessages, "gameWindowShowHotkeyUsageMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowLootMessages, "gameWindowShowLootMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowMessages, "gameWindowShowMessages", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowOfflineTrainingMessages, "gameWindowShowOfflineTrainingMessages",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowOthersSpells, "gameWindowShowOthersSpells", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowOwnSpells, "gameWindowShowOwnSpells", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowPotionMessages, "gameWindowShowPotionMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowPrivateMessages, "gameWindowShowPrivateMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::CombatShowPvpFrames, "combatShowPvpFrames", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowStoreMessages, "gameWindowShowStoreMessages", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowTargetFrame, "gameWindowShowTragetFrame", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::GameWindowShowTargetHighlight, "gameWindowShowTargetHighlight", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::GameWindowShowTextualEffects, "gameWindowShowTextualEffects", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::InspectPlayerAllowAllEnabled, "inspectPlayerAllowAllEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::AutoChaseEnabled, "autoChaseEnabled", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::QuickLootAllCorpsesOnCoordinateEnabled, "quickLootAllCorpsesOnCoordinateEnabled",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::StoreAskBeforeBuyingProducts, "storeAskBeforeBuyingProducts", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::StashAskBeforeStowContainerContent, "stashAskBeforeStowContainerContent", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::QuickLogin, "quickLogin", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ConnectionStabilityOptimizationEnabled, "connectionStabilityOptimizationEnabled",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::LinkCopyWarningEnabled, "linkCopyWarningEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::AntialiasingMode, "antialiasingMode", EClientOptionType::Int, 2, NO_READ_RANGE},
    {EClientOption::FrameRateLimit, "frameRateLimit", EClientOptionType::Int, 60, {true, 10, true, 200}},
    {EClientOption::FrameRateLimitEnabled, "frameRateLimitEnabled", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::RendererIndex, "rendererIndex", EClientOptionType::Int, 0, NO_READ_RANGE},
    {EClientOption::VSyncEnabled, "vSyncEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CreatureHudEnabled, "creatureHudEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CreatureShowHealth, "creatureShowHealth", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CreatureShowMarks, "creatureShowMarks", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CreatureShowName, "creatureShowName", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CreatureShowNpcIcon, "creatueShowNpcIcon", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerHudArcDistance,
     "playerHudArcDistance",
     EClientOptionType::Float,
     0.25,
     {true, 0.0, true, 1.0}},
    {EClientOption::PlayerHudArcHeight, "playerHudArcHeight", EClientOptionType::Float, 0.35, {true, 0.1, true, 1.0}},
    {EClientOption::PlayerHudArcOpacity, "playerHudArcOpacity", EClientOptionType::Float, 1.0, {true, 0.2, true, 1.0}},
    {EClientOption::PlayerHudArcWidth, "playerHudArcWidth", EClientOptionType::Int, 10, NO_READ_RANGE},
    {EClientOption::PlayerHudEnabled, "playerHudEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerHudShowArcs, "playerHudShowArcs", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::PlayerHudShowBars, "playerHudShowBars", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerShowHealth, "playerShowHealth", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerShowMana, "playerShowMana", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerShowMarks, "playerShowMarks", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::PlayerShowName, "playerShowName", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::StatusBarEnabled, "statusBarEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::StatusPanelEnabled, "statusPanelEnabled", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::MouseAnimatedCursor, "mouseAnimatedCursor", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::MouseBigCursor, "mouseBigCursor", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ColorizeLootStyle, "colorizeLootStyle", EClientOptionType::Int, 1, NO_READ_RANGE},
    {EClientOption::MouseHighlightTarget, "mouseHighlightTarget", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::CooldownBarEnabled, "cooldownBarEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ShowExpireInContainers, "showExpireInContainers", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ShowExpireInInventory, "showExpireInInventory", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ShowExpireWhenUnused, "showExpireWhenUnused", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::MouseSystemCursor, "mouseSystemCursor", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::CharTradePaymentRemindAgain, "charTradePaymentRemindAgain", EClientOptionType::Int, 0,
     NO_READ_RANGE},
    {EClientOption::LoginEmailAddress, "loginEmailAddress", EClientOptionType::String, 0, NO_READ_RANGE},
    {EClientOption::EmergencyDialogVersion, "emergencyDialogVersion", EClientOptionType::Int, 0, NO_READ_RANGE},
    {EClientOption::RememberLoginEmail, "rememberLoginEmail", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ShowEMailAsPlainText, "showEMailAsPlainText", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SessionRemainLoggedIn, "sessionRemainLoggedIn", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::MarketShowLockerOnly, "marketShowLockerOnly", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::OptionsShowAdvanced, "optionsShowAdvanced", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::ScreenshotsAchievementEnabled, "screenshotsAchievementEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsAutoScreenshotsEnabled, "screenshotsAutoScreenshotsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsBestiaryFullEnabled, "screenshotsBestiaryFullEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsBestiaryPartlyEnabled, "screenshotsBestiaryPartlyEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsBossKillEnabled, "screenshotsBossKillEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsDeathPvEEnabled, "screenshotsDeathPvEEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsDeathPvPEnabled, "screenshotsDeathPvPEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsGiftOfLifeEnabled, "screenshotsGiftOfLifeEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsLevelUpEnabled, "screenshotsLevelUpEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ScreenshotsLowHitPointsEnabled, "screenshotsLowHitPointsEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsNewMaxDamageEnabled, "screenshotsNewMaxDamageEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsNewMaxHealingEnabled, "screenshotsNewMaxHealingEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsOnlyGameWindow, "screnshotsOnlyGameWindow", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ScreenshotsPlayerKillAssistEnabled, "screenshotsPlayerKillAssistEnabled", EClientOptionType::Bool,
     0, NO_READ_RANGE},
    {EClientOption::ScreenshotsPlayerKillFullEnabled, "screenshotsPlayerKillFullEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsPvPAttackEnabled, "screenshotsPvPAttackEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsRewardChestEnabled, "screenshotsRewardChestEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsSkillUpEnabled, "screenshotsSkillUpEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::ScreenshotsTrackedLootEnabled, "screenshotsTrackedLootEnabled", EClientOptionType::Bool, 0,
     NO_READ_RANGE},
    {EClientOption::ScreenshotsUseBacklog, "screenshotsUseBacklog", EClientOptionType::Bool, 0, NO_READ_RANGE},
    {EClientOption::SoundAmbienceVolume, "soundAmbienceVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundBattleCreaturesAttacksEnabled, "soundBattleCreaturesAttacksEnabled", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::SoundBattleCreaturesDeathEnabled, "soundBattleCreaturesDeathEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleCreaturesNoisesEnabled, "soundBattleCreaturesNoisesEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleCreaturesVolume, "soundBattleCreaturesVolume", EClientOptionType::Int, 100,
     VOLUME_READ_RANGE},
    {EClientOption::SoundBattleOthersAttackSpellsEnabled, "soundBattleOthersAttackSpellsEnabled",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundBattleOthersHealingSpellsEnabled, "soundBattleOthersHealingSpellsEnabled",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundBattleOthersSpellsEnabled, "soundBattleOthersSpellsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleOthersSupportSpellsEnabled, "soundBattleOthersSupportSpellsEnabled",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundBattleOthersVolume, "soundBattleOthersVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundBattleOthersWeaponsEnabled, "soundBattleOthersWeaponsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleOwnAttackSpellsEnabled, "soundBattleOwnAttackSpellsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleOwnHealingSpellsEnabled, "soundBattleOwnHealingSpellsEnabled", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::SoundBattleOwnSpellsEnabled, "soundBattleOwnSpellsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundBattleOwnSupportSpellsEnabled, "soundBattleOwnSupportSpellsEnabled", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::SoundBattleOwnVolume, "soundBattleOwnVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundBattleOwnWeaponsEnabled, "soundBattleOwnWeaponsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundChatEnabled, "ChatEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundEatingEnabled, "soundEatingEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundEventsVolume, "soundEventsVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundGlobalMessagesEnabled, "GlobalMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundGuildMessagesEnabled, "GuildMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundItemsVolume, "soundItemsVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundAnthemEnabled, "soundAnthemEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundMasterVolume, "soundMasterVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundMasterVolumeOld, "soundMasterVolumeOld", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundMoveItemEnabled, "soundMoveItemEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundMusicVolume, "soundMusicVolume", EClientOptionType::Int, 50, VOLUME_READ_RANGE},
    {EClientOption::SoundNpcMessagesEnabled, "NpcMessageseEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundPartyEnabled, "soundPartyEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundPartyMessagesEnabled, "PartyMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundPrivateMessagesEnabled, "PrivateMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundPrivateMessagesWithoutTabEnabled, "PrivateMessagesWithoutTabEnabled", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::SoundRaidMessagesEnabled, "RaidMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundSystemMessagesEnabled, "SystemMessagesEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::SoundTeamFinderMessagesEnabled, "TeamFinderMessagesEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundUiInteractionsEnabled, "soundUiInteractionsEnabled", EClientOptionType::Bool, 1,
     NO_READ_RANGE},
    {EClientOption::SoundUiVolume, "soundUiVolume", EClientOptionType::Int, 100, VOLUME_READ_RANGE},
    {EClientOption::SoundVipEnabled, "soundVipEnabled", EClientOptionType::Bool, 1, NO_READ_RANGE},
    {EClientOption::TournamentButtonLastHighlightDateTime, "tournamentButtonLastHighlightDateTime",
     EClientOptionType::DateTime, 0, NO_READ_RANGE},
    {EClientOption::OpenCharacterTrackingChannelOnLogin, "openCharacterTrackingChannelOnLogin", EClientOptionType::Bool,
     1, NO_READ_RANGE},
    {EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator, "showDailyRemainingTournamentPlaytimeIndicator",
     EClientOptionType::Bool, 1, NO_READ_RANGE},
};

// The one way out for an id that has no row. Declared noreturn so that the lookup can go on to its
// index without a return value for the failing branch.
[[noreturn]] void throwInvalidKey()
{
    // std::out_of_range is a logic_error, not a runtime_error, so handlers for runtime_error, such
    // as those around the character files, do not catch it. The text speaks of a map key although
    // the lookup here indexes a vector.
    throw std::out_of_range("invalid unordered_map<K, T> key");
}

// Serves int and float with the same steps. The bounds are stored as double and cast to T before
// they are compared, so value and bound have the same precision: 0.1 read as a float meets exactly
// the float made from the bound 0.1. For int the cast drops any fraction; the Int rows of the
// table have whole bounds, such as 10 and 200, so nothing is lost there.
template <typename T>
T clampToReadRange(const TClientOptionReadRange& range, T value)
{
    // Strictly greater, so the bound itself is allowed: a frame rate limit of 200 stays and 201
    // becomes 200. Positive infinity in a float ends at the upper bound too.
    if (range.hasMaximum && value > static_cast<T>(range.maximum)) {
        value = static_cast<T>(range.maximum);
    }
    // Written as "not greater" instead of "less" because of NaN, for which both comparisons are
    // false. NaN passes the upper check untouched, but "not greater" holds for it, so it becomes
    // the minimum: NaN for playerHudArcOpacity gives 0.2. All Float rows have a lower bound, so
    // NaN does not get through any of them. A value equal to the minimum is merely set to the same
    // number.
    if (range.hasMinimum && !(value > static_cast<T>(range.minimum))) {
        value = static_cast<T>(range.minimum);
    }
    // A value between the bounds, or one whose row sets no bound, comes back unchanged.
    return value;
}

}  // namespace

// For callers that walk through all options, for example to handle each stored key in turn. It
// hands out the table itself, not a copy, so the reference stays good while the program runs and
// the rows cannot be altered through it.
const std::vector<TClientOptionDefinition>& clientOptionDefinitions()
{
    return OPTION_DEFINITIONS;
}

// Finds a row by position, without searching or comparing the enumerator stored in it. A new
// option therefore needs its row at the place that matches its enumerator's number; a row in the
// wrong place would give its neighbours' keys, types and ranges to the wrong options. The table is
// filled during start-up, so look options up after static initialisation, not from another file's
// global constructors.
const TClientOptionDefinition& clientOptionDefinition(EClientOption option)
{
    // Taken as a signed int so that an id made by a cast from a negative number is still
    // recognisable as negative below.
    const int index = static_cast<int>(option);
    // The vector's index operator does no check of its own, so both ends are tested here. The
    // upper limit is CLIENT_OPTION_COUNT and not the table's size, so the count and the number of
    // rows must be changed together.
    if (index < 0 || index >= CLIENT_OPTION_COUNT) {
        throwInvalidKey();
    }
    // The sign has been ruled out above, so the cast to an unsigned index keeps the number.
    return OPTION_DEFINITIONS[static_cast<std::size_t>(index)];
}

// Gives the name an option has in stored documents. It has to come from the table, as it cannot be
// derived from the enumerator: CreatureShowNpcIcon is stored as "creatueShowNpcIcon" and
// SoundChatEnabled as "ChatEnabled". Changing such a spelling would make values stored under the
// old name unreachable. The returned reference points into a list that is built at the first call
// and kept afterwards, so callers may hold on to it instead of copying the string.
const QString& clientOptionKey(EClientOption option)
{
    // Every load and save of the options looks up each key; made once, they cost no conversion
    // and no allocation there.
    static const std::vector<QString> keys = [] {
        // Filled inside the initialiser of a function-local static, which the language runs once,
        // even when several threads make the first call together. The list is constant from then
        // on, so reading it needs no lock.
        std::vector<QString> made;
        // The final size is known, so the list is allocated once and the strings are not moved
        // while it grows.
        made.reserve(OPTION_DEFINITIONS.size());
        // Goes through the rows in table order, so that a key has the same index as its row and
        // the check for the row also covers the key.
        for (const TClientOptionDefinition& definition : OPTION_DEFINITIONS) {
            made.push_back(QString::fromLatin1(definition.key));
        }
        return made;
    }();
    // Called for its exception alone; its result is dropped. It must stay ahead of the index
    // below, which would read past the list for an unknown id.
    clientOptionDefinition(option);  // rejects ids outside the table
    return keys[static_cast<std::size_t>(option)];
}

// Tells which kind of value is stored under the option's key, so that a caller can pick the
// matching conversion. An id without a row throws, as in the other lookups.
EClientOptionType clientOptionType(EClientOption option)
{
    return clientOptionDefinition(option).type;
}

// Decides by position: the sound options stand together, from SoundAmbienceVolume to
// SoundVipEnabled, both included. Their keys could not decide it, as "RaidMessagesEnabled" and
// others carry no sound prefix. A new sound option has to be placed between these two, and another
// kind of option placed there would count as sound. The answer covers switches and volumes alike.
bool isSoundClientOption(EClientOption option)
{
    const int index = static_cast<int>(option);
    // No lookup is made, so an id outside the table gives false here instead of an exception. The
    // row just before the block, ScreenshotsUseBacklog, and the one just after it,
    // TournamentButtonLastHighlightDateTime, both give false.
    return index >= static_cast<int>(O::SoundAmbienceVolume) && index <= static_cast<int>(O::SoundVipEnabled);
}

int applyReadRange(EClientOption option, int value)
{
    // The lookup comes first, so an unknown id throws even though many rows would leave the value
    // as it is.
    return clampToReadRange(clientOptionDefinition(option).readRange, value);
}

// The same for fractional options: playerHudArcHeight turns 0.05 into 0.1 and 1.5 into 1.0, and
// keeps 0.35. The argument's type picks the overload, and a plain double fits both equally well
// and does not compile, so callers convert to float first.
float applyReadRange(EClientOption option, float value)
{
    return clampToReadRange(clientOptionDefinition(option).readRange, value);
}

}  // namespace marok::config
