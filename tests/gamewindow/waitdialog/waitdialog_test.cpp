// The wait dialog with its real view: what the player reads while the countdown runs, and how
// it ends. The test drives the countdown through its step slot instead of waiting it out.
#include "dialogviewfixture.h"

#include "gamewindow/waitdialog/waitdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace waitdialog_test {

using marok::gamewindow::TWaitDialogController;

// Opens the step slot to the test.
class TSteppedWaitDialog : public TWaitDialogController
{
public:
    using TWaitDialogController::TWaitDialogController;
    // Runs the slot `count` times in a row, with no timer involved. The tests below show that one
    // call takes 100 ms off the wait, so ten calls make a second and a ten second wait needs 100
    // calls.
    void step(int count = 1)
    {
        for (int index = 0; index < count; ++index)
            reduceRemainingWaitDurationByOneSecond();
    }
};

class WaitDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The base runs first because the dialog is built from its engine and placeholder. A failed
    // assertion here leaves `m_pDialog` null, and googletest then skips the test body but still
    // calls `TearDown`.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The tests compare whole sentences, with "10 seconds" and "1 second" in their plural and
        // singular forms, so the translation has to be in place before the dialog makes its texts.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialog = std::make_unique<TSteppedWaitDialog>(&engine(), m_pDialogPlaceholder);
        showWindow();
    }

    // Reverse order of `SetUp`: the dialog holds on to things it got from the base fixture, so it
    // goes before the base takes them down. Resetting a null pointer is harmless.
    void TearDown() override
    {
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Searches below the dialog's own root item, which is null once the dialog has closed, so look
    // items up only while it is open.
    QQuickItem* item(const char* objectName)
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }
    // Reads the QML `text` property and dereferences the item unchecked: the dialog must be open
    // and the name must exist in it.
    QString itemText(const char* objectName) { return item(objectName)->property("text").toString(); }

    // The common start of most tests. The third text is a pattern whose %1 takes the remaining
    // time together with its unit, so 10 gives "Next try in 10 seconds". The markup in the second
    // text is deliberate input for the plain text check.
    void startTenSecondWait()
    {
        m_pDialog->startWait(QStringLiteral("Please Wait"), QStringLiteral("<i>Queue</i> position 3"),
                             QStringLiteral("Next try in %1"), 10);
    }

    std::unique_ptr<TSteppedWaitDialog> m_pDialog;
};

TEST_F(WaitDialogViewTest, ShowsItsTextsAndTheBarFillsAsTheTimePasses)
{
    startTenSecondWait();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(itemText("captionText"), QStringLiteral("Please Wait"));
    EXPECT_EQ(itemText("dialogText"), QStringLiteral("<i>Queue</i> position 3"));
    // With plain text the tags appear as typed. A rich or automatic format would swallow the <i>
    // and show "Queue" in italics.
    EXPECT_EQ(item("dialogText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(itemText("remainingText"), QStringLiteral("Next try in 10 seconds"));
    EXPECT_EQ(itemText("abortButton"), QStringLiteral("Abort"));
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.0);
    EXPECT_EQ(item("progressFill")->width(), 0.0);

    // Attached after the start, so that only signals from the steps are counted.
    QSignalSpy changed(m_pDialog.get(), &TWaitDialogController::remainingWaitDurationChanged);
    m_pDialog->step(50);
    // One signal for each step, not one for each full second: the bar moves ten times as often as
    // the number in the text.
    EXPECT_EQ(changed.count(), 50);
    // 50 steps of 100 ms are 5 of the 10 seconds, hence one half.
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.5);
    EXPECT_EQ(itemText("remainingText"), QStringLiteral("Next try in 5 seconds"));
    const QQuickItem* pFill = item("progressFill");
    // The fill starts at x inside the bar and leaves the same margin on the right, so its full
    // width is the bar's width less twice x. With a bar of 204 and an x of 2, half way would be
    // (204 - 4) / 2 = 100. One pixel of tolerance allows for rounding.
    EXPECT_NEAR(pFill->width(), (item("progressBar")->width() - 2 * pFill->x()) / 2, 1.0);
    m_pDialog->step();
    EXPECT_EQ(itemText("remainingText"), QStringLiteral("Next try in 5 seconds")) << "4.9 s rounds up";
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("wait-dialog-half-way"));
}

TEST_F(WaitDialogViewTest, TheAbortButtonAbortsAndTheTimeNeverElapsesAfterwards)
{
    startTenSecondWait();
    // The spies have to be in place before the click, because the abort is reported while the
    // click is being delivered.
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    QSignalSpy aborted(m_pDialog.get(), &TWaitDialogController::waitAborted);
    QSignalSpy closed(m_pDialog.get(), &TWaitDialogController::dialogClosed);
    QQuickItem* pAbort = item("abortButton");
    ASSERT_NE(pAbort, nullptr);
    // `mouseClick` expects window coordinates while the button knows its own, so its centre is
    // mapped to the scene first. Clicking the real button also covers its connection in the QML.
    const QPointF centre = pAbort->mapToScene(QPointF(pAbort->width() / 2, pAbort->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_FALSE(m_pDialog->isCounting());
    // Closing gives up the view item as well, so nothing may look up items in the dialog from here
    // on.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(elapsed.count(), 0);
}

TEST_F(WaitDialogViewTest, EscAbortsLikeTheButton)
{
    startTenSecondWait();
    QSignalSpy aborted(m_pDialog.get(), &TWaitDialogController::waitAborted);
    // The key goes to the window and not to the dialog's item, so the test also covers that the
    // open dialog receives it.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

TEST_F(WaitDialogViewTest, RunningOutClosesTheDialogAndReportsItOnce)
{
    startTenSecondWait();
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    QSignalSpy aborted(m_pDialog.get(), &TWaitDialogController::waitAborted);
    // One step short of the end: 9.9 of 10 seconds are gone and 100 ms remain. That rounds up to
    // "1 second", in the singular, so the text does not reach zero while the dialog is open.
    m_pDialog->step(99);
    EXPECT_EQ(elapsed.count(), 0);
    EXPECT_TRUE(m_pDialog->isDialogOpen());
    EXPECT_EQ(itemText("remainingText"), QStringLiteral("Next try in 1 second"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("wait-dialog-last-second"));
    // The real timer may have taken this step already while the screenshot was drawn.
    m_pDialog->step();
    // Exactly one report, whether the last step came from the test or from the timer, since a step
    // on a finished wait does nothing.
    EXPECT_EQ(elapsed.count(), 1);
    EXPECT_EQ(aborted.count(), 0);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_FALSE(m_pDialog->isCounting());
    m_pDialog->step();
    EXPECT_EQ(elapsed.count(), 1) << "a step after the end reports nothing";
}

TEST_F(WaitDialogViewTest, AZeroOrNegativeWaitShowsAndClosesAtTheFirstTimerStep)
{
    // Both rounds use the same dialog object, so the second also shows that a wait can be started
    // again after one has run out.
    for (const qint64 seconds : {qint64(0), qint64(-5)}) {
        // A new spy in each round starts its count at zero.
        QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
        m_pDialog->startWait(QStringLiteral("Zero"), QStringLiteral("No wait"), QStringLiteral("%1"), seconds);
        EXPECT_TRUE(m_pDialog->isDialogOpen()) << seconds;
        // A total of zero must still give a fill of 0. A plain division of 0 by 0 would yield NaN,
        // which fails this comparison.
        EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.0) << seconds;
        // The real timer this time: its first step ends the wait.
        ASSERT_TRUE(elapsed.wait(5000)) << seconds;
        // `wait` returns at the first signal, well before its limit of 5000 ms if all goes well.
        // The count then shows that the one signal was not doubled.
        EXPECT_EQ(elapsed.count(), 1) << seconds;
        EXPECT_FALSE(m_pDialog->isDialogOpen()) << seconds;
    }
}

TEST_F(WaitDialogViewTest, StartingAgainWhileOpenRestartsTheCountKeepingTheShownTexts)
{
    startTenSecondWait();
    // Brings the first wait down to 7 seconds, so that a count left over from it would be noticed
    // below.
    m_pDialog->step(30);
    m_pDialog->startWait(QStringLiteral("Other caption"), QStringLiteral("Other text"), QStringLiteral("Left: %1"), 4);
    // The new duration replaces the 7000 ms left over instead of adding to them, and it becomes
    // the new total too, which is why the fill is back at zero.
    EXPECT_EQ(m_pDialog->remainingWaitDurationMs(), 4000);
    EXPECT_DOUBLE_EQ(m_pDialog->fillPercentage(), 0.0);
    EXPECT_TRUE(m_pDialog->isCounting());
    // Unlike caption and text, the pattern for the remaining time is taken from the second start.
    EXPECT_EQ(itemText("remainingText"), QStringLiteral("Left: 4 seconds"));
    // Caption and text are constant properties of the item that stays.
    EXPECT_EQ(itemText("captionText"), QStringLiteral("Please Wait"));
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    // 40 steps of 100 ms use up the new 4 seconds exactly. Had the old count gone on, 7 seconds
    // would have needed 70.
    m_pDialog->step(40);
    EXPECT_EQ(elapsed.count(), 1);
}

TEST_F(WaitDialogViewTest, ClosingFromOutsideReportsNeitherEnd)
{
    startTenSecondWait();
    QSignalSpy elapsed(m_pDialog.get(), &TWaitDialogController::waitTimeElapsed);
    QSignalSpy aborted(m_pDialog.get(), &TWaitDialogController::waitAborted);
    // Called by the program and not by the player, so it counts neither as an abort nor as a wait
    // that ran out.
    m_pDialog->closeDialog();
    EXPECT_FALSE(m_pDialog->isCounting());
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // Counts cannot be negative, so a sum of zero means that both signals stayed silent.
    EXPECT_EQ(elapsed.count() + aborted.count(), 0);
}

}  // namespace waitdialog_test
