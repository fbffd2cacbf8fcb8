/*
 * Follows the options through their JSON document: what a first start saves, how values are read,
 * corrected and upgraded, and what happens to files that are damaged, too large, older or newer
 * than this client. Most tests write a document into a directory of their own, load a store from
 * it, then check the store, the log, the signals and the files left beside the document. The
 * common rule is that whatever cannot be kept is first set aside as a copy. The last tests cover
 * when a save writes at all, two clients sharing one file, and how failures are reported.
 */
#include "../options/documentedoptions.h"
#include "optionsdirectory.h"

#include "config/clientoptionsectionsjson.h"
#include "config/clientoptionsmigration.h"
#include "main/messagecapture.h"
#include "main/testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

namespace marok::config {
namespace {

using O = EClientOption;
using test::TOptionsDirectory;

// Lists regular files only; a directory that was moved aside does not appear here.
QStringList brokenCopies(const TOptionsDirectory& directory)
{
    return directory.configDirectory().entryList({QStringLiteral("clientoptions.json.broken-*")}, QDir::Files);
}

// The position is the button's id: skillsWidget is 0, vipWidget is 3 and highscoresDialog is 24. A
// new button belongs at the end, since inserting one shifts the ids of those behind it.
const char* const CONTROL_BUTTON_NAMES[] = {"skillsWidget",
                                            "battleListWidget",
                                            "partyWidget",
                                            "vipWidget",
                                            "spellListWidget",
                                            "skillWheelDialog",
                                            "questDialog",
                                            "questTrackerWidget",
                                            "unjustifiedPoinsWidget",
                                            "preyDialog",
                                            "preyWidget",
                                            "rewardWallDialog",
                                            "analyticsSelectorWidget",
                                            "compendiumDialog",
                                            "cyclopediaDialog",
                                            "bosstiaryDialog",
                                            "bossslotsDialog",
                                            "bestiaryTrackerWidget",
                                            "imbuementTrackerWidget",
                                            "exaltationForgeDialog",
                                            "friendsDialog",
                                            "tournamentLeaderboardWidget",
                                            "tournamentDialog",
                                            "lenshelpFunction",
                                            "highscoresDialog"};

// An option's default as the "options" member holds it.
QJsonValue defaultInDocument(const test::TDocumentedOption& option)
{
    const QLatin1String type(option.type);
    const QLatin1String value(option.defaultValue);
    if (type == QLatin1String("bool")) {
        return value == QLatin1String("true");
    }
    if (type == QLatin1String("int")) {
        return QString(value).toInt();
    }
    if (type == QLatin1String("float")) {
        // Goes through float before widening, to get the same rounding as a saved float option:
        // 0.2 read directly as a double would differ from 0.2f widened to one.
        return static_cast<double>(QString(value).toFloat());
    }
    if (type == QLatin1String("text")) {
        return QString(value);
    }
    // What remains is the date-time type, whose default is stored as 0 seconds.
    return 0;
}

// Every member of the document a first start saves, except the hotkey options, which come from
// the default hotkey sets.
QJsonObject firstStartDocumentWithoutHotkeys()
{
    QJsonArray allButtons;
    for (const char* name : CONTROL_BUTTON_NAMES) {
        allButtons.append(QLatin1String(name));
    }
    QJsonObject options;
    for (const test::TDocumentedOption& option : test::DOCUMENTED_OPTIONS) {
        options.insert(QLatin1String(option.key), defaultInDocument(option));
    }
    // The version is a literal, so raising the current version means changing it here too. Survey
    // status 2 is the value without any survey section; a section that is present but empty reads
    // as status 0, as ReadingRulesOfTheSections shows.
    return {
        {"clientOptionsVersion", 7},
        {"clientWindowOptions",
         QJsonObject{{"clientWindowScreenName", ""},
                     {"clientWindowPositionX", 0},
                     {"clientWindowPositionY", 0},
                     {"clientWindowWidth", 0},
                     {"clientWindowHeight", 0},
                     {"clientWindowIsMaximized", false},
                     {"clientWindowIsBorderless", false}}},
        {"controlButtonsOptions", QJsonObject{{"enabledButtons", allButtons}, {"disabledButtons", QJsonArray()}}},
        {"chatOptions", QJsonObject{{"openChannels", QJsonArray()}, {"chatModeOn", true}, {"lootChannelOpen", false}}},
        {"whiteBlacklistOptions", QJsonObject{{"blacklistedNames", QJsonArray()}, {"whitelistedNames", QJsonArray()}}},
        {"survey", QJsonObject{{"id", 0}, {"status", 2}}},
        {"pinnedCharacters", QJsonArray()},
        {"options", options},
        {"rendererChangeConfirmationRequired", false},
    };
}

TEST(ClientOptionsDocument, FirstStartWritesEveryMemberWithItsDefault)
{
    TOptionsDirectory directory;
    directory.loadStore()->saveToJsonFile();

    // Taken out of the object and not just read, so that the lists of keys can be compared as a
    // whole afterwards.
    QJsonObject written = directory.readDocumentObject();
    EXPECT_TRUE(written.take(QStringLiteral("hotkeyOptions")).isObject());
    const QJsonObject expected = firstStartDocumentWithoutHotkeys();
    // QJsonObject returns its keys sorted, so this finds both missing and surplus members.
    EXPECT_EQ(written.keys(), expected.keys());
    for (auto member = expected.begin(); member != expected.end(); ++member) {
        SCOPED_TRACE(member.key().toStdString());
        // Sections are compared field by field, so a failure names the field instead of printing
        // two whole objects.
        if (member.value().isObject()) {
            const QJsonObject writtenSection = written.value(member.key()).toObject();
            const QJsonObject expectedSection = member.value().toObject();
            EXPECT_EQ(writtenSection.keys(), expectedSection.keys());
            for (auto field = expectedSection.begin(); field != expectedSection.end(); ++field) {
                EXPECT_EQ(writtenSection.value(field.key()), field.value()) << field.key().toStdString();
            }
        } else {
            EXPECT_EQ(written.value(member.key()), member.value());
        }
    }
}

TEST(ClientOptionsDocument, FirstStartWritesTheDefaultsUnderTheCurrentVersion)
{
    TOptionsDirectory directory;
    const auto store = directory.loadStore();
    EXPECT_FALSE(store->hasLoadFailed());
    // A first start creates the four vocation sets by itself; the names come back sorted.
    EXPECT_EQ(store->getHotkeyOptions().hotkeySetNameList(), QStringList({"Druid", "Knight", "Paladin", "Sorcerer"}));
    store->saveToJsonFile();

    const QJsonObject written = directory.readDocumentObject();
    // Uses the constant where the test above expects the number 7, so the two together tie the
    // constant to the documented version.
    EXPECT_EQ(written.value(QStringLiteral("clientOptionsVersion")), CURRENT_CLIENT_OPTIONS_VERSION);
    const QJsonObject options = written.value(QStringLiteral("options")).toObject();
    ASSERT_EQ(options.size(), CLIENT_OPTION_COUNT);
    EXPECT_EQ(options.value(QStringLiteral("frameRateLimit")), 60);
    EXPECT_EQ(options.value(QStringLiteral("NpcMessageseEnabled")), true);
    EXPECT_EQ(options.value(QStringLiteral("tournamentButtonLastHighlightDateTime")), 0);
    // All 25 control buttons start enabled.
    EXPECT_EQ(
        written.value(QStringLiteral("controlButtonsOptions")).toObject().value("enabledButtons").toArray().size(), 25);
}

TEST(ClientOptionsDocument, SaveThenLoadRestoresTheWholeState)
{
    TOptionsDirectory directory;
    {
        const auto store = directory.loadStore();
        store->setBoolOption(O::GameWindowShowTargetFrame, false);
        store->setIntOption(O::SoundMusicVolume, 7);
        store->setFloatOption(O::PlayerHudArcHeight, 0.5f);
        store->setStringOption(O::LoginEmailAddress, QStringLiteral("player@example.org"));
        store->setDateTimeOption(O::TournamentButtonLastHighlightDateTime,
                                 QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        store->setRendererChangeConfirmationRequired(true);
        // A negative position has to survive, as a screen can lie to the left of the main one.
        store->setClientWindowOptions({QStringLiteral("Screen 2"), -100, 20, 800, 600, true, false});
        TButtonBarOptions buttons;
        // The two lists together have to hold all 25 ids: 2 enabled, 3 disabled, and 20 more from
        // the loop. Loading appends any button named in neither list to the enabled ones, so a gap
        // would make the reloaded options differ.
        buttons.enabledButtons = {24, 3};
        buttons.disabledButtons = {0, 1, 2};
        for (int id = 4; id < 24; ++id) {
            buttons.disabledButtons.push_back(id);
        }
        store->setButtonBarOptions(buttons);
        store->setChatOptions({{4, 9, 65535}, false, true});
        // The empty name is kept as an entry of its own and not dropped.
        store->setWhiteBlacklistOptions({{QStringLiteral("Spammer")}, {QStringLiteral("Friend"), QString()}});
        // 4294967295 is the largest unsigned 32-bit value; it does not fit an int, so the id has
        // to be read as a wider number.
        store->setSurveyInvitationOptions({4294967295u, 1});
        // The ids are raw bytes, and 0xff is not valid UTF-8, so they can only survive as JSON
        // text in an encoded form. The explicit lengths keep the literals free of their
        // terminating zero.
        store->setPinnedCharacters({QByteArray("\x0a\x0b", 2), QByteArray("\xff", 1)});

        // Worked on as a copy; the store sees the changes only once setHotkeyOptions hands them
        // back.
        THotkeyOptions hotkeys = store->getHotkeyOptions();
        TMarokHotkeyActionSetting spell;
        spell.chatText = QStringLiteral("exura");
        hotkeys.addHotkey(QStringLiteral("Knight"), CHAT_MODE_ON, QKeySequence(QStringLiteral("Ctrl+Shift+F9")), spell);
        TActionBarMappings mappings = hotkeys.getActionBarMappings(QStringLiteral("Knight"));
        mappings[7][40] = spell;
        hotkeys.setActionBarMappings(QStringLiteral("Knight"), mappings);
        hotkeys.renameHotkeySet(QStringLiteral("Druid"), QStringLiteral("my druid"));
        // Selected after the renaming, because renaming a set does not move the current name along
        // with it.
        hotkeys.setCurrentHotkeySetName(QStringLiteral("my druid"));
        hotkeys.setAutoSwitchHotkeyPreset(true);
        store->setHotkeyOptions(hotkeys);
        store->saveToJsonFile();

        const auto reloaded = directory.loadStore();
        EXPECT_FALSE(reloaded->hasLoadFailed());
        // Covers the option values alone, so the sections are compared one by one below, and the
        // final comparison of both documents catches what none of these looks at.
        EXPECT_TRUE(reloaded->hasEqualOptionValues(*store));
        EXPECT_EQ(reloaded->getDateTimeOption(O::TournamentButtonLastHighlightDateTime),
                  store->getDateTimeOption(O::TournamentButtonLastHighlightDateTime));
        EXPECT_TRUE(reloaded->isRendererChangeConfirmationRequired());
        EXPECT_EQ(reloaded->getClientWindowOptions(), store->getClientWindowOptions());
        EXPECT_EQ(reloaded->getButtonBarOptions(), store->getButtonBarOptions());
        EXPECT_EQ(reloaded->getChatOptions(), store->getChatOptions());
        EXPECT_EQ(reloaded->getWhiteBlacklistOptions(), store->getWhiteBlacklistOptions());
        EXPECT_EQ(reloaded->getSurveyInvitationOptions(), store->getSurveyInvitationOptions());
        EXPECT_EQ(reloaded->getPinnedCharacters(), store->getPinnedCharacters());
        EXPECT_TRUE(reloaded->getHotkeyOptions() == store->getHotkeyOptions());
        EXPECT_EQ(reloaded->toJson(), store->toJson());
    }
}

TEST(ClientOptionsDocument, LoadingSignalsEveryOptionOnceAndEveryAreaAfterwards)
{
    TOptionsDirectory directory;
    directory.writeDocument(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 500}})");
    auto loaded = directory.loadStore();
    // The stored 500 lies above the option's range and ends at its maximum.
    EXPECT_EQ(loaded->getIntOption(O::FrameRateLimit), 200);
    QSignalSpy loadedSound(loaded.get(), &TClientOptions::soundOptionsChanged);
    QSignalSpy loadedOptions(loaded.get(), &TClientOptions::optionChanged);
    // The spies could only be attached once the store existed, after its first load, so the same
    // file is loaded again for them to see. No value changes this time, and every option is still
    // signalled.
    loaded->loadFromFile();
    EXPECT_EQ(loadedOptions.count(), CLIENT_OPTION_COUNT);
    // The area signal is put off until the event loop runs, which lets all 39 sound options end in
    // a single signal. Right after loading it has therefore not been sent.
    EXPECT_EQ(loadedSound.count(), 0);
    // Waiting for no time at all still lets the event loop handle what is pending, the delayed
    // area signal included.
    QTest::qWait(0);
    EXPECT_EQ(loadedSound.count(), 1);
}

TEST(ClientOptionsDocument, ReadingRulesOfTheSections)
{
    struct TCase
    {
        const char* document;
        std::function<void(const TClientOptions&)> check;
    };
    const std::vector<TCase> cases = {
        {R"({})",
         [](const TClientOptions& o) {
             // An empty object is a valid document: the version may be missing, and everything
             // absent keeps its default.
             EXPECT_TRUE(o.hasEqualOptionValues(TClientOptions::defaults()));
             EXPECT_EQ(o.getButtonBarOptions(), TButtonBarOptions());
             EXPECT_TRUE(o.getChatOptions().chatModeOn);
             EXPECT_EQ(o.getSurveyInvitationOptions().status, 2);
         }},
        {R"({"clientOptionsVersion": 7, "controlButtonsOptions": {"enabledButtons": ["vipWidget", "VipWidget", "nothing"], "disabledButtons": ["skillsWidget"]}})",
         [](const TClientOptions& o) {
             // "VipWidget" differs in case and "nothing" is no button, so both are ignored. What
             // was listed comes first (3), then the buttons named in neither list in the order of
             // their ids (1, 2, 4 to 24), while 0 stays disabled.
             std::vector<int> shown = {3, 1, 2};
             for (int id = 4; id < 25; ++id) {
                 shown.push_back(id);
             }
             EXPECT_EQ(o.getButtonBarOptions().enabledButtons, shown);
             EXPECT_EQ(o.getButtonBarOptions().disabledButtons, std::vector<int>({0}));
         }},
        {R"({"clientOptionsVersion": 7, "clientWindowOptions": {"clientWindowWidth": -5, "clientWindowPositionX": -7}})",
         [](const TClientOptions& o) {
             // A size cannot be negative and is raised to 0, whereas a position can and stays at
             // -7.
             EXPECT_EQ(o.getClientWindowOptions().width, 0);
             EXPECT_EQ(o.getClientWindowOptions().positionX, -7);
         }},
        {R"({"survey": {}})", [](const TClientOptions& o) { EXPECT_EQ(o.getSurveyInvitationOptions().status, 0); }},
        {R"({"pinnedCharacters": ["0a0B", "0A0b", "zz"]})",
         [](const TClientOptions& o) {
             // Hex digits are read in either case, so the first two entries are the same id and
             // the set keeps one. "zz" holds no hex digit and becomes an empty id. Writing gives
             // lower case in sorted order, the empty id first.
             EXPECT_EQ(o.getPinnedCharacters(), std::set<QByteArray>({QByteArray("\x0a\x0b", 2), QByteArray()}));
             EXPECT_EQ(pinnedCharactersToJson(o.getPinnedCharacters()), QJsonArray({"", "0a0b"}));
         }},
        {R"({"rendererChangeConfirmationRequired": 1})",
         [](const TClientOptions& o) { EXPECT_FALSE(o.isRendererChangeConfirmationRequired()); }},
        {R"({"clientOptionsVersion": 7, "options": {"npcMessageseEnabled": false, "NpcMessagesEnabled": false, "chatEnabled": false,
                         "playerHudArcOpacity": 0.1, "lightAmbientLevel": 1.5, "mapWindowHeight": 100,
                         "keyboardDelayMs": -3, "frameRateLimit": 5, "vSyncEnabled": "no", "unknownOption": 1}})",
         [](const TClientOptions& o) {
             // Keys have to match exactly: the stored one is "NpcMessageseEnabled", so neither the
             // version with a small n nor "NpcMessagesEnabled" reaches the option. "chatEnabled"
             // does not reach SoundChatEnabled either.
             EXPECT_TRUE(o.getBoolOption(O::SoundNpcMessagesEnabled));
             EXPECT_TRUE(o.getBoolOption(O::SoundChatEnabled));
             // This and the next four values lie outside their ranges and end at the nearer bound,
             // for example 0.1 at 0.2 and 5 at 10.
             EXPECT_FLOAT_EQ(o.getFloatOption(O::PlayerHudArcOpacity), 0.2f);
             EXPECT_FLOAT_EQ(o.getFloatOption(O::LightAmbientLevel), 1.0f);
             EXPECT_EQ(o.getIntOption(O::MapWindowHeight), 176);
             EXPECT_EQ(o.getIntOption(O::KeyboardDelayMs), 0);
             EXPECT_EQ(o.getIntOption(O::FrameRateLimit), 10);
             // Text where a bool belongs is ignored, and the default stays.
             EXPECT_TRUE(o.getBoolOption(O::VSyncEnabled));
             // An unknown key is not carried along, so the next save drops it.
             EXPECT_FALSE(o.toJson().object()["options"].toObject().contains("unknownOption"));
         }},
        {R"({"clientOptionsVersion": 7, "options": {"controlSchemeIndex": 0, "lootSchemeIndex": 2}})",
         [](const TClientOptions& o) {
             EXPECT_EQ(o.getControlScheme(), EControlScheme::Classic);
             EXPECT_EQ(o.getLootScheme(), ELootScheme::Left);
         }},
        // Rows the scheme lists do not have fall back to the default rows instead of making
        // the scheme accessors fail later.
        {R"({"clientOptionsVersion": 7, "options": {"controlSchemeIndex": 3, "lootSchemeIndex": 2147483647}})",
         [](const TClientOptions& o) {
             EXPECT_EQ(o.getIntOption(O::ControlSchemeIndex), 2);
             // Clamping would have given row 2, the last one; the 0 shows that the default is used
             // instead.
             EXPECT_EQ(o.getIntOption(O::LootSchemeIndex), 0);
             EXPECT_EQ(o.getControlScheme(), EControlScheme::LeftSmartClick);
             EXPECT_EQ(o.getLootScheme(), ELootScheme::Right);
         }},
        {R"({"clientOptionsVersion": 7, "options": {}})",
         [](const TClientOptions& o) {
             // A missing date-time reads as the start of the epoch in UTC, the same as a stored 0.
             EXPECT_EQ(o.getDateTimeOption(O::TournamentButtonLastHighlightDateTime),
                       QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
         }},
    };
    for (const TCase& documentCase : cases) {
        SCOPED_TRACE(documentCase.document);
        // Every case gets a fresh directory, so no document or copy of an earlier one is found.
        TOptionsDirectory directory;
        directory.writeDocument(documentCase.document);
        const auto store = directory.loadStore();
        EXPECT_FALSE(store->hasLoadFailed());
        documentCase.check(*store);
    }
}

TEST(ClientOptionsDocument, AReceiverThatThrowsWhileLoadingLeavesTheDocumentInPlace)
{
    TOptionsDirectory directory;
    directory.writeDocument(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 100}})");
    // The first load runs without the receiver; otherwise the exception would leave loadStore
    // before there is a store to check.
    auto loaded = directory.loadStore();
    QObject::connect(loaded.get(), &TClientOptions::optionChanged,
                     [] { throw std::runtime_error("a receiver failed"); });
    // The receiver is called directly from within loadFromFile, so its exception travels out
    // through it.
    EXPECT_THROW(loaded->loadFromFile(), std::runtime_error);
    EXPECT_FALSE(loaded->hasLoadFailed());
    // An exception from a receiver says nothing about the file, so the file must not be set aside
    // as damaged.
    EXPECT_TRUE(brokenCopies(directory).isEmpty());
    EXPECT_EQ(loaded->getIntOption(O::FrameRateLimit), 100);
}

TEST(ClientOptionsDocument, AnUnreadableDocumentIsKeptAsideAndReported)
{
    // The first two fail in the parser and the third is valid JSON of the wrong kind. In the
    // others the version is present but no whole number, which counts as damage, while a version
    // that is missing altogether is accepted.
    const std::vector<std::pair<const char*, QByteArray>> documents = {
        {"unparsable", "{ this is not json"},
        {"truncated", R"({"options": {"frameRateLimit": 100, "vSyncEn)"},
        {"not an object", "[1, 2, 3]"},
        // Read as no version, these were upgraded from the first layout, which drops every
        // action-bar hotkey.
        {"version as text", R"({"clientOptionsVersion": "7", "options": {"frameRateLimit": 100}})"},
        {"fractional version", R"({"clientOptionsVersion": 6.5, "options": {}})"},
        {"null version", R"({"clientOptionsVersion": null})"},
    };
    for (const auto& [name, content] : documents) {
        SCOPED_TRACE(name);
        TOptionsDirectory directory;
        directory.writeDocument(content);
        const auto store = directory.loadStore();
        EXPECT_TRUE(store->hasLoadFailed());
        EXPECT_FALSE(store->getLoadErrorText().isEmpty());
        EXPECT_TRUE(store->hasEqualOptionValues(TClientOptions::defaults()));
        // After a damaged file the store holds the same hotkey sets as after a first start.
        EXPECT_EQ(store->getHotkeyOptions().hotkeySetNameList(),
                  QStringList({"Druid", "Knight", "Paladin", "Sorcerer"}));

        const QStringList kept = brokenCopies(directory);
        // Ends the test if there is no copy, because first() below needs an entry.
        ASSERT_EQ(kept.size(), 1);
        // The error text names the copy, so the player can find the old settings again.
        EXPECT_TRUE(store->getLoadErrorText().contains(kept.first()));
        QFile keptFile(directory.configDirectory().filePath(kept.first()));
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), content);

        store->saveToJsonFile();
        EXPECT_EQ(directory.readDocumentObject().value("clientOptionsVersion"), CURRENT_CLIENT_OPTIONS_VERSION);
        // The damaged file was already moved while loading, so the save finds nothing to set aside
        // and makes no second copy.
        EXPECT_EQ(brokenCopies(directory).size(), 1);
    }
}

// The same store read again: a good read after a failed one is no failure, and a failed read
// leaves nothing of the document read before it.
TEST(ClientOptionsDocument, EachLoadStandsOnItsOwn)
{
    TOptionsDirectory directory;
    directory.writeDocument(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 100},
                               "pinnedCharacters": ["416c64726963"]})");
    const auto store = directory.loadStore();
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    // Makes sure there was something to lose; otherwise the empty set after the damaged read would
    // prove nothing.
    ASSERT_EQ(store->getPinnedCharacters().size(), 1u);

    directory.writeDocument("{ damaged");
    store->loadFromFile();
    EXPECT_TRUE(store->hasLoadFailed());
    // The failed read resets the sections too, not only the option values.
    EXPECT_TRUE(store->getPinnedCharacters().empty());
    EXPECT_TRUE(store->hasEqualOptionValues(TClientOptions::defaults()));

    directory.writeDocument(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 50}})");
    store->loadFromFile();
    EXPECT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    // The text of the earlier failure has to go together with the flag.
    EXPECT_TRUE(store->getLoadErrorText().isEmpty());
    EXPECT_EQ(store->getIntOption(O::FrameRateLimit), 50);
}

// An options file is small: one above the stated bound is damage (or not ours), read no further
// than its size, and kept aside like an unparsable one. So is a directory in the file's place.
TEST(ClientOptionsDocument, AnOversizedDocumentOrADirectoryIsKeptAsideAndReported)
{
    // The padding alone is as large as the bound, so the braces and the member around it push the
    // file over. Spaces between JSON tokens are allowed, which leaves the size as the only reason
    // to refuse it.
    const QByteArray padding(int(marok::shared::MAXIMUM_CLIENT_OPTIONS_FILE_SIZE), ' ');
    const std::vector<std::pair<const char*, std::function<void(const TOptionsDirectory&)>>> cases = {
        {"valid JSON above the bound",
         [&padding](const TOptionsDirectory& directory) {
             directory.writeDocument("{\"options\": {}" + padding + "}");
         }},
        {"a directory",
         [](const TOptionsDirectory& directory) { ASSERT_TRUE(QDir().mkpath(directory.documentPath())); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        TOptionsDirectory directory;
        damage(directory);
        const auto store = directory.loadStore();
        EXPECT_TRUE(store->hasLoadFailed());
        EXPECT_TRUE(store->getLoadErrorText().contains(directory.documentPath()))
            << store->getLoadErrorText().toStdString();
        EXPECT_TRUE(store->hasEqualOptionValues(TClientOptions::defaults()));
        // Directories are listed as well, unlike in brokenCopies, because in the second case the
        // thing moved aside is a directory.
        const QStringList kept = directory.configDirectory().entryList({QStringLiteral("clientoptions.json.broken-*")},
                                                                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(kept.size(), 1);

        // The first save then writes a sound file where the damaged one was.
        QSignalSpy failed(store.get(), &TClientOptions::failedToSaveClientOptions);
        store->saveToJsonFile();
        // A directory still standing in the way would make this save fail, so the count also shows
        // that the move took place.
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(directory.readDocumentObject().value("clientOptionsVersion"), CURRENT_CLIENT_OPTIONS_VERSION);
    }
}

// A document of a newer layout is read as far as this client understands it; the first save
// keeps the original byte for byte beside it, once, and says so.
TEST(ClientOptionsDocument, ADocumentOfANewerVersionIsKeptBeforeTheFirstSave)
{
    struct TCase
    {
        const char* version;
        // Null means that no copy may be made.
        const char* expectedCopyPrefix;
    };
    // Version 7 is the current one and needs no copy. 1e10 does not fit an int and is capped at
    // 2147483647, which is also the number that appears in the name of the copy.
    const TCase cases[] = {
        {"7", nullptr},
        {"8", "clientoptions.json.version-8-"},
        {"99", "clientoptions.json.version-99-"},
        {"1e10", "clientoptions.json.version-2147483647-"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.version);
        TOptionsDirectory directory;
        // Put together as text, so the version stands in the file exactly as spelled and the final
        // line break is kept. A copy written anew from parsed JSON would differ from these bytes.
        const QByteArray original = QByteArray(R"({"clientOptionsVersion": )") + testCase.version
            + R"(, "options": {"frameRateLimit": 100, "aFutureOption": 3}, "aFutureSection": {"x": [1, 2]}}
)";
        directory.writeDocument(original);
        const auto store = directory.loadStore();
        ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
        // Newer or not, the options this client knows are read as usual.
        EXPECT_EQ(store->getIntOption(O::FrameRateLimit), 100);
        QSignalSpy kept(store.get(), &TClientOptions::keptNewerClientOptions);
        QSignalSpy failures(store.get(), &TClientOptions::failedToSaveClientOptions);

        // Saved twice, because the copy belongs to the first save alone; a second copy or signal
        // would show in the counts below.
        store->saveToJsonFile();
        store->saveToJsonFile();
        EXPECT_EQ(failures.count(), 0);
        // Once the copy exists the store forgets the newer version, as the file it now owns is of
        // the current one.
        EXPECT_EQ(store->getNewerDocumentVersion(), 0);
        EXPECT_EQ(directory.readDocumentObject().value("clientOptionsVersion"), CURRENT_CLIENT_OPTIONS_VERSION);
        const QStringList copies = directory.configDirectory().entryList({QStringLiteral("clientoptions.json.*")},
                                                                         QDir::Files);
        if (testCase.expectedCopyPrefix == nullptr) {
            EXPECT_TRUE(copies.isEmpty()) << copies.join(' ').toStdString();
            EXPECT_EQ(kept.count(), 0);
            continue;
        }
        ASSERT_EQ(copies.size(), 1);
        EXPECT_TRUE(copies.first().startsWith(QLatin1String(testCase.expectedCopyPrefix)))
            << copies.first().toStdString();
        QFile copy(directory.configDirectory().filePath(copies.first()));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), original);
        ASSERT_EQ(kept.count(), 1);
        // The signal's second argument is the full path of the copy.
        EXPECT_EQ(kept.first().at(1).toString(), directory.configDirectory().filePath(copies.first()));
    }
}

// An upgrade may drop what an older layout held, so the file as it was stays beside the upgraded
// one, byte for byte; a current document needs no copy.
// A file of many bindings over few keys: one key holds one binding, so the save writes fewer.
// The log says so once per set and mode, and the file as it was stays beside the saved one.
TEST(ClientOptionsDocument, RepeatedHotkeysCollapseWithOneLineAndTheFileKeptAside)
{
    QJsonArray bindings;
    const QStringList keys{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("Ctrl+F3")};
    // The keys take turns, so each gets 1000 bindings, and the number in the text tells which one
    // survived.
    for (int binding = 0; binding < 3000; ++binding)
        bindings.append(
            QJsonObject{{"keysequence", keys.at(binding % keys.size())},
                        {"actionsetting", QJsonObject{{"chatText", QStringLiteral("line %1").arg(binding)}}}});
    const QJsonObject root{
        {"clientOptionsVersion", CURRENT_CLIENT_OPTIONS_VERSION},
        {"hotkeyOptions", QJsonObject{{"hotkeySets", QJsonObject{{"Knight", QJsonObject{{"chatOff", bindings}}}}}}}};
    // Kept as the exact bytes written, for the comparison with the copy at the end.
    const QByteArray original = QJsonDocument(root).toJson(QJsonDocument::Compact);
    TOptionsDirectory directory;
    directory.writeDocument(original);
    // Set up before the store, so that it catches warnings from loading as well as from saving.
    marok::test::TMessageCapture capture;
    const auto store = directory.loadStore();
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    store->saveToJsonFile();

    const QStringList told = capture.messages(QtWarningMsg).filter(QStringLiteral("repeated a key"));
    ASSERT_EQ(told.size(), 1) << capture.warnings().join('\n').toStdString();
    // 3000 bindings over three keys leave three, so 2997 are reported as dropped.
    EXPECT_TRUE(told.first().contains(QStringLiteral("Hotkey set 'Knight', chat off: 2997 bindings")))
        << told.first().toStdString();
    const QJsonArray saved = directory.readDocumentObject()
                                 .value("hotkeyOptions")
                                 .toObject()
                                 .value("hotkeySets")
                                 .toObject()
                                 .value("Knight")
                                 .toObject()
                                 .value("chatOff")
                                 .toArray();
    // Beside the default shortcuts merged in, each key once, with its last binding.
    QStringList savedKeys;
    // Skips the shortcuts that do not come from the document and collects the rest; a key saved
    // twice would make the list longer than three.
    for (const QJsonValue& binding : saved) {
        const QString key = binding.toObject().value("keysequence").toString();
        if (!keys.contains(key))
            continue;
        savedKeys.append(key);
        // The last three bindings hold one of each key: F1 has 3000 - 3 + 0 = 2997, F2 has 2998
        // and Ctrl+F3 has 2999.
        const int last = 3000 - keys.size() + keys.indexOf(key);
        EXPECT_EQ(binding.toObject().value("actionsetting").toObject().value("chatText").toString(),
                  QStringLiteral("line %1").arg(last));
    }
    EXPECT_EQ(savedKeys.size(), keys.size()) << savedKeys.join(' ').toStdString();
    // The document has the current version, so it is not the upgrade that makes this copy but the
    // loss of bindings, and the name says so.
    const QStringList copies = directory.configDirectory().entryList({QStringLiteral("clientoptions.json.repaired-*")},
                                                                     QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(directory.configDirectory().filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original);
}

// A link that leads to no file reads as none, and the save puts a regular file in its place:
// the log says so before.
TEST(ClientOptionsDocument, ALinkToNoFileIsLoggedBeforeTheSaveReplacesIt)
{
    struct TCase
    {
        const char* name;
        QString target;  // relative to the configuration directory
        bool linkReplaced;
    };
    // A link to its own name can never be followed, so the save has to replace it. The other one
    // can be written through: the save creates elsewhere.json and the link stays.
    const TCase cases[] = {{"loops to itself", QStringLiteral("clientoptions.json"), true},
                           {"names a file not there", QStringLiteral("elsewhere.json"), false}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TOptionsDirectory directory;
        // The link needs an existing directory to be created in.
        ASSERT_TRUE(QDir().mkpath(directory.configDirectory().path()));
        ASSERT_TRUE(QFile::link(testCase.target, directory.documentPath()));
        marok::test::TMessageCapture capture;
        const auto store = directory.loadStore();
        const QStringList told = capture.messages(QtWarningMsg).filter(QStringLiteral("is a symbolic link"));
        ASSERT_EQ(told.size(), 1) << capture.warnings().join('\n').toStdString();
        EXPECT_TRUE(told.first().contains(directory.documentPath())) << told.first().toStdString();
        store->saveToJsonFile();
        // isSymLink looks at the link itself while isFile follows it, so both can be true for the
        // second case.
        const QFileInfo saved(directory.documentPath());
        EXPECT_EQ(saved.isSymLink(), !testCase.linkReplaced);
        EXPECT_TRUE(saved.isFile());
    }
}

TEST(ClientOptionsDocument, AnOlderDocumentIsKeptBesideTheUpgradedOne)
{
    struct TCase
    {
        const char* name;
        QByteArray document;
        const char* expectedCopyPrefix;
    };
    // A document without a version counts as version 0, which is the number its copy carries. The
    // current one expects no copy at all.
    const TCase cases[] = {
        {"version 6", R"({"clientOptionsVersion": 6, "options": {"actionBarShowRight": true}})",
         "clientoptions.json.version-6-"},
        {"no version", R"({"hotkeyOptions": {"hotkeySets": {"Knight": {"F1": {"chatText": "hi"}}}}})",
         "clientoptions.json.version-0-"},
        {"current", R"({"clientOptionsVersion": 7, "options": {}})", nullptr},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TOptionsDirectory directory;
        directory.writeDocument(testCase.document);
        const auto store = directory.loadStore();
        ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
        store->saveToJsonFile();
        // The document itself is upgraded in place; the old form lives on in the copy only.
        EXPECT_EQ(directory.readDocumentObject().value("clientOptionsVersion"), CURRENT_CLIENT_OPTIONS_VERSION);
        const QStringList copies = directory.configDirectory().entryList({QStringLiteral("clientoptions.json.*")},
                                                                         QDir::Files);
        if (testCase.expectedCopyPrefix == nullptr) {
            EXPECT_TRUE(copies.isEmpty()) << copies.join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
        EXPECT_TRUE(copies.first().startsWith(QLatin1String(testCase.expectedCopyPrefix)))
            << copies.first().toStdString();
        QFile copy(directory.configDirectory().filePath(copies.first()));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // Compared with the bytes as written, so a copy made from the upgraded values would fail.
        EXPECT_EQ(copy.readAll(), testCase.document);
    }
}

// One default for the hotkey flags: a first start and a start after a damaged file save the
// same values.
TEST(ClientOptionsDocument, FirstStartAndDamagedStartSaveTheSameHotkeyFlags)
{
    // Takes a pointer to tell two cases apart: null writes no file, as on a first start, while a
    // given document is put in place before loading.
    const auto savedHotkeyOptions = [](const QByteArray* document) {
        TOptionsDirectory directory;
        if (document != nullptr) {
            directory.writeDocument(*document);
        }
        const auto store = directory.loadStore();
        store->saveToJsonFile();
        return directory.readDocumentObject().value("hotkeyOptions").toObject();
    };
    const QByteArray damaged("{ \"hotkeyOptions\": ");
    const QJsonObject first = savedHotkeyOptions(nullptr);
    const QJsonObject afterDamage = savedHotkeyOptions(&damaged);
    for (const char* flag : {"autoSwitchHotkeyPreset", "showStaticHotkeysFirst"}) {
        SCOPED_TRACE(flag);
        // Two missing flags would compare as equal below, so the first has to be a real bool.
        ASSERT_TRUE(first.value(QLatin1String(flag)).isBool());
        EXPECT_EQ(first.value(QLatin1String(flag)), afterDamage.value(QLatin1String(flag)));
    }
    // Ties the saved value to a THotkeyOptions that never saw a file.
    EXPECT_EQ(first.value("autoSwitchHotkeyPreset").toBool(), THotkeyOptions().autoSwitchHotkeyPreset());
}

// Whole numbers outside int end at the bound of the option's range on their side, as floats
// do, instead of reading as 0 (which the minimum then turned into "muted" or "smallest"). A
// number outside the option's range is logged with the value used.
struct TIntegerCase
{
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    O option;
    // Kept as text, because some of the numbers fit no integer type and have to reach the file
    // exactly as written.
    const char* storedNumber;
    // Wide enough for both getters, as the seconds of a date-time are 64-bit.
    qint64 expected;
    bool logged;
};
MAROK_PRINT_CASE_AS(TIntegerCase, testCase.name)

class StoredIntegerTest : public ::testing::TestWithParam<TIntegerCase>
{
};

TEST_P(StoredIntegerTest, ClampsTowardsItsSign)
{
    const TIntegerCase& testCase = GetParam();
    marok::test::TMessageCapture capture;
    TOptionsDirectory directory;
    // Both placeholders are filled by one call. The number is put in without quotes, so the
    // document holds a JSON number and not a text.
    directory.writeDocument(QStringLiteral(R"({"clientOptionsVersion": 7, "options": {"%1": %2}})")
                                .arg(clientOptionKey(testCase.option), QLatin1String(testCase.storedNumber))
                                .toUtf8());
    const auto store = directory.loadStore();
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    // A date-time is stored as whole seconds and follows the same rules, but needs its own getter.
    if (clientOptionType(testCase.option) == EClientOptionType::DateTime) {
        EXPECT_EQ(store->getDateTimeOption(testCase.option).toSecsSinceEpoch(), testCase.expected);
    } else {
        EXPECT_EQ(store->getIntOption(testCase.option), testCase.expected);
    }
    // Narrowed to the tested option's key, so warnings on other matters do not count.
    const QStringList logged = capture.messages(QtWarningMsg)
                                   .filter(QStringLiteral("The option %1 holds").arg(clientOptionKey(testCase.option)));
    EXPECT_EQ(logged.size(), testCase.logged ? 1 : 0) << capture.warnings().join('\n').toStdString();
    if (testCase.logged && !logged.isEmpty()) {
        // The warning ends with the value in effect, for example "; 100 is used".
        EXPECT_TRUE(logged.first().endsWith(QStringLiteral("; %1 is used").arg(testCase.expected)))
            << logged.first().toStdString();
    }
}

// 300 and 256 cut down to one byte would be 44 and 0, yet both have to end at 100. A bound itself
// is accepted silently, and so is 150.9, which only loses its fraction. An option with a minimum
// alone ends at the largest int, a scheme row falls back to its default, and a date-time stays
// between 0 and 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredIntegerTest,
    ::testing::Values(
        TIntegerCase{"VolumeJustAboveInt", O::SoundMasterVolume, "2147483648", 100, true},
        TIntegerCase{"VolumeFarAboveInt", O::SoundMusicVolume, "1e300", 100, true},
        TIntegerCase{"VolumeBeyondFloatToUnsigned", O::SoundMasterVolume, "1e23", 100, true},
        TIntegerCase{"VolumeLargestInt", O::SoundAmbienceVolume, "2147483647", 100, true},
        TIntegerCase{"VolumeThatTruncatedToAByteAsItsRemainder", O::SoundBattleOwnVolume, "300", 100, true},
        TIntegerCase{"VolumeThatTruncatedToAByteAsZero", O::SoundEventsVolume, "256", 100, true},
        TIntegerCase{"VolumeJustAboveItsMaximum", O::SoundUiVolume, "101", 100, true},
        TIntegerCase{"VolumeAtItsMaximum", O::SoundMasterVolumeOld, "100", 100, false},
        TIntegerCase{"VolumeBelowZero", O::SoundBattleOthersVolume, "-1", 0, true},
        TIntegerCase{"VolumeBelowInt", O::SoundUiVolume, "-2147483649", 0, true},
        TIntegerCase{"VolumeInRange", O::SoundItemsVolume, "35", 35, false},
        TIntegerCase{"RangedAboveInt", O::FrameRateLimit, "2147483648", 200, true},
        TIntegerCase{"RangedBelowInt", O::FrameRateLimit, "-1e300", 10, true},
        TIntegerCase{"RangedInIntAboveRange", O::FrameRateLimit, "2147483647", 200, true},
        TIntegerCase{"FractionCutTowardsZero", O::FrameRateLimit, "150.9", 150, false},
        TIntegerCase{"MinimumOnlyAboveInt", O::MapWindowHeight, "1e20", 2147483647, true},
        TIntegerCase{"MinimumOnlyBelowInt", O::MapWindowHeight, "-1e20", 176, true},
        TIntegerCase{"UnrangedBelowZero", O::KeyboardDelayMs, "-1", 0, true},
        TIntegerCase{"SchemeRowAboveIntFallsBackToItsDefault", O::ControlSchemeIndex, "4294967296", 2, true},
        TIntegerCase{"DateTimeAboveInt", O::TournamentButtonLastHighlightDateTime, "4294967296", 2147483647, true},
        TIntegerCase{"DateTimeBelowZero", O::TournamentButtonLastHighlightDateTime, "-4294967296", 0, true}),
    [](const ::testing::TestParamInfo<TIntegerCase>& info) { return std::string(info.param.name); });

// A chat text over the limit costs only that binding's excess: the binding keeps the first
// 255 characters, a warning names it, and every other setting of the file loads.
struct THotkeyTextCase
{
    const char* name;
    // "chatOff" puts the text into a key binding; any other value puts it on an action-bar button.
    const char* bindingsMember;
    QString chatText;
    // Counted in UTF-16 units, as QString does, and not in visible characters.
    int expectedLength;
    // Null means that the text fits and nothing may be logged.
    const char* expectedWarning;
};
MAROK_PRINT_CASE_AS(THotkeyTextCase, testCase.name)

class StoredHotkeyTextTest : public ::testing::TestWithParam<THotkeyTextCase>
{
};

TEST_P(StoredHotkeyTextTest, OnlyTheOverLongBindingIsCut)
{
    const THotkeyTextCase& testCase = GetParam();
    // The flag is set so that the test can tell a shortened binding from one that was dropped and
    // replaced by a default.
    const QString setting = QStringLiteral(R"({"chatText": "%1", "sendAutomatically": true})").arg(testCase.chatText);
    // Either way a short Logout binding on F6 stands beside the long one, to show that its
    // neighbours load untouched.
    const QString bindings = QLatin1String(testCase.bindingsMember) == QLatin1String("chatOff")
        ? QStringLiteral(R"("chatOff": [{"keysequence": "Ctrl+F5", "actionsetting": %1},
                                        {"keysequence": "F6", "actionsetting": {"action": "Logout"}}])")
              .arg(setting)
        : QStringLiteral(R"("chatOff": [{"keysequence": "F6", "actionsetting": {"action": "Logout"}}],
                            "actionBarOptions": {"mappings": [
                                {"actionBar": 2, "actionButton": 7, "actionsetting": %1}]})")
              .arg(setting);
    TOptionsDirectory directory;
    directory.writeDocument(QStringLiteral(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 100},
        "hotkeyOptions": {"currentHotkeySetName": "Mine", "hotkeySets": {"Mine": {%1}, "Other": {}}}})")
                                .arg(bindings)
                                .toUtf8());
    marok::test::TMessageCapture log;
    const auto store = directory.loadStore();

    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();
    // A text that is too long is not damage to the file, so nothing is set aside.
    EXPECT_TRUE(brokenCopies(directory).isEmpty());
    EXPECT_EQ(store->getIntOption(O::FrameRateLimit), 100);
    const THotkeyOptions& hotkeys = store->getHotkeyOptions();
    EXPECT_EQ(hotkeys.currentHotkeySetName(), QStringLiteral("Mine"));
    EXPECT_TRUE(hotkeys.hotkeySetNames().count(QStringLiteral("Other")));
    const THotkeyBindingList chatOff = hotkeys.getHotkeySet(QStringLiteral("Mine")).at(CHAT_MODE_OFF);
    // Looked up by its key, because loading can add default shortcuts to the list and positions
    // are not reliable.
    const auto logout = std::find_if(chatOff.begin(), chatOff.end(), [](const THotkeyBinding& binding) {
        return binding.first == QKeySequence(QStringLiteral("F6"));
    });
    ASSERT_NE(logout, chatOff.end());
    EXPECT_EQ(logout->second.gameActionName, QStringLiteral("Logout"));

    TMarokHotkeyActionSetting read;
    if (QLatin1String(testCase.bindingsMember) == QLatin1String("chatOff")) {
        const auto text = std::find_if(chatOff.begin(), chatOff.end(), [](const THotkeyBinding& binding) {
            return binding.first == QKeySequence(QStringLiteral("Ctrl+F5"));
        });
        ASSERT_NE(text, chatOff.end());
        read = text->second;
    } else {
        // The same numbers as in the document above: bar 2, button 7.
        read = hotkeys.getActionBarMappings(QStringLiteral("Mine")).at(2).at(7);
    }
    // For a text within the limit, left() returns it whole, so one check serves both kinds of
    // case.
    EXPECT_EQ(read.chatText, testCase.chatText.left(testCase.expectedLength));
    EXPECT_TRUE(read.sendAutomatically);

    const QStringList warnings = log.messages(QtWarningMsg).filter(QStringLiteral("chat text"));
    if (testCase.expectedWarning == nullptr) {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    } else {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings.first().contains(QLatin1String(testCase.expectedWarning)))
            << warnings.first().toStdString();
    }
}

// 255 units pass and 256 lose one. The last case has 254 letters and a character that takes two
// units, 256 in all; cutting at 255 would leave half of it, so the whole character goes and 254
// remain.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredHotkeyTextTest,
    ::testing::Values(THotkeyTextCase{"BindingAtTheLimitKept", "chatOff", QString(255, 'x'), 255, nullptr},
                      THotkeyTextCase{"BindingOverTheLimitCut", "chatOff", QString(256, 'x'), 255,
                                      "set 'Mine', chat off, Ctrl+F5"},
                      THotkeyTextCase{"ButtonAtTheLimitKept", "button", QString(255, 'y'), 255, nullptr},
                      THotkeyTextCase{"ButtonFarOverTheLimitCut", "button", QString(5000, 'y'), 255,
                                      "set 'Mine', action bar 2 button 7"},
                      THotkeyTextCase{"SurrogatePairAtTheLimitIsNotSplit", "chatOff",
                                      QString(254, 'z') + QString::fromUtf8("\xF0\x9F\x98\x80"), 254,
                                      "set 'Mine', chat off, Ctrl+F5"}),
    [](const ::testing::TestParamInfo<THotkeyTextCase>& info) { return std::string(info.param.name); });

TEST(ClientOptionsDocument, ControlButtonsAreStoredUnderTheirNames)
{
    // The loop indexes the array up to CONTROL_BUTTON_COUNT, so a shorter array has to stop the
    // test first.
    ASSERT_EQ(std::size(CONTROL_BUTTON_NAMES), static_cast<std::size_t>(CONTROL_BUTTON_COUNT));
    for (int id = 0; id < CONTROL_BUTTON_COUNT; ++id) {
        EXPECT_EQ(controlButtonName(id), QLatin1String(CONTROL_BUTTON_NAMES[id])) << id;
    }
    // 25 is the first id past the end. Unknown ids give an empty name and no exception, which is
    // how the writer below can tell them.
    EXPECT_TRUE(controlButtonName(25).isEmpty());
    EXPECT_TRUE(controlButtonName(-1).isEmpty());

    // 99 and -4 have no name, so they are left out of the written lists while the known ids beside
    // them stay.
    TButtonBarOptions withUnnamed;
    withUnnamed.enabledButtons = {2, 99};
    withUnnamed.disabledButtons = {0, -4};
    EXPECT_EQ(buttonBarOptionsToJson(withUnnamed),
              QJsonObject({{"enabledButtons", QJsonArray({"partyWidget"})},
                           {"disabledButtons", QJsonArray({"skillsWidget"})}}));
}

TEST(ClientOptionsDocument, ChatTextOfExactlyTheLimitLoads)
{
    TOptionsDirectory directory;
    directory.writeDocument(
        QByteArray(R"({"clientOptionsVersion": 7, "hotkeyOptions": {"hotkeySets": {"Mine": {"chatOff": [
        {"keysequence": "F1", "actionsetting": {"chatText": ")")
        + QByteArray(255, 'x') + R"("}}]}}}})");
    const auto store = directory.loadStore();
    EXPECT_FALSE(store->hasLoadFailed());
    // front() relies on the document's own binding coming first in the list, ahead of any default
    // shortcut added while loading.
    EXPECT_EQ(
        store->getHotkeyOptions().getHotkeySet(QStringLiteral("Mine")).at(CHAT_MODE_OFF).front().second.chatText.size(),
        255);
}

// A hand-edited older document that repeats a section (found by fuzzing the reader). The JSON
// parser keeps one of the repeats; the options load it, upgrade it, and save what they read.
TEST(ClientOptionsDocument, AnOlderDocumentThatRepeatsASectionLoadsAndSavesStably)
{
    TOptionsDirectory directory;
    directory.writeDocument(R"({
        "clientOptionsVersion": 4,
        "sidebarWidgetsMangerOptions": { "spenWidgetsOrder": [ { "type": 0 } ] },
        "messagesOptions": { "spenWidgetsOrder": [ { "type": 0 } ] },
        "messagesOptions": { "gameWindWindow": false },
        "statusOptions": { "playerHudStyle": "arcs", "creatureHudEnabled": false, "playerHudEnabled": false }
    })");
    const auto store = directory.loadStore();
    ASSERT_FALSE(store->hasLoadFailed()) << store->getLoadErrorText().toStdString();

    // The first load upgrades from version 4; the second reads what that produced. Equal documents
    // mean that a saved file loads into itself and does not drift with each start.
    const QJsonDocument saved = store->toJson();
    directory.writeDocument(saved.toJson());
    const auto reloaded = directory.loadStore();
    ASSERT_FALSE(reloaded->hasLoadFailed()) << reloaded->getLoadErrorText().toStdString();
    EXPECT_EQ(reloaded->toJson(), saved);
}

TEST(ClientOptionsDocument, NothingIsSavedForTheDefaultsOrWhileAnotherSetIsLoaded)
{
    TOptionsDirectory directory;
    directory.writeDocument(R"({"clientOptionsVersion": 7, "options": {"frameRateLimit": 100}})");
    const QByteArray before = directory.readDocument();
    const auto store = directory.loadStore();
    // Changes a value first, so that a save at this point would have something to write.
    store->setIntOption(O::FrameRateLimit, 50);
    // While another set of options is loaded, saving would put its values over the player's own.
    store->setOptionsMode(1);
    QSignalSpy failures(store.get(), &TClientOptions::failedToSaveClientOptions);
    store->saveToJsonFile();
    // The shared defaults belong to no player, so saving them must leave the file alone as well.
    TClientOptions::defaults().saveToJsonFile();
    EXPECT_EQ(directory.readDocument(), before);
    // Skipping the save is intended here and must not be reported as a failure.
    EXPECT_EQ(failures.count(), 0);
}

// The close saves the options and the application's end saves them again: the second, with
// nothing changed, writes nothing; a change, or a file gone since, is written.
// Two clients on one user-data folder: each save writes the saving client's own changes over
// what the other saved meanwhile, and neither loses the other's.
TEST(ClientOptionsDocument, TwoClientsOnOneFileKeepEachOthersChanges)
{
    TOptionsDirectory directory;
    // Both clients load and save before the steps begin, so each knows the same state of the file
    // and has no change of its own pending.
    const auto first = directory.loadStore();
    first->saveToJsonFile();
    const auto second = directory.loadStore();
    second->saveToJsonFile();

    struct TStep
    {
        const char* name;
        // Not owned; it points at one of the two stores, which outlive the loop.
        TClientOptions* pClient;
        EClientOption option;
        int frameRateLimit;  // 0: the option is ticked, no frame rate set
    };
    // Neither client reloads between the steps. When the first saves, its memory still has the
    // arcs as they were, so writing out all its values would undo what the second saved just
    // before.
    const TStep steps[] = {
        {"the second ticks the arcs and saves at once", second.get(), O::PlayerHudShowArcs, 0},
        {"the first ticks remember e-mail and saves at its end", first.get(), O::RememberLoginEmail, 0},
        {"the second sets a frame rate", second.get(), O::FrameRateLimit, 120},
        {"the first sets another and saves again", first.get(), O::FrameRateLimit, 90},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        // Flips the option instead of setting it, so the result differs from the default whatever
        // that is.
        if (step.frameRateLimit == 0)
            step.pClient->setBoolOption(step.option, !step.pClient->getBoolOption(step.option));
        else
            step.pClient->setIntOption(step.option, step.frameRateLimit);
        step.pClient->saveToJsonFile();
    }
    // A third store reads the file afresh; the memory of either client would not show what was
    // written.
    const auto reader = directory.loadStore();
    EXPECT_NE(reader->getBoolOption(O::PlayerHudShowArcs), TClientOptions().getBoolOption(O::PlayerHudShowArcs));
    EXPECT_NE(reader->getBoolOption(O::RememberLoginEmail), TClientOptions().getBoolOption(O::RememberLoginEmail));
    // The same option changed by both: the last to save wins.
    EXPECT_EQ(reader->getIntOption(O::FrameRateLimit), 90);

    // A save of the second without a change of its own keeps the first's changes as well.
    second->saveToJsonFile();
    // The second had itself set 120. That was not changed since its last save, so it must not come
    // back over the 90 written by the first.
    const auto afterUnchanged = directory.loadStore();
    EXPECT_EQ(afterUnchanged->getIntOption(O::FrameRateLimit), 90);
    EXPECT_NE(afterUnchanged->getBoolOption(O::RememberLoginEmail),
              TClientOptions().getBoolOption(O::RememberLoginEmail));
}

TEST(ClientOptionsDocument, ASaveOfUnchangedOptionsWritesNothingAgain)
{
    TOptionsDirectory directory;
    const auto store = directory.loadStore();
    store->saveToJsonFile();
    // Stands in for the saved document; any write at all would replace it.
    const QByteArray marker = R"({"clientOptionsVersion": 7, "written": "by someone else"})";
    directory.writeDocument(marker);
    store->saveToJsonFile();
    QFile file(directory.documentPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The store compares with what it last saved and does not look at the file's contents, so the
    // foreign document stays.
    EXPECT_EQ(file.readAll(), marker) << "written again unchanged";
    file.close();

    store->setIntOption(O::FrameRateLimit, 42);
    store->saveToJsonFile();
    // A real change is written again, now over the marker.
    EXPECT_EQ(directory.readDocumentObject().value("options").toObject().value("frameRateLimit"), 42);
    ASSERT_TRUE(QFile::remove(directory.documentPath()));
    // Nothing has changed since the last save, but the file is gone, and that alone is reason
    // enough to write.
    store->saveToJsonFile();
    EXPECT_TRUE(QFileInfo::exists(directory.documentPath()));
}

TEST(ClientOptionsDocument, AFailedSaveIsReportedOnce)
{
    TOptionsDirectory directory;
    const auto store = directory.loadStore();
    // A directory where the file should be makes every write fail.
    ASSERT_TRUE(QDir().mkpath(directory.documentPath()));
    QSignalSpy failures(store.get(), &TClientOptions::failedToSaveClientOptions);
    store->saveToJsonFile();
    ASSERT_EQ(failures.count(), 1);
    EXPECT_TRUE(
        failures.first().first().toString().startsWith(QStringLiteral("Marok could not save your configuration:\n")));

    // The close saves again and fails for the same reason: the player was told at the start.
    store->setIntOption(O::FrameRateLimit, 42);
    // The changed value above is needed: a save without changes could be skipped, and the silence
    // would then prove nothing.
    store->saveToJsonFile();
    EXPECT_EQ(failures.count(), 1) << "the same failure shown again";

    // Once a save succeeded, a new failure is news.
    ASSERT_TRUE(QDir(directory.documentPath()).removeRecursively());
    // With the directory gone this save succeeds, and that makes the store ready to report again.
    store->saveToJsonFile();
    ASSERT_TRUE(QFile::remove(directory.documentPath()));
    ASSERT_TRUE(QDir().mkpath(directory.documentPath()));
    // Another new value, so that the store has something to write and runs into the directory once
    // more.
    store->setIntOption(O::FrameRateLimit, 43);
    store->saveToJsonFile();
    // One report from before the successful save and one from after it.
    EXPECT_EQ(failures.count(), 2);
}

TEST(ClientOptionsDocument, CompressedBase64IsTheCompactDocumentInZlibFormat)
{
    TClientOptions store;
    store.setIntOption(O::FrameRateLimit, 77);
    const QByteArray encoded = store.toCompressedBase64();
    // Python's zlib acts as an independent reader. It accepts a plain zlib stream only, so the
    // four length bytes that qCompress puts in front of its data must not be part of the result.
    const auto inflated = marok::test::runPython(
        QStringLiteral("import sys, zlib, base64; "
                       "sys.stdout.buffer.write(zlib.decompress(base64.b64decode(sys.stdin.buffer.read())))"),
        {}, encoded);
    ASSERT_EQ(inflated.exitCode, 0) << inflated.standardError.toStdString();
    // The inflated text has to be the compact form; the indented form holds the same values but
    // other bytes.
    EXPECT_EQ(inflated.standardOutput, store.toJson().toJson(QJsonDocument::Compact));
}

TEST(ClientOptionsDocument, TutorialOptionsKeepTheSoundOptions)
{
    TOptionsDirectory directory;
    const auto store = directory.loadStore();
    // One sound option and one other, both changed, so that the two groups can be told apart after
    // loading the tutorial options.
    store->setIntOption(O::SoundMasterVolume, 30);
    store->setIntOption(O::FrameRateLimit, 150);
    store->loadTutorialOptions();
    EXPECT_EQ(store->getIntOption(O::SoundMasterVolume), 30);
    // Back at 60, which is also the default frame rate: the change to 150 is gone, while the
    // volume above was kept.
    EXPECT_EQ(store->getIntOption(O::FrameRateLimit), 60);
}

}  // namespace
}  // namespace marok::config
