#pragma once

// The market over a live session against the fake game server, which opens it with seven pelts
// in the depot and answers its requests with the catalogue's offers: the real view, clicks on its
// items, and the bytes the server sees.
#include "livesession.h"
#include "marketcatalogue.h"
#include "marketviewfixture.h"
#include "marketwire.h"

#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "game/playerdata.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace marok::test::marketview {

using namespace marok::test::marketwire;

inline const QString MARKET_VIEW_SESSION_KEY = QStringLiteral("81c2f0-market-view");
inline const QString MARKET_VIEW_CHARACTER = QStringLiteral("Ayla");

inline QString marketViewHex(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

inline QJsonObject marketViewAnswer(const QString& on, const QList<QByteArray>& bodies)
{
    QJsonArray hex;
    for (const QByteArray& body : bodies)
        hex.append(marketViewHex(body));
    return QJsonObject{{"on", on}, {"bodies", hex}, {"once", true}};
}

// When the catalogue's offers are dated from.
constexpr quint32 MARKET_NOW = 1700000000;

// The catalogue's pelts, the first creature product, with a crafted history: five days of two
// sales each at 100 a piece, enough to call the catalogue's cheap buy offer dubious.
inline QByteArray creatureProductDetailBody()
{
    const TWireDay day{2, 200, 120, 80};
    return marketDetailBody(FIRST_CREATURE_PRODUCT, {{0, QStringLiteral("Armor 3")}}, {day}, {day, day, day, day, day});
}

inline const TCatalogueOffers& creatureProductOffers()
{
    static const TCatalogueOffers offers = catalogueMarketOffers(QStringLiteral("offers"), MARKET_NOW,
                                                                 FIRST_CREATURE_PRODUCT);
    return offers;
}

// The body accepting `amount` pieces of an offer: its id, then the amount.
inline QString acceptOfferHex(const TWireOffer& offer, quint16 amount)
{
    TWireWriter writer(248);
    writer.u32(offer.timestamp).u16(offer.counter).u16(amount);
    return marketViewHex(writer.bytes());
}

class MarketLiveViewTest : public MarketViewTest
{
protected:
    void SetUp() override
    {
        // Its fields are typed into through the filters a player's keys meet.
        m_pEventFilterManager = marok::gamewindow::test::makeClientEventFilterManager();
        MarketViewTest::SetUp();
        const QString modulus = m_server.makeKeyPair();
        ASSERT_FALSE(modulus.isEmpty());
        const QJsonArray answers{
            marketViewAnswer("f5038c00",
                             {creatureProductDetailBody(), catalogueBrowseBody(3, MARKET_NOW, FIRST_CREATURE_PRODUCT)}),
            marketViewAnswer("f6018c000a00", {marketEnterBody(100, {{FIRST_CREATURE_PRODUCT, 0, 7}})}),
            marketViewAnswer(acceptOfferHex(creatureProductOffers().buys.at(0), 3).left(10),
                             {textMessageBody(42, "Your offer was accepted.")}),
            marketViewAnswer("f4", {marketEnterBody(99, {{FIRST_CREATURE_PRODUCT, 0, 7}})}),
            marketViewAnswer("f502", {catalogueBrowseBody(2, MARKET_NOW)}),
            marketViewAnswer("f501", {catalogueBrowseBody(1, MARKET_NOW)}),
        };
        ASSERT_TRUE(m_server.start(QJsonObject{
            {"outcome", "success"},
            {"scripted_bodies", QJsonArray{marketViewHex(marketEnterBody(99, {{FIRST_CREATURE_PRODUCT, 0, 7}}))}},
            {"answers", answers},
            {"expect",
             QJsonObject{{"session_key", MARKET_VIEW_SESSION_KEY}, {"character_name", MARKET_VIEW_CHARACTER}}}}));
        m_pSession = std::make_shared<marok::test::TLiveSession>(m_services,
                                                                 std::make_shared<::shared::TClockService>());
        m_pSession->initialize(
            marok::test::loopbackMetaInfo(m_server, modulus, MARKET_VIEW_SESSION_KEY, MARKET_VIEW_CHARACTER));
        // Enough gold for any fee: sell offers are bound by the depot stock alone.
        m_pSession->getPlayerData()->setBankGoldBalance(200000);
        // The client's router passes the market's publications on to the session's.
        QObject::connect(m_pMarket.get(), &marok::market::TMarketController::publishGameAction,
                         m_pSession->getGameActionRouter().get(), &marok::game::TGameActionRouter::handleGameAction);
        m_pMarket->connectToGameSession(m_pSession);
        marok::test::connectAndStartLiveSession(*m_pSession, m_tick);
    }

    void TearDown() override
    {
        m_tick.stop();
        m_pMarket->connectToGameSession(nullptr);
        if (m_pSession)
            m_pSession->stop();
        MarketViewTest::TearDown();
    }

    bool serverSees(const QStringList& bodies)
    {
        return QTest::qWaitFor([&] { return marok::test::serverSawBodies(m_server, bodies); },
                               marok::test::waitLimitMilliseconds());
    }

    bool waitForDialogProperty(const char* name, const QVariant& value)
    {
        return QTest::qWaitFor([&] { return m_pMarket->dialogItem() != nullptr && dialogProperty(name) == value; },
                               marok::test::waitLimitMilliseconds());
    }

    marok::test::TFakeLoginGameServer m_server;
    std::shared_ptr<marok::test::TLiveSession> m_pSession;
    QTimer m_tick;
};

}  // namespace marok::test::marketview
