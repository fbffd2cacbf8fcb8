/*
 * Checks the text that gtest shows for Qt values and for case structs, and the helper that turns
 * free text into a test name. The first table holds values already printed beside the text they
 * must give, and its test compares the two. A second table feeds raw texts to the name helper.
 */
#include "main/casenames.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct TPrintCase
{
    const char* name;
    // Filled by PrintToString while the table is built, so one struct can cover values of many Qt
    // types.
    std::string printed;
    std::string expected;
};
MAROK_PRINT_CASE_AS(TPrintCase, testCase.name)

class QtValuesPrint : public ::testing::TestWithParam<TPrintCase>
{
};

TEST_P(QtValuesPrint, AsText)
{
    EXPECT_EQ(GetParam().printed, GetParam().expected);
}

using ::testing::PrintToString;

// A null string and an empty one print differently, and a QJsonValue that holds an object prints
// like the object itself. The byte array gets its length explicitly and prints as hex. The last
// case prints a case struct, which shows its name alone.
INSTANTIATE_TEST_SUITE_P(
    Types, QtValuesPrint,
    ::testing::Values(TPrintCase{"string", PrintToString(QStringLiteral("K\u00f6nig")), "\"K\u00f6nig\""},
                      TPrintCase{"nullString", PrintToString(QString()), "null QString"},
                      TPrintCase{"emptyString", PrintToString(QStringLiteral("")), "\"\""},
                      TPrintCase{"bytes", PrintToString(QByteArray("\x01\xff", 2)), "hex \"01 ff\" (2 bytes)"},
                      TPrintCase{"stringList", PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("b")}),
                                 "{\"a\", \"b\"}"},
                      TPrintCase{"url", PrintToString(QUrl(QStringLiteral("https://example.org/a?b=1"))),
                                 "QUrl(\"https://example.org/a?b=1\")"},
                      TPrintCase{"jsonNumber", PrintToString(QJsonValue(1.5)), "1.5"},
                      TPrintCase{"jsonString", PrintToString(QJsonValue(QStringLiteral("x"))), "\"x\""},
                      TPrintCase{"jsonUndefined", PrintToString(QJsonValue(QJsonValue::Undefined)), "undefined"},
                      TPrintCase{"jsonObject", PrintToString(QJsonObject{{QStringLiteral("a"), 1}}), "{\"a\":1}"},
                      TPrintCase{"jsonArray", PrintToString(QJsonArray{1, QStringLiteral("b")}), "[1,\"b\"]"},
                      TPrintCase{"jsonValueHoldingObject",
                                 PrintToString(QJsonValue(QJsonObject{{QStringLiteral("a"), true}})), "{\"a\":true}"},
                      TPrintCase{"variant", PrintToString(QVariant(42)), "QVariant(int, 42)"},
                      TPrintCase{"caseStruct", PrintToString(TPrintCase{"itsName", {}, {}}), "itsName"}),
    marok::test::TCaseNameMember());

TEST(QtValuesPrint, FailingStringComparisonShowsBothTexts)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("expected text"), QStringLiteral("actual text")),
                            "\"actual text\"");
    // The macro takes one substring for one failing statement, so the comparison is repeated to
    // look for the other text.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("expected text"), QStringLiteral("actual text")),
                            "\"expected text\"");
}

struct TNameCase
{
    const char* text;
    const char* expected;
};
MAROK_PRINT_CASE_AS(TNameCase, testCase.text)

class CaseNames : public ::testing::TestWithParam<TNameCase>
{
};

TEST_P(CaseNames, KeepLettersAndDigits)
{
    EXPECT_EQ(marok::test::caseName(GetParam().text), GetParam().expected);
}

// The run "://" becomes a single underscore, while spaces at either end leave nothing behind. A
// text without letters or digits becomes "empty".
INSTANTIATE_TEST_SUITE_P(Texts, CaseNames,
                         ::testing::Values(TNameCase{"https://a.example/x", "https_a_example_x"},
                                           TNameCase{"  Shanghai  ", "Shanghai"}, TNameCase{"", "empty"},
                                           TNameCase{"--", "empty"}, TNameCase{"a1", "a1"}),
                         [](const ::testing::TestParamInfo<TNameCase>& info) {
                             // Two of the texts give "empty", and gtest needs unique names within
                             // a suite, so the index names the tests: case0 to case4.
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
