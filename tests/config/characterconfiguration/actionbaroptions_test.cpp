/*
 * Checks how the first visible button of each action bar is read from JSON, set and written back.
 * The read cases start from options that already hold a value, which shows whether a file replaces
 * the previous bars or leaves them. A signal spy tells changes made through the setter, which are
 * announced, from those made by reading, which are not.
 */
#include "config/actionbaroptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marok::config {
namespace {

QJsonObject parse(const char* json)
{
    // Text that does not parse, or is not an object, gives an empty object here.
    return QJsonDocument::fromJson(json).object();
}

struct TReadCase
{
    const char* caseName;
    const char* json;
    // Pairs of bar number and the index expected for it after the read.
    std::vector<std::pair<quint8, qint32>> expected;
};

class ActionBarOptionsReadTest : public ::testing::TestWithParam<TReadCase>
{
};

TEST_P(ActionBarOptionsReadTest, ReadsOverThePreviousBars)
{
    TActionBarOptions options;
    // Bar 9 is the marker: it still reads 3 when the file left the bars alone and 0 when they were
    // replaced. It is set before the spy exists, so its signal is not counted.
    options.setFirstVisibleButton(9, 3);
    QSignalSpy changed(&options, &TActionBarOptions::configurationChangedFromUserInput);
    options.fromJson(parse(GetParam().json));
    for (const auto& [bar, index] : GetParam().expected)
        EXPECT_EQ(options.getFirstVisibleButton(bar), index) << "bar " << int(bar);
    EXPECT_EQ(changed.count(), 0);
}

// Bar numbers keep eight bits: 258 is 256 + 2 and lands on bar 2. An array or a missing member is
// no object to read from, so bar 9 keeps its 3, while an empty object clears it.
INSTANTIATE_TEST_SUITE_P(
    Files, ActionBarOptionsReadTest,
    ::testing::Values(TReadCase{"SingleMember", R"({"firstVisibleButtons": {"2": 5}})", {{2, 5}, {3, 0}, {9, 0}}},
                      TReadCase{"NameAbove255KeepsLowBits", R"({"firstVisibleButtons": {"258": 7}})", {{2, 7}}},
                      TReadCase{"NameNotANumberIsBarZero", R"({"firstVisibleButtons": {"x": 4}})", {{0, 4}}},
                      TReadCase{"ValueNotANumberIsZero", R"({"firstVisibleButtons": {"1": "8"}})", {{1, 0}}},
                      TReadCase{"ArrayKeepsPrevious", R"({"firstVisibleButtons": [1, 2]})", {{9, 3}}},
                      TReadCase{"MissingKeepsPrevious", R"({})", {{9, 3}}},
                      TReadCase{"EmptyObjectEmpties", R"({"firstVisibleButtons": {}})", {{9, 0}}}),
    [](const auto& info) { return std::string(info.param.caseName); });

TEST(ActionBarOptionsTest, SetterSignalsOnlyRealChanges)
{
    TActionBarOptions options;
    QSignalSpy changed(&options, &TActionBarOptions::configurationChangedFromUserInput);
    // Bar 4 has no value yet, and a bar without one reads as 0; storing an explicit 0 still counts
    // as a change. Only the repeat is silent.
    options.setFirstVisibleButton(4, 0);
    EXPECT_EQ(changed.count(), 1);
    options.setFirstVisibleButton(4, 0);
    EXPECT_EQ(changed.count(), 1);
    options.setFirstVisibleButton(4, 12);
    EXPECT_EQ(changed.count(), 2);
}

TEST(ActionBarOptionsTest, WrittenAndReadBackEqual)
{
    TActionBarOptions written;
    // An explicit 0 must be written out as well, not dropped as a default.
    written.setFirstVisibleButton(1, 0);
    written.setFirstVisibleButton(4, 12);
    EXPECT_EQ(written.toJson(), parse(R"({"firstVisibleButtons": {"1": 0, "4": 12}})"));
    TActionBarOptions read;
    read.fromJson(written.toJson());
    EXPECT_EQ(read.toJson(), written.toJson());
}

}  // namespace
}  // namespace marok::config
