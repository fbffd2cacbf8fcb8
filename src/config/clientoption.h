#pragma once

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marok::config {

// Every persisted user option. The numbers are stable: the store, the option pages and the
// change signals name options by them.
enum class EClientOption : int {
    ActionBarBottomLocked = 0,
    ActionBarLeftLocked = 1,
    ActionBarRightLocked = 2,
    ActionBarShowBottom1 = 3,
    ActionBarShowBottom2 = 4,
    ActionBarShowBottom3 = 5,
    ActionBarsShowBottom = 6,
    ActionBarShowLeft1 = 7,
    ActionBarShowLeft2 = 8,
    ActionBarShowLeft3 = 9,
    ActionBarsShowLeft = 10,
    ActionBarShowRight1 = 11,
    ActionBarShowRight2 = 12,
    ActionBarShowRight3 = 13,
    ActionBarsShowRight = 14,
    ActionButtonAllowTooltip = 15,
    ActionButtonShowAmount = 16,
    ActionButtonShowCooldownNumbers = 17,
    ActionButtonShowGraphicalCooldown = 18,
    ActionButtonShowHotkey = 19,
    ActionButtonShowSpellParameters = 20,
    CharacterSelectionShowHidden = 21,
    CharacterSelectionShowOutfits = 22,
    CharacterSelectionSortAscendingOrder = 23,
    CharacterSelectionSortColumn = 24,
    OpenNewPrivateMessagesInNewTab = 25,
    ConsoleShowJoinLeaveMessages = 26,
    ConsoleShowEventMessages = 27,
    ConsoleShowInfoMessages = 28,
    ConsoleShowLevels = 29,
    ConsoleShowStatusMessagesOfOthers = 30,
    ConsoleShowStatusMessagesOwn = 31,
    ConsoleShowTimestamps = 32,
    ConsoleShowTimestampsSeconds = 33,
    ControlSchemeIndex = 34,
    DragAndDropDefaultActionIsMoveAll = 35,
    KeyboardDelayMs = 36,
    LootSchemeIndex = 37,
    RotateWithAlt = 38,
    RotateWithCtrl = 39,
    RotateWithShift = 40,
    KeyboardDelayUseDefault = 41,
    LightAmbientLevel = 42,
    LightLevelSeparatorLevel = 43,
    LightAttenuationCloudsIndoor = 44,
    LightEffectsEnabled = 45,
    MapWindowHeight = 46,
    GameWindowScaleOnlyByEvenMultiples = 47,
    GameWindowShowBoostedCreatureMessages = 48,
    CombatShowFrames = 49,
    GameWindowShowHotkeyUsageMessages = 50,
    GameWindowShowLootMessages = 51,
    GameWindowShowMessages = 52,
    GameWindowShowOfflineTrainingMessages = 53,
    GameWindowShowOthersSpells = 54,
    GameWindowShowOwnSpells = 55,
    GameWindowShowPotionMessages = 56,
    GameWindowShowPrivateMessages = 57,
    CombatShowPvpFrames = 58,
    GameWindowShowStoreMessages = 59,
    GameWindowShowTargetFrame = 60,
    GameWindowShowTargetHighlight = 61,
    GameWindowShowTextualEffects = 62,
    InspectPlayerAllowAllEnabled = 63,
    AutoChaseEnabled = 64,
    QuickLootAllCorpsesOnCoordinateEnabled = 65,
    StoreAskBeforeBuyingProducts = 66,
    StashAskBeforeStowContainerContent = 67,
    QuickLogin = 68,
    ConnectionStabilityOptimizationEnabled = 69,
    LinkCopyWarningEnabled = 70,
    AntialiasingMode = 71,
    FrameRateLimit = 72,
    FrameRateLimitEnabled = 73,
    RendererIndex = 74,
    VSyncEnabled = 75,
    CreatureHudEnabled = 76,
    CreatureShowHealth = 77,
    CreatureShowMarks = 78,
    CreatureShowName = 79,
    CreatureShowNpcIcon = 80,
    PlayerHudArcDistance = 81,
    PlayerHudArcHeight = 82,
    PlayerHudArcOpacity = 83,
    PlayerHudArcWidth = 84,
    PlayerHudEnabled = 85,
    PlayerHudShowArcs = 86,
    PlayerHudShowBars = 87,
    PlayerShowHealth = 88,
    PlayerShowMana = 89,
    PlayerShowMarks = 90,
    PlayerShowName = 91,
    StatusBarEnabled = 92,
    StatusPanelEnabled = 93,
    MouseAnimatedCursor = 94,
    MouseBigCursor = 95,
    ColorizeLootStyle = 96,
    MouseHighlightTarget = 97,
    CooldownBarEnabled = 98,
    ShowExpireInContainers = 99,
    ShowExpireInInventory = 100,
    ShowExpireWhenUnused = 101,
    MouseSystemCursor = 102,
    CharTradePaymentRemindAgain = 103,
    LoginEmailAddress = 104,
    EmergencyDialogVersion = 105,
    RememberLoginEmail = 106,
    ShowEMailAsPlainText = 107,
    SessionRemainLoggedIn = 108,
    MarketShowLockerOnly = 109,
    OptionsShowAdvanced = 110,
    ScreenshotsAchievementEnabled = 111,
    ScreenshotsAutoScreenshotsEnabled = 112,
    ScreenshotsBestiaryFullEnabled = 113,
    ScreenshotsBestiaryPartlyEnabled = 114,
    ScreenshotsBossKillEnabled = 115,
    ScreenshotsDeathPvEEnabled = 116,
    ScreenshotsDeathPvPEnabled = 117,
    ScreenshotsGiftOfLifeEnabled = 118,
    ScreenshotsLevelUpEnabled = 119,
    ScreenshotsLowHitPointsEnabled = 120,
    ScreenshotsNewMaxDamageEnabled = 121,
    ScreenshotsNewMaxHealingEnabled = 122,
    ScreenshotsOnlyGameWindow = 123,
    ScreenshotsPlayerKillAssistEnabled = 124,
    ScreenshotsPlayerKillFullEnabled = 125,
    ScreenshotsPvPAttackEnabled = 126,
    ScreenshotsRewardChestEnabled = 127,
    ScreenshotsSkillUpEnabled = 128,
    ScreenshotsTrackedLootEnabled = 129,
    ScreenshotsUseBacklog = 130,
    SoundAmbienceVolume = 131,
    SoundBattleCreaturesAttacksEnabled = 132,
    SoundBattleCreaturesDeathEnabled = 133,
    SoundBattleCreaturesNoisesEnabled = 134,
    SoundBattleCreaturesVolume = 135,
    SoundBattleOthersAttackSpellsEnabled = 136,
    SoundBattleOthersHealingSpellsEnabled = 137,
    SoundBattleOthersSpellsEnabled = 138,
    SoundBattleOthersSupportSpellsEnabled = 139,
    SoundBattleOthersVolume = 140,
    SoundBattleOthersWeaponsEnabled = 141,
    SoundBattleOwnAttackSpellsEnabled = 142,
    SoundBattleOwnHealingSpellsEnabled = 143,
    SoundBattleOwnSpellsEnabled = 144,
    SoundBattleOwnSupportSpellsEnabled = 145,
    SoundBattleOwnVolume = 146,
    SoundBattleOwnWeaponsEnabled = 147,
    SoundChatEnabled = 148,
    SoundEatingEnabled = 149,
    SoundEventsVolume = 150,
    SoundGlobalMessagesEnabled = 151,
    SoundGuildMessagesEnabled = 152,
    SoundItemsVolume = 153,
    SoundAnthemEnabled = 154,
    SoundMasterVolume = 155,
    SoundMasterVolumeOld = 156,
    SoundMoveItemEnabled = 157,
    SoundMusicVolume = 158,
    SoundNpcMessagesEnabled = 159,
    SoundPartyEnabled = 160,
    SoundPartyMessagesEnabled = 161,
    SoundPrivateMessagesEnabled = 162,
    SoundPrivateMessagesWithoutTabEnabled = 163,
    SoundRaidMessagesEnabled = 164,
    SoundSystemMessagesEnabled = 165,
    SoundTeamFinderMessagesEnabled = 166,
    SoundUiInteractionsEnabled = 167,
    SoundUiVolume = 168,
    SoundVipEnabled = 169,
    TournamentButtonLastHighlightDateTime = 170,
    OpenCharacterTrackingChannelOnLogin = 171,
    ShowDailyRemainingTournamentPlaytimeIndicator = 172,
};

constexpr int CLIENT_OPTION_COUNT = 173;

enum class EClientOptionType { Bool, Int, Float, String, DateTime };

// The areas of the client that listen for consolidated option changes; each has one signal of
// the options store, emitted once per event-loop pass however many of its options changed.
enum class EClientOptionArea : int {
    ActionBars = 0,
    ChatProtocolMessageHandler = 1,
    ChatChannelController = 2,
    MapWindowController = 3,
    CreatureHUDRenderProvider = 4,
    CreatureMarks = 5,
    ControlOrLootScheme = 6,
    RotateKey = 7,
    ScreenshotManager = 8,
    StatusBarEnabled = 9,
    StatusPanelEnabled = 10,
    GameWindowController = 11,
    ItemTrackingStorage = 12,
    ContainerStorageController = 13,
    CharacterSelectionController = 14,
    DailyRemainingTournamentPlaytimeIndicatorController = 15,
    AppearanceTypeListModel = 16,
    Market = 17,
    MouseCursorController = 18,
    Sound = 19,
};

constexpr int CLIENT_OPTION_AREA_COUNT = 20;

// The range a document reader forces a value into. The maximum applies first; then a value not
// above the minimum becomes the minimum (so NaN ends at the minimum as well).
struct TClientOptionReadRange
{
    bool hasMinimum = false;
    double minimum = 0.0;
    bool hasMaximum = false;
    double maximum = 0.0;
};

struct TClientOptionDefinition
{
    EClientOption id;
    const char* key;
    EClientOptionType type;
    // Bool options hold 0 or 1; the text and date-time defaults are the empty text and the
    // null date-time, so the value is unused for them.
    double defaultValue;
    TClientOptionReadRange readRange;
};

// All options in id order.
const std::vector<TClientOptionDefinition>& clientOptionDefinitions();

// Throws std::out_of_range ("invalid unordered_map<K, T> key") for a value outside the table.
const TClientOptionDefinition& clientOptionDefinition(EClientOption option);
const QString& clientOptionKey(EClientOption option);
EClientOptionType clientOptionType(EClientOption option);

// The options whose values are volume levels and sound switches: ids 131 to 169.
bool isSoundClientOption(EClientOption option);

const std::vector<EClientOption>& clientOptionsOfArea(EClientOptionArea area);
// Ascending area order.
const std::vector<EClientOptionArea>& clientOptionAreas(EClientOption option);

// The corrections a document reader applies after reading a value.
int applyReadRange(EClientOption option, int value);
float applyReadRange(EClientOption option, float value);

}  // namespace marok::config

Q_DECLARE_METATYPE(marok::config::EClientOption)
