// The hints list: parsing the downloaded document and choosing the hint to show.

#include "shared/randomhints/randomhints.h"

#include "main/casenames.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shared::parseHints;
using shared::selectRandomHint;
using shared::THint;

// parseHints puts this text in front of the rich text of the hints it keeps, so expected texts are
// built as LINK_STYLE plus the document's text.
const QString LINK_STYLE = QStringLiteral("<style>a { color: #c0c0c0; }</style>");
// A fixed time in place of the real clock keeps the date windows below from expiring.
const QDateTime NOW = QDateTime::fromString(QStringLiteral("2024-06-01T12:00:00Z"), Qt::ISODate);

struct TUnparsableCase
{
    std::string name;
    QByteArray document;
};

class UnparsableHints : public ::testing::TestWithParam<TUnparsableCase>
{
};

TEST_P(UnparsableHints, GiveNoHintsAndAWarning)
{
    // The capture has to exist before the call whose messages it collects.
    marok::test::TMessageCapture capture;

    EXPECT_TRUE(parseHints(GetParam().document).empty());

    const QStringList warnings = capture.warnings();
    // Asserted, not just expected, because the next check reads warnings[0].
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Could not parse hints file at offset")))
        << warnings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documents, UnparsableHints,
                         ::testing::Values(TUnparsableCase{"Empty", QByteArray()},
                                           TUnparsableCase{"OpenBracket", QByteArray("[")}),
                         marok::test::TCaseNameMember());

// "{}" is valid JSON of the wrong shape: it yields no hints like an unparsable document does, but
// without the warning.
TEST(ParseHints, AnObjectDocumentGivesNoHintsWithoutAWarning)
{
    marok::test::TMessageCapture capture;
    EXPECT_TRUE(parseHints("{}").empty());
    EXPECT_TRUE(capture.warnings().isEmpty());
}

TEST(ParseHints, ReadsEveryFieldAndDropsHintsWithoutText)
{
    // Five entries go in and three come out: the one with an empty richText and the bare string
    // are dropped. The indices below therefore count the survivors: "No title" is 0, "Full" is 1
    // and "Odd types" is 2.
    const std::vector<THint> hints = parseHints(R"([
        {"title": "Only a title", "richText": ""},
        {"richText": "No title"},
        "not an object",
        {"title": "Full", "richText": "Visit <a href='x'>x</a>", "displayAfter": "2024-05-01T10:00:00Z",
         "displayUntil": "2024-07-01T10:00:00Z", "emergency": true},
        {"title": 5, "richText": "Odd types", "displayAfter": 3, "displayUntil": "yesterday", "emergency": "yes"}
    ])");

    ASSERT_EQ(hints.size(), 3u);
    EXPECT_EQ(hints[0].title, QString());
    EXPECT_EQ(hints[0].richText, LINK_STYLE + QStringLiteral("No title"));
    EXPECT_FALSE(hints[0].displayAfter.isValid());
    EXPECT_FALSE(hints[0].hasEmergencyFlag);

    EXPECT_EQ(hints[1].title, QStringLiteral("Full"));
    EXPECT_EQ(hints[1].displayAfter, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(hints[1].displayUntil, QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC));
    EXPECT_TRUE(hints[1].hasEmergencyFlag);
    EXPECT_TRUE(hints[1].emergency);

    // A field of the wrong type does not cost the hint its place. The number 5 gives an empty
    // title, and 3 and "yesterday" give invalid dates.
    EXPECT_EQ(hints[2].title, QString());
    EXPECT_FALSE(hints[2].displayAfter.isValid());
    EXPECT_FALSE(hints[2].displayUntil.isValid());
    // The presence of the key and its value are kept apart: "yes" is no boolean, so the flag
    // counts as present but false.
    EXPECT_TRUE(hints[2].hasEmergencyFlag);
    EXPECT_FALSE(hints[2].emergency);
}

// With its defaults this builds a permanent hint: invalid dates mean no limit, and no emergency
// flag is present. The title serves to tell the hints apart.
THint hint(const QString& title, const QDateTime& after = {}, const QDateTime& until = {}, bool hasEmergency = false,
           bool emergency = false)
{
    return THint{title, QStringLiteral("text"), after, until, hasEmergency, emergency};
}

// The order of the hints matters, since the choice among permanent hints is an index into them.
struct TSelectionCase
{
    std::string name;
    std::vector<THint> hints;
    QDateTime now;
    // Empty for no hint.
    QString chosen;
};

class HintSelection : public ::testing::TestWithParam<TSelectionCase>
{
};

TEST_P(HintSelection, ChoosesTheHintToShow)
{
    // The time passed in decides both which hints are due and which permanent one is picked, so
    // the result is repeatable despite the function's name.
    const std::unique_ptr<THint> pChosen = selectRandomHint(GetParam().hints, GetParam().now);
    if (GetParam().chosen.isEmpty()) {
        EXPECT_EQ(pChosen, nullptr);
        return;
    }
    ASSERT_NE(pChosen, nullptr);
    EXPECT_EQ(pChosen->title, GetParam().chosen);
}

// Derived from NOW, so these must stay below it: globals of one file are initialised in the order
// of their definition.
const QDateTime PAST = NOW.addDays(-1);
const QDateTime FUTURE = NOW.addDays(1);

// An emergency hint comes first, even an expired one, then a hint inside its time window, then a
// permanent one by time modulo count. In the last case the full 64-bit value 4294967300 mod 3
// would be 2 and give "third", so the case tells the two calculations apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintSelection,
    ::testing::Values(
        TSelectionCase{
            "TimeLimitedBeforePermanent", {hint("A"), hint("B", {}, PAST), hint("C", PAST, FUTURE)}, NOW, "C"},
        TSelectionCase{"EmergencyWinsWhateverItsDates", {hint("A"), hint("D", {}, PAST, true, true)}, NOW, "D"},
        TSelectionCase{"EmergencyFalseIsNeverShown", {hint("E", {}, {}, true, false)}, NOW, ""},
        TSelectionCase{"NotYetDue", {hint("F", FUTURE)}, NOW, ""}, TSelectionCase{"NoHints", {}, NOW, ""},
        // 1,000,000,007 mod 3 = 2.
        TSelectionCase{"PermanentByTheTime",
                       {hint("first"), hint("second"), hint("third")},
                       QDateTime::fromMSecsSinceEpoch(1000000007, Qt::UTC),
                       "third"},
        // Only the low 32 bits count: 2^32 + 4 gives 4 mod 3 = 1.
        TSelectionCase{"LowThirtyTwoBitsOfTheTime",
                       {hint("first"), hint("second"), hint("third")},
                       QDateTime::fromMSecsSinceEpoch(4294967296LL + 4, Qt::UTC),
                       "second"}),
    marok::test::TCaseNameMember());

}  // namespace
