// The tournament leaderboard widget from the widgets manager with its real view: the range it
// subscribes to on a tournament world, the menu that switches the range, the rows the server
// pushes, and the subscription's end when the widget goes.
#include "clientmessagebytes.h"
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/gamesessionmetainfo.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/tournament/tournamentleaderboardwidgetcontroller.h"
#include "protocol/protocolmessagequeue.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {

// Runs the widget inside a widgets manager with a session that keeps what it sends, so a test can
// compare the subscription messages of each step. Rows come in by way of the widget's storage, and
// choices by the shared context menu.
class TournamentLeaderboardWidgetView : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        // A session whose requests reach its queue, as a live session's do.
        auto pSession = std::make_shared<marok::test::TSendingSessionDouble>(m_services);
        pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        // The sending session takes its place before the widgets manager is created. The other way
        // round, the manager would be built while m_pSession still held what the base left there.
        m_pSession = pSession;
        provideWidgetImages();
        createWidgetsManager();
        createSharedContextMenu();
        letEveryKindOpen();
    }

    // Runs the action and returns the body of each message it put into the session's queue, as hex
    // text in sending order. An empty list means that nothing was sent.
    QStringList sentDuring(const std::function<void()>& act)
    {
        QStringList bodies;
        for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    // Null when the widget is not open and also when another kind of controller is returned. The
    // pointer is fetched anew at each use, because toggling the widget ends the old one.
    TTournamentLeaderboardWidgetController* widget() const
    {
        return dynamic_cast<TTournamentLeaderboardWidgetController*>(
            m_pWidgets->openWidget(WIDGET_TOURNAMENT_LEADERBOARD));
    }

    // Changes one field of a copy of the stored options and writes the whole back, so the other
    // options stay as they are. The test calls it before the widget opens.
    void storeRange(int range)
    {
        config::TTournamentLeaderboardWidgetOptions options = sidebarOptions()->getTournamentLeaderboardWidgetOptions();
        options.displayRange = range;
        sidebarOptions()->setTournamentLeaderboardWidgetOptions(options);
    }

    // Chooses the menu entry with the text of `textId`.
    void chooseMenuEntry(const char* textId)
    {
        // The entry is found by its translated text, as a player would find it, and its signal
        // stands for the click. The loop ends right after the signal, so the list is not walked
        // further if the choice changes the menu.
        for (QObject* pObject : contextMenuControllerInstance->entries()) {
            auto* pEntry = static_cast<TContextMenuEntryItem*>(pObject);
            if (pEntry->text() == qtTrId(textId)) {
                Q_EMIT pEntry->triggered();
                return;
            }
        }
        // This marks the test as failed but does not stop it, so the checks after the call still
        // run and report.
        ADD_FAILURE() << "no menu entry " << textId;
    }

    // Ranks count from 1 and rows from 0. Rank 3, for example, is row 2: it gets the name with
    // markup, the score 100000 - 3000 = 97000, movement 0, intense colours and the online mark.
    void pushRows(int count)
    {
        std::vector<tournament::TTournamentLeaderboardEntry> rows;
        for (int rank = 1; rank <= count; ++rank) {
            tournament::TTournamentLeaderboardEntry entry;
            entry.Rank = quint32(rank);
            entry.Character = rank == 3 ? QStringLiteral("Bob<b>") : QStringLiteral("Player %1").arg(rank);
            entry.Score = quint64(100000 - rank * 1000);
            entry.Movement = rank % 3;
            entry.ShowMovementInIntenseColors = rank < 5;
            entry.IsOnline = rank % 2 == 1;
            rows.push_back(entry);
        }
        auto pStorage = m_pSession->getTournamentLeaderboardWidgetStorage();
        pStorage->setEntries(rows);
        // The signal is emitted by hand after the entries are in place, because its receivers read
        // the storage when they hear it.
        Q_EMIT pStorage->tournamentLeaderboardWidgetUpdated();
        QTest::qWait(0);
    }
};

TEST_F(TournamentLeaderboardWidgetView, SubscribesToItsRangeShowsThePushedRowsAndSwitchesByTheMenu)
{
    // The texts compared below come from the English translation, so it is installed before the
    // widget first asks for a caption.
    ASSERT_TRUE(marok::test::installClientTranslation());
    EXPECT_EQ(sentDuring([&] { toggle(WIDGET_TOURNAMENT_LEADERBOARD); }), QStringList{"c60101"});
    ASSERT_NE(widget(), nullptr);
    EXPECT_EQ(captionOf(*widget()), englishText("tournament_widget_caption_ownrank"));

    pushRows(10);
    EXPECT_EQ(widget()->leaderboardData().getModel()->rowCount(), 10);
    QQuickItem* pItem = widget()->getWidgetQuickItem();
    // Row 2 is built by the view some time after the model has its rows, hence the wait. It is the
    // row with the markup in its name.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, "widgetRow2") != nullptr; }));
    EXPECT_EQ(findItem(findItem(pItem, "widgetRow2"), "characterName")->property("text").toString(), "Bob<b>");
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("leaderboard_widget"));

    // The menu offers both ranges, the shown one checked; top 10 ends the own rank first.
    widget()->requestConfigurationContextMenu();
    ASSERT_EQ(
        sharedMenuTexts(),
        (std::vector<QString>{englishText("tournament_widget_own_rank"), englishText("tournament_widget_top10")}));
    EXPECT_TRUE(static_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(0))->isChecked());
    // The order matters: the old range is given up before the new one is asked for, so the client
    // never holds two subscriptions.
    EXPECT_EQ(sentDuring([&] { chooseMenuEntry("tournament_widget_top10"); }), (QStringList{"c60001", "c60102"}));
    EXPECT_EQ(captionOf(*widget()), englishText("tournament_widget_caption_top10"));

    // The range is kept with the sidebar options; closing ends the subscription.
    widget()->saveWidgetOptions();
    // The chosen range is 1 where the widget began with 0. It is written to the options by the
    // explicit save above.
    EXPECT_EQ(sidebarOptions()->getTournamentLeaderboardWidgetOptions().displayRange, 1);
    EXPECT_EQ(sentDuring([&] { toggle(WIDGET_TOURNAMENT_LEADERBOARD); }), QStringList{"c60002"});
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_TOURNAMENT_LEADERBOARD), nullptr);
    // The reopened widget subscribes to the kept range at once. A detour over the default range
    // would show up as further messages in this list.
    EXPECT_EQ(sentDuring([&] { toggle(WIDGET_TOURNAMENT_LEADERBOARD); }), QStringList{"c60102"});
}

TEST_F(TournamentLeaderboardWidgetView, AStoredRangeOutsideTheTwoShowsUnknownAndSubscribesToNothing)
{
    // The two known ranges are 0 and 1, so 2 is the first value past them, as damaged or foreign
    // options might hold.
    storeRange(2);
    EXPECT_EQ(sentDuring([&] { toggle(WIDGET_TOURNAMENT_LEADERBOARD); }), QStringList{});
    ASSERT_NE(widget(), nullptr);
    // Both sides go through the same lookup by text id, so the comparison holds although this test
    // installs no translation.
    EXPECT_EQ(widget()->widgetCaption(), qtTrId("dummy_unknown"));
    // Closing has no subscription to end, since none was made, and so it sends nothing either.
    EXPECT_EQ(sentDuring([&] { toggle(WIDGET_TOURNAMENT_LEADERBOARD); }), QStringList{});
}

TEST_F(TournamentLeaderboardWidgetView, WithoutSessionTheMenuStaysShutAndNothingIsSent)
{
    // The widget opens with its session still there and loses it afterwards, so it is an open
    // widget that has to cope with the loss.
    toggle(WIDGET_TOURNAMENT_LEADERBOARD);
    ASSERT_NE(widget(), nullptr);
    EXPECT_EQ(sentDuring([&] { widget()->connectToGameSession(nullptr); }), QStringList{});
    widget()->requestConfigurationContextMenu();
    EXPECT_TRUE(contextMenuControllerInstance->entries().isEmpty());
    widget()->chooseDisplayRange(1);
    // The choice of range 1 is dropped without a session; the widget stays at the range it opened
    // with.
    EXPECT_EQ(widget()->displayRange(), 0);
}

}  // namespace marok::gamewindow::test
