// The tutorial's hint step over a real player and a recorded dump: hints fire in order before
// playback passes their time, and a skip among them moves playback and the hints together.
#include "sessiondumpfixtures.h"

#include "chat/chatgameactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/tutorialactions.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace hintstep_test {

using marok::sessiondump::TSessiondumpPlayer;
using marok::tutorial::TSessiondumpHintsProcessor;

// Both outfits have to be present, or the hints document is rejected as a whole. The text ends
// without a comma because the template in THintStepRig supplies it.
const char* const OUTFITS = R"("outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                                           "female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}})";

// A player over the playback table (texts at 0, 5000, 10000, 12000 and 15000) on fake clocks,
// the processor over `actions`, and one log of what reached the session, in order: "hint
// <progress>" or "skip <time>" for a published action, the text of a played message.
struct THintStepRig
{
    // pGame and pReal are missing from this list because their default initialisers make them. The
    // two-argument arg() fills %1 and %2 in one pass, so a percent sign inside `actions` is not
    // taken for a placeholder.
    explicit THintStepRig(const QString& actions)
        : pLoader(std::make_shared<marok::sessiondump::TSessiondumpAsyncLoader>(
            QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(QStringLiteral("playback_table")))))
        , pProgressClock(std::make_shared<marok::sessiondump::TSessiondumpProgressClockService>(pGame))
        , player(pLoader, pProgressClock)
        , processor(std::make_shared<marok::tutorial::TSessiondumpHints>(QJsonDocument::fromJson(
              QStringLiteral("{%1, \"actions\": {%2}}").arg(QLatin1String(OUTFITS), actions).toUtf8())))
    {
        // The loader and the player share one real clock, which step() never moves; only pGame
        // carries playback forward.
        pLoader->setClockService(pReal);
        player.setRealClockService(pReal);
        QObject::connect(&player, &TSessiondumpPlayer::gameserverMessageAvailable,
                         [this](const marok::protobuf::TGameserverMessagePointer& pMessage) {
                             using namespace marok::protobuf::protocol;
                             // Messages without the chat extension leave no entry, so the log
                             // holds texts and published actions only.
                             if (pMessage->HasExtension(GameserverMessageMessage::extension))
                                 log << QString::fromStdString(
                                     pMessage->GetExtension(GameserverMessageMessage::extension).text());
                         });
        // As the session's router does: every published action reaches the player and the
        // processor.
        QObject::connect(
            &processor, &TSessiondumpHintsProcessor::publishGameAction,
            [this](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                if (const auto pProgress = std::dynamic_pointer_cast<marok::gameactions::TGameActionTutorialProgress>(
                        pAction))
                    log << QStringLiteral("hint ") + pProgress->getProgress();
                // The progress type is excluded again in the last branch; without that, a progress
                // action would be logged twice, as "hint" and as "action".
                if (const auto pSkip = std::dynamic_pointer_cast<marok::gameactions::TGameActionSessiondumpSkipTo>(
                        pAction))
                    log << QStringLiteral("skip %1").arg(marok::gameactions::sessiondumpSkipToTimestamp(*pSkip));
                else if (!std::dynamic_pointer_cast<marok::gameactions::TGameActionTutorialProgress>(pAction))
                    log << QStringLiteral("action %1").arg(pAction->getType());
                // The entry is logged before the action is handed on, so whatever the action sets
                // off is logged after it. The connection is direct: both objects have handled the
                // action by the time the processor's emit returns.
                player.handleGameAction(pAction);
                processor.handleGameAction(pAction);
            });
    }

    void load()
    {
        // The spy has to exist before startLoading(), or a signal sent at once would be missed and
        // the wait would run to its limit.
        QSignalSpy loaded(&player, &TSessiondumpPlayer::finishedLoadingSessiondump);
        player.startLoading();
        ASSERT_TRUE(loaded.wait(marok::test::waitLimitMilliseconds()));
    }

    // The clock moves first, so the processor works with the new time. step(0) runs the hints
    // without any time passing.
    void step(qint64 milliseconds)
    {
        pGame->advanceMilliseconds(milliseconds);
        processor.processHintStep(player);
    }

    // Members are initialised in the order of declaration: pGame must stay above pProgressClock,
    // and the loader and progress clock above the player, since each is passed to a later one.
    std::shared_ptr<marok::test::TFakeClock> pGame = std::make_shared<marok::test::TFakeClock>(1000000);
    std::shared_ptr<marok::test::TFakeClock> pReal = std::make_shared<marok::test::TFakeClock>(5000000);
    std::shared_ptr<marok::sessiondump::TSessiondumpAsyncLoader> pLoader;
    std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> pProgressClock;
    TSessiondumpPlayer player;
    TSessiondumpHintsProcessor processor;
    QStringList log;
};

// Returns the inside of a JSON array, for example two objects joined by a comma for {"A", "B"}.
// The texts go in unescaped, so they must not hold quotes or backslashes.
QString progressHints(const QStringList& texts)
{
    QStringList hints;
    for (const QString& text : texts)
        hints << QStringLiteral(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": "%1"})").arg(text);
    return hints.join(',');
}

TEST(TutorialHintStep, HintsFireInOrderBeforePlaybackPassesTheirTime)
{
    THintStepRig rig(QStringLiteral(R"("0": [%1], "4000": [%2], "11000": [%3])")
                         .arg(progressHints({"Start"}), progressHints({"A", "B"}), progressHints({"C"})));
    rig.load();
    rig.step(0);
    EXPECT_EQ(rig.log, QStringList{"hint Start"}) << "a hint at 0 fires before any playback time has passed";
    EXPECT_EQ(rig.player.getHoldTimestamp(), 4000) << "held at the next hint";

    // 3000 is still short of the hint at 4000, so the hold stays where it was.
    rig.step(3000);
    EXPECT_EQ(rig.player.getHoldTimestamp(), 4000);
    // Game time jumps from 3000 to 6000, over both the hints at 4000 and the text at 5000, yet A
    // and B must be logged ahead of that text. The steps of 8000 put C to the same test between
    // 10000 and 12000.
    rig.step(3000);
    rig.step(8000);
    rig.step(8000);
    EXPECT_EQ(rig.log,
              (QStringList{"hint Start", "0", "hint A", "hint B", "5000", "10000", "hint C", "12000", "15000"}));
    EXPECT_FALSE(rig.processor.getCurrentHint());
}

TEST(TutorialHintStep, ASkipAmongTheHintsMovesPlaybackAndMarksTheSkippedHintsDone)
{
    THintStepRig rig(QStringLiteral(R"("1000": [%1, {"type": "SKIP_TO", "skiptotimestamp": 11000}],
                                        "3000": [%2], "11000": [%3])")
                         .arg(progressHints({"Before"}), progressHints({"Skipped"}), progressHints({"After"})));
    rig.load();
    // Installed after loading, so that only messages written during the steps are collected.
    marok::test::TMessageCapture capture;
    rig.step(0);
    rig.step(1500);
    // These steps add 2000 ms, enough to get from 11000 past the text at 12000 but not to the one
    // at 15000, which is why the expected log ends at 12000.
    for (int step = 0; step < 4; ++step)
        rig.step(500);
    EXPECT_EQ(rig.log, (QStringList{"0", "hint Before", "skip 11000", "hint After", "12000"}))
        << "the skip drops the texts on its way, and the hint at 3000 never fires";
    EXPECT_GE(rig.player.getCurrentTimestamp(), 11000);
    // Three hints are published but only two lines are expected: the pair at 1000 shares one, and
    // the hint at 3000 gets none because it never becomes current.
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("is current")),
              (QStringList{"Tutorial hint at 1000 ms is current", "Tutorial hint at 11000 ms is current"}))
        << "the two hints at 1000 are told as one";
}

TEST(TutorialHintStep, AWaitingConditionHoldsPlaybackUntilThePlayerDoesTheExpectedThing)
{
    THintStepRig rig(QStringLiteral(R"("4000": [{"type": "CONDITION", "conditiontype": "TALK",
                                                 "conditiondata": {"text": "hi", "texthint": {"text": "say_hi"}}}])"));
    rig.load();
    marok::test::TMessageCapture capture;
    // The steps add up to 8000 ms, yet the text at 5000 must not appear, because playback is held
    // at 4000. The condition's two actions are published once, not again at each step.
    for (int step = 0; step < 4; ++step)
        rig.step(2000);
    EXPECT_EQ(rig.log, (QStringList{"0", "action 215", "action 217"}));
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("is current")),
              QStringList{"Tutorial hint at 4000 ms is current"})
        << "told once while it waits, not at every step";
    const auto talk = [](const char* text) {
        return std::make_shared<marok::gameactions::TGameActionSendChatMessageToNpc>(QString::fromLatin1(text),
                                                                                     QStringLiteral("Ilse"), 12);
    };
    // Passed straight to the processor, not through publishGameAction, so it leaves no log entry
    // of its own. "Hi" differs from the expected "hi" only in case, which shows that the
    // comparison is case-sensitive.
    rig.processor.handleGameAction(talk("Hi"));
    for (int step = 0; step < 3; ++step)
        rig.step(2000);
    EXPECT_EQ(rig.player.getHoldTimestamp(), 4000) << "another text keeps playback held";
    EXPECT_EQ(rig.log.size(), 3);

    rig.processor.handleGameAction(talk("hi"));
    EXPECT_EQ(rig.log.size(), 3) << "released only at the next step";
    // Two steps lead from the hold at 4000 to 8000 at most: the release publishes action 216, then
    // the text at 5000 plays, and the one at 10000 is still out of reach.
    rig.step(2000);
    rig.step(2000);
    EXPECT_EQ(rig.log, (QStringList{"0", "action 215", "action 217", "action 216", "5000"}));
}

TEST(TutorialHintStep, WithoutHintsPlaybackRunsToTheEnd)
{
    // An empty string leaves "actions" as an empty object, which is a valid document with no
    // hints.
    THintStepRig rig(QString{});
    rig.load();
    QSignalSpy finished(&rig.player, &TSessiondumpPlayer::finished);
    // Twenty steps reach 20000, past the last text at 15000. The exact count below also catches a
    // second finished signal.
    for (int step = 0; step < 20; ++step)
        rig.step(1000);
    EXPECT_EQ(rig.player.getHoldTimestamp(), TSessiondumpPlayer::NO_HOLD);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(rig.log.last(), "15000");
}

}  // namespace hintstep_test
