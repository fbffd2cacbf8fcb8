/*
 * Checks how the client option store keeps its values and tells listeners about changes. Two
 * tables place the option ids either under numbered area signals or among those that belong to no
 * area, and TSignalRecorder spies on one store so that the tests can compare its emissions with
 * these tables. A changed option signals at once, while its areas signal only after
 * returnToEventLoop, once per area however many of its options changed. Sections such as chat or
 * button bar records have signals of their own, checked right after the setter returns. The last
 * tests hand the store made-up default hotkeys and follow how mergeDefaultGlobalShortcuts fills
 * the gaps of a set.
 */
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace marok::config {
namespace {

using O = EClientOption;
using TAreaSignal = void (TClientOptions::*)();

// The ids from `first` to `last`, both included, without those in `except`.
std::vector<int> idRange(int first, int last, std::initializer_list<int> except = {})
{
    // Ids come out in ascending order, and `first` greater than `last` gives an empty list.
    // idRange(131, 169, {156}) gives 38 ids: the 39 of the range less the one excluded.
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        if (std::find(except.begin(), except.end(), id) == except.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

// One area signal and the option ids that must trigger it. An id may stand in several areas, as 96
// does in areas 1, 12, 13 and 16; one change of that option then raises all four signals.
struct TArea
{
    // Has to equal the row's position in AREAS, because the recorder knows an area only by its
    // position.
    int number;
    // Pointer to the signal member, so one loop can attach a spy for each area.
    TAreaSignal changed;
    std::vector<int> options;
};

// The expected wiring, written out by hand rather than asked of the store. A new option needs an
// entry here or in OPTIONS_IN_NO_AREA, but not in both; a new area goes at the end with the next
// number.
const std::vector<TArea> AREAS = {
    {0, &TClientOptions::actionBarsOptionsChanged, idRange(0, 20)},
    {1,
     &TClientOptions::chatProtocolMessageHandlerOptionsChanged,
     {25, 26, 27, 28, 30, 31, 48, 50, 51, 52, 53, 54, 55, 56, 57, 59, 62, 96}},
    {2, &TClientOptions::chatChannelControllerOptionsChanged, {29, 32, 33}},
    {3, &TClientOptions::mapWindowControllerOptionsChanged, {45, 47, 62, 71}},
    {4, &TClientOptions::creatureHUDRenderProviderOptionsChanged, idRange(76, 91)},
    {5, &TClientOptions::creatureMarksOptionsChanged, {49, 58, 60}},
    {6, &TClientOptions::controlOrLootSchemeOptionsChanged, {34, 37}},
    {7, &TClientOptions::rotateKeyOptionsChanged, {38, 39, 40}},
    {8, &TClientOptions::screenshotMangerOptionsChanged, {123, 130}},
    {9, &TClientOptions::statusBarEnabledChanged, {92}},
    {10, &TClientOptions::statusPanelEnabledChanged, {93}},
    {11, &TClientOptions::gameWindowControllerOptionsChanged, {46, 71, 98}},
    {12, &TClientOptions::itemTrackingStorageOptionsChanged, {96}},
    {13, &TClientOptions::containerStorageControllerOptionsChanged, {96, 100, 101}},
    {14, &TClientOptions::characterSelectionControllerOptionsChanged, {21, 22, 23, 24}},
    {15, &TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged, {172}},
    {16, &TClientOptions::appearanceTypeListModelOptionsChanged, {96, 99, 101}},
    {17, &TClientOptions::marketOtpionsChanged, {109}},
    {18, &TClientOptions::mouseCursorControllerOptionsChanged, {94, 95, 102}},
    {19, &TClientOptions::soundOptionsChanged, idRange(131, 169, {156})},
};

// Options that raise optionChanged but no area signal. Eleven single ids and five ranges (8, 4, 6,
// 13 and 6 ids) make 48, which leaves 125 of the 173 options to the areas.
const std::vector<int> OPTIONS_IN_NO_AREA = [] {
    std::vector<int> ids = {35, 36, 41, 42, 43, 44, 61, 97, 156, 170, 171};
    for (const auto& [first, last] : {std::pair{63, 70}, {72, 75}, {103, 108}, {110, 122}, {124, 129}}) {
        const std::vector<int> range = idRange(first, last);
        ids.insert(ids.end(), range.begin(), range.end());
    }
    return ids;
}();

// Records optionChanged and every area signal of one store.
class TSignalRecorder
{
public:
    // Counting starts at construction. An area signal still pending from earlier changes would be
    // counted too, so a test that prepares its store first must return to the event loop before it
    // creates the recorder.
    explicit TSignalRecorder(TClientOptions& options)
        : m_optionChanged(&options, &TClientOptions::optionChanged)
    {
        for (const TArea& area : AREAS) {
            // Spies are added in table order, so index and area number agree. They sit behind
            // pointers because a QSignalSpy can be neither copied nor moved, which a growing
            // vector would require.
            m_areaSpies.push_back(std::make_unique<QSignalSpy>(&options, area.changed));
        }
    }

    // Ids in the order of emission with repeats kept, so a comparison also catches a wrong order
    // or a duplicate signal.
    std::vector<int> changedOptions() const
    {
        std::vector<int> ids;
        for (const QList<QVariant>& arguments : m_optionChanged) {
            ids.push_back(static_cast<int>(arguments.at(0).value<EClientOption>()));
        }
        return ids;
    }

    // Area numbers with their emission counts, only those emitted.
    std::map<int, int> areaCounts() const
    {
        std::map<int, int> counts;
        for (std::size_t area = 0; area < m_areaSpies.size(); ++area) {
            if (m_areaSpies[area]->count() > 0) {
                // Silent areas get no entry, so an empty map means that no area signalled, and
                // comparing with an expected map also fails on an unexpected area.
                counts[static_cast<int>(area)] = m_areaSpies[area]->count();
            }
        }
        return counts;
    }

private:
    QSignalSpy m_optionChanged;
    std::vector<std::unique_ptr<QSignalSpy>> m_areaSpies;
};

// Lets pending events run, which is when the store delivers its area signals. Without this call a
// test would see no area counts after an option change.
void returnToEventLoop()
{
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

// One row of the parameterised test: `change` acts on a fresh store, and the two expectations
// describe what the recorder must see afterwards.
struct TChangeCase
{
    const char* name;
    std::function<void(TClientOptions&)> change;
    // Option ids in order of emission; an id stands here once for each real change.
    std::vector<int> expectedOptionChanged;
    // Area number to emission count, for signalling areas only. Empty means that none may signal.
    std::map<int, int> expectedAreas;
};
MAROK_PRINT_CASE_AS(TChangeCase, testCase.name)

class ClientOptionsSignals : public ::testing::TestWithParam<TChangeCase>
{
};

// Reads the recorder three times: right after the change, after one return to the event loop and
// after a second one.
TEST_P(ClientOptionsSignals, SignalOncePerRealChangeAndOncePerAreaPerPass)
{
    TClientOptions options;
    TSignalRecorder recorder(options);
    GetParam().change(options);
    EXPECT_EQ(recorder.changedOptions(), GetParam().expectedOptionChanged);
    // Area signals wait for the event loop, so they always follow the option signals.
    EXPECT_TRUE(recorder.areaCounts().empty());
    returnToEventLoop();
    EXPECT_EQ(recorder.areaCounts(), GetParam().expectedAreas);
    // A second pass must add nothing: the pending areas have to be cleared once they are
    // signalled, or the counts would rise to 2 here.
    returnToEventLoop();
    EXPECT_EQ(recorder.areaCounts(), GetParam().expectedAreas);
}

// Ten ids of area 19, with 131 both first and last. The list serves as the input of the burst and
// as its expected optionChanged sequence.
std::vector<int> tenSoundVolumes()
{
    return {131, 135, 140, 146, 150, 153, 155, 158, 168, 131};
}

// Expected ids and areas follow from the tables above: ColorizeLootStyle is id 96 and so reaches
// four areas, antialiasing is id 71 and reaches areas 3 and 11. The Same cases write the default
// again and expect silence. The last argument supplies the test names, which gtest requires to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientOptionsSignals,
    ::testing::Values(
        TChangeCase{"SameBool", [](TClientOptions& o) { o.setBoolOption(O::VSyncEnabled, true); }, {}, {}},
        TChangeCase{"BoolWithoutArea", [](TClientOptions& o) { o.setBoolOption(O::VSyncEnabled, false); }, {75}, {}},
        TChangeCase{"IntInFourAreas",
                    [](TClientOptions& o) { o.setIntOption(O::ColorizeLootStyle, 2); },
                    {96},
                    {{1, 1}, {12, 1}, {13, 1}, {16, 1}}},
        TChangeCase{"IntInTwoAreas", [](TClientOptions& o) { o.setAntialiasingMode(0); }, {71}, {{3, 1}, {11, 1}}},
        TChangeCase{"SameInt", [](TClientOptions& o) { o.setIntOption(O::FrameRateLimit, 60); }, {}, {}},
        TChangeCase{"SoundBurst",
                    [](TClientOptions& o) {
                        // The values run from 10 to 19, so the second write to id 131 replaces 10
                        // by 19 and counts as a change. Ten option signals then collapse into a
                        // single signal of area 19.
                        int volume = 10;
                        for (const int id : tenSoundVolumes()) {
                            o.setIntOption(static_cast<EClientOption>(id), volume++);
                        }
                    },
                    tenSoundVolumes(),
                    {{19, 1}}},
        TChangeCase{"FloatChangeThenSame",
                    [](TClientOptions& o) {
                        o.setFloatOption(O::PlayerHudArcOpacity, 0.5f);
                        o.setFloatOption(O::PlayerHudArcOpacity, 0.5f);
                    },
                    {83},
                    {{4, 1}}},
        TChangeCase{"NaNAlwaysChanges",
                    [](TClientOptions& o) {
                        // NaN is unequal to itself, so a store that compares old and new value
                        // sees a change on both writes, and id 42 is signalled twice.
                        o.setFloatOption(O::LightAmbientLevel, std::nanf(""));
                        o.setFloatOption(O::LightAmbientLevel, std::nanf(""));
                    },
                    {42, 42},
                    {}},
        TChangeCase{"TextChangeThenSame",
                    [](TClientOptions& o) {
                        o.setStringOption(O::LoginEmailAddress, QStringLiteral("a@b.c"));
                        o.setStringOption(O::LoginEmailAddress, QStringLiteral("a@b.c"));
                    },
                    {104},
                    {}},
        TChangeCase{"DateTimeChangeThenSame",
                    [](TClientOptions& o) {
                        // Three writes, two signals: null to `moment` is a change, the same moment
                        // again is not, and going back to a null date-time is one again.
                        const QDateTime moment = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
                        o.setDateTimeOption(O::TournamentButtonLastHighlightDateTime, moment);
                        o.setDateTimeOption(O::TournamentButtonLastHighlightDateTime, moment);
                        o.setDateTimeOption(O::TournamentButtonLastHighlightDateTime, QDateTime());
                    },
                    {170, 170},
                    {}},
        TChangeCase{"ControlAndLootSchemeShareAnArea",
                    [](TClientOptions& o) {
                        // Both options, ids 34 and 37, belong to area 6, so each has its own
                        // optionChanged while the area signals once.
                        o.setControlScheme(EControlScheme::Classic);
                        o.setLootScheme(ELootScheme::Left);
                    },
                    {34, 37},
                    {{6, 1}}}),
    marok::test::TCaseNameMember());

// Sets an option to a value other than the one it holds.
void changeOption(TClientOptions& options, EClientOption option)
{
    switch (clientOptionType(option)) {
    case EClientOptionType::Bool:
        options.setBoolOption(option, !options.getBoolOption(option));
        break;
    case EClientOptionType::Int:
        options.setIntOption(option, options.getIntOption(option) + 1);
        break;
    case EClientOptionType::Float:
        // Two candidates are enough: 0.5 becomes 0.75 and whatever else becomes 0.5. Both have an
        // exact binary form, so the equality test is reliable.
        options.setFloatOption(option, options.getFloatOption(option) == 0.5f ? 0.75f : 0.5f);
        break;
    case EClientOptionType::String:
        options.setStringOption(option, options.getStringOption(option) + QLatin1Char('x'));
        break;
    case EClientOptionType::DateTime:
        // A fixed moment, different from the null date-time of a fresh store. Calling this twice
        // on one store would write an equal value and raise no second signal.
        options.setDateTimeOption(option, QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
        break;
    }
}

// Walks through all ids and checks the wiring in both directions: each listed area must signal
// once, and an area that doesn't list the id must stay silent.
TEST(ClientOptionsStore, EveryOptionSignalsExactlyTheAreasThatListIt)
{
    for (std::size_t row = 0; row < AREAS.size(); ++row) {
        // Expectations use `number` while the recorder reports positions, so the comparison below
        // means something only if the two agree.
        ASSERT_EQ(AREAS[row].number, static_cast<int>(row));
    }
    for (int id = 0; id < CLIENT_OPTION_COUNT; ++id) {
        SCOPED_TRACE(id);
        std::map<int, int> expectedAreas;
        for (const TArea& area : AREAS) {
            if (std::find(area.options.begin(), area.options.end(), id) != area.options.end()) {
                expectedAreas[area.number] = 1;
            }
        }
        const bool inNoArea = std::find(OPTIONS_IN_NO_AREA.begin(), OPTIONS_IN_NO_AREA.end(), id)
            != OPTIONS_IN_NO_AREA.end();
        // Holds when the id is in exactly one of the two tables. Id 62 is in areas 1 and 3, so its
        // map is filled and it must be missing from the other list; id 35 is the reverse. An id
        // forgotten in both, or entered in both, stops the test here.
        ASSERT_NE(expectedAreas.empty(), !inNoArea);

        // A new store and recorder for each id, so that signals of one option can't be credited to
        // the next.
        TClientOptions options;
        TSignalRecorder recorder(options);
        changeOption(options, static_cast<EClientOption>(id));
        EXPECT_EQ(recorder.changedOptions(), std::vector<int>{id});
        returnToEventLoop();
        EXPECT_EQ(recorder.areaCounts(), expectedAreas);
    }
}

TEST(ClientOptionsStore, EmitAllOptionsChangedSignalsEveryOptionAndEveryAreaOnce)
{
    TClientOptions options;
    TSignalRecorder recorder(options);
    options.emitAllOptionsChanged();
    std::vector<int> ids = recorder.changedOptions();
    // Sorting leaves the emission order open. With exactly 173 entries, finding id at position id
    // then proves that each option signalled once, without gaps or repeats.
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids.size(), 173u);
    for (int id = 0; id < 173; ++id) {
        EXPECT_EQ(ids[static_cast<std::size_t>(id)], id);
    }
    returnToEventLoop();
    const std::map<int, int> areas = recorder.areaCounts();
    // Together with the check of each count, the size shows that no area was left out: areaCounts
    // drops silent areas, so looking at the counts alone would miss one.
    ASSERT_EQ(areas.size(), 20u);
    for (const auto& entry : areas) {
        EXPECT_EQ(entry.second, 1) << entry.first;
    }
}

// Reading or writing through the accessor of another type must fail before a value is stored or a
// signal raised.
TEST(ClientOptionsStore, AccessWithAnIdOfAnotherTypeThrowsAndChangesNothing)
{
    TClientOptions options;
    TSignalRecorder recorder(options);
    // The lambdas hold `options` by reference and run only in the loop below, all against the same
    // store, so damage done by one setter would still show in the final comparison.
    const std::vector<std::pair<const char*, std::function<void()>>> accesses = {
        {"getInt of bool", [&] { options.getIntOption(O::VSyncEnabled); }},
        {"setInt of bool", [&] { options.setIntOption(O::VSyncEnabled, 0); }},
        {"getBool of int", [&] { options.getBoolOption(O::FrameRateLimit); }},
        {"setBool of int", [&] { options.setBoolOption(O::FrameRateLimit, false); }},
        {"getFloat of int", [&] { options.getFloatOption(O::PlayerHudArcWidth); }},
        {"setFloat of bool", [&] { options.setFloatOption(O::VSyncEnabled, 1.0f); }},
        {"getString of date-time", [&] { options.getStringOption(O::TournamentButtonLastHighlightDateTime); }},
        {"setString of int", [&] { options.setStringOption(O::FrameRateLimit, QStringLiteral("x")); }},
        {"getDateTime of text", [&] { options.getDateTimeOption(O::LoginEmailAddress); }},
        {"setDateTime of bool", [&] { options.setDateTimeOption(O::VSyncEnabled, QDateTime::currentDateTimeUtc()); }},
    };
    for (const auto& [name, access] : accesses) {
        try {
            access();
            ADD_FAILURE() << name << " did not throw";
        } catch (const std::out_of_range& error) {
            // The exact text is part of the expectation, not just the exception type; rewording
            // the message breaks this test.
            EXPECT_STREQ(error.what(), "invalid unordered_map<K, T> key") << name;
        }
    }
    EXPECT_TRUE(options.hasEqualOptionValues(TClientOptions::defaults()));
    EXPECT_TRUE(recorder.changedOptions().empty());
}

// Gives options of several types, the button bars and the chat section values to reset, then
// checks which of them survive setDefaults with and without the sound flag.
TEST(ClientOptionsStore, SetDefaultsKeepsSoundOptionsOnlyWhenAsked)
{
    for (const bool keepSound : {false, true}) {
        SCOPED_TRACE(keepSound);
        TClientOptions options;
        options.setIntOption(O::SoundMasterVolume, 30);
        options.setBoolOption(O::SoundVipEnabled, false);
        options.setIntOption(O::SoundMasterVolumeOld, 20);
        options.setIntOption(O::FrameRateLimit, 144);
        options.setStringOption(O::LoginEmailAddress, QStringLiteral("someone"));
        options.setDateTimeOption(O::TournamentButtonLastHighlightDateTime, QDateTime::currentDateTimeUtc());
        TButtonBarOptions buttons;
        buttons.enabledButtons = {3, 1};
        buttons.disabledButtons = {0};
        options.setButtonBarOptions(buttons);
        TChatOptions chat;
        chat.chatModeOn = false;
        options.setChatOptions(chat);
        // Delivers the area signals raised by the preparation. Left pending, they would reach the
        // recorder later and look as if setDefaults had sent them.
        returnToEventLoop();

        TSignalRecorder recorder(options);
        options.setDefaults(keepSound);

        EXPECT_EQ(options.getIntOption(O::SoundMasterVolume), keepSound ? 30 : 100);
        // The prepared value is false and the default true, so the expected value is the opposite
        // of the flag.
        EXPECT_EQ(options.getBoolOption(O::SoundVipEnabled), !keepSound);
        EXPECT_EQ(options.getIntOption(O::SoundMasterVolumeOld), keepSound ? 20 : 100);
        EXPECT_EQ(options.getIntOption(O::FrameRateLimit), 60);
        EXPECT_TRUE(options.getStringOption(O::LoginEmailAddress).isEmpty());
        EXPECT_TRUE(options.getDateTimeOption(O::TournamentButtonLastHighlightDateTime).isNull());
        EXPECT_EQ(options.getButtonBarOptions(), TButtonBarOptions());
        // Chat options aren't reset in either pass, in contrast to the button bars just above.
        EXPECT_FALSE(options.getChatOptions().chatModeOn);
        returnToEventLoop();
        // Resetting is silent for options and areas alike, even though values did change.
        // Listeners learn of the new values only through a separate call such as
        // emitAllOptionsChanged.
        EXPECT_TRUE(recorder.changedOptions().empty());
        EXPECT_TRUE(recorder.areaCounts().empty());
    }
}

// Scheme and renderer are stored as int options, and the numbers here fix which int stands for
// which choice: Classic is 0, the default LeftSmartClick is 2, ShiftRight is 1 and Software is 3.
// Changing this mapping would give stored numbers another meaning.
TEST(ClientOptionsStore, SchemeAccessorsStoreListRows)
{
    TClientOptions options;
    EXPECT_EQ(options.getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_EQ(options.getLootScheme(), ELootScheme::Right);
    options.setControlScheme(EControlScheme::Classic);
    EXPECT_EQ(options.getIntOption(O::ControlSchemeIndex), 0);
    options.resetControlScheme();
    EXPECT_EQ(options.getIntOption(O::ControlSchemeIndex), 2);
    options.setLootScheme(ELootScheme::ShiftRight);
    EXPECT_EQ(options.getIntOption(O::LootSchemeIndex), 1);
    options.setRenderer(EQtRenderer::Software);
    EXPECT_EQ(options.getIntOption(O::RendererIndex), 3);
    EXPECT_EQ(options.getRenderer(), EQtRenderer::Software);
}

// Runs the same three writes for any section: its own current value, a different one, and that one
// again, which must give 0, 1 and still 1 signals. `different` must not equal the section of a
// fresh store, or the second step fails. The counts are read without returning to the event loop,
// so the signal has to come from within the setter.
template <typename TRecord>
void expectSectionSignalsOnlyOnChange(void (TClientOptions::*setter)(const TRecord&),
                                      const TRecord& (TClientOptions::*getter)() const,
                                      void (TClientOptions::*changed)(), const TRecord& different)
{
    TClientOptions options;
    QSignalSpy spy(&options, changed);
    (options.*setter)((options.*getter)());
    EXPECT_EQ(spy.count(), 0);
    (options.*setter)(different);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE((options.*getter)() == different);
    (options.*setter)(different);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ClientOptionsStore, SectionSettersSignalAtOnceAndOnlyOnChange)
{
    TClientWindowOptions window;
    window.isBorderless = true;
    expectSectionSignalsOnlyOnChange(&TClientOptions::setClientWindowOptions, &TClientOptions::getClientWindowOptions,
                                     &TClientOptions::clientWindowOptionsChanged, window);
    TButtonBarOptions buttons;
    // Exchanging two entries keeps the same buttons and alters only their order, which must count
    // as a change. It needs at least two enabled buttons by default, with different values.
    std::swap(buttons.enabledButtons[0], buttons.enabledButtons[1]);
    expectSectionSignalsOnlyOnChange(&TClientOptions::setButtonBarOptions, &TClientOptions::getButtonBarOptions,
                                     &TClientOptions::buttonBarOptionsChanged, buttons);
    TChatOptions chat;
    chat.openChannels = {7};
    expectSectionSignalsOnlyOnChange(&TClientOptions::setChatOptions, &TClientOptions::getChatOptions,
                                     &TClientOptions::chatOptionsChanged, chat);
    TWhiteBlacklistOptions lists;
    lists.whitelistedNames = {QStringLiteral("Friend")};
    expectSectionSignalsOnlyOnChange(&TClientOptions::setWhiteBlacklistOptions,
                                     &TClientOptions::getWhiteBlacklistOptions,
                                     &TClientOptions::whiteBlacklistOptionsChanged, lists);
    TSurveyInvitationOptions survey;
    survey.status = 1;
    expectSectionSignalsOnlyOnChange(&TClientOptions::setSurveyInvitationOptions,
                                     &TClientOptions::getSurveyInvitationOptions,
                                     &TClientOptions::surveyInvitationOptionsChanged, survey);
    // Pinned characters have no signal of their own but use that of area 14. Here it must come at
    // once, whereas a change of options 21 to 24 raises it only from the event loop.
    expectSectionSignalsOnlyOnChange(&TClientOptions::setPinnedCharacters, &TClientOptions::getPinnedCharacters,
                                     &TClientOptions::characterSelectionControllerOptionsChanged,
                                     std::set<QByteArray>{QByteArray("\x0a\x0b", 2)});
    THotkeyOptions hotkeys;
    // Naming another current set is already a difference, even with no binding added.
    hotkeys.setCurrentHotkeySetName(QStringLiteral("Mine"));
    expectSectionSignalsOnlyOnChange(&TClientOptions::setHotkeyOptions, &TClientOptions::getHotkeyOptions,
                                     &TClientOptions::hotkeyOptionsChanged, hotkeys);
}

TEST(ClientOptionsStore, CurrentHotkeySetBindingsSignalOnlyOnChange)
{
    TClientOptions options;
    THotkeyOptions hotkeys;
    hotkeys.setCurrentHotkeySetName(QStringLiteral("Mine"));
    options.setHotkeyOptions(hotkeys);
    // Created after setHotkeyOptions, whose own signal would otherwise be counted.
    QSignalSpy spy(&options, &TClientOptions::hotkeyOptionsChanged);

    options.setCurrentHotkeySetBindings(options.getCurrentHotkeySetBindings());
    EXPECT_EQ(spy.count(), 0);
    TMarokHotkeyActionSetting logout;
    logout.gameActionName = QStringLiteral("Logout");
    // Held as a separate value, so adding the binding leaves the store untouched and the setter
    // still has an old value to compare with.
    THotkeyBindingsPerChatMode bindings = options.getCurrentHotkeySetBindings();
    bindings[CHAT_MODE_OFF].emplace_back(QKeySequence(QStringLiteral("F1")), logout);
    options.setCurrentHotkeySetBindings(bindings);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(options.getHotkeyOptions().getHotkeySet(QStringLiteral("Mine")), bindings);
}

// Copying takes over the option values and the renderer confirmation flag, leaves the chat section
// alone and sends no optionChanged.
TEST(ClientOptionsStore, CopyOptionValuesCopiesValuesButNotSections)
{
    TClientOptions source;
    source.setIntOption(O::FrameRateLimit, 100);
    source.setRendererChangeConfirmationRequired(true);
    TChatOptions chat;
    chat.lootChannelOpen = true;
    source.setChatOptions(chat);

    TClientOptions target;
    EXPECT_TRUE(target.hasEqualOptionValues(TClientOptions::defaults()));
    QSignalSpy spy(&target, &TClientOptions::optionChanged);
    target.copyOptionValuesFrom(source);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(target.getIntOption(O::FrameRateLimit), 100);
    EXPECT_TRUE(target.isRendererChangeConfirmationRequired());
    EXPECT_FALSE(target.getChatOptions().lootChannelOpen);
    // Equal although the chat sections differ: this comparison, like the copy, looks at option
    // values and not at sections.
    EXPECT_TRUE(target.hasEqualOptionValues(source));
    EXPECT_FALSE(target.hasEqualOptionValues(TClientOptions::defaults()));
}

// A changed date-time does raise optionChanged, yet the store still counts as equal to the
// defaults. Code that uses hasEqualOptionValues to look for changes won't notice this one.
TEST(ClientOptionsStore, DateTimesAreNotComparedByHasEqualOptionValues)
{
    TClientOptions options;
    options.setDateTimeOption(O::TournamentButtonLastHighlightDateTime, QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(options.hasEqualOptionValues(TClientOptions::defaults()));
}

// A fresh store has no mode, and setting one is what makes isOptionsModeSet true.
TEST(ClientOptionsStore, OptionsModeTellsWhetherAnotherSetIsLoaded)
{
    TClientOptions options;
    EXPECT_FALSE(options.isOptionsModeSet());
    options.setOptionsMode(1);
    EXPECT_TRUE(options.isOptionsModeSet());
    EXPECT_EQ(options.getOptionsMode(), 1);
}

// Default sets made up for the clean-up tests.
class TFakeDefaultHotkeySets : public IDefaultHotkeySets
{
public:
    TFakeDefaultHotkeySets()
    {
        const QString globalShortcuts = QStringLiteral("GlobalShortcuts");
        // The order matters, as merged defaults are expected in this sequence. Logout has two keys
        // on purpose of the cases below: with Ctrl+L taken, Ctrl+Q can still bring the action in.
        m_sets.setHotkeysOfMode(globalShortcuts, CHAT_MODE_OFF,
                                {bind("Ctrl+Up", "MinimapFloorUp"), bind("Ctrl+L", "Logout"),
                                 bind("F2", "ToggleBattlelist"), bind("Ctrl+Q", "Logout")});
        m_sets.setHotkeysOfMode(globalShortcuts, CHAT_MODE_ON, {bind("Ctrl+A", "SelectAll")});
        m_sets.setActionBarMappings(QStringLiteral("Druid"), {{1, {{3, action("Heal")}}}});
    }

    // Returns a reference into m_sets, valid only as long as this object lives; the tests pass it
    // to the store as a shared pointer.
    const THotkeySet& defaultHotkeySet(const QString& setName) const override { return m_sets.hotkeySet(setName); }

    static TMarokHotkeyActionSetting action(const char* name)
    {
        TMarokHotkeyActionSetting setting;
        setting.gameActionName = QLatin1String(name);
        return setting;
    }

    static THotkeyBinding bind(const char* key, const char* name)
    {
        // PortableText reads key names the same way on each platform and in each language.
        return {QKeySequence::fromString(QLatin1String(key), QKeySequence::PortableText), action(name)};
    }

private:
    THotkeyOptions m_sets;
};

// Returns a copy, so a list taken before a further merge keeps its contents and can be compared
// with the later state.
THotkeyBindingList bindingsOf(const TClientOptions& options, const char* setName, uint8_t chatMode)
{
    return options.getHotkeyOptions().getHotkeySet(QLatin1String(setName)).at(chatMode);
}

// With no hotkey set present, merging creates the four presets and makes Knight the current one.
// The Druid action bar entry shows that their contents come from the supplied defaults, and
// hotkeyOptionsChanged stays silent.
TEST(ClientOptionsHotkeyCleanUp, WithoutSetsTheVocationPresetsAreCreated)
{
    TClientOptions options(std::make_shared<TFakeDefaultHotkeySets>());
    QSignalSpy spy(&options, &TClientOptions::hotkeyOptionsChanged);
    options.mergeDefaultGlobalShortcuts();
    const THotkeyOptions& hotkeys = options.getHotkeyOptions();
    EXPECT_EQ(hotkeys.hotkeySetNameList(), QStringList({"Druid", "Knight", "Paladin", "Sorcerer"}));
    EXPECT_EQ(hotkeys.currentHotkeySetName(), QStringLiteral("Knight"));
    EXPECT_EQ(hotkeys.getActionBarMappings(QStringLiteral("Druid")).at(1).at(3).gameActionName, QStringLiteral("Heal"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(ClientOptionsHotkeyCleanUp, DefaultsFillGapsWithoutTakingUsedKeysOrBoundActions)
{
    using F = TFakeDefaultHotkeySets;
    TClientOptions options(std::make_shared<F>());
    THotkeyOptions hotkeys;
    // The set already binds the battle list elsewhere and uses Ctrl+L for something else.
    hotkeys.addHotkey(QStringLiteral("Mine"), CHAT_MODE_OFF, QKeySequence(QStringLiteral("F9")),
                      F::action("ToggleBattlelist"));
    hotkeys.addHotkey(QStringLiteral("Mine"), CHAT_MODE_OFF, QKeySequence(QStringLiteral("Ctrl+L")),
                      F::action("ShowQuestlog"));
    hotkeys.setCurrentHotkeySetName(QStringLiteral("Mine"));
    options.setHotkeyOptions(hotkeys);
    // The expectation below rests on this default: with the option off, Ctrl+Up would be free and
    // a fourth binding would appear.
    ASSERT_TRUE(options.getBoolOption(O::RotateWithCtrl));

    options.mergeDefaultGlobalShortcuts();

    const THotkeyBindingList chatOff = bindingsOf(options, "Mine", CHAT_MODE_OFF);
    // Ctrl+Up counts as used while rotating with Ctrl, Ctrl+L is taken and the battle list is
    // bound already: only Ctrl+Q remains.
    ASSERT_EQ(chatOff.size(), 3u);
    // The set's own bindings stay in front in their old order, and defaults are appended behind
    // them.
    EXPECT_EQ(chatOff[0], F::bind("F9", "ToggleBattlelist"));
    EXPECT_EQ(chatOff[1], F::bind("Ctrl+L", "ShowQuestlog"));
    EXPECT_EQ(chatOff[2], F::bind("Ctrl+Q", "Logout"));
    // Chat modes are merged separately: nothing was bound in this one, so its single default goes
    // in unhindered.
    EXPECT_EQ(bindingsOf(options, "Mine", CHAT_MODE_ON), THotkeyBindingList({F::bind("Ctrl+A", "SelectAll")}));
}

// Every load merges the defaults again: a set that got them once must not grow at the next load,
// also where a default stays out because its key is taken.
TEST(ClientOptionsHotkeyCleanUp, ASecondMergeAddsNothing)
{
    using F = TFakeDefaultHotkeySets;
    TClientOptions options(std::make_shared<F>());
    THotkeyOptions hotkeys;
    hotkeys.addHotkey(QStringLiteral("Mine"), CHAT_MODE_OFF, QKeySequence(QStringLiteral("Ctrl+L")),
                      F::action("ShowQuestlog"));
    hotkeys.setCurrentHotkeySetName(QStringLiteral("Mine"));
    options.setHotkeyOptions(hotkeys);

    options.mergeDefaultGlobalShortcuts();
    // The first merge gives Ctrl+L with ShowQuestlog, F2 and Ctrl+Q. At the second, Ctrl+L still
    // belongs to another action while the remaining defaults are already there, so the list stays
    // at three.
    const THotkeyBindingList once = bindingsOf(options, "Mine", CHAT_MODE_OFF);
    options.mergeDefaultGlobalShortcuts();

    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(once[1], F::bind("F2", "ToggleBattlelist"));
    EXPECT_EQ(bindingsOf(options, "Mine", CHAT_MODE_OFF), once);
    EXPECT_EQ(bindingsOf(options, "Mine", CHAT_MODE_ON), THotkeyBindingList({F::bind("Ctrl+A", "SelectAll")}));
}

// The set starts empty and rotation no longer claims Ctrl+Up, so all four defaults go in. That
// includes both keys of Logout: a default added during a merge doesn't keep out a second key for
// the same action in that merge.
TEST(ClientOptionsHotkeyCleanUp, WithoutCtrlRotationCtrlArrowsAreFree)
{
    using F = TFakeDefaultHotkeySets;
    TClientOptions options(std::make_shared<F>());
    options.setBoolOption(O::RotateWithCtrl, false);
    THotkeyOptions hotkeys;
    hotkeys.setCurrentHotkeySetName(QStringLiteral("Mine"));
    options.setHotkeyOptions(hotkeys);

    options.mergeDefaultGlobalShortcuts();

    const THotkeyBindingList chatOff = bindingsOf(options, "Mine", CHAT_MODE_OFF);
    ASSERT_EQ(chatOff.size(), 4u);
    EXPECT_EQ(chatOff[0], F::bind("Ctrl+Up", "MinimapFloorUp"));
}

}  // namespace
}  // namespace marok::config
