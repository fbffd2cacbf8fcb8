/*
 * Holds the option definitions up against the rows of test::DOCUMENTED_OPTIONS, so that a change
 * on one side alone fails. The rows carry type, default, areas and read range as text; typeOfName,
 * defaultAsText and areasAsText bring both sides into one form, and a row's id is cast straight to
 * EClientOption. The other tests follow the area lookup in both directions, feed values around
 * each range's bounds to applyReadRange, and fix the number of options per type, the refusal of
 * unknown ids and the block of sound options.
 */
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "documentedoptions.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace marok::config {
namespace {

// A name other than the four tested here falls through to DateTime, so a misspelt type in a row
// appears as a mismatch with the option's real type, not as an error of its own.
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

// The option's own type picks the getter. A date-time default is reduced to "null" or "set", so a
// row fixes only whether there is a value, not which moment it is.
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

// Keeps the order in which clientOptionAreas returns the areas, so a row fixes order as well as
// membership: areas 2 and 5 give "2,5" and would not match "5,2". No areas give an empty text.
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
    // The loop below visits rows, not ids, so a missing row would leave its option unchecked
    // without this count.
    ASSERT_EQ(std::size(test::DOCUMENTED_OPTIONS), static_cast<std::size_t>(CLIENT_OPTION_COUNT));
    // Freshly constructed and never loaded from a file, so the getters return the built-in
    // defaults.
    const TClientOptions options;
    for (const test::TDocumentedOption& expected : test::DOCUMENTED_OPTIONS) {
        SCOPED_TRACE(expected.id);
        const auto option = static_cast<EClientOption>(expected.id);
        EXPECT_EQ(clientOptionKey(option), QLatin1String(expected.key));
        EXPECT_EQ(clientOptionType(option), typeOfName(QLatin1String(expected.type)));
        const QString expectedDefault = QLatin1String(expected.defaultValue);
        // Floats are compared as numbers within a small tolerance, so a row may spell the same
        // default as 1 or 1.0.
        if (clientOptionType(option) == EClientOptionType::Float) {
            EXPECT_FLOAT_EQ(options.getFloatOption(option), expectedDefault.toFloat());
        } else {
            EXPECT_EQ(defaultAsText(options, option), expectedDefault);
        }
        EXPECT_EQ(areasAsText(option), QLatin1String(expected.areas));
    }
}

TEST(ClientOptionTable, EveryAreaHasItsOptionsAndEachOfThemNamesTheArea)
{
    for (int index = 0; index < CLIENT_OPTION_AREA_COUNT; ++index) {
        SCOPED_TRACE(index);
        const auto area = static_cast<EClientOptionArea>(index);
        const std::vector<EClientOption>& members = clientOptionsOfArea(area);
        EXPECT_FALSE(members.empty());
        for (const EClientOption option : members) {
            const std::vector<EClientOptionArea>& areas = clientOptionAreas(option);
            // Closes the circle: the area lists the option, so the option's own list has to name
            // the area. The opposite direction, an option naming an area that does not list it, is
            // not covered by this loop.
            EXPECT_NE(std::find(areas.cbegin(), areas.cend(), area), areas.cend());
        }
    }
    // Valid indexes end at the count minus one, which makes the count itself the first value to be
    // refused.
    EXPECT_THROW(clientOptionsOfArea(static_cast<EClientOptionArea>(CLIENT_OPTION_AREA_COUNT)), std::out_of_range);
}

// The range text has three forms for an Int option: "at least N", "A to B", or empty for no range.
// A Float option needs the "A to B" form, and the remaining types must leave the text empty.
TEST(ClientOptionTable, ReadRangesClampAsTheTableSays)
{
    for (const test::TDocumentedOption& expected : test::DOCUMENTED_OPTIONS) {
        SCOPED_TRACE(expected.key);
        const auto option = static_cast<EClientOption>(expected.id);
        const QString range = QLatin1String(expected.readRange);
        if (clientOptionType(option) == EClientOptionType::Int) {
            if (range.startsWith(QLatin1String("at least "))) {
                // The prefix "at least " is nine characters long, so "at least 176" leaves "176".
                const int minimum = range.mid(9).toInt();
                EXPECT_EQ(applyReadRange(option, minimum - 1), minimum);
                EXPECT_EQ(applyReadRange(option, minimum + 1), minimum + 1);
                EXPECT_EQ(applyReadRange(option, 2147483647), 2147483647);
            } else if (!range.isEmpty()) {
                const QStringList bounds = range.split(QStringLiteral(" to "));
                const int minimum = bounds.at(0).toInt();
                const int maximum = bounds.at(1).toInt();
                EXPECT_EQ(applyReadRange(option, minimum - 1), minimum);
                // Holds only for ranges that start at zero or above; with a range such as -5 to 5,
                // zero would lie inside and come back unchanged.
                EXPECT_EQ(applyReadRange(option, 0), minimum);
                EXPECT_EQ(applyReadRange(option, maximum + 1), maximum);
                EXPECT_EQ(applyReadRange(option, minimum + 1), minimum + 1);
            } else {
                // Without a range even a negative number and the largest int pass through
                // untouched.
                EXPECT_EQ(applyReadRange(option, -7), -7);
                EXPECT_EQ(applyReadRange(option, 2147483647), 2147483647);
            }
        } else if (clientOptionType(option) == EClientOptionType::Float) {
            // Has to stop the test, because splitting an empty text gives a single element and
            // bounds.at(1) would then reach past the list.
            ASSERT_FALSE(range.isEmpty());
            const QStringList bounds = range.split(QStringLiteral(" to "));
            const float minimum = bounds.at(0).toFloat();
            const float maximum = bounds.at(1).toFloat();
            EXPECT_FLOAT_EQ(applyReadRange(option, maximum + 0.5f), maximum);
            EXPECT_FLOAT_EQ(applyReadRange(option, minimum), minimum);
            EXPECT_FLOAT_EQ(applyReadRange(option, minimum - 0.05f), minimum);
            // NaN compares false with every number, so a clamp made of plain comparisons can let
            // it through; the minimum is the agreed result.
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
    // The enum values serve as indexes, so they have to stay within 0 to 4; a sixth type needs a
    // larger array.
    int counts[5] = {};
    for (const TClientOptionDefinition& definition : clientOptionDefinitions()) {
        keys.insert(QLatin1String(definition.key));
        ++counts[static_cast<int>(definition.type)];
    }
    // A set drops repeats, so two options sharing a key make it smaller than the number of
    // options.
    EXPECT_EQ(keys.size(), CLIENT_OPTION_COUNT);
    // The five numbers add up to 143 + 22 + 6 + 1 + 1 = 173, which is the first id past the end in
    // LookupOutsideTheTableThrows. Adding an option means raising one of them.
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
            // The wording is fixed along with the exception type, so an exception from a
            // container's own at() fails here wherever the standard library words it differently.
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
    // 169 - 131 + 1 = 39. The sum also notices an option count below 170, with which the loop
    // would end before the last sound option.
    EXPECT_EQ(soundOptions, 39);
}

}  // namespace
}  // namespace marok::config
