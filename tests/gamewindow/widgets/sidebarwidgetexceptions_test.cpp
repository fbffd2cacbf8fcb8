// The kinds that do not simply toggle: the hunting session analyser needs premium time, the
// tournament leaderboard a tournament world, the server opens the trade widgets, every action
// also reaches the VIP list, and the imbuement tracker switches the server's tracking.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/vip/vipwidgetcontroller.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/playertradeprotocolmessagehandler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace sidebarwidgetexceptions_test {

// Picks the status lines out of everything the spy recorded, in the order they were published.
// Actions of another type fail the cast and are skipped, so the result may be empty.
std::vector<std::shared_ptr<gameactions::TGameActionSetStatusLine>> statusLines(const QSignalSpy& published)
{
    std::vector<std::shared_ptr<gameactions::TGameActionSetStatusLine>> lines;
    for (const QList<QVariant>& arguments : published) {
        if (auto pLine = std::dynamic_pointer_cast<gameactions::TGameActionSetStatusLine>(
                arguments.at(0).value<std::shared_ptr<gameactions::IGameAction>>()))
            lines.push_back(pLine);
    }
    return lines;
}

}  // namespace sidebarwidgetexceptions_test

using WidgetExceptions = WidgetsManagerTest;

// Covers both sides of the premium rule: a refused opening that tells the player why, and an open
// widget that closes when premium ends.
TEST_F(WidgetExceptions, TheHuntingSessionAnalyserNeedsPremiumAndLosingItClosesItUnsaved)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    QSignalSpy published(&widgets, &TSidebarWidgetsManager::publishGameAction);
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);

    toggle(WIDGET_HUNTING_SESSION_ANALYSER);

    EXPECT_EQ(widgets.openWidget(WIDGET_HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_EQ(visible.count(), 0);
    const auto lines = sidebarwidgetexceptions_test::statusLines(published);
    // Asserted and not just expected, because the next checks read the first element.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]->getText(), englishText("battlelist_need_premium"));
    EXPECT_EQ(lines[0]->getColour(), QColor(24, 114, 195));

    letEveryKindOpen();
    config::TWidgetContentOptions minimised{80, false};
    // The stored options differ on purpose from the state of the widget opened below. A save on
    // closing would overwrite them, which the last check would notice.
    sidebarOptions()->setHuntingSessionAnalyserWidgetOptions(minimised);
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    toggle(WIDGET_HUNTING_SESSION_ANALYSER);
    ASSERT_NE(widgets.openWidget(WIDGET_HUNTING_SESSION_ANALYSER), nullptr);
    // Without this difference from the stored, minimised state, the last check could not tell a
    // skipped save from one that wrote the same values.
    ASSERT_TRUE(widgets.openWidget(WIDGET_HUNTING_SESSION_ANALYSER)->isMaximized());

    // Premium ends while the widget is open. The check follows without running the event loop, so
    // the manager has to drop the widget during this call.
    m_pPremium->setPremiumData(false, 0);

    EXPECT_EQ(widgets.openWidget(WIDGET_HUNTING_SESSION_ANALYSER), nullptr);
    // Closed without its options saved: the maximised widget left the stored size alone.
    EXPECT_EQ(sidebarOptions()->getHuntingSessionAnalyserWidgetOptions(), minimised);
}

// The world type guards the toggle in both directions, opening and closing. The widget's own close
// button goes another way and is not held back.
TEST_F(WidgetExceptions, TheLeaderboardToggleDoesNothingOnAWorldWithoutTournamentButItsCloseButtonCloses)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeNone);
    toggle(WIDGET_TOURNAMENT_LEADERBOARD);
    EXPECT_EQ(widgets.openWidget(WIDGET_TOURNAMENT_LEADERBOARD), nullptr);

    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeRegular);
    toggle(WIDGET_TOURNAMENT_LEADERBOARD);
    ASSERT_NE(widgets.openWidget(WIDGET_TOURNAMENT_LEADERBOARD), nullptr);
    // The change of world type does not close the widget by itself, and the toggle after it is
    // ignored, so the widget stays open.
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeNone);
    toggle(WIDGET_TOURNAMENT_LEADERBOARD);
    ASSERT_NE(widgets.openWidget(WIDGET_TOURNAMENT_LEADERBOARD), nullptr);

    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);
    widgets.openWidget(WIDGET_TOURNAMENT_LEADERBOARD)->onCloseClicked();
    // The close request is carried out later, from the event loop. `wait` sees only signals that
    // arrive after it was called, so it would fail if the widget were hidden within the click.
    ASSERT_TRUE(hidden.wait());
    EXPECT_EQ(widgets.openWidget(WIDGET_TOURNAMENT_LEADERBOARD), nullptr);
}

TEST_F(WidgetExceptions, ASecondNpcTradeRequestKeepsTheWidgetAndASecondPlayerTradeRequestReplacesIt)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);
    const auto pNpcTrade = m_pSession->getNPCTradeProtocolMessageHandler();
    const auto pPlayerTrade = m_pSession->getPlayerTradeProtocolMessageHandler();

    // The handlers' signals are emitted directly, standing in for trade messages from the server.
    Q_EMIT pNpcTrade->requestOpenNPCTradeWidget();
    Q_EMIT pPlayerTrade->requestOpenPlayerTradeWidget();
    // A QPointer turns null when its widget is deleted. With a plain pointer the test could not
    // tell a deleted widget from a new one at the same address.
    const QPointer<TSidebarWidgetControllerBase> pFirstNpcTrade = widgets.serverWidget(SERVER_WIDGET_NPC_TRADE);
    const QPointer<TSidebarWidgetControllerBase> pFirstPlayerTrade = widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE);
    ASSERT_FALSE(pFirstNpcTrade.isNull());
    ASSERT_FALSE(pFirstPlayerTrade.isNull());

    // The first trade's close request is still underway when the next trade replaces it.
    pFirstPlayerTrade->onCloseClicked();
    Q_EMIT pNpcTrade->requestOpenNPCTradeWidget();
    Q_EMIT pPlayerTrade->requestOpenPlayerTradeWidget();
    // Lets the pending close request of the first player trade run, which must not take the
    // replacement with it.
    QCoreApplication::processEvents();

    // The NPC trade widget is the same object as before, so the second request did not rebuild it.
    EXPECT_EQ(widgets.serverWidget(SERVER_WIDGET_NPC_TRADE), pFirstNpcTrade.data());
    EXPECT_TRUE(pFirstPlayerTrade.isNull());
    EXPECT_NE(widgets.serverWidget(SERVER_WIDGET_PLAYER_TRADE), nullptr);
    // Widgets opened by the server are not announced through `widgetVisible`, neither on first
    // opening nor on replacement.
    EXPECT_EQ(visible.count(), 0);
    // Neither is part of the saved arrangement.
    EXPECT_EQ(widgets.captureCurrentWidgetLayout(), widgetsLayout({{}}, 0));
}

TEST_F(WidgetExceptions, EveryActionReachesTheOpenVipListEvenAToggleOfAKindWithoutToggle)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    toggle(WIDGET_VIP);
    // The cast gives null both when no widget is open and when it is of another class, so the
    // assertion below covers both.
    auto* pVip = qobject_cast<TVipWidgetController*>(widgets.openWidget(WIDGET_VIP));
    ASSERT_NE(pVip, nullptr);
    // Attached after the VIP list opened, so its own appearance is not counted.
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);

    // A value for which the toggle opens nothing. The action is still sent through the usual
    // route, so the open VIP list gets to see it.
    toggle(static_cast<EWidgetType>(7));

    EXPECT_EQ(visible.count(), 0);
    EXPECT_EQ(pVip->lastHandledGameActionType(), gameactions::TGameActionToggleWidget::TYPE_ID);
}

TEST_F(WidgetExceptions, TheImbuementTrackerSwitchesTheServersTrackingOnThenOff)
{
    createWidgetsManager();
    // Collects the `enabled` flag of each message in the order sent.
    std::vector<bool> sent;
    QObject::connect(m_pSession->getImbuingProtocolMessageHandler().get(),
                     &imbuing::TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
                     [&sent](const protobuf::protocol::GameclientMessageTrackImbuements& message) {
                         sent.push_back(message.enabled());
                     });

    // The first toggle opens the tracker and asks for tracking, the second closes it and ends the
    // tracking.
    toggle(WIDGET_IMBUEMENT_TRACKER);
    toggle(WIDGET_IMBUEMENT_TRACKER);
    // Closing everything tells the closed tracker hidden again, but nothing more goes out.
    m_pWidgets->closeAllWidgets();

    // Comparing the whole list checks the order and also that closing everything added no third
    // message.
    EXPECT_EQ(sent, (std::vector<bool>{true, false}));
}

}  // namespace marok::gamewindow::test
