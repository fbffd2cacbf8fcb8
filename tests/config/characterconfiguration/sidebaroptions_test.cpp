/*
 * Checks the sidebar options section on its own: its defaults, which setters signal, the rules for
 * battle lists, and the JSON it reads and writes. Battle lists are compared as short strings made
 * of name and flags, so a whole set fits in one expectation. Reading a file repairs the lists
 * until one is the party view and one is primary, whereas setting them directly takes them as
 * given. The last tests send a full section through JSON and record the exact order of signals
 * during a load.
 */
#include "config/sidebaroptions.h"
#include "config/sidebarwidgetoptionsjson.h"
#include "gameactions/gameaction.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace marok::config {
namespace sidebaroptions_test {

using marok::gamewindow::TBattleListID;

// Text that does not parse gives an empty object without any error, so a typing mistake in a
// test's JSON acts like a section with no members.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

TBattleListWidgetOptions battleList(const char* name, bool isPartyView, bool isPrimary)
{
    TBattleListWidgetOptions options;
    options.name = QString::fromLatin1(name);
    options.isPartyView = isPartyView;
    options.isPrimary = isPrimary;
    return options;
}

// Turns a list into its name followed by its flags: "p" with both flags becomes "p+party+primary",
// and a nameless party view is just "+party". Sort order, filters and size are left out, so equal
// strings do not mean equal options.
std::map<TBattleListID, std::string> namesAndFlags(const TBattleListsOptions& lists)
{
    std::map<TBattleListID, std::string> result;
    for (const auto& [id, options] : lists)
        result[id] = options.name.toStdString() + (options.isPartyView ? "+party" : "")
            + (options.isPrimary ? "+primary" : "");
    return result;
}

// Keeps a copy of the panel options it was made from, so a test can look at the values that were
// current when the action was published.
class TTacticsAction : public marok::gameactions::IGameAction
{
public:
    explicit TTacticsAction(TSidebarPanelsOptions options)
        : m_options(options)
    {
    }
    int getType() const override { return 229; }
    TSidebarPanelsOptions m_options;
};

TEST(SidebarOptionsTest, NewSectionHasTheDefaultLayoutAndTwoBattleLists)
{
    TSidebarOptions options;
    // A new section already holds both special lists: 253 is the party view and 254 the primary
    // one.
    EXPECT_EQ(namesAndFlags(options.getBattleListsOptions()),
              (std::map<TBattleListID, std::string>{{253, "+party"}, {254, "+primary"}}));
    // One sidebar with one widget. The entry's second number, 254, is the id of the default
    // primary battle list.
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions().sidebars,
              (std::vector<std::vector<TSidebarWidgetLayout::TEntry>>{{{1, 254}}}));
    EXPECT_EQ(options.getSidebarWidgetsManagerOptions().leftSidebarCount, 0);
    EXPECT_TRUE(options.getSidebarPanelsManagerOptions().empty());
    EXPECT_EQ(options.getSidebarPanelsOptions().combatMode, 2);
    EXPECT_TRUE(options.getSidebarPanelsOptions().controlButtonsVisible);
    EXPECT_EQ(options.getPrimaryBattleListOptions().content.contentHeight, 38);
    EXPECT_TRUE(options.getContainersOptions().empty());
}

struct TBattleListLoadCase
{
    const char* caseName;
    const char* json;
    // In the form that namesAndFlags() gives, keyed by list id.
    std::map<TBattleListID, std::string> expected;
};

class SidebarOptionsBattleListLoadTest : public ::testing::TestWithParam<TBattleListLoadCase>
{
};

TEST_P(SidebarOptionsBattleListLoadTest, NormalisesAfterReading)
{
    TSidebarOptions options;
    // Leaves a list behind that no file mentions. Since 9 is in none of the expected sets, a load
    // must replace the lists and not merge into them.
    options.setBattleListWidgetOptions(9, battleList("previous", false, false));
    options.fromJson(parse(GetParam().json));
    EXPECT_EQ(namesAndFlags(options.getBattleListsOptions()), GetParam().expected);
}

// With 3, 12 and 40 all primary, only 3 keeps the flag. Ids count as numbers here; as text "12"
// would come before "3". No list is a party view, so 253 is added. In the last case list 1 has
// both flags and keeps them, 2 loses its party flag, and nothing is added because both roles are
// filled.
INSTANTIATE_TEST_SUITE_P(
    Files, SidebarOptionsBattleListLoadTest,
    ::testing::Values(
        TBattleListLoadCase{"MissingGivesTheTwoDefaults", R"({})", {{253, "+party"}, {254, "+primary"}}},
        TBattleListLoadCase{
            "MalformedGivesTheTwoDefaults", R"({"battleListsOptions": [1]})", {{253, "+party"}, {254, "+primary"}}},
        TBattleListLoadCase{"AllPrimaryKeepTheFlagOnTheLowestId",
                            R"({"battleListsOptions": {"12": {"name": "b", "isPrimary": true},
                                "3": {"name": "a", "isPrimary": true}, "40": {"name": "c", "isPrimary": true}}})",
                            {{3, "a+primary"}, {12, "b"}, {40, "c"}, {253, "+party"}}},
        TBattleListLoadCase{"PartyViewAndPrimaryFromTheFileStay",
                            R"({"battleListsOptions": {"1": {"name": "p", "isPartyView": true, "isPrimary": true},
                                "2": {"name": "q", "isPartyView": true}}})",
                            {{1, "p+party+primary"}, {2, "q"}}}),
    [](const auto& info) { return std::string(info.param.caseName); });

TEST(SidebarOptionsTest, PlainSetterSignalsOnlyRealChanges)
{
    TSidebarOptions options;
    QSignalSpy vip(&options, &TSidebarOptions::vipWidgetOptionsChanged);
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    TVipWidgetOptions record;
    record.hideOfflineVips = true;
    options.setVipWidgetOptions(record);
    // The same record again: both counts stay at 1, as the setter compares before it stores and
    // signals.
    options.setVipWidgetOptions(record);
    EXPECT_EQ(vip.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(options.getVipWidgetOptions(), record);
}

TEST(SidebarOptionsTest, PanelsDifferingOnlyInFurtherTacticsAreNotStored)
{
    TSidebarOptions options;
    QSignalSpy panels(&options, &TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);
    // Starts from the stored record, so the two further tactics members are the only difference.
    TSidebarPanelsOptions record = options.getSidebarPanelsOptions();
    record.furtherTacticsFlag = !record.furtherTacticsFlag;
    record.furtherTacticsValue = 3;
    options.setSidebarPanelsOptions(record);
    EXPECT_EQ(panels.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    // The record was dropped as equal, not stored silently: the value is still 0 and not 3.
    EXPECT_EQ(options.getSidebarPanelsOptions().furtherTacticsValue, 0);
    record.combatMode = 1;
    options.setSidebarPanelsOptions(record);
    EXPECT_EQ(panels.count(), 1);
    // A difference in combatMode makes the whole record count as new, and the further tactics
    // value goes in along with it.
    EXPECT_EQ(options.getSidebarPanelsOptions().furtherTacticsValue, 3);
}

TEST(SidebarOptionsTest, ContainersCompareEntryByEntry)
{
    TSidebarOptions options;
    QSignalSpy containers(&options, &TSidebarOptions::optionsForAllContainersChanged);
    options.setContainersOptions({{1, {50, true}}});
    options.setContainersOptions({{1, {50, true}}});
    options.setContainersOptions({{1, {50, false}}});
    // The first call differs from the empty default and the third in its flag; the second repeats
    // the first and stays silent. That makes 2.
    EXPECT_EQ(containers.count(), 2);
}

TEST(SidebarOptionsTest, BattleListOperationsSignalAsTheRulesSay)
{
    TSidebarOptions options;
    QSignalSpy lists(&options, &TSidebarOptions::battleListWidgetOptionsChanged);
    QSignalSpy changed(&options, &TSidebarOptions::configurationChangedFromUserInput);

    // Setting the full set compares it with the present one, so an equal set gives no signal.
    const TBattleListsOptions same = options.getBattleListsOptions();
    options.setBattleListsOptions(same);
    EXPECT_EQ(lists.count(), 0);

    options.setBattleListWidgetOptions(5, battleList("x", false, false));
    // Setting a single list does not compare: the same options again signal a second time, for the
    // list and as a user change.
    options.setBattleListWidgetOptions(5, battleList("x", false, false));
    ASSERT_EQ(lists.count(), 2);
    EXPECT_EQ(lists.at(1).at(0).value<TBattleListID>(), 5);
    EXPECT_EQ(changed.count(), 2);

    lists.clear();
    options.removeBattleListWidgetOptions(5);
    // There is no list 77, yet the removal counts as a user change like the one before. The count
    // goes from 2 to 4, while neither removal gives a list signal.
    options.removeBattleListWidgetOptions(77);
    EXPECT_EQ(lists.count(), 0);
    EXPECT_EQ(changed.count(), 4);

    // Written with 200 first, but the signals come in ascending order of id: 7, then 200. The two
    // default lists vanish from the set without a signal of their own.
    TBattleListsOptions replaced{{200, battleList("a", false, true)}, {7, battleList("b", false, false)}};
    options.setBattleListsOptions(replaced);
    ASSERT_EQ(lists.count(), 2);
    EXPECT_EQ(lists.at(0).at(0).value<TBattleListID>(), 7);
    EXPECT_EQ(lists.at(1).at(0).value<TBattleListID>(), 200);
    // Taken as given: no party view is added.
    EXPECT_EQ(options.getBattleListsOptions().size(), 2u);
}

// One starting set, one operation on one id and the resulting set. The flag makePrimary picks
// makePrimaryBattleList(); otherwise makePartyViewBattleList() is called.
struct TBattleListMoveCase
{
    const char* caseName;
    TBattleListsOptions before;
    bool makePrimary;
    TBattleListID id;
    std::map<TBattleListID, std::string> expected;
};

class SidebarOptionsBattleListMoveTest : public ::testing::TestWithParam<TBattleListMoveCase>
{
};

TEST_P(SidebarOptionsBattleListMoveTest, MovesTheFlaggedList)
{
    TSidebarOptions options;
    // This setter adds no default lists, so the starting set is exactly the one in the case and
    // its gaps stay gaps.
    options.setBattleListsOptions(GetParam().before);
    if (GetParam().makePrimary)
        options.makePrimaryBattleList(GetParam().id);
    else
        options.makePartyViewBattleList(GetParam().id);
    EXPECT_EQ(namesAndFlags(options.getBattleListsOptions()), GetParam().expected);
}

// The flagged list is moved to the new id, options included, and replaces what was there: "main"
// goes from 2 to 4, 2 disappears and "other" is lost. With no flagged list to move, a default one
// is put at the id. If the party view lands on the primary list, that list is kept and moves to
// 254: "party" goes from 3 to 5, and "main" from 5 to 254.
INSTANTIATE_TEST_SUITE_P(Rules, SidebarOptionsBattleListMoveTest,
                         ::testing::Values(TBattleListMoveCase{"PrimaryMovesToTheNewId",
                                                               {{2, battleList("main", false, true)},
                                                                {4, battleList("other", false, false)}},
                                                               true,
                                                               4,
                                                               {{4, "main+primary"}}},
                                           TBattleListMoveCase{"PrimaryWithoutOneTakesTheDefault",
                                                               {{4, battleList("other", false, false)}},
                                                               true,
                                                               9,
                                                               {{4, "other"}, {9, "+primary"}}},
                                           TBattleListMoveCase{"PartyViewWithoutOneTakesTheDefault",
                                                               {{4, battleList("other", false, false)}},
                                                               false,
                                                               6,
                                                               {{4, "other"}, {6, "+party"}}},
                                           TBattleListMoveCase{"PartyViewDisplacesThePrimaryTo254",
                                                               {{3, battleList("party", true, false)},
                                                                {5, battleList("main", false, true)}},
                                                               false,
                                                               5,
                                                               {{5, "party+party"}, {254, "main+primary"}}}),
                         [](const auto& info) { return std::string(info.param.caseName); });

TEST(SidebarOptionsTest, PrimaryListWithoutOneThrows)
{
    TSidebarOptions options;
    // Removing the default primary list leaves none with the flag, as a removal does not pass the
    // flag on. The getter then throws instead of returning a default.
    options.removeBattleListWidgetOptions(254);
    EXPECT_THROW(options.getPrimaryBattleListOptions(), std::runtime_error);
}

// Fills the section with values that differ from record to record, so a member written under
// another one's name or left out of the reading shows up as a difference.
TEST(SidebarOptionsTest, FullSectionIsWrittenAndReadBackEqual)
{
    TSidebarOptions written;
    written.setSidebarPanelsManagerOptions({3, 0, 2});
    TSidebarPanelsOptions panels;
    panels.minimapZoomLevel = 1.5f;
    panels.controlButtonsVisible = false;
    panels.minimizeInventory = true;
    panels.combatMode = 3;
    panels.chaseModeEnabled = false;
    written.setSidebarPanelsOptions(panels);
    TSidebarWidgetLayout layout;
    // Covers a sidebar with two entries, one with zero ids and an empty one. The empty sidebar
    // must come back as well, or the layouts would differ in size.
    layout.sidebars = {{{1, 254}, {8, 3}}, {{0, 0}, {23, 0}}, {}};
    layout.leftSidebarCount = 2;
    written.setSidebarWidgetsManagerOptions(layout);
    written.setPreyWidgetOptions({120, false});
    // Neither party view nor primary, so the default lists 253 and 254 keep their roles and the
    // repair after reading has nothing to change.
    TBattleListWidgetOptions list = battleList("Hunt", false, false);
    list.setSortOrder(5);
    list.filters = {1, 9};
    list.showFilters = true;
    written.setBattleListWidgetOptions(17, list);
    written.setSkillsWidgetOptions({{10, true}, {1, 19}});
    TSpellListWidgetOptions spells;
    spells.showUnknownSpells = true;
    spells.showKnightSpells = false;
    written.setSpellListWidgetOptions(spells);
    written.setVipWidgetOptions({{5, false}, {2, 1}, true, true});
    // The simple analyser and tracker records get a running number from here on. Two records
    // swapped in the JSON would therefore not read back equal.
    written.setHuntingSessionAnalyserWidgetOptions({1, false});
    written.setImpactAnalyserWidgetOptions({2, false});
    written.setDamageInputAnalyserWidgetOptions({3, false});
    written.setLootAnalyserWidgetOptions({4, false});
    written.setWasteAnalyserWidgetOptions({5, false});
    written.setLootTrackerWidgetOptions({6, false});
    written.setProgressAnalyserWidgetOptions({7, false});
    written.setQuestTrackerWidgetOptions({8, false});
    written.setBestiaryTrackerWidgetOptions({{9, true}, 1, 1});
    written.setBossTrackerWidgetOptions({{10, true}, 1});
    TNpcTradeOptions trade;
    trade.allowLargeTradesWithoutWarning = true;
    trade.sortFieldWhenBuying = 1;
    trade.sortFieldWhenSelling = 2;
    written.setNpcTradeOptions(trade);
    // Container ids need not be consecutive: 0 and 15 are written without the ones between.
    written.setContainersOptions({{0, {11, false}}, {15, {12, true}}});
    written.setUnjustifiedPointsWidgetOptions({13, false});
    written.setAnalyticsSelectorWidgetOptions({14, false});
    written.setTournamentLeaderboardWidgetOptions({{15, true}, 1});
    written.setDepotSearchWidgetOptions({{16, true}, true});
    written.setPartyHuntAnalyserWidgetOptions({17, false});
    written.setImbuementTrackerWidgetOptions({{18, false}, false, true, false, true});

    // The lists made by default keep one criterion; a list read from a file always has two.
    TBattleListsOptions lists = written.getBattleListsOptions();
    // Without this step the default lists would be written with one criterion and read back with
    // two, and the comparisons below would fail for a reason other than a lost value.
    for (auto& entry : lists)
        entry.second.setSortOrder(entry.second.sortOrder.front());
    written.setBattleListsOptions(lists);

    const QJsonObject json = written.toJson();
    // Pins the number of top level members, so a record added to or dropped from toJson() is
    // noticed here.
    EXPECT_EQ(json.size(), 26);
    TSidebarOptions read;
    // Goes through the text form and not just the object, as a file on disk would.
    read.fromJson(QJsonDocument::fromJson(QJsonDocument(json).toJson()).object());
    // Comparing the second output with the first also covers the records that have no comparison
    // of their own below, such as skills, spells and the trackers.
    EXPECT_EQ(read.toJson(), json);
    EXPECT_EQ(read.getSidebarPanelsOptions(), panels);
    EXPECT_EQ(read.getSidebarWidgetsManagerOptions(), layout);
    EXPECT_EQ(read.getBattleListsOptions(), written.getBattleListsOptions());
    EXPECT_EQ(read.getNpcTradeOptions(), trade);
    EXPECT_EQ(read.getImbuementTrackerWidgetOptions(), written.getImbuementTrackerWidgetOptions());
    EXPECT_EQ(read.getContainersOptions(), written.getContainersOptions());
    // These names are the stored format, spelling included. Files are read by the same names, so
    // another spelling in the code would turn the member into a missing one and bring back its
    // defaults. A missing member is no object and fails the check.
    for (const char* member : {"sidebarPanelsMangerOptions", "deoptSearchWidgetOptions", "supplyAnalyserWidgetOptions",
                               "xpAnalyserWidgetOptions", "partyHuntAnalyserOptions"})
        EXPECT_TRUE(json.value(QLatin1String(member)).isObject()) << member;
}

TEST(SidebarOptionsTest, LoadPublishesTacticsOnceBeforeTheWidgetSignalsInOrder)
{
    TSidebarOptions options;
    std::vector<TSidebarPanelsOptions> published;
    // The factory is set before fromJson(), as the load itself asks it for the action.
    options.setTacticsActionFactory(
        [](const TSidebarPanelsOptions& panels) { return std::make_shared<TTacticsAction>(panels); });
    std::vector<std::string> order;
    // Serves as the context of all connections. Declared after the two vectors that the lambdas
    // refer to, it is destroyed before them and takes the connections with it.
    QObject receiver;
    QObject::connect(&options, &TSidebarOptions::publishGameAction, &receiver,
                     [&](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         order.push_back("tactics");
                         // The cast relies on the factory above, which makes nothing but
                         // TTacticsAction objects.
                         published.push_back(static_cast<TTacticsAction&>(*pAction).m_options);
                     });
    QObject::connect(&options, &TSidebarOptions::battleListWidgetOptionsChanged, &receiver,
                     [&](TBattleListID id) { order.push_back("battleList" + std::to_string(id)); });
    // Connects a signal of any signature to a slot that ignores its arguments and notes the name.
    // The name is captured by value, since the parameter is gone when the signal arrives; the
    // vector is captured by reference.
    const auto record = [&](auto signal, const char* name) {
        QObject::connect(&options, signal, &receiver, [&order, name] { order.push_back(name); });
    };
    record(&TSidebarOptions::sidebarPanelsManagerOptionsChanged, "panelsManager");
    record(&TSidebarOptions::sidebarPanelsOptionsChanged, "panels");
    record(&TSidebarOptions::sidebarWidgetsManagerOptionsChanged, "widgetsManager");
    record(&TSidebarOptions::preyWidgetOptionsChanged, "prey");
    record(&TSidebarOptions::skillsWidgetOptionsChanged, "skills");
    record(&TSidebarOptions::spellListWidgetOptionsChanged, "spellList");
    record(&TSidebarOptions::vipWidgetOptionsChanged, "vip");
    record(&TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, "huntingSession");
    record(&TSidebarOptions::impactAnalyserWidgetOptionsChanged, "impact");
    record(&TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, "damageInput");
    record(&TSidebarOptions::lootAnalyserWidgetOptionsChanged, "lootAnalyser");
    record(&TSidebarOptions::wasteAnalyserWidgetOptionsChanged, "waste");
    record(&TSidebarOptions::lootTrackerWidgetOptionsChanged, "lootTracker");
    record(&TSidebarOptions::progressAnalyserWidgetOptionsChanged, "progress");
    record(&TSidebarOptions::questTrackerWidgetOptionsChanged, "questTracker");
    record(&TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, "bestiary");
    record(&TSidebarOptions::bossTrackerWidgetOptionsChanged, "boss");
    record(&TSidebarOptions::npcTradeOptionsChanged, "npcTrade");
    record(&TSidebarOptions::optionsForAllContainersChanged, "containers");
    record(&TSidebarOptions::unjustifiedPointsWidgetOptionsChanged, "unjustified");
    record(&TSidebarOptions::analyticsSelectorWidgetOptionsChanged, "analytics");
    record(&TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged, "tournament");
    record(&TSidebarOptions::depotSearchWidgetOptionsChanged, "depotSearch");
    record(&TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, "partyHunt");
    record(&TSidebarOptions::imbuementTrackerWidgetOptionsChanged, "imbuement");
    // Recorded to show its absence: a load must not look like a change by the user, which would
    // mark the section as needing a save.
    record(&TSidebarOptions::configurationChangedFromUserInput, "userChange");

    // List 9 is primary and no list is a party view, so the repair adds 253 and the load reports 9
    // and 253, but no 254.
    options.fromJson(parse(R"({"sidebarPanelsOptions": {"combatMode": 3, "chaseModeEnabled": false},
                               "battleListsOptions": {"9": {"isPrimary": true}}})"));

    // The tactics come first, then the records in a fixed order, even those the file does not
    // mention. Four of the recorded names do not occur: damageInput, boss, imbuement and
    // userChange. The comparison covers the whole vector, so an extra, missing or moved signal
    // fails it.
    EXPECT_EQ(
        order,
        (std::vector<std::string>{"tactics",        "panelsManager", "panels",       "widgetsManager", "prey",
                                  "battleList9",    "battleList253", "skills",       "spellList",      "vip",
                                  "huntingSession", "impact",        "lootAnalyser", "waste",          "lootTracker",
                                  "progress",       "questTracker",  "bestiary",     "npcTrade",       "containers",
                                  "unjustified",    "analytics",     "tournament",   "depotSearch",    "partyHunt"}));
    ASSERT_EQ(published.size(), 1u);
    // The action is built from the values just read and not from the defaults, where combatMode is
    // 2.
    EXPECT_EQ(published[0].combatMode, 3);
    EXPECT_FALSE(published[0].chaseModeEnabled);
}

}  // namespace sidebaroptions_test
}  // namespace marok::config
