/*
 * Checks a three-way merge of JSON objects, in which two edited versions, mine and theirs, are
 * combined against their common base. Each table row is parsed and merged with entryKeys, which
 * tells the merge how to match array entries, and the result is compared as text.
 */
#include "config/jsonmerge.h"

#include "main/testsupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace marok::config {
namespace {

// The array "keys" holds entries told apart by "key"; "whole" is one value.
QStringList entryKeys(const QStringList& path)
{
    // Matches the full path, so a "keys" array nested deeper would not count. An empty list means
    // that the array has no identifying member and is treated as one value.
    return path == QStringList{QStringLiteral("keys")} ? QStringList{QStringLiteral("key")} : QStringList();
}

QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

struct TMergeCase
{
    // Becomes part of the gtest name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* base;
    const char* mine;
    const char* theirs;
    const char* merged;
};
MAROK_PRINT_CASE_AS(TMergeCase, testCase.name)

class JsonMergeTest : public ::testing::TestWithParam<TMergeCase>
{
};

TEST_P(JsonMergeTest, MergesMineOverTheirs)
{
    const TMergeCase& testCase = GetParam();
    const QJsonObject merged = mergedJsonObject(parsed(testCase.base), parsed(testCase.mine), parsed(testCase.theirs),
                                                entryKeys);
    // Compact text keeps the array order, so the position of merged entries is checked too.
    EXPECT_EQ(QJsonDocument(merged).toJson(QJsonDocument::Compact),
              QJsonDocument(parsed(testCase.merged)).toJson(QJsonDocument::Compact));
}

// Mine wins where both sides changed an entry; otherwise the side that made a change or removal
// prevails. Added entries are all kept, mine before theirs in these rows. An array without keys is
// not merged by position: from [1, 2], mine [1, 3] and theirs [4, 2] give [1, 3], not [4, 3].
// Entries of theirs that lack the key stay in the result.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonMergeTest,
    ::testing::Values(
        TMergeCase{"EachChangesAnotherEntry", R"({"keys": [{"key": 1, "v": "a"}, {"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}, {"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 1, "v": "a"}, {"key": 2, "v": "theirs"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}, {"key": 2, "v": "theirs"}]})"},
        TMergeCase{"EachAddsAnEntry", R"({"keys": []})", R"({"keys": [{"key": 1, "v": "mine"}]})",
                   R"({"keys": [{"key": 2, "v": "theirs"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}, {"key": 2, "v": "theirs"}]})"},
        TMergeCase{"MineRemovesOneTheirsChangesAnother", R"({"keys": [{"key": 1, "v": "a"}, {"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 1, "v": "a"}, {"key": 2, "v": "theirs"}]})",
                   R"({"keys": [{"key": 2, "v": "theirs"}]})"},
        TMergeCase{"TheirsRemovedAnEntryMineLeftAlone", R"({"keys": [{"key": 1, "v": "a"}, {"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}, {"key": 2, "v": "b"}]})",
                   R"({"keys": [{"key": 1, "v": "a"}]})", R"({"keys": [{"key": 1, "v": "mine"}]})"},
        TMergeCase{"BothChangeOneEntryMineWins", R"({"keys": [{"key": 1, "v": "a"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}]})", R"({"keys": [{"key": 1, "v": "theirs"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}]})"},
        TMergeCase{"TheirsUnnamedEntriesStay", R"({"keys": [{"key": 1, "v": "a"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}]})", R"({"keys": [{"key": 1, "v": "a"}, {"v": "edited"}]})",
                   R"({"keys": [{"key": 1, "v": "mine"}, {"v": "edited"}]})"},
        TMergeCase{"AnArrayOfNoKeysIsReplacedWhole", R"({"whole": [1, 2]})", R"({"whole": [1, 3]})",
                   R"({"whole": [4, 2]})", R"({"whole": [1, 3]})"},
        TMergeCase{"MineUnchangedLeavesTheirs", R"({"keys": [{"key": 1}], "n": 1})",
                   R"({"keys": [{"key": 1}], "n": 1})", R"({"keys": [{"key": 2}], "n": 2})",
                   R"({"keys": [{"key": 2}], "n": 2})"}),
    [](const ::testing::TestParamInfo<TMergeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marok::config
