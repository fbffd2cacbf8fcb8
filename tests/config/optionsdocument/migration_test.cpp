/*
 * Checks that options documents below the current version end up in the current layout, in two
 * ways. The fixture tests write a stored document into a temporary installation, load it through
 * TClientOptions and look at the options, hotkeys, window and chat data that come out, so reading
 * and migrating are tested together. The ClientOptionsMigration tests hand short JSON texts
 * straight to migrateClientOptionsDocument, with TSmallDefaults as the default hotkey sets, and
 * compare the resulting JSON. The tests share no state: each builds its own directory and store,
 * or its own document.
 */
#include "optionsdirectory.h"

#include "config/clientoptionsmigration.h"
#include "config/defaulthotkeysets.h"
#include "main/checkoutpaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include <vector>

namespace marok::config {
namespace {

using test::TOptionsDirectory;

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function that returns void.
// When the file can't be opened the failure is recorded with its name, and the test goes on with
// empty bytes.
QByteArray fixture(const QString& name)
{
    QFile file(marok::test::sourcePath(QStringLiteral("tests/config/optionsdocument/fixtures/")) + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Text that is not valid JSON comes out as an empty object without any failure here, so a typo in
// a test's literal behaves like the document {}.
QJsonObject parsedJsonObject(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

struct TFixtureCase
{
    // Also gives the test its name, so a fixture can appear once in the table: gtest does not
    // accept two parameters with the same name.
    const char* fixtureName;
    // Options that must hold these values once the document is loaded.
    std::vector<std::pair<const char*, QJsonValue>> expectedOptions;
};
MAROK_PRINT_CASE_AS(TFixtureCase, testCase.fixtureName)

class OlderDocuments : public ::testing::TestWithParam<TFixtureCase>
{
};

// Looks at the options through toJson(), so the keys in the table are those of the current writer
// and not those of the fixture. An option that the writer leaves out reads as an undefined value,
// which equals none of the expected ones and so fails.
TEST_P(OlderDocuments, LoadWithEveryValueInItsCurrentPlace)
{
    // Declared before the store so that it is destroyed after it: the temporary folder is still
    // there for as long as the store lives.
    TOptionsDirectory directory;
    directory.writeDocument(fixture(QLatin1String(GetParam().fixtureName)));
    const auto store = directory.loadStore();
    // A failed load ends the test here, as the comparisons below would then say nothing about the
    // migration.
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    const QJsonObject options = store->toJson().object().value(QStringLiteral("options")).toObject();
    for (const auto& [key, expected] : GetParam().expectedOptions) {
        EXPECT_EQ(options.value(QLatin1String(key)), expected) << key;
    }
}

// The light values expected from version0.json are floats widened to double, because the store
// gives them back in float precision: 0.4f widened is about 0.400000006, which is not equal to the
// double 0.4. The 0.5 expected from version5.json needs no cast, since a float holds it exactly.
// Keys are looked up letter for letter, creatueShowNpcIcon included, so they have to be spelled as
// the writer spells them.
INSTANTIATE_TEST_SUITE_P(
    Versions, OlderDocuments,
    ::testing::Values(TFixtureCase{"version0.json",
                                   {{"controlSchemeIndex", 0},
                                    {"mouseHighlightTarget", false},
                                    {"combatShowFrames", false},
                                    {"playerShowHealth", false},
                                    {"creatureShowHealth", false},
                                    {"gameWindowShowTextualEffects", false},
                                    {"rotateWithCtrl", false},
                                    {"lootSchemeIndex", 1},
                                    {"keyboardDelayMs", 300},
                                    {"consoleShowLevels", false},
                                    {"linkCopyWarningEnabled", false},
                                    {"frameRateLimitEnabled", false},
                                    {"frameRateLimit", 144},
                                    {"vSyncEnabled", false},
                                    {"mapWindowHeight", 400},
                                    {"lightAmbientLevel", static_cast<double>(0.4f)},
                                    {"lightLevelSeparatorLevel", static_cast<double>(0.6f)},
                                    {"lightAttenuationCloudsIndoor", static_cast<double>(0.3f)}}},
                      TFixtureCase{"version1.json",
                                   {{"controlSchemeIndex", 1},
                                    {"mouseHighlightTarget", false},
                                    {"playerShowMarks", false},
                                    {"creatureShowMarks", false},
                                    {"gameWindowShowMessages", false},
                                    {"creatureShowName", true}}},
                      TFixtureCase{"version2.json",
                                   {{"mouseHighlightTarget", false},
                                    {"playerShowMarks", false},
                                    {"creatureShowMarks", false},
                                    {"playerShowName", false},
                                    {"creatureShowName", false},
                                    {"creatueShowNpcIcon", false},
                                    {"combatShowPvpFrames", false},
                                    {"playerShowMana", false},
                                    {"combatShowFrames", true}}},
                      TFixtureCase{"version3.json",
                                   {{"gameWindowShowMessages", false},
                                    {"gameWindowShowPrivateMessages", false},
                                    {"consoleShowInfoMessages", false},
                                    {"consoleShowEventMessages", false},
                                    {"consoleShowStatusMessagesOwn", false},
                                    {"consoleShowStatusMessagesOfOthers", false},
                                    {"consoleShowTimestamps", false},
                                    {"playerShowName", false},
                                    {"consoleShowLevels", true}}},
                      TFixtureCase{"version4.json",
                                   {{"gameWindowShowOwnSpells", false},
                                    {"gameWindowShowOthersSpells", false},
                                    {"playerHudShowBars", false},
                                    {"creatureHudEnabled", false},
                                    {"playerHudEnabled", false}}},
                      TFixtureCase{"version5.json",
                                   {{"actionBarShowBottom1", false},
                                    {"actionBarShowBottom2", true},
                                    {"actionButtonShowHotkey", false},
                                    {"actionButtonShowAmount", false},
                                    {"actionButtonShowSpellParameters", false},
                                    {"actionButtonShowGraphicalCooldown", false},
                                    {"actionButtonShowCooldownNumbers", false},
                                    {"actionButtonAllowTooltip", false},
                                    {"autoChaseEnabled", true},
                                    {"mouseSystemCursor", true},
                                    {"mouseAnimatedCursor", false},
                                    {"controlSchemeIndex", 1},
                                    {"keyboardDelayUseDefault", false},
                                    {"quickLootAllCorpsesOnCoordinateEnabled", false},
                                    {"cooldownBarEnabled", false},
                                    {"storeAskBeforeBuyingProducts", false},
                                    {"sessionRemainLoggedIn", false},
                                    {"dragAndDropDefaultActionIsMoveAll", false},
                                    {"inspectPlayerAllowAllEnabled", true},
                                    {"connectionStabilityOptimizationEnabled", false},
                                    {"rotateWithShift", true},
                                    {"rotateWithAlt", true},
                                    {"lootSchemeIndex", 2},
                                    {"rendererIndex", 3},
                                    {"gameWindowScaleOnlyByEvenMultiples", true},
                                    {"lightEffectsEnabled", false},
                                    {"quickLogin", false},
                                    {"lightAttenuationCloudsIndoor", 0.5}}},
                      TFixtureCase{"version6.json",
                                   {{"actionBarsShowBottom", false},
                                    {"actionBarsShowRight", false},
                                    {"actionBarsShowLeft", false},
                                    {"actionBarShowBottom3", true},
                                    {"soundMusicVolume", 20},
                                    {"ChatEnabled", false}}}),
    [](const ::testing::TestParamInfo<TFixtureCase>& info) {
        // Keeps what stands before the first dot, so "version0.json" becomes "version0". The dot
        // has to go because gtest allows only letters, digits and underscores in these names.
        return QString::fromLatin1(info.param.fixtureName).section(QLatin1Char('.'), 0, 0).toStdString();
    });

// Loads the document with the full default hotkey sets, unlike the tests on TSmallDefaults below,
// so the expected sizes change whenever a global default shortcut is added or removed.
TEST(OlderDocumentSections, VersionZeroHotkeysAndWindowMoveIntoTheirSections)
{
    TOptionsDirectory directory;
    directory.writeDocument(fixture(QStringLiteral("version0.json")));
    const auto store = directory.loadStore();

    const TClientWindowOptions& window = store->getClientWindowOptions();
    EXPECT_EQ(window.width, 1024);
    EXPECT_TRUE(window.isBorderless);

    const THotkeyOptions& hotkeys = store->getHotkeyOptions();
    EXPECT_EQ(hotkeys.currentHotkeySetName(), QStringLiteral("Knight"));
    const THotkeyBindingList chatOff = hotkeys.getHotkeySet(QStringLiteral("Knight")).at(CHAT_MODE_OFF);
    const THotkeyBindingList chatOn = hotkeys.getHotkeySet(QStringLiteral("Knight")).at(CHAT_MODE_ON);
    // The global defaults come first; the set's own F1 replaces the default F1 and moves last.
    ASSERT_EQ(chatOff.size(), 62u);
    // Both sizes are asserted because the fixed indexes below would otherwise read past the end of
    // a shorter list. With chat off, 60 defaults fill the indexes 0 to 59 and the set's own two
    // bindings follow at 60 and 61. With chat on, 51 defaults come first, so the same F1 action
    // stands at index 51.
    ASSERT_EQ(chatOn.size(), 53u);
    EXPECT_EQ(chatOff.front().first, QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(chatOn.front().first, QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(chatOff[60].first, QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(chatOff[60].second.gameActionName, QStringLiteral("Logout"));
    EXPECT_EQ(chatOff[61].first, QKeySequence(QStringLiteral("Shift+F2")));
    EXPECT_EQ(chatOff[61].second.chatText, QStringLiteral("hello"));
    EXPECT_TRUE(chatOff[61].second.sendAutomatically);
    EXPECT_EQ(chatOn[51].second.gameActionName, QStringLiteral("Logout"));
}

// Covers values outside the plain options. A negative window position has to survive the load
// unchanged. The channel ids are 16 bits wide, so 70000 cut to that width would turn into channel
// 4464 (70000 - 65536); the list has to hold channel 3 alone.
TEST(OlderDocumentSections, VersionFiveWindowChatAndRendererFlag)
{
    TOptionsDirectory directory;
    directory.writeDocument(fixture(QStringLiteral("version5.json")));
    const auto store = directory.loadStore();
    EXPECT_TRUE(store->getClientWindowOptions().isMaximized);
    EXPECT_EQ(store->getClientWindowOptions().positionX, -20);
    EXPECT_TRUE(store->isRendererChangeConfirmationRequired());
    // 70000 is no channel id: it is not opened, rather than opening the channel of its low bits.
    EXPECT_EQ(store->getChatOptions().openChannels, std::vector<uint16_t>({3}));
    EXPECT_FALSE(store->getChatOptions().chatModeOn);
}

// The first binding is enough to tell that no defaults were merged in: had the global shortcuts
// been put in front, as happens for version 0, the list would not start with the set's own F4.
TEST(OlderDocumentSections, VersionOneKeepsItsHotkeySetsAsTheyAre)
{
    TOptionsDirectory directory;
    directory.writeDocument(fixture(QStringLiteral("version1.json")));
    const auto store = directory.loadStore();
    const THotkeyBindingList chatOff = store->getHotkeyOptions().getHotkeySet(QStringLiteral("Mine")).at(CHAT_MODE_OFF);
    // Guards the calls to front() below, which need at least one element.
    ASSERT_FALSE(chatOff.empty());
    EXPECT_EQ(chatOff.front().first, QKeySequence(QStringLiteral("F4")));
    EXPECT_EQ(chatOff.front().second.gameActionName, QStringLiteral("ShowPrey"));
}

// Default sets with one global shortcut per mode, so that the hotkey step is easy to follow.
class TSmallDefaults : public IDefaultHotkeySets
{
public:
    // Fills just the set named GlobalShortcuts. The two modes get different keys and different
    // actions, so an expected list shows at once which mode its default came from, and a mix-up of
    // the modes can't pass.
    TSmallDefaults()
    {
        const QString globalShortcuts = QStringLiteral("GlobalShortcuts");
        TMarokHotkeyActionSetting copy;
        copy.gameActionName = QStringLiteral("Copy");
        m_sets.setHotkeysOfMode(globalShortcuts, CHAT_MODE_OFF, {{QKeySequence(QStringLiteral("Ctrl+C")), copy}});
        TMarokHotkeyActionSetting selectAll;
        selectAll.gameActionName = QStringLiteral("SelectAll");
        m_sets.setHotkeysOfMode(globalShortcuts, CHAT_MODE_ON, {{QKeySequence(QStringLiteral("Ctrl+A")), selectAll}});
    }

    // Returns the reference that m_sets gives out, so a caller may use it no longer than this
    // object lives.
    const THotkeySet& defaultHotkeySet(const QString& setName) const override { return m_sets.hotkeySet(setName); }

private:
    THotkeyOptions m_sets;
};

// Runs the migration alone, without a store or a file. The temporary TSmallDefaults lives until
// the call has returned, and the result is an object of its own.
QJsonObject migrate(const char* json)
{
    return migrateClientOptionsDocument(parsedJsonObject(json), TSmallDefaults());
}

// A missing version, a string and a fraction take the same path as version 0, so "3" and 2.5 run
// both steps instead of being read as 3 and 2. Version 5 skips the hotkey step but still has its
// flat options moved. Version 6 runs neither of the two steps watched here, yet its number rises
// to 7. A newer version, a negative one and whole numbers too large for an int, such as 1e10, keep
// their number and get neither section.
TEST(ClientOptionsMigration, VersionDecidesWhichStepsRun)
{
    struct TCase
    {
        const char* document;
        QJsonValue expectedVersion;
        // Seen from whether the result has a hotkeyOptions section. That works because no document
        // in the table brings one along; a row that did would look as if the step had run.
        bool hotkeyStepRan;
        // Seen in the same way from the options section, which no document in the table may
        // contain either.
        bool optionsStepRan;
    };
    // The expected 7 is written out rather than taken from CURRENT_CLIENT_OPTIONS_VERSION, so
    // these rows need another look when the version is raised.
    const std::vector<TCase> cases = {
        {R"({})", 7, true, true},
        {R"({"clientOptionsVersion": 0})", 7, true, true},
        {R"({"clientOptionsVersion": "3"})", 7, true, true},
        {R"({"clientOptionsVersion": 2.5})", 7, true, true},
        {R"({"clientOptionsVersion": 5})", 7, false, true},
        {R"({"clientOptionsVersion": 6})", 7, false, false},
        {R"({"clientOptionsVersion": 7})", 7, false, false},
        {R"({"clientOptionsVersion": 8})", 8, false, false},
        {R"({"clientOptionsVersion": -2})", -2, false, false},
        {R"({"clientOptionsVersion": 1e10})", 1e10, false, false},
        {R"({"clientOptionsVersion": -1e10})", -1e10, false, false},
    };
    for (const TCase& migrationCase : cases) {
        // Adds the document to each failure message of this round, as the rows have no names of
        // their own.
        SCOPED_TRACE(migrationCase.document);
        const QJsonObject migrated = migrate(migrationCase.document);
        EXPECT_EQ(migrated.value(QStringLiteral("clientOptionsVersion")), migrationCase.expectedVersion);
        EXPECT_EQ(migrated.contains(QStringLiteral("hotkeyOptions")), migrationCase.hotkeyStepRan);
        EXPECT_EQ(migrated.contains(QStringLiteral("options")), migrationCase.optionsStepRan);
    }
}

// The old form is one object per set that maps a key to its action and knows no chat modes. The
// new form has a list for each mode, so F1 has to appear in both, behind that mode's global
// shortcut. The order can be checked because the lists are JSON arrays.
TEST(ClientOptionsMigration, OldHotkeySetsGetTheGlobalShortcutsFirst)
{
    const QJsonObject migrated = migrate(
        R"({"hotkeyOptions": {"hotkeySets": {"Knight": {"F1": {"action": "Logout"}}}}})");
    // A missing key anywhere in this chain gives an empty object, so a lost section shows up as a
    // failed comparison below and not as a crash.
    const QJsonObject knight = migrated["hotkeyOptions"].toObject()["hotkeySets"].toObject()["Knight"].toObject();
    const QJsonObject logout{{"keysequence", "F1"}, {"actionsetting", QJsonObject{{"action", "Logout"}}}};
    EXPECT_EQ(knight["chatOff"].toArray(),
              QJsonArray({QJsonObject{{"keysequence", "Ctrl+C"}, {"actionsetting", QJsonObject{{"action", "Copy"}}}},
                          logout}));
    EXPECT_EQ(
        knight["chatOn"].toArray(),
        QJsonArray(
            {QJsonObject{{"keysequence", "Ctrl+A"}, {"actionsetting", QJsonObject{{"action", "SelectAll"}}}}, logout}));
}

// Shows how values are converted and what becomes of those with the wrong type. Some are inverted
// (noFrameRateLimit true gives frameRateLimitEnabled false) and some go from percent to a fraction
// (40 gives 0.4, a levelSeparator of 60 gives 0.6), while lightAttenuationIndoor stays 0.3 and
// wins over lightAttenuationClouds when both are there. A classicControl that is not a boolean and
// an unknown lootScheme still yield an index, 1 and 0. A fractional ambientLight or keyboardDelay,
// a numeric playerHudStyle and a numeric autoChase yield no option.
TEST(ClientOptionsMigration, FlatOptionsEdgeCases)
{
    struct TCase
    {
        const char* document;
        std::vector<std::pair<const char*, QJsonValue>> expected;
        // Keys the result must not have at all. This is stricter than expecting a default: it
        // tells an option that was left out from one that was written with a fallback value.
        std::vector<const char*> absent;
    };
    const std::vector<TCase> cases = {
        {R"({"generalOptions": {"classicControl": true}})", {{"controlSchemeIndex", 0}}, {}},
        {R"({"generalOptions": {"classicControl": "yes"}})", {{"controlSchemeIndex", 1}}, {}},
        {R"({"clientOptionsVersion": 5, "graphicsOptions": {"noFrameRateLimit": true, "ambientLight": 40}})",
         {{"frameRateLimitEnabled", false}, {"lightAmbientLevel", 0.4}},
         {}},
        {R"({"clientOptionsVersion": 5, "graphicsOptions": {"ambientLight": 40.5}})", {}, {"lightAmbientLevel"}},
        {R"({"clientOptionsVersion": 5, "graphicsOptions": {"lightAttenuationIndoor": 0.3, "levelSeparator": 60}})",
         {{"lightAttenuationCloudsIndoor", 0.3}, {"lightLevelSeparatorLevel", 0.6}},
         {}},
        {R"({"clientOptionsVersion": 5, "graphicsOptions": {"lightAttenuationIndoor": 0.3, "lightAttenuationClouds": 0.2}})",
         {{"lightAttenuationCloudsIndoor", 0.3}},
         {}},
        {R"({"clientOptionsVersion": 5, "statusOptions": {"playerHudStyle": "bar"}})",
         {{"playerHudShowBars", true}},
         {}},
        {R"({"clientOptionsVersion": 5, "statusOptions": {"playerHudStyle": 1}})", {}, {"playerHudShowBars"}},
        {R"({"clientOptionsVersion": 5, "generalOptions": {"lootScheme": "other"}})", {{"lootSchemeIndex", 0}}, {}},
        {R"({"clientOptionsVersion": 5, "generalOptions": {"keyboardDelay": 250.5, "autoChase": 1}})",
         {},
         {"keyboardDelayMs", "autoChaseEnabled"}},
        {R"({"clientOptionsVersion": 3, "generalOptions": {"showTextualEffects": false}})",
         {{"gameWindowShowTextualEffects", false}},
         {}},
    };
    for (const TCase& migrationCase : cases) {
        SCOPED_TRACE(migrationCase.document);
        // No store is involved here, so the light values stay plain doubles and 0.4 can be
        // compared without the float casts of the fixture table.
        const QJsonObject options = migrate(migrationCase.document)["options"].toObject();
        for (const auto& [key, value] : migrationCase.expected) {
            EXPECT_EQ(options.value(QLatin1String(key)), value) << key;
        }
        for (const char* key : migrationCase.absent) {
            EXPECT_FALSE(options.contains(QLatin1String(key))) << key;
        }
    }
}

// The map height moves to the options and the rest of gameWindowOptions takes the place of
// clientWindowOptions. The section that was already there is replaced and not merged: its
// clientWindowHeight of 5 must be gone, which the comparison of the whole object proves.
TEST(ClientOptionsMigration, GameWindowSectionBecomesTheClientWindowSection)
{
    const QJsonObject migrated = migrate(
        R"({"clientOptionsVersion": 5, "gameWindowOptions": {"mapWindowHeight": 400, "clientWindowWidth": 1024},
                    "clientWindowOptions": {"clientWindowHeight": 5}})");
    EXPECT_EQ(migrated["options"].toObject()["mapWindowHeight"], 400);
    EXPECT_EQ(migrated["clientWindowOptions"].toObject(), QJsonObject({{"clientWindowWidth", 1024}}));
    EXPECT_FALSE(migrated.contains(QStringLiteral("gameWindowOptions")));
}

// The single order [1, 2] becomes the first entry of an outer array, [[1, 2]]. Comparing the whole
// section also shows that the old openWidgetsOrder key is not left behind.
TEST(ClientOptionsMigration, SidebarOrderBecomesOneOrderPerSidebar)
{
    const QJsonObject migrated = migrate(
        R"({"clientOptionsVersion": 4, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": [1, 2]}})");
    EXPECT_EQ(migrated["sidebarWidgetsMangerOptions"].toObject(),
              QJsonObject({{"openWidgetsOrderPerSidebar", QJsonArray({QJsonArray({1, 2})})}}));
}

// Ties the writer to the migration: what toJson() writes carries the current version number, and
// the migration must hand such a document back without touching it. One option is set explicitly
// so that the document also carries a chosen value.
TEST(ClientOptionsMigration, TheWritersDocumentPassesUnchanged)
{
    TClientOptions options;
    options.setIntOption(EClientOption::FrameRateLimit, 120);
    const QJsonObject written = options.toJson().object();
    EXPECT_EQ(written.value(QStringLiteral("clientOptionsVersion")), CURRENT_CLIENT_OPTIONS_VERSION);
    EXPECT_EQ(migrateClientOptionsDocument(written, TSmallDefaults()), written);
}

}  // namespace
}  // namespace marok::config
