/*
 * Parses JSON into a map of text fields and writes such a map back to JSON. Parsing is forgiving:
 * input that isn't a complete JSON object gives no fields, and a member that isn't a string keeps
 * its name with an empty text. The round trip works because the stored values are all strings.
 */
#include "main/casenames.h"
#include "shared/crash/crashreportdata.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct TParseCase
{
    const char* name;
    QByteArray json;
    // Empty for input that can't be read as an object.
    QMap<QString, QString> expectedFields;
};
MAROK_PRINT_CASE_AS(TParseCase, testCase.name)

class CrashReportDataParsing : public ::testing::TestWithParam<TParseCase>
{
};

TEST_P(CrashReportDataParsing, EveryMemberOfAnObjectBecomesATextField)
{
    EXPECT_EQ(shared::TCrashReportData(GetParam().json).fields(), GetParam().expectedFields);
}

// Three groups of input: strings are taken over with their escapes decoded, other value types keep
// just their names, and an array, a cut-off document or empty input gives an empty map.
INSTANTIATE_TEST_SUITE_P(Documents, CrashReportDataParsing,
                         ::testing::Values(TParseCase{"strings",
                                                      R"({"Version": "13.10.12892", "Comment": "crashed \u00e9"})",
                                                      {{QStringLiteral("Comment"), QStringLiteral("crashed \u00e9")},
                                                       {QStringLiteral("Version"), QStringLiteral("13.10.12892")}}},
                                           TParseCase{"nonStringsGiveEmptyTexts",
                                                      R"({"a": 5, "b": true, "c": null, "d": [1], "e": {}})",
                                                      {{QStringLiteral("a"), {}},
                                                       {QStringLiteral("b"), {}},
                                                       {QStringLiteral("c"), {}},
                                                       {QStringLiteral("d"), {}},
                                                       {QStringLiteral("e"), {}}}},
                                           TParseCase{"array", R"(["Version"])", {}},
                                           TParseCase{"damaged", R"({"Version": "13.)", {}},
                                           TParseCase{"empty", "", {}}),
                         marok::test::TCaseNameMember());

TEST(CrashReportData, RoundTripsThroughJsonInNameOrder)
{
    shared::TCrashReportData data;
    data[QStringLiteral("Version")] = QStringLiteral("1");
    data[QStringLiteral("Character")] = QStringLiteral("Knight \"K\"");
    // Reading through the index operator is enough to create the entry, here with an empty text.
    data[QStringLiteral("Empty")];
    // Version was inserted first but comes out last, because the keys are sorted.
    EXPECT_EQ(data.fields().keys(),
              (QStringList{QStringLiteral("Character"), QStringLiteral("Empty"), QStringLiteral("Version")}));
    // The empty field and the quotes in Character must both survive writing and parsing, or the
    // two objects differ.
    EXPECT_EQ(shared::TCrashReportData(shared::toJsonDocument(data).toJson()), data);
    // The first call removes one entry. The second finds none and returns 0.
    EXPECT_EQ(data.remove(QStringLiteral("Empty")), 1);
    EXPECT_EQ(data.remove(QStringLiteral("Empty")), 0);
}

}  // namespace
