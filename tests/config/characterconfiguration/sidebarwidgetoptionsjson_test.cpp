/*
 * Feeds small JSON objects to the sidebar widget readers and hand-built option records to the
 * writers, then compares the results with exact values. Both directions are table driven: a row
 * carries a name plus a lambda, and one parameterised test body runs the row. Read rows go from
 * text through a parsed object into a record, while write rows go from a record to compact JSON
 * text. Two plain tests at the end cover the warnings for unknown keys and the text tables that
 * turn stored words into numbers. The rows share no state, so they can run in any order.
 */
#include "config/sidebarwidgetoptionsjson.h"
#include "main/messagecapture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace marok::config {
namespace sidebarwidgetoptionsjson_test {

// Text that fails to parse, or whose root is not an object, comes back as an empty object without
// an error. A typo in a row's JSON therefore looks like a record with every member missing, so
// check the text first when a row unexpectedly reports defaults.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// QJsonObject keeps its keys sorted, so expected texts must list members alphabetically, for
// example "instance" before "type", whatever order the writer inserted them in. A value that is
// neither array nor object ends up as an empty object.
QByteArray compact(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// One reading rule: the object read, and what the record must hold afterwards.
struct TReadCase
{
    // Becomes the last part of the generated test name, so it must be unique within the table and
    // use only letters, digits and underscores.
    const char* caseName;
    const char* json;
    // Gets the parsed object rather than a record, because the rows call different readers with
    // different return types.
    std::function<void(const QJsonObject&)> check;
};

class SidebarWidgetOptionsReadTest : public ::testing::TestWithParam<TReadCase>
{
};

// An ASSERT failing inside a check returns from that lambda only, which is enough here because
// nothing follows the call.
TEST_P(SidebarWidgetOptionsReadTest, ReadsByTheRule)
{
    GetParam().check(parse(GetParam().json));
}

// To add a reading rule, add a row; the test body needs no change.
INSTANTIATE_TEST_SUITE_P(
    Objects, SidebarWidgetOptionsReadTest,
    ::testing::Values(
        TReadCase{"SortOrderTakesFirstCriterionThenAge",
                  R"({"battleListSortOrder": ["byNameDescending", "byHitpointsAscending"]})",
                  [](const QJsonObject& object) {
                      // Only the first criterion survives: byNameDescending gives 7,
                      // byHitpointsAscending is dropped, and 0 (age) takes the second place.
                      EXPECT_EQ(readBattleListWidgetOptions(object).sortOrder, (std::vector<qint32>{7, 0}));
                  }},
        TReadCase{"EmptySortOrderIsAgeTwice", R"({"battleListSortOrder": []})",
                  [](const QJsonObject& object) {
                      // The result has two entries even for an empty list, so 0 fills both places.
                      EXPECT_EQ(readBattleListWidgetOptions(object).sortOrder, (std::vector<qint32>{0, 0}));
                  }},
        TReadCase{"UnknownSortOrderIsAgeTwice", R"({"battleListSortOrder": ["byColour", "BYNAMEASCENDING"]})",
                  [](const QJsonObject& object) {
                      // Matching is case sensitive: "BYNAMEASCENDING" is as unknown as "byColour",
                      // although "byNameAscending" would give 6.
                      EXPECT_EQ(readBattleListWidgetOptions(object).sortOrder, (std::vector<qint32>{0, 0}));
                  }},
        TReadCase{"UnknownSortOrderBeforeKnownIsSkipped", R"({"battleListSortOrder": ["x", "byNameAscending"]})",
                  [](const QJsonObject& object) {
                      // An unknown word does not use up the first place, so the reader goes on to
                      // byNameAscending and yields 6, then 0.
                      EXPECT_EQ(readBattleListWidgetOptions(object).sortOrder, (std::vector<qint32>{6, 0}));
                  }},
        TReadCase{"BattleListMissingMembersTakeObjectDefaults", R"({})",
                  [](const QJsonObject& object) {
                      // Defaults for absent members are not those of a freshly built record.
                      // Reading {} gives height 0 and visible filters, whereas the write row for
                      // this type shows 38 and hidden filters from a default-constructed one.
                      // Replacing the reader's defaults with the record's would break this row.
                      const TBattleListWidgetOptions options = readBattleListWidgetOptions(object);
                      EXPECT_EQ(options.content.contentHeight, 0);
                      EXPECT_TRUE(options.content.contentMaximized);
                      EXPECT_TRUE(options.showFilters);
                      EXPECT_FALSE(options.isPartyView);
                      EXPECT_FALSE(options.isPrimary);
                      EXPECT_TRUE(options.filters.empty());
                  }},
        TReadCase{"FiltersKeepOrderAndDuplicates",
                  R"({"battleListFilters": ["hideNPCs", "nope", "hidePlayers", "hideNPCs"]})",
                  [](const QJsonObject& object) {
                      // "nope" is skipped and the rest keep their places: 5, 0, 5. Filters are a
                      // plain list, so the second hideNPCs stays.
                      EXPECT_EQ(readBattleListWidgetOptions(object).filters, (std::vector<qint32>{5, 0, 5}));
                  }},
        TReadCase{"BattleListMemberNotANumberIsListZero", R"({"abc": {"name": "A"}, "7": {"name": "B"}})",
                  [](const QJsonObject& object) {
                      // Member names are list numbers here. "abc" is no number and lands on list 0
                      // instead of being dropped, while "7" keeps its own number.
                      const TBattleListsOptions lists = readBattleListsOptions(object);
                      ASSERT_EQ(lists.size(), 2u);
                      EXPECT_EQ(lists.at(0).name, QStringLiteral("A"));
                      EXPECT_EQ(lists.at(7).name, QStringLiteral("B"));
                  }},
        TReadCase{"ContainerEntryNotAnObjectReadsDefaults", R"({"3": 5, "4": {"contentHeight": 90}})",
                  [](const QJsonObject& object) {
                      // Entry 3 holds the number 5 instead of an object, yet the container still
                      // gets a record, filled with the same values as a default-constructed one.
                      const TContainersOptions containers = readContainersOptions(object);
                      EXPECT_EQ(containers.at(3), TWidgetContentOptions{});
                      EXPECT_EQ(containers.at(4).contentHeight, 90);
                  }},
        TReadCase{"ContentHeightBelowZeroIsZero", R"({"contentHeight": -5, "contentMaximized": "no"})",
                  [](const QJsonObject& object) {
                      // Two separate rules apply: -5 is raised to 0, and the string "no" is not a
                      // boolean, so contentMaximized falls back to true rather than being
                      // converted.
                      EXPECT_EQ(readWidgetContentOptions(object), (TWidgetContentOptions{0, true}));
                  }},
        TReadCase{"ContainerEntryWithoutInstanceOrOutsideAByteIsSkipped",
                  R"({"openWidgetsOrderPerSidebar": [[{"type": "container"}, {"type": "container", "instance": 2.5},
                       {"type": "container", "instance": 256}, {"type": "battleList", "instance": -1},
                       {"type": "container", "instance": 4}]]})",
                  [](const QJsonObject& object) {
                      // Of the five entries only the last one remains. The others fail in turn for
                      // a missing instance, the fraction 2.5, 256 being above a byte, and -1 being
                      // below it. Bad instances are dropped, not clamped, so they cannot collide
                      // with a real container.
                      const TSidebarWidgetLayout layout = readSidebarWidgetLayout(object);
                      ASSERT_EQ(layout.sidebars.size(), 1u);
                      EXPECT_EQ(layout.sidebars[0], (std::vector<TSidebarWidgetLayout::TEntry>{{8, 4}}));
                  }},
        TReadCase{"SingleInstanceWidgetGetsInstanceZero", R"({"openWidgetsOrderPerSidebar": [[{"type": "vip",
                       "instance": 3}, 7, {"type": "unknown"}], 5, [{"type": "battleList", "instance": 254}]]})",
                  [](const QJsonObject& object) {
                      // The 5 in the middle is not an array but still yields an empty sidebar, so
                      // the battle list stays at index 2. Inside the first sidebar, the number 7
                      // and the unknown type are dropped, and vip gets instance 0 in place of the
                      // stored 3.
                      const TSidebarWidgetLayout layout = readSidebarWidgetLayout(object);
                      ASSERT_EQ(layout.sidebars.size(), 3u);
                      EXPECT_EQ(layout.sidebars[0], (std::vector<TSidebarWidgetLayout::TEntry>{{3, 0}}));
                      EXPECT_TRUE(layout.sidebars[1].empty());
                      EXPECT_EQ(layout.sidebars[2], (std::vector<TSidebarWidgetLayout::TEntry>{{1, 254}}));
                      // Writing back shows the other half of the rule: vip is stored without an
                      // instance, battleList with its 254, and the empty sidebar stays as an empty
                      // array.
                      EXPECT_EQ(compact(writeSidebarWidgetLayout(layout).value("openWidgetsOrderPerSidebar")),
                                QByteArray(R"([[{"type":"vip"}],[],[{"instance":254,"type":"battleList"}]])"));
                  }},
        TReadCase{"LeftSidebarCountIsCapped", R"({"leftSidebarCount": 300})",
                  [](const QJsonObject& object) { EXPECT_EQ(readSidebarWidgetLayout(object).leftSidebarCount, 253); }},
        TReadCase{
            "ZoomIsCappedAndDivided", R"({"minimapZoomLevel": 250})",
            [](const QJsonObject& object) { EXPECT_EQ(readSidebarPanelsOptions(object).minimapZoomLevel, 2.0f); }},
        TReadCase{"CombatModeIsCapped", R"({"combatMode": 7})",
                  [](const QJsonObject& object) { EXPECT_EQ(readSidebarPanelsOptions(object).combatMode, 3); }},
        TReadCase{"PanelsMissingMembersTakeObjectDefaults", R"({})",
                  [](const QJsonObject& object) {
                      // These defaults also differ from the record's own: an absent combatMode
                      // reads as 1 and controlButtonsVisible as false, while a default-constructed
                      // record is written with 2 and true.
                      const TSidebarPanelsOptions options = readSidebarPanelsOptions(object);
                      EXPECT_EQ(options.minimapZoomLevel, 0.0f);
                      EXPECT_FALSE(options.controlButtonsVisible);
                      EXPECT_FALSE(options.minimizeInventory);
                      EXPECT_EQ(options.combatMode, 1);
                      EXPECT_TRUE(options.chaseModeEnabled);
                  }},
        TReadCase{"HiddenSkillBarsCollapseToASet", R"({"invisibleProgressBars": ["level", "level", "fishing"]})",
                  [](const QJsonObject& object) {
                      // A set removes the repeated "level". Writing follows the numeric order of
                      // the set, 2 before 16, and not the order in the stored list.
                      const TSkillsWidgetOptions options = readSkillsWidgetOptions(object);
                      EXPECT_EQ(options.invisibleProgressBars, (std::set<qint32>{2, 16}));
                      EXPECT_EQ(compact(writeSkillsWidgetOptions(options).value("invisibleProgressBars")),
                                QByteArray(R"(["level","fishing"])"));
                  }},
        TReadCase{"NpcTradeUnknownSortFieldKeepsDefault",
                  R"({"sortFieldWhenBuying": "colour", "sortFieldWhenSelling": "weight"})",
                  [](const QJsonObject& object) {
                      // "colour" has no table entry, so buying stays at 0, while "weight" is read
                      // as 2. One bad field does not affect the other.
                      const TNpcTradeOptions options = readNpcTradeOptions(object);
                      EXPECT_EQ(options.sortFieldWhenBuying, 0);
                      EXPECT_EQ(options.sortFieldWhenSelling, 2);
                      EXPECT_TRUE(options.showNameFilter);
                  }},
        TReadCase{"BestiaryReadsStringFormsAndKeepsDefaultsOtherwise", R"({"sortKey": "remaining", "sortOrder": 1})",
                  [](const QJsonObject& object) {
                      // The stored member sortOrder fills the field sortDirection. It is accepted
                      // as text only: the number 1 is ignored and the direction stays 0, even
                      // though 1 is a valid direction value.
                      const TBestiaryTrackerWidgetOptions options = readBestiaryTrackerWidgetOptions(object);
                      EXPECT_EQ(options.sortKey, 2);
                      EXPECT_EQ(options.sortDirection, 0);
                  }},
        TReadCase{"BossUnknownSortKeyKeepsDefault", R"({"sortKey": "Name"})",
                  [](const QJsonObject& object) { EXPECT_EQ(readBossTrackerWidgetOptions(object).sortKey, 0); }},
        TReadCase{"LeaderboardReadsRange", R"({"displayRange": "topRank"})",
                  [](const QJsonObject& object) {
                      EXPECT_EQ(readTournamentLeaderboardWidgetOptions(object).displayRange, 1);
                  }},
        TReadCase{"VipSortOrderKeepsDuplicates", R"({"vipSortOrder": ["byState", "byName", "byState"]})",
                  [](const QJsonObject& object) {
                      // Unlike the battle list order, this one is neither cut nor padded to two
                      // entries, and repeats stay.
                      EXPECT_EQ(readVipWidgetOptions(object).sortOrder, (std::vector<qint32>{2, 0, 2}));
                  }},
        TReadCase{"SpellListKeepsTheStoredSpelling", R"({"showUnkownSpells": true, "showFreeSpells": false})",
                  [](const QJsonObject& object) {
                      // The member name showUnkownSpells is part of the stored format and has to
                      // be matched letter for letter. Looking for the field's own spelling would
                      // miss the value in stored objects.
                      const TSpellListWidgetOptions options = readSpellListWidgetOptions(object);
                      EXPECT_TRUE(options.showUnknownSpells);
                      EXPECT_FALSE(options.showFreeSpells);
                      EXPECT_TRUE(options.showDruidSpells);
                  }},
        TReadCase{"PanelsOrderSkipsUnknownTypes", R"({"panelsOrder": ["buttons", "map", "minimap"]})",
                  [](const QJsonObject& object) {
                      // "map" leaves no gap behind: buttons (3) is followed directly by minimap
                      // (0).
                      EXPECT_EQ(readSidebarPanelsOrder(object), (std::vector<qint32>{3, 0}));
                  }}),
    [](const auto& info) { return std::string(info.param.caseName); });

struct TWriteCase
{
    const char* caseName;
    // Builds its record when the test runs, so the table itself holds no finished JSON.
    std::function<QJsonObject()> write;
    const char* expected;
};

class SidebarWidgetOptionsWriteTest : public ::testing::TestWithParam<TWriteCase>
{
};

TEST_P(SidebarWidgetOptionsWriteTest, WritesByTheRule)
{
    // The comparison is byte for byte, so an extra member, a missing one or a differently
    // formatted number fails the row.
    EXPECT_EQ(compact(GetParam().write()), QByteArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Objects, SidebarWidgetOptionsWriteTest,
    ::testing::Values(
        TWriteCase{"ZoomIsRoundedHalfUp",
                   [] {
                       // The zoom is stored in hundredths: 0.125 * 100 = 12.5, which rounds up to
                       // 13. The fraction 0.125 is exact in binary, so the row really tests the
                       // half. Members not set here show the record's own defaults.
                       TSidebarPanelsOptions options;
                       options.minimapZoomLevel = 0.125f;
                       return writeSidebarPanelsOptions(options);
                   },
                   R"({"chaseModeEnabled":true,"combatMode":2,"controlButtonsVisible":true,"minimapZoomLevel":13,)"
                   R"("minimizeInventory":false})"},
        TWriteCase{"ZoomNotANumberIsWrittenAsZero",
                   [] {
                       // JSON has no number for NaN, so the writer has to choose one, and 0 is
                       // what the stored object must hold. The combat mode next to it is still
                       // written normally.
                       TSidebarPanelsOptions options;
                       options.minimapZoomLevel = std::numeric_limits<float>::quiet_NaN();
                       options.combatMode = 3;
                       return writeSidebarPanelsOptions(options);
                   },
                   R"({"chaseModeEnabled":true,"combatMode":3,"controlButtonsVisible":true,"minimapZoomLevel":0,)"
                   R"("minimizeInventory":false})"},
        TWriteCase{"WidgetTypesWithoutTextAreLeftOut",
                   [] {
                       // Types 2, 7 and 9 have no text and cannot be stored. The second sidebar
                       // loses its only entry but is still written as an empty array, which keeps
                       // the sidebar positions stable.
                       TSidebarWidgetLayout layout;
                       layout.sidebars = {{{2, 0}, {8, 5}, {7, 0}}, {{9, 1}}};
                       layout.leftSidebarCount = 1;
                       return writeSidebarWidgetLayout(layout);
                   },
                   R"({"leftSidebarCount":1,"openWidgetsOrderPerSidebar":[[{"instance":5,"type":"container"}],[]]})"},
        TWriteCase{"NpcTradeSortFieldWithoutTextWritesDefault",
                   [] {
                       // Neither 9 nor -1 has a text, and the two fields fall back to different
                       // words: "name" for buying, "amount" for selling. Only these two members
                       // are copied into the compared object, so other trade options do not affect
                       // the row.
                       TNpcTradeOptions options;
                       options.sortFieldWhenBuying = 9;
                       options.sortFieldWhenSelling = -1;
                       QJsonObject object = writeNpcTradeOptions(options);
                       return QJsonObject{{"buy", object.value("sortFieldWhenBuying")},
                                          {"sell", object.value("sortFieldWhenSelling")}};
                   },
                   R"({"buy":"name","sell":"amount"})"},
        TWriteCase{"SingleValueWithoutTextIsLeftOut",
                   [] {
                       // Here a value without text drops the whole sortKey member instead of
                       // writing a default word, in contrast to the trade fields. A later read
                       // then finds it missing and uses 0.
                       TBossTrackerWidgetOptions options;
                       options.sortKey = 5;
                       return writeBossTrackerWidgetOptions(options);
                   },
                   R"({"contentHeight":0,"contentMaximized":true})"},
        TWriteCase{"ListValuesWithoutTextAreSkipped",
                   [] {
                       // The values 42 and 11 lie just outside what the tables know and are
                       // skipped, leaving one item in each list. The writer does not pad the sort
                       // order; the second place is filled on reading.
                       TBattleListWidgetOptions options;
                       options.sortOrder = {6, 42};
                       options.filters = {10, 11};
                       options.name = QStringLiteral("Hunt");
                       return writeBattleListWidgetOptions(options);
                   },
                   R"({"battleListFilters":["hideMembersOfOwnGuild"],"battleListSortOrder":["byNameAscending"],)"
                   R"("contentHeight":38,"contentMaximized":true,"isPartyView":false,"isPrimary":false,)"
                   R"("name":"Hunt","showFilters":false})"}),
    [](const auto& info) { return std::string(info.param.caseName); });

TEST(SidebarWidgetOptionsJsonTest, UnknownBattleListKeysInAStoredFileAreSkippedWithALog)
{
    // Must exist before the read below, since it has to be in place when the warnings are issued.
    marok::test::TMessageCapture capture;
    const TBattleListWidgetOptions options = readBattleListWidgetOptions(parse(
        R"({"battleListSortOrder": ["bySmell", "byNameAscending"], "battleListFilters": ["hideDragons", "hideNPCs"]})"));

    EXPECT_EQ(options.sortOrder, (std::vector<qint32>{6, 0}));
    EXPECT_EQ(options.filters, (std::vector<qint32>{5}));
    const QStringList warnings = capture.warnings();
    // Exactly one warning per unknown key, sort order first and filters second. The ASSERT
    // protects the two indexed accesses that follow.
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("bySmell"))) << warnings.at(0).toStdString();
    EXPECT_TRUE(warnings.at(1).contains(QStringLiteral("hideDragons"))) << warnings.at(1).toStdString();
}

TEST(SidebarWidgetOptionsJsonTest, EveryTableTextReadsBackToItsValue)
{
    // Pairs each table with the full list of values that have a text. The gaps matter as much as
    // the entries: 2, 7 and 9 are absent from the widget types, the same values the layout writer
    // leaves out. Adding a table entry means adding its value here.
    const std::vector<std::pair<const TEnumTextTable*, std::vector<qint32>>> tables = {
        {&sidebarWidgetTypeTexts(), {0, 1, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {&sidebarPanelTypeTexts(), {0, 1, 2, 3}},
        {&vipSortOrderTexts(), {0, 1, 2}},
        {&battleListSortOrderTexts(), {0, 1, 2, 3, 4, 5, 6, 7}},
        {&battleListFilterTexts(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {&skillProgressBarTexts(), {1, 2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 22}},
        {&npcTradeSortFieldTexts(), {0, 1, 2, 3}},
        {&bestiaryTrackerSortKeyTexts(), {0, 1, 2}},
        {&sortDirectionTexts(), {0, 1}},
        {&bossTrackerSortKeyTexts(), {0, 1}},
        {&tournamentLeaderboardRangeTexts(), {0, 1}}};
    for (const auto& [pTable, values] : tables) {
        // Runs from below the first value to past the highest listed one, 23, so a text for an
        // unlisted value in that range fails too.
        for (qint32 value = -1; value < 30; ++value) {
            const bool known = std::find(values.begin(), values.end(), value) != values.end();
            const auto text = pTable->text(value);
            // Stops the test before the dereference below when a known value has no text.
            ASSERT_EQ(text.has_value(), known) << value;
            if (known) {
                // The way back also catches two values sharing one text, because that text could
                // give only one of them.
                EXPECT_EQ(pTable->value(*text), value) << text->toStdString();
            }
        }
    }
    // The loop above would accept any distinct words. These two checks pin the exact stored
    // spelling, including the all-lower-case "offlinetraining".
    EXPECT_EQ(sidebarWidgetTypeTexts().text(12), QStringLiteral("bossCooldowns"));
    EXPECT_EQ(skillProgressBarTexts().text(22), QStringLiteral("offlinetraining"));
}

}  // namespace sidebarwidgetoptionsjson_test
}  // namespace marok::config
