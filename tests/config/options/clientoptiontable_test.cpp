#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace marok::config {
namespace {

// The option table as the persisted documents know it, written out independently of the
// library's own table so that a typo in either shows up here.
struct TExpectedOption
{
    int id;
    const char* key;
    const char* type;
    const char* defaultValue;
    const char* readRange;
    const char* areas;
};

const TExpectedOption EXPECTED_OPTIONS[] = {
    {0, "actionBarBottomLocked", "bool", "false", "", "0"},
    {1, "actionBarLeftLocked", "bool", "false", "", "0"},
    {2, "actionBarRightLocked", "bool", "false", "", "0"},
    {3, "actionBarShowBottom1", "bool", "true", "", "0"},
    {4, "actionBarShowBottom2", "bool", "false", "", "0"},
    {5, "actionBarShowBottom3", "bool", "false", "", "0"},
    {6, "actionBarsShowBottom", "bool", "true", "", "0"},
    {7, "actionBarShowLeft1", "bool", "false", "", "0"},
    {8, "actionBarShowLeft2", "bool", "false", "", "0"},
    {9, "actionBarShowLeft3", "bool", "false", "", "0"},
    {10, "actionBarsShowLeft", "bool", "true", "", "0"},
    {11, "actionBarShowRight1", "bool", "false", "", "0"},
    {12, "actionBarShowRight2", "bool", "false", "", "0"},
    {13, "actionBarShowRight3", "bool", "false", "", "0"},
    {14, "actionBarsShowRight", "bool", "true", "", "0"},
    {15, "actionButtonAllowTooltip", "bool", "true", "", "0"},
    {16, "actionButtonShowAmount", "bool", "true", "", "0"},
    {17, "actionButtonShowCooldownNumbers", "bool", "true", "", "0"},
    {18, "actionButtonShowGraphicalCooldown", "bool", "true", "", "0"},
    {19, "actionButtonShowHotkey", "bool", "true", "", "0"},
    {20, "actionButtonShowSpellParameters", "bool", "true", "", "0"},
    {21, "characterSelectionShowHidden", "bool", "true", "", "14"},
    {22, "characterSelectionShowOutfits", "bool", "true", "", "14"},
    {23, "characterSelectionSortAscendingOrder", "bool", "true", "", "14"},
    {24, "characterSelectionSortColumn", "int", "1", "", "14"},
    {25, "openNewPrivateMessagesInNewTab", "bool", "false", "", "1"},
    {26, "consoleShowJoinLeaveMessages", "bool", "true", "", "1"},
    {27, "consoleShowEventMessages", "bool", "true", "", "1"},
    {28, "consoleShowInfoMessages", "bool", "true", "", "1"},
    {29, "consoleShowLevels", "bool", "true", "", "2"},
    {30, "consoleShowStatusMessagesOfOthers", "bool", "true", "", "1"},
    {31, "consoleShowStatusMessagesOwn", "bool", "true", "", "1"},
    {32, "consoleShowTimestamps", "bool", "true", "", "2"},
    {33, "consoleShowTimestampsSeconds", "bool", "false", "", "2"},
    {34, "controlSchemeIndex", "int", "2", "", "6"},
    {35, "dragAndDropDefaultActionIsMoveAll", "bool", "true", "", ""},
    {36, "keyboardDelayMs", "int", "250", "", ""},
    {37, "lootSchemeIndex", "int", "0", "", "6"},
    {38, "rotateWithAlt", "bool", "false", "", "7"},
    {39, "rotateWithCtrl", "bool", "true", "", "7"},
    {40, "rotateWithShift", "bool", "false", "", "7"},
    {41, "keyboardDelayUseDefault", "bool", "true", "", ""},
    {42, "lightAmbientLevel", "float", "0.25", "0.0 to 1.0", ""},
    {43, "lightLevelSeparatorLevel", "float", "0.8", "0.0 to 1.0", ""},
    {44, "lightAttenuationCloudsIndoor", "float", "0.75", "0.0 to 1.0", ""},
    {45, "lightEffectsEnabled", "bool", "true", "", "3"},
    {46, "mapWindowHeight", "int", "352", "at least 176", "11"},
    {47, "gameWindowScaleOnlyByEvenMultiples", "bool", "false", "", "3"},
    {48, "gameWindowShowBoostedCreatureMessages", "bool", "true", "", "1"},
    {49, "combatShowFrames", "bool", "true", "", "5"},
    {50, "gameWindowShowHotkeyUsageMessages", "bool", "true", "", "1"},
    {51, "gameWindowShowLootMessages", "bool", "true", "", "1"},
    {52, "gameWindowShowMessages", "bool", "true", "", "1"},
    {53, "gameWindowShowOfflineTrainingMessages", "bool", "true", "", "1"},
    {54, "gameWindowShowOthersSpells", "bool", "true", "", "1"},
    {55, "gameWindowShowOwnSpells", "bool", "true", "", "1"},
    {56, "gameWindowShowPotionMessages", "bool", "true", "", "1"},
    {57, "gameWindowShowPrivateMessages", "bool", "true", "", "1"},
    {58, "combatShowPvpFrames", "bool", "true", "", "5"},
    {59, "gameWindowShowStoreMessages", "bool", "true", "", "1"},
    {60, "gameWindowShowTragetFrame", "bool", "true", "", "5"},
    {61, "gameWindowShowTargetHighlight", "bool", "true", "", ""},
    {62, "gameWindowShowTextualEffects", "bool", "true", "", "1,3"},
    {63, "inspectPlayerAllowAllEnabled", "bool", "false", "", ""},
    {64, "autoChaseEnabled", "bool", "false", "", ""},
    {65, "quickLootAllCorpsesOnCoordinateEnabled", "bool", "true", "", ""},
    {66, "storeAskBeforeBuyingProducts", "bool", "true", "", ""},
    {67, "stashAskBeforeStowContainerContent", "bool", "true", "", ""},
    {68, "quickLogin", "bool", "true", "", ""},
    {69, "connectionStabilityOptimizationEnabled", "bool", "true", "", ""},
    {70, "linkCopyWarningEnabled", "bool", "true", "", ""},
    {71, "antialiasingMode", "int", "2", "", "3,11"},
    {72, "frameRateLimit", "int", "60", "10 to 200", ""},
    {73, "frameRateLimitEnabled", "bool", "false", "", ""},
    {74, "rendererIndex", "int", "0", "", ""},
    {75, "vSyncEnabled", "bool", "true", "", ""},
    {76, "creatureHudEnabled", "bool", "true", "", "4"},
    {77, "creatureShowHealth", "bool", "true", "", "4"},
    {78, "creatureShowMarks", "bool", "true", "", "4"},
    {79, "creatureShowName", "bool", "true", "", "4"},
    {80, "creatueShowNpcIcon", "bool", "true", "", "4"},
    {81, "playerHudArcDistance", "float", "0.25", "0.0 to 1.0", "4"},
    {82, "playerHudArcHeight", "float", "0.35", "0.1 to 1.0", "4"},
    {83, "playerHudArcOpacity", "float", "1.0", "0.2 to 1.0", "4"},
    {84, "playerHudArcWidth", "int", "10", "", "4"},
    {85, "playerHudEnabled", "bool", "true", "", "4"},
    {86, "playerHudShowArcs", "bool", "false", "", "4"},
    {87, "playerHudShowBars", "bool", "true", "", "4"},
    {88, "playerShowHealth", "bool", "true", "", "4"},
    {89, "playerShowMana", "bool", "true", "", "4"},
    {90, "playerShowMarks", "bool", "true", "", "4"},
    {91, "playerShowName", "bool", "true", "", "4"},
    {92, "statusBarEnabled", "bool", "true", "", "9"},
    {93, "statusPanelEnabled", "bool", "false", "", "10"},
    {94, "mouseAnimatedCursor", "bool", "true", "", "18"},
    {95, "mouseBigCursor", "bool", "false", "", "18"},
    {96, "colorizeLootStyle", "int", "1", "", "1,12,13,16"},
    {97, "mouseHighlightTarget", "bool", "true", "", ""},
    {98, "cooldownBarEnabled", "bool", "true", "", "11"},
    {99, "showExpireInContainers", "bool", "false", "", "16"},
    {100, "showExpireInInventory", "bool", "true", "", "13"},
    {101, "showExpireWhenUnused", "bool", "true", "", "13,16"},
    {102, "mouseSystemCursor", "bool", "false", "", "18"},
    {103, "charTradePaymentRemindAgain", "int", "0", "", ""},
    {104, "loginEmailAddress", "text", "", "", ""},
    {105, "emergencyDialogVersion", "int", "0", "", ""},
    {106, "rememberLoginEmail", "bool", "false", "", ""},
    {107, "showEMailAsPlainText", "bool", "true", "", ""},
    {108, "sessionRemainLoggedIn", "bool", "true", "", ""},
    {109, "marketShowLockerOnly", "bool", "false", "", "17"},
    {110, "optionsShowAdvanced", "bool", "false", "", ""},
    {111, "screenshotsAchievementEnabled", "bool", "true", "", ""},
    {112, "screenshotsAutoScreenshotsEnabled", "bool", "true", "", ""},
    {113, "screenshotsBestiaryFullEnabled", "bool", "false", "", ""},
    {114, "screenshotsBestiaryPartlyEnabled", "bool", "false", "", ""},
    {115, "screenshotsBossKillEnabled", "bool", "false", "", ""},
    {116, "screenshotsDeathPvEEnabled", "bool", "true", "", ""},
    {117, "screenshotsDeathPvPEnabled", "bool", "true", "", ""},
    {118, "screenshotsGiftOfLifeEnabled", "bool", "true", "", ""},
    {119, "screenshotsLevelUpEnabled", "bool", "true", "", ""},
    {120, "screenshotsLowHitPointsEnabled", "bool", "false", "", ""},
    {121, "screenshotsNewMaxDamageEnabled", "bool", "false", "", ""},
    {122, "screenshotsNewMaxHealingEnabled", "bool", "false", "", ""},
    {123, "screnshotsOnlyGameWindow", "bool", "true", "", "8"},
    {124, "screenshotsPlayerKillAssistEnabled", "bool", "false", "", ""},
    {125, "screenshotsPlayerKillFullEnabled", "bool", "false", "", ""},
    {126, "screenshotsPvPAttackEnabled", "bool", "false", "", ""},
    {127, "screenshotsRewardChestEnabled", "bool", "false", "", ""},
    {128, "screenshotsSkillUpEnabled", "bool", "true", "", ""},
    {129, "screenshotsTrackedLootEnabled", "bool", "false", "", ""},
    {130, "screenshotsUseBacklog", "bool", "false", "", "8"},
    {131, "soundAmbienceVolume", "int", "100", "", "19"},
    {132, "soundBattleCreaturesAttacksEnabled", "bool", "true", "", "19"},
    {133, "soundBattleCreaturesDeathEnabled", "bool", "true", "", "19"},
    {134, "soundBattleCreaturesNoisesEnabled", "bool", "true", "", "19"},
    {135, "soundBattleCreaturesVolume", "int", "100", "", "19"},
    {136, "soundBattleOthersAttackSpellsEnabled", "bool", "true", "", "19"},
    {137, "soundBattleOthersHealingSpellsEnabled", "bool", "true", "", "19"},
    {138, "soundBattleOthersSpellsEnabled", "bool", "true", "", "19"},
    {139, "soundBattleOthersSupportSpellsEnabled", "bool", "true", "", "19"},
    {140, "soundBattleOthersVolume", "int", "100", "", "19"},
    {141, "soundBattleOthersWeaponsEnabled", "bool", "true", "", "19"},
    {142, "soundBattleOwnAttackSpellsEnabled", "bool", "true", "", "19"},
    {143, "soundBattleOwnHealingSpellsEnabled", "bool", "true", "", "19"},
    {144, "soundBattleOwnSpellsEnabled", "bool", "true", "", "19"},
    {145, "soundBattleOwnSupportSpellsEnabled", "bool", "true", "", "19"},
    {146, "soundBattleOwnVolume", "int", "100", "", "19"},
    {147, "soundBattleOwnWeaponsEnabled", "bool", "true", "", "19"},
    {148, "ChatEnabled", "bool", "true", "", "19"},
    {149, "soundEatingEnabled", "bool", "true", "", "19"},
    {150, "soundEventsVolume", "int", "100", "", "19"},
    {151, "GlobalMessagesEnabled", "bool", "true", "", "19"},
    {152, "GuildMessagesEnabled", "bool", "true", "", "19"},
    {153, "soundItemsVolume", "int", "100", "", "19"},
    {154, "soundAnthemEnabled", "bool", "true", "", "19"},
    {155, "soundMasterVolume", "int", "100", "", "19"},
    {156, "soundMasterVolumeOld", "int", "100", "", ""},
    {157, "soundMoveItemEnabled", "bool", "true", "", "19"},
    {158, "soundMusicVolume", "int", "50", "", "19"},
    {159, "NpcMessageseEnabled", "bool", "true", "", "19"},
    {160, "soundPartyEnabled", "bool", "true", "", "19"},
    {161, "PartyMessagesEnabled", "bool", "true", "", "19"},
    {162, "PrivateMessagesEnabled", "bool", "true", "", "19"},
    {163, "PrivateMessagesWithoutTabEnabled", "bool", "true", "", "19"},
    {164, "RaidMessagesEnabled", "bool", "true", "", "19"},
    {165, "SystemMessagesEnabled", "bool", "true", "", "19"},
    {166, "TeamFinderMessagesEnabled", "bool", "true", "", "19"},
    {167, "soundUiInteractionsEnabled", "bool", "true", "", "19"},
    {168, "soundUiVolume", "int", "100", "", "19"},
    {169, "soundVipEnabled", "bool", "true", "", "19"},
    {170, "tournamentButtonLastHighlightDateTime", "date-time", "null", "", ""},
    {171, "openCharacterTrackingChannelOnLogin", "bool", "true", "", ""},
    {172, "showDailyRemainingTournamentPlaytimeIndicator", "bool", "true", "", "15"},
};

EClientOptionType typeOfName(const QString& name)
{
    if (name == QLatin1String("bool")) {
        return EClientOptionType::Bool;
    }
    if (name == QLatin1String("int")) {
        return EClientOptionType::Int;
    }
    if (name == QLatin1String("float")) {
        return EClientOptionType::Float;
    }
    if (name == QLatin1String("text")) {
        return EClientOptionType::String;
    }
    return EClientOptionType::DateTime;
}

QString defaultAsText(const TClientOptions& options, EClientOption option)
{
    switch (clientOptionType(option)) {
    case EClientOptionType::Bool:
        return options.getBoolOption(option) ? QStringLiteral("true") : QStringLiteral("false");
    case EClientOptionType::Int:
        return QString::number(options.getIntOption(option));
    case EClientOptionType::Float:
        return QString::number(static_cast<double>(options.getFloatOption(option)));
    case EClientOptionType::String:
        return options.getStringOption(option);
    case EClientOptionType::DateTime:
        return options.getDateTimeOption(option).isNull() ? QStringLiteral("null") : QStringLiteral("set");
    }
    return QString();
}

QString areasAsText(EClientOption option)
{
    QStringList areas;
    for (const EClientOptionArea area : clientOptionAreas(option)) {
        areas.append(QString::number(static_cast<int>(area)));
    }
    return areas.join(QLatin1Char(','));
}

TEST(ClientOptionTable, EveryOptionHasTheKeyTypeDefaultAndAreasOfItsRow)
{
    ASSERT_EQ(std::size(EXPECTED_OPTIONS), static_cast<std::size_t>(CLIENT_OPTION_COUNT));
    const TClientOptions options;
    for (const TExpectedOption& expected : EXPECTED_OPTIONS) {
        SCOPED_TRACE(expected.id);
        const auto option = static_cast<EClientOption>(expected.id);
        EXPECT_EQ(clientOptionKey(option), QLatin1String(expected.key));
        EXPECT_EQ(clientOptionType(option), typeOfName(QLatin1String(expected.type)));
        const QString expectedDefault = QLatin1String(expected.defaultValue);
        if (clientOptionType(option) == EClientOptionType::Float) {
            EXPECT_FLOAT_EQ(options.getFloatOption(option), expectedDefault.toFloat());
        } else {
            EXPECT_EQ(defaultAsText(options, option), expectedDefault);
        }
        EXPECT_EQ(areasAsText(option), QLatin1String(expected.areas));
    }
}

TEST(ClientOptionTable, ReadRangesClampAsTheTableSays)
{
    for (const TExpectedOption& expected : EXPECTED_OPTIONS) {
        SCOPED_TRACE(expected.key);
        const auto option = static_cast<EClientOption>(expected.id);
        const QString range = QLatin1String(expected.readRange);
        if (clientOptionType(option) == EClientOptionType::Int) {
            if (range.startsWith(QLatin1String("at least "))) {
                const int minimum = range.mid(9).toInt();
                EXPECT_EQ(applyReadRange(option, minimum - 1), minimum);
                EXPECT_EQ(applyReadRange(option, minimum + 1), minimum + 1);
                EXPECT_EQ(applyReadRange(option, 2147483647), 2147483647);
            } else if (!range.isEmpty()) {
                const QStringList bounds = range.split(QStringLiteral(" to "));
                const int minimum = bounds.at(0).toInt();
                const int maximum = bounds.at(1).toInt();
                EXPECT_EQ(applyReadRange(option, minimum - 1), minimum);
                EXPECT_EQ(applyReadRange(option, 0), minimum);
                EXPECT_EQ(applyReadRange(option, maximum + 1), maximum);
                EXPECT_EQ(applyReadRange(option, minimum + 1), minimum + 1);
            } else {
                EXPECT_EQ(applyReadRange(option, -7), -7);
                EXPECT_EQ(applyReadRange(option, 2147483647), 2147483647);
            }
        } else if (clientOptionType(option) == EClientOptionType::Float) {
            ASSERT_FALSE(range.isEmpty());
            const QStringList bounds = range.split(QStringLiteral(" to "));
            const float minimum = bounds.at(0).toFloat();
            const float maximum = bounds.at(1).toFloat();
            EXPECT_FLOAT_EQ(applyReadRange(option, maximum + 0.5f), maximum);
            EXPECT_FLOAT_EQ(applyReadRange(option, minimum), minimum);
            EXPECT_FLOAT_EQ(applyReadRange(option, minimum - 0.05f), minimum);
            EXPECT_FLOAT_EQ(applyReadRange(option, std::nanf("")), minimum);
            EXPECT_FLOAT_EQ(applyReadRange(option, (minimum + maximum) / 2), (minimum + maximum) / 2);
        } else {
            EXPECT_TRUE(range.isEmpty());
        }
    }
}

TEST(ClientOptionTable, KeysAreUniqueAndCountsPerTypeMatch)
{
    QSet<QString> keys;
    int counts[5] = {};
    for (const TClientOptionDefinition& definition : clientOptionDefinitions()) {
        keys.insert(QLatin1String(definition.key));
        ++counts[static_cast<int>(definition.type)];
    }
    EXPECT_EQ(keys.size(), CLIENT_OPTION_COUNT);
    EXPECT_EQ(counts[static_cast<int>(EClientOptionType::Bool)], 143);
    EXPECT_EQ(counts[static_cast<int>(EClientOptionType::Int)], 22);
    EXPECT_EQ(counts[static_cast<int>(EClientOptionType::Float)], 6);
    EXPECT_EQ(counts[static_cast<int>(EClientOptionType::String)], 1);
    EXPECT_EQ(counts[static_cast<int>(EClientOptionType::DateTime)], 1);
}

TEST(ClientOptionTable, LookupOutsideTheTableThrows)
{
    for (const int id : {-1, 173, 1000}) {
        try {
            clientOptionKey(static_cast<EClientOption>(id));
            ADD_FAILURE() << "no exception for " << id;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid unordered_map<K, T> key");
        }
    }
}

TEST(ClientOptionTable, SoundOptionsAreIds131To169)
{
    int soundOptions = 0;
    for (int id = 0; id < CLIENT_OPTION_COUNT; ++id) {
        const bool sound = isSoundClientOption(static_cast<EClientOption>(id));
        EXPECT_EQ(sound, id >= 131 && id <= 169) << id;
        soundOptions += sound ? 1 : 0;
    }
    EXPECT_EQ(soundOptions, 39);
}

}  // namespace
}  // namespace marok::config
