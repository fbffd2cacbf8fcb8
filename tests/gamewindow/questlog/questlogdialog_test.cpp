// The quest log with its real view over a live session against the fake game server: the bytes
// it sends on opening, on a line and on tracking, and what the player sees of the answers.
#include "livedialogfixture.h"

#include "gameactions/cyclopediaactions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/questlog/questlogcontroller.h"
#include "main/testwaits.h"
#include "questlog/questlogstorage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace questlogdialog_test {

using marok::gameactions::IGameAction;
using marok::gameactions::TGameActionChangeTrackedQuestflags;
using marok::gamewindow::TQuestLogController;
using marok::test::waitLimitMilliseconds;

// Lines 1 "beta", 2 "Alpha" (completed) and 3 "alpha".
const char* const QUEST_LOG_BODY = "f0030001000400626574610002000500416c7068610103000500616c70686100";
// Line 3: "Second step" (9) before "First step" (8).
const char* const QUEST_LINE_3_BODY =
    "f103000209000b005365636f6e6420737465700d0054616c6b20746f204272656e2e08000a00466972"
    "73742073746570110046696e6420746865206c616e7465726e2e";
// Line 2's parts, arriving after the player opened line 3.
const char* const LATE_QUEST_LINE_2_BODY = "f1020001070005004f6c6465720000";
// The full tracking list: flag 5 of "Rats", two more may be tracked.
const char* const TRACKING_BODY = "d00102010500040052617473060043656c6c61720800476f20646f776e2e";

class QuestLogDialogTest : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pDialogPlaceholder->setSize(QSizeF(800, 600));
        showWindow(QSize(800, 600));
        m_pQuestLog = std::make_unique<TQuestLogController>(&engine(), m_pDialogPlaceholder);
        QObject::connect(m_pQuestLog.get(), &TQuestLogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        startLiveSession(
            {answer("f0", {QUEST_LOG_BODY, TRACKING_BODY}),
             answer("f10300", {QUEST_LINE_3_BODY, LATE_QUEST_LINE_2_BODY})},
            [this] {
                routeToSession(*m_pQuestLog);
                m_pQuestLog->connectToGameSession(m_pSession);
            },
            [this] { m_pQuestLog->connectToGameSession(nullptr); });
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pQuestLog.reset();
        LiveDialogTest::TearDown();
    }

    QQuickItem* dialogItem(const char* name) const
    {
        return findItem(m_pQuestLog->dialogItem(), QString::fromLatin1(name));
    }

    QString shownText(const char* name) const
    {
        QQuickItem* pItem = dialogItem(name);
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    // The texts of the table rows named prefix0, prefix1, ...
    QStringList rowTexts(const char* prefix, int count) const
    {
        QStringList texts;
        for (int row = 0; row < count; ++row) {
            QQuickItem* pRow = dialogItem(QByteArray(prefix).append(QByteArray::number(row)).constData());
            QQuickItem* pText = pRow != nullptr && !pRow->childItems().isEmpty() ? pRow->childItems().last() : nullptr;
            texts << (pText != nullptr ? pText->property("text").toString() : QStringLiteral("<missing>"));
        }
        return texts;
    }

    std::unique_ptr<TQuestLogController> m_pQuestLog;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(QuestLogDialogTest, OpeningListsTheLinesByNameAndALineShowsItsPartsToTrack)
{
    // 0. The character's settings are loaded: the tracked set they restored (none) goes to the
    // server.
    ASSERT_TRUE(serverSees({"d000"}));

    // 1. The open-quest-log action shows the dialog and asks for the lines.
    m_pQuestLog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(147));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pQuestLog));
    EXPECT_EQ(shownText("captionText"), englishText("quest_log_caption"));
    ASSERT_TRUE(serverSees({"f0"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pQuestLog->questLines().size() == 3; }, waitLimitMilliseconds()));
    // Upper case before lower case; a completed line says so.
    QTest::qWait(0);
    EXPECT_EQ(rowTexts("questLine", 3), (QStringList{"Alpha (completed)", "alpha", "beta"}));
    saveScreenshot(QStringLiteral("questlog"), QStringLiteral("quest_lines"));

    // 2. Line 3 by its row and the show button; line 2's late parts change nothing.
    clickItem(dialogItem("questLine1"));
    clickItem(dialogItem("showButton"));
    ASSERT_TRUE(serverSees({"f10300"}));
    EXPECT_EQ(m_pQuestLog->requestedQuestLineID(), 3);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pQuestLog->selectedQuestLineParts().size() == 2; }, waitLimitMilliseconds()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pSession->getQuestLogStorage()->getQuestLine(2).Parts.size() == 1; },
                                waitLimitMilliseconds()));
    QTest::qWait(0);
    EXPECT_EQ(rowTexts("questPart", 2), (QStringList{"First step", "Second step"}));
    EXPECT_EQ(shownText("captionText"), englishText("quest_line_caption"));
    EXPECT_EQ(shownText("questLineHeading"), QStringLiteral("alpha"));

    // 3. "First step" (8) tracked beside flag 5: the whole set goes to the server.
    QSignalSpy tracking(m_pQuestLog.get(), &TQuestLogController::trackingChanged);
    clickItem(dialogItem("questPart0"));
    EXPECT_EQ(m_pQuestLog->selectedQuestflagID(), 8);
    EXPECT_EQ(shownText("questPartDescription"), QStringLiteral("Find the lantern."));
    m_pQuestLog->selectedQuestflag(8);
    EXPECT_EQ(tracking.count(), 1) << "the same flag twice is one change";
    ASSERT_TRUE(m_pQuestLog->canTrackAdditionalQuestflags());
    EXPECT_FALSE(m_pQuestLog->isTracked());
    saveScreenshot(QStringLiteral("questlog"), QStringLiteral("quest_line"));
    m_published.clear();
    clickItem(dialogItem("trackQuestflagCheckBox"));
    ASSERT_TRUE(serverSees({"d00205000800"}));

    // 4. Untracking asks for the selected flag alone, with remove.
    m_pQuestLog->setTrackingOfQuestflag(false);
    ASSERT_EQ(m_published.size(), 2u);
    const auto* pUntrack = dynamic_cast<const TGameActionChangeTrackedQuestflags*>(m_published[1].get());
    ASSERT_NE(pUntrack, nullptr);
    EXPECT_EQ(pUntrack->getQuestIds(), std::vector<quint16>{8});
    EXPECT_EQ(pUntrack->getMode(), TGameActionChangeTrackedQuestflags::Untrack);

    // 5. The tracker button toggles widget 10 in no particular sidebar; close closes.
    m_published.clear();
    clickItem(dialogItem("questTrackerButton"));
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pToggle = dynamic_cast<const marok::gameactions::TGameActionToggleWidget*>(m_published[0].get());
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->getWidgetType(), 10);
    EXPECT_EQ(pToggle->getSidebarId(), 255);
    clickItem(dialogItem("closeButton"));
    EXPECT_EQ(m_pQuestLog->dialogItem(), nullptr);
}

// The keyboard alone: Tab goes once round each page's list and buttons (the controls that act
// only on a chosen row join once a row is chosen), each drawing its focus; the arrows and Space
// choose a line, Return on it opens it, Space ticks the chosen part's tracking, and the keyboard
// follows the page it opens or goes back to.
TEST_F(QuestLogDialogTest, TabGoesRoundEachPageAndTheKeyboardOpensALineAndTracksAPart)
{
    ASSERT_TRUE(serverSees({"d000"}));
    m_pQuestLog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(147));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pQuestLog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pQuestLog->questLines().size() == 3; }, waitLimitMilliseconds()));
    QTest::qWait(0);
    dialogItem("questLineList")->forceActiveFocus(Qt::TabFocusReason);
    expectTabRoundBothWays({"questTrackerButton", "closeButton", "questLineList"});

    // Row 1 is "alpha", line 3: chosen by Space, opened by Return.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(&window(), key);
    expectTabRoundBothWays({"questTrackerButton", "showButton", "closeButton", "questLineList"});
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(serverSees({"f10300"}));
    EXPECT_EQ(m_pQuestLog->requestedQuestLineID(), 3);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_pQuestLog->selectedQuestLineParts().size() == 2; }, waitLimitMilliseconds()));
    QTest::qWait(0);
    ASSERT_TRUE(dialogItem("questPartList")->hasActiveFocus()) << "the opened line's parts take the keyboard";
    expectTabRoundBothWays({"questTrackerButton", "backButton", "closeButton", "questPartList"});

    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Space})
        QTest::keyClick(&window(), key);
    EXPECT_EQ(m_pQuestLog->selectedQuestflagID(), 8);
    expectTabRoundBothWays(
        {"trackQuestflagCheckBox", "questTrackerButton", "backButton", "closeButton", "questPartList"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(dialogItem("trackQuestflagCheckBox")->hasActiveFocus());
    saveScreenshot(QStringLiteral("questlog"), QStringLiteral("quest_line_tab_track"));
    m_published.clear();
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(serverSees({"d00205000800"}));

    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(dialogItem("backButton")->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(dialogItem("questLineList")->hasActiveFocus()) << "back on the lines, the lines take the keyboard";
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(dialogItem("questPartList")->hasActiveFocus());
}

}  // namespace questlogdialog_test
