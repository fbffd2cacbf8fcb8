/*
 * Sets up a complete trading session for tests: a scripted server, a client session connected to
 * it and the widgets listening to that session. SetUp writes the whole script before the client
 * connects, so the offers arrive without any help from the test, which then waits for widgets,
 * clicks their items and compares the frames the server recorded. The figures chosen here, such as
 * prices, weights, balances and free capacity, decide the amounts that the tests expect. TearDown
 * takes the parts down from the timer to the window.
 */
#pragma once

// Both trade widgets in the real sidebars over a live session against the fake game server,
// which opens Dara's NPC trade and, once it is closed, a trade with Ayla and Bob.
#include "../dialogs/clientkeyfilters.h"
#include "kitappearances.h"
#include "livesession.h"
#include "tradebodies.h"
#include "widgetsmanagerfixture.h"

#include "fakeloginserver.h"
#include "game/playerdata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "input/eventfiltermanager.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace marok::gamewindow::test {

using namespace marok::test::tradebodies;

// The key and the character are given both to the server as what it expects and to the client as
// what it sends, so the two sides agree by sharing these constants.
inline const QString TRADE_VIEW_SESSION_KEY = QStringLiteral("7ade-v1ew-session");
inline const QString TRADE_VIEW_CHARACTER = QStringLiteral("Ayla");

// Dara trades in gold: she sells helms and flasks of liquid 2 and buys helms and pelts.
inline QByteArray daraOfferBody()
{
    // Each row holds type, liquid, name, weight, the price Dara asks and the price she pays. A
    // price of 0 keeps a good out of that direction's list: the flask can only be bought and the
    // pelt only be sold.
    return npcOfferBody(QStringLiteral("Dara"), 0, QString(),
                        {{HELM, 0, QStringLiteral("Iron Helm"), 3500, 50, 20},
                         {FLASK, 2, QStringLiteral("Glass Flask"), 0, 5, 0},
                         {CUMULATIVE, 0, QStringLiteral("Beast Pelt"), 100, 0, 12}});
}

class TradeLiveViewTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        // Its amount is typed into through the filters a player's keys meet.
        m_pEventFilterManager = makeClientEventFilterManager();
        marok::test::appearances::loadKitAppearances(*m_services.pAppearancesManager);
        // The instance is shared beyond this fixture, so TearDown resets it.
        contextMenuControllerInstance = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The warning opens over the game window, here the whole window.
        m_gameWindowItem.setParentItem(contentItem());
        m_gameWindowItem.setSize(QSizeF(WINDOW_WIDTH, WINDOW_HEIGHT));
        createWidgetsManager();

        const QString modulus = m_server.makeKeyPair();
        // A failure here ends SetUp before m_pLive is made. GoogleTest still calls TearDown, which
        // is why that checks its pointers.
        ASSERT_FALSE(modulus.isEmpty());
        QJsonArray bodies;
        // The script is JSON, so the binary bodies travel as hex text.
        for (const QByteArray& body : {resourceBalanceBody(0, 1000), resourceBalanceBody(1, 500), daraOfferBody(),
                                       playerGoodsBody({{CUMULATIVE, 300}})})
            bodies.append(QString::fromLatin1(body.toHex()));
        // Once the NPC trade is closed, Ayla and Bob offer.
        QJsonArray offers;
        // 0x7d carries the player's own side and 0x7e the partner's.
        for (const QByteArray& body :
             {tradeOfferBody(0x7d, TRADE_VIEW_CHARACTER, 1), tradeOfferBody(0x7e, QStringLiteral("Bob"), 3)})
            offers.append(QString::fromLatin1(body.toHex()));
        // The 7c that closes the NPC trade triggers the two offers, and once keeps a later 7c from
        // bringing them again.
        ASSERT_TRUE(m_server.start(QJsonObject{
            {"outcome", "success"},
            {"scripted_bodies", bodies},
            {"answers", QJsonArray{QJsonObject{{"on", "7c"}, {"bodies", offers}, {"once", true}}}},
            {"expect",
             QJsonObject{{"session_key", TRADE_VIEW_SESSION_KEY}, {"character_name", TRADE_VIEW_CHARACTER}}}}));
        m_pLive = std::make_shared<marok::test::TLiveSession>(m_services, std::make_shared<::shared::TClockService>());
        m_pLive->initialize(
            marok::test::loopbackMetaInfo(m_server, modulus, TRADE_VIEW_SESSION_KEY, TRADE_VIEW_CHARACTER));
        // Set before the session starts, so that Dara's offer is measured against it from the
        // beginning: 100,000 / 3,500 allows 28 helms.
        m_pLive->getPlayerData()->setFreeCapacity(100000);
        // The widgets are connected before the session starts, or they could miss the first offer.
        m_pWidgets->connectToGameSession(m_pLive);
        marok::test::connectAndStartLiveSession(*m_pLive, m_tick);
    }

    void TearDown() override
    {
        // The timer stops first, so that it cannot fire into a session being taken down; then the
        // widgets let go of the session before it is stopped.
        m_tick.stop();
        if (m_pWidgets)
            m_pWidgets->connectToGameSession(nullptr);
        if (m_pLive)
            m_pLive->stop();
        contextMenuControllerInstance.reset();
        // A parent item does not own its children in this sense: the item is a member and is taken
        // out of the scene before the window goes.
        m_gameWindowItem.setParentItem(nullptr);
        WidgetsManagerTest::TearDown();
    }

    // Waits for the frames, as they reach the server some time after a click. On a timeout it
    // prints every frame recorded, and the result lets the caller end its test with ASSERT_TRUE.
    bool serverSees(const QStringList& bodies)
    {
        const bool seen = QTest::qWaitFor([&] { return marok::test::serverSawBodies(m_server, bodies); },
                                          marok::test::waitLimitMilliseconds());
        if (!seen)
            ADD_FAILURE() << QJsonDocument(m_server.events("frame")).toJson().constData();
        return seen;
    }
    // Counts frames whatever their body, so tests take a count before an action and compare it
    // afterwards.
    int framesSeen() { return int(m_server.events("frame").size()); }
    void click(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
    {
        // This ends only click itself; the calling test goes on with the failure recorded.
        ASSERT_NE(pItem, nullptr);
        // The click goes to the window at the item's centre, so it reaches whatever lies on top
        // there, as a player's click would.
        QTest::mouseClick(&window(), button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    // Rows of a list may be created some time after the model changes, so the search is repeated;
    // null means that the time ran out.
    QQuickItem* waitForItem(const TSidebarWidgetControllerBase& widget, const QString& name)
    {
        QQuickItem* pFound = nullptr;
        const bool found = QTest::qWaitFor(
            [&] { return (pFound = findItem(widget.getWidgetQuickItem(), name)) != nullptr; },
            marok::test::waitLimitMilliseconds());
        return found ? pFound : nullptr;
    }
    // These are the options of the live character, so a change made through them reaches the open
    // widgets. Needs the session made in SetUp.
    std::shared_ptr<config::TSidebarOptions> liveOptions() const
    {
        return m_pLive->getCharacterConfigurationManager()->getSidebarOptions();
    }
    static void chooseMenuEntry(int index)
    {
        // Triggers the entry directly, without a click on the menu, so the menu must have been
        // opened and must have an entry at this index.
        Q_EMIT qobject_cast<TContextMenuEntryItem*>(contextMenuControllerInstance->entries().at(index))->triggered();
    }

    // Members are destroyed in reverse order, so the server outlasts the fixture's hold on the
    // session and the timer goes first.
    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pLive;
    QTimer m_tick;
};

}  // namespace marok::gamewindow::test
