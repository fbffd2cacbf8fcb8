// The tutorial's hints document: its rules, the order of its hints, skipping, and the processor
// that keeps the current hint.
#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/tutorialactions.h"
#include "main/casenames.h"
#include "tutorial/sessiondumphint.h"
#include "tutorial/sessiondumphintcondition.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace sessiondumphints_test {

using marok::tutorial::TSessiondumpHintBase;
using marok::tutorial::TSessiondumpHints;

// Default outfits for cases that are not about outfits. Both must be there, since a document
// without the female one is rejected before its hints matter.
const char* const OUTFITS =
    R"("outfit": {"male": {"id": 128, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0},
                                           "female": {"id": 136, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0}})";

// Builds the smallest complete document around the members of "actions". `actions` comes without
// its outer braces, so an empty string gives an empty object.
QJsonDocument document(const QString& actions, const QString& outfits = QString::fromLatin1(OUTFITS))
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(
        QStringLiteral("{%1, \"actions\": {%2}}").arg(outfits, actions).toUtf8(), &error);
    // Checks that the test's own JSON parses. Otherwise a typing error in a case that expects a
    // rejection could be rejected for the wrong reason and still pass.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return parsed;
}

// One progress hint as a JSON object, to be placed inside an array. The text is not escaped, so it
// must hold no quotes or backslashes.
QString progress(const char* text)
{
    return QStringLiteral(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": "%1"})").arg(QLatin1String(text));
}

// Each hint as "<time> <kind> <what it publishes>".
QStringList describe(const TSessiondumpHints& hints)
{
    QStringList lines;
    for (const auto& pHint : hints.getHints()) {
        // Stays empty for a hint that matches none of the kinds below, so such a hint still gets a
        // line with its time and type.
        QString what;
        const auto pPublishing = std::dynamic_pointer_cast<marok::tutorial::TSessiondumpHintPublishGameAction>(pHint);
        // A hint that is not a publishing one gives a null action. The casts below turn null into
        // null, so the whole chain falls through without a separate check.
        const auto pAction = pPublishing ? pPublishing->getGameAction() : nullptr;
        if (const auto pProgress = std::dynamic_pointer_cast<marok::gameactions::TGameActionTutorialProgress>(pAction))
            what = pProgress->getProgress();
        else if (const auto pSkip = std::dynamic_pointer_cast<marok::gameactions::TGameActionSessiondumpSkipTo>(
                     pAction))
            what = QString::number(marok::gameactions::sessiondumpSkipToTimestamp(*pSkip));
        else if (const auto pChannel = std::dynamic_pointer_cast<marok::gameactions::TGameActionChatChannel>(pAction))
            what = QStringLiteral("channel %1 %2")
                       .arg(pChannel->getType())
                       .arg(std::dynamic_pointer_cast<marok::chat::TServerLogChannelIdentifier>(pChannel->getChannel())
                                ? "server log"
                                : "local chat");
        // Tested apart from the chain above, because a condition is recognised by the hint itself
        // and not by a single action. If it matches, it replaces whatever was set before.
        if (const auto pCondition = std::dynamic_pointer_cast<marok::tutorial::TSessiondumpHintCondition>(pHint))
            what = QStringLiteral("expects %1, %2 actions")
                       .arg(pCondition->getExpectedGameAction()->getType())
                       .arg(pCondition->getGameActions().size());
        // The time comes first, then the number of the hint type: in the cases below 1 is a
        // condition, 2 a skip, 3 a channel switch and 4 a progress hint. "100 4 a" is thus the
        // progress hint "a" at 100 ms. `what` is filled in last, so a percent sign in it is not
        // replaced.
        lines << QStringLiteral("%1 %2 %3").arg(pHint->getTimestamp()).arg(pHint->getType()).arg(what);
    }
    return lines;
}

// The cases fill this aggregate by position, so the order of the fields matters. A new field
// belongs at the end with a default, as `outfits` has, or the existing cases would shift.
struct TDocumentCase
{
    std::string name;
    QString actions;
    // The hints read, or the text of the exception.
    QStringList hints;
    // Empty means that the document must be accepted; otherwise the exact text of the exception.
    QString error;
    QString outfits = QString::fromLatin1(OUTFITS);
};

class SessiondumpHintsDocument : public ::testing::TestWithParam<TDocumentCase>
{
};

// Acceptance and rejection share one body. The constructor reads the whole document, so a
// rejection leaves no object whose hints could be compared.
TEST_P(SessiondumpHintsDocument, ReadsTheHintsInPlaybackOrderOrRejectsTheWholeDocument)
{
    const TDocumentCase& c = GetParam();
    try {
        const TSessiondumpHints hints(document(c.actions, c.outfits));
        // Reached only if the constructor did not throw, so a case that expects an error fails
        // here.
        EXPECT_TRUE(c.error.isEmpty()) << "no exception";
        EXPECT_EQ(describe(hints), c.hints);
    } catch (const std::invalid_argument& error) {
        // For a case that expects success `error` is empty, so an unexpected rejection fails here
        // and shows its text. Only std::invalid_argument is caught; another exception type leaves
        // the body, and gtest reports it as a failure.
        EXPECT_EQ(QString::fromLatin1(error.what()), c.error);
    }
}

// Expected when the structure around the hints is wrong: a value under "actions" that is no array,
// an array element that is no object, or a faulty or absent outfit.
const QString BAD_DOCUMENT = QStringLiteral("Invalid sessiondump hints json document");
// Expected when a hint is an object but lacks a needed field or has an unacceptable value in one.
const QString BAD_HINT = QStringLiteral("Invalid sessiondump hint json object");
// Expected for a key that is not a plain non-negative number, such as "-5" or "1a". The whole
// string is compared, so its spelling must stay equal to the thrown text.
const QString BAD_TIMESTAMP = QStringLiteral("Invalid timeststamp in sessiondump hints json document");

// Keys are ordered by number first: "900" precedes "1000", though as strings it is the other way
// round. "0100" and "100" are both 100, and the tie falls to string order, so "a" comes first
// although written second. An unknown hint or condition type is dropped silently, while a known
// type with a bad field rejects the document, valid hints included. 4294967295 is refused although
// -1, the same 32 bits when signed, is accepted. A text hint adds one action: the autowalk case
// with one counts 2, the talk case whose "texthint" is 5 counts 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessiondumpHintsDocument,
    ::testing::Values(
        TDocumentCase{"NoActions", "", {}, {}},
        TDocumentCase{"LeadingZeroKeyComesFirstAtTheSameTime",
                      QStringLiteral(R"("100": [%1], "0100": [%2])").arg(progress("b"), progress("a")),
                      {"100 4 a", "100 4 b"},
                      {}},
        TDocumentCase{"NumericOrderOverStringOrder",
                      QStringLiteral(R"("1000": [%1], "900": [%2])").arg(progress("late"), progress("early")),
                      {"900 4 early", "1000 4 late"},
                      {}},
        TDocumentCase{"HintsOfOneKeyKeepTheirOrder",
                      QStringLiteral(R"("5": [%1, %2])").arg(progress("one"), progress("two")),
                      {"5 4 one", "5 4 two"},
                      {}},
        TDocumentCase{"NegativeKey", QStringLiteral(R"("-5": [%1])").arg(progress("x")), {}, BAD_TIMESTAMP},
        TDocumentCase{"KeyWithLetters", QStringLiteral(R"("1a": [%1])").arg(progress("x")), {}, BAD_TIMESTAMP},
        TDocumentCase{
            "SkipToBeyondSigned32Bits", R"("1": [{"type": "SKIP_TO", "skiptotimestamp": 4294967295}])", {}, BAD_HINT},
        TDocumentCase{"SkipToMinusOne", R"("1": [{"type": "SKIP_TO", "skiptotimestamp": -1}])", {"1 2 -1"}, {}},
        TDocumentCase{"ServerLogChannel",
                      R"("1": [{"type": "SWITCH_CHANNEL", "channelid": 131070}])",
                      {"1 3 channel 43 server log"},
                      {}},
        TDocumentCase{"OtherChannelIsTheLocalChat",
                      R"("1": [{"type": "SWITCH_CHANNEL", "channelid": 131071}])",
                      {"1 3 channel 43 local chat"},
                      {}},
        TDocumentCase{"UnknownTypeIsSkipped", R"("1": [{"type": "DANCE"}])", {}, {}},
        TDocumentCase{"HintWithoutType", R"("1": [{"tutorialprogress": "x"}])", {}, BAD_HINT},
        TDocumentCase{"ProgressWithoutText", R"("1": [{"type": "TUTORIAL_PROGRESS"}])", {}, BAD_HINT},
        TDocumentCase{"ActionsNotAnArray", R"("1": {"type": "SKIP_TO"})", {}, BAD_DOCUMENT},
        TDocumentCase{"HintNotAnObject", R"("1": [7])", {}, BAD_DOCUMENT},
        TDocumentCase{"OneBadHintRejectsTheOthers",
                      QStringLiteral(R"("1": [%1], "2": [{"type": "SKIP_TO"}])").arg(progress("fine")),
                      {},
                      BAD_HINT},
        TDocumentCase{"AutowalkToAField",
                      R"("3": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                                "conditiondata": {"coordinate": {"x": 100, "y": 101, "z": 7}, "texthint": {"text": "t"}}}])",
                      {"3 1 expects 41, 2 actions"},
                      {}},
        TDocumentCase{"AutowalkWithAStackPosition",
                      R"("3": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                                "conditiondata": {"coordinate": {"x": 100, "y": 101, "z": 7, "stackposition": 1}}}])",
                      {},
                      BAD_HINT},
        TDocumentCase{"AutowalkIntoTheInventory",
                      R"("3": [{"type": "CONDITION", "conditiontype": "AUTOWALK",
                                "conditiondata": {"coordinate": {"x": 65535, "y": 3, "z": 0}}}])",
                      {},
                      BAD_HINT},
        TDocumentCase{"UnknownConditionTypeIsSkipped",
                      R"("3": [{"type": "CONDITION", "conditiontype": "DANCE", "conditiondata": {}}])",
                      {},
                      {}},
        TDocumentCase{"ConditionWithoutData", R"("3": [{"type": "CONDITION", "conditiontype": "TALK"}])", {}, BAD_HINT},
        TDocumentCase{"TextHintWithoutText",
                      R"("3": [{"type": "CONDITION", "conditiontype": "TALK",
                                "conditiondata": {"text": "hi", "texthint": {"border": false}}}])",
                      {},
                      BAD_HINT},
        TDocumentCase{
            "TextHintThatIsNoObjectIsIgnored",
            R"("3": [{"type": "CONDITION", "conditiontype": "TALK", "conditiondata": {"text": "hi", "texthint": 5}}])",
            {"3 1 expects 203, 1 actions"},
            {}},
        TDocumentCase{"MoveAmountNotAWholeNumber",
                      R"("3": [{"type": "CONDITION", "conditiontype": "MOVE",
                                "conditiondata": {"objecttypeid": 3031, "amount": 1.5,
                                                  "source": {"x": 65535, "y": 3, "z": 0},
                                                  "destination": {"x": 100, "y": 100, "z": 7}}}])",
                      {},
                      BAD_HINT},
        TDocumentCase{"OutfitColourNotANumber",
                      "",
                      {},
                      BAD_DOCUMENT,
                      R"("outfit": {"male": {"id": 1, "head": "red", "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                                    "female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}})"},
        TDocumentCase{"NoFemaleOutfit",
                      "",
                      {},
                      BAD_DOCUMENT,
                      R"("outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}})"}),
    marok::test::TCaseNameMember());

TEST(SessiondumpHintsOutfit, ColoursPassThroughThePaletteAndAddonsAreTwoBits)
{
    // The values sit at the edges of each conversion: 65664 is 65536 + 128, so 128 remains in 16
    // bits, and 456 is 256 + 200, so 200 remains in 8. Addons 3 sets both of the low bits, while 4
    // sets only the third, which must be ignored.
    const TSessiondumpHints hints(document(
        "", R"("outfit": {"male": {"id": 65664, "head": 200, "torso": 133, "legs": 0, "detail": 456, "addons": 3},
                          "female": {"id": 136, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 4}})"));
    const auto& male = hints.getMaleOutfit();
    EXPECT_EQ(male.lookType, 128) << "cut to 16 bits";
    EXPECT_EQ(male.head, 0) << "past the palette";
    // 133 is kept while 200 becomes 0, so a colour outside the palette is replaced by 0 and not by
    // the nearest valid one.
    EXPECT_EQ(male.torso, 133);
    // The expected value is plain 0, as 200 & 0 evaluates to that. The colour is cut to its low
    // byte first and checked against the palette afterwards.
    EXPECT_EQ(male.detail, 200 & 0) << "456 is 200 in its low byte, past the palette";
    EXPECT_TRUE(male.firstAddon);
    EXPECT_TRUE(male.secondAddon);
    const auto& female = hints.getFemaleOutfit();
    EXPECT_EQ(female.legs, 3);
    EXPECT_FALSE(female.firstAddon);
    EXPECT_FALSE(female.secondAddon);
}

TEST(SessiondumpHints, SkipToMarksEarlierHintsDoneAndLeavesOneAtThatTimePending)
{
    TSessiondumpHints hints(document(
        QStringLiteral(R"("100": [%1], "200": [%2], "300": [%3])").arg(progress("a"), progress("b"), progress("c"))));
    // Only hints strictly before the given time are marked: 100 is done, 200 is not.
    hints.skipTo(200);
    ASSERT_TRUE(hints.getFirstPendingHint());
    EXPECT_EQ(hints.getFirstPendingHint()->getTimestamp(), 200);
    // Going back to 100 does not bring the first hint back, so the pending one remains at 200.
    hints.skipTo(100);
    EXPECT_EQ(hints.getFirstPendingHint()->getTimestamp(), 200) << "done is never cleared";
    // One past the last hint: 300 is below 301, so all three are done and the pending hint is
    // null. skipTo(300) would have left the last one pending.
    hints.skipTo(301);
    EXPECT_FALSE(hints.getFirstPendingHint());
}

TEST(SessiondumpHints, APublishingHintSharesItsActionAndIsDoneOnceTaken)
{
    // The hints object is const, yet its hint can still be marked done, because
    // getFirstPendingHint() hands out a pointer to the hint itself.
    const TSessiondumpHints hints(document(QStringLiteral(R"("7": [%1])").arg(progress("Start"))));
    const auto pHint = hints.getFirstPendingHint();
    ASSERT_TRUE(pHint);
    // Taking the actions is what marks the hint done; no separate call is needed.
    const auto first = pHint->takeGameActionsToPublish();
    // Fatal on purpose, since front() on an empty list is undefined.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front()->getType(), 220);
    EXPECT_TRUE(pHint->isDone());
    // A done hint still gives its action when asked again. The comparison is between pointers, so
    // it must be the same object and not an equal copy.
    EXPECT_EQ(pHint->takeGameActionsToPublish().front(), first.front());
}

TEST(SessiondumpHintsProcessor, ASkipToActionMovesTheCurrentHintAndOtherActionsDoNot)
{
    auto pHints = std::make_shared<TSessiondumpHints>(
        document(QStringLiteral(R"("100": [%1], "200": [%2])").arg(progress("a"), progress("b"))));
    // The current hint is available right after construction, before any action or hint step.
    marok::tutorial::TSessiondumpHintsProcessor processor(pHints);
    ASSERT_TRUE(processor.getCurrentHint());
    EXPECT_EQ(processor.getCurrentHint()->getTimestamp(), 100);

    // The action carries the same text as the hint at 100, but that does not complete the hint. A
    // null action is ignored as well.
    processor.handleGameAction(std::make_shared<marok::gameactions::TGameActionTutorialProgress>(QStringLiteral("a")));
    processor.handleGameAction(nullptr);
    EXPECT_EQ(processor.getCurrentHint()->getTimestamp(), 100);

    // 150 lies between the hints: 100 is earlier and becomes done, so the hint at 200 is now
    // current.
    processor.handleGameAction(marok::gameactions::makeSessiondumpSkipTo(150));
    ASSERT_TRUE(processor.getCurrentHint());
    EXPECT_EQ(processor.getCurrentHint()->getTimestamp(), 200);
    // 2 to the power of 33 has only zeros in its low 32 bits. If the time were cut to them, this
    // would be a skip to 0 and the hint at 200 would stay current. The cast to qint64 must come
    // before the shift, as an int is too narrow for it.
    processor.handleGameAction(marok::gameactions::makeSessiondumpSkipTo(qint64(1) << 33));
    EXPECT_FALSE(processor.getCurrentHint()) << "a time beyond 32 bits is one value";
}

// A null document is a valid state of the processor: a skip has nothing to mark and the current
// hint stays null.
TEST(SessiondumpHintsProcessor, WithoutADocumentThereIsNoHint)
{
    marok::tutorial::TSessiondumpHintsProcessor processor(nullptr);
    processor.handleGameAction(marok::gameactions::makeSessiondumpSkipTo(5));
    EXPECT_FALSE(processor.getCurrentHint());
}

}  // namespace sessiondumphints_test
