// The market through a session over the kit's appearances: server bodies enter through the
// session's receive road, the storage and the handler's requests are checked, and the player's
// requests leave as the bytes of the client translator.
#include "kitwiredsession.h"

#include "marketwire.h"

#include "game/gameactionrouter.h"
#include "game/playerdata.h"
#include "gameactions/marketactions.h"
#include "main/messagecapture.h"
#include "market/marketofferdisplay.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/shared_market.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

namespace marketsession_test {

using namespace marok::test::marketwire;
using marok::market::TMarketOffer;
using marok::market::TMarketStorage;

// 140 is 0x008c and appears as 8c00 in the expected request bytes below.
constexpr quint16 CREATURE_PRODUCT = 140;

// Stands in for the language file: ids of the item statistics become short templates with a %1 for
// the value, so the expected texts don't depend on a real translation. Other ids are left
// unanswered and appear as themselves, such as market_buy_offers_nocount in the statistics text.
class TStatisticsTemplates : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        // The two exact ids must be tested before the prefix, which they share; otherwise the
        // weight would come out as "weight %1".
        const QByteArray id(sourceText);
        if (id == "market_stats_weight")
            return QStringLiteral("Weight: %1");
        if (id == "market_stats_description")
            return QStringLiteral("About: %1");
        // The prefix is 13 characters long, so market_stats_highest_price becomes "highest_price
        // %1".
        if (id.startsWith("market_stats_"))
            return QString::fromLatin1(id.mid(13)) + QStringLiteral(" %1");
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the id.
        return QString();
    }
    // A QTranslator with no file loaded counts as empty by default. This one answers from code, so
    // it has to report content itself.
    bool isEmpty() const override { return false; }
};

// Reduces a side to its names, so that one comparison checks both which offers are there and their
// order.
QStringList namesOf(const std::vector<TMarketOffer>& offers)
{
    QStringList names;
    for (const TMarketOffer& offer : offers)
        names << offer.characterName;
    return names;
}

// Gives each test a fresh wired session. Bodies go in through the feeder, results are read from
// the storage and the handler's signals, and requests are caught as hex by the kit.
class MarketSession : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests use both pointers
    // without checking them again.
    void SetUp() override
    {
        m_pStorage = m_pSession->getMarketStorage();
        m_pHandler = m_pSession->getMarketProtocolMessageHandler();
        ASSERT_TRUE(m_pStorage && m_pHandler);
    }

    QStringList hexSentDuring(const std::function<void()>& act) { return m_kit.hexSentDuring(act); }

    // Must stay the first member: the references below are bound to its parts, and members are
    // initialized in the order of their declaration.
    marok::test::TKitWiredSession m_kit;
    marok::test::TGameSessionServices& m_services = m_kit.services;
    // A reference to the kit's own pointer, so it would follow if the kit changed its session. The
    // storage and handler below are fetched once in SetUp and would still belong to the earlier
    // one.
    std::shared_ptr<marok::test::TWiredSession>& m_pSession = m_kit.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kit.pFeeder;
    std::shared_ptr<TMarketStorage> m_pStorage;
    std::shared_ptr<marok::market::TMarketProtocolMessageHandler> m_pHandler;
};

// One long visit to the market. The steps build on each other: the offers left by step 3 are
// judged in step 4 and found again after leaving in step 6, so a changed body early on shifts
// later expectations.
TEST_F(MarketSession, EnterBrowseDetailRequestsMessagesAndLeave)
{
    using THandler = marok::market::TMarketProtocolMessageHandler;
    QSignalSpy opens(m_pHandler.get(), &THandler::requestOpenMarketDialog);
    QSignalSpy closes(m_pHandler.get(), &THandler::requestCloseMarketDialog);
    QSignalSpy messages(m_pHandler.get(), &THandler::requestMarketMessageDialog);

    // 1. The market opens with the depot stock.
    ASSERT_TRUE(m_pFeeder->feed(marketEnterBody(99, {{CREATURE_PRODUCT, 0, 7}, {KIT_UPGRADEABLE_BLADE, 2, 1}})));
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 99);
    // Stock is keyed by type and tier together. The product has no tier byte on the wire and is
    // filed under tier 0.
    EXPECT_EQ(m_pStorage->getObjectCounts(),
              (marok::container::TObjectCountStorage::TObjectCounts{{{CREATURE_PRODUCT, 0}, 7},
                                                                    {{KIT_UPGRADEABLE_BLADE, 2}, 1}}));
    EXPECT_EQ(opens.count(), 1);

    // 2. Browsing an item from anywhere in the client asks the server for its offers.
    EXPECT_EQ(hexSentDuring([&] {
                  // The action goes through the router, not straight to the handler, so the route
                  // from action to request bytes is covered too.
                  m_pSession->getGameActionRouter()->handleGameAction(
                      std::make_shared<marok::gameactions::TGameActionMarketBrowse>(CREATURE_PRODUCT, false, 0));
              }),
              QStringList{"f5038c00"});
    ASSERT_TRUE(m_pFeeder->feed(marketBrowseBody(3, CREATURE_PRODUCT,
                                                 {{1700000100, 1, 5, 7, "Bob"}, {1700000200, 2, 3, 9, "Ann"}},
                                                 {{1700000300, 3, 10, 12, "Cid"}})));
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().first), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().second), QStringList{"Cid"});
    // A browse body has no kind field: the offer is a sell because it stands in the second list.
    // Its type isn't repeated per offer either and comes from the head of the body.
    EXPECT_EQ(m_pStorage->getMarketOffers().second[0].offerKind, marok::market::MARKET_OFFER_KIND_SELL);
    EXPECT_EQ(m_pStorage->getMarketOffers().second[0].appearanceTypeId, CREATURE_PRODUCT);

    // 3. Bob's offer is gone and a cheaper sell offer comes first.
    ASSERT_TRUE(m_pFeeder->feed(
        marketBrowseBody(3, CREATURE_PRODUCT, {{1700000100, 1, 0, 7, "Bob"}}, {{1700000400, 4, 2, 11, "Dan"}})));
    // An amount of 0 removes Bob. Ann isn't mentioned in this reply but stays, because a reply for
    // the item already browsed is merged. Dan asks 11 and so goes before Cid at 12.
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().first), QStringList{"Ann"});
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().second), (QStringList{"Dan", "Cid"}));

    // 4. The details: Ann's buy offer at 9 lies a quarter below the sell average of 100.
    ASSERT_TRUE(m_pFeeder->feed(marketDetailBody(CREATURE_PRODUCT, {{4, "A hide"}, {14, "2.00 oz"}}, {},
                                                 std::vector<TWireDay>(5, TWireDay{2, 200, 120, 80}))));
    TStatisticsTemplates translator;
    // Installed for the whole application, so it is taken out again as soon as the two texts are
    // checked.
    QCoreApplication::installTranslator(&translator);
    const marok::market::TMarketItemDetails& details = m_pStorage->getItemDetails();
    // Attribute 4 is the description and 14 the weight. The full stop after "A hide" is in neither
    // the body nor the template, so the text builder adds it. The attributes sent empty leave no
    // line.
    EXPECT_EQ(marok::market::marketItemDetailsText(details), QStringLiteral("About: A hide.\nWeight: 2.00 oz"));
    // Five sell days of 2 transactions and 200 gold each give 10 transactions and 1000 gold, an
    // average of 100. No buy days were sent, and that side reads as zeros.
    EXPECT_EQ(marok::market::marketItemStatisticsText(details),
              QStringLiteral("market_buy_offers_nocount\n"
                             "  number_of_transactions 0\n  highest_price 0\n  average_price 0\n  lowest_price 0\n"
                             "market_sell_offers_nocount\n"
                             "  number_of_transactions 10\n  highest_price 120\n  average_price 100\n"
                             "  lowest_price 80"));
    QCoreApplication::removeTranslator(&translator);
    const marok::market::TMarketDisplaySources sources{m_pStorage, m_services.pAppearancesManager,
                                                       m_pSession->getPlayerData()};
    const auto buys = marok::market::buildDisplayMarketOffers(sources, m_pStorage->getMarketOffers().first);
    const auto sells = marok::market::buildDisplayMarketOffers(sources, m_pStorage->getMarketOffers().second);
    ASSERT_EQ(buys.size(), 1u);
    ASSERT_EQ(sells.size(), 2u);
    // Ann bids 9 where the item sells for 100 on average. The sell offers at 11 and 12 lie below
    // that average as well but must not be marked.
    EXPECT_TRUE(buys[0]->isDubious());
    EXPECT_FALSE(sells[0]->isDubious());
    EXPECT_FALSE(sells[1]->isDubious());

    // 5. The player's requests.
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->createOffer(1, CREATURE_PRODUCT, false, 0, 10, 1000, false); }),
              QStringList{"f6018c000a00e80300000000000000"});
    // Kind 5 goes out as 01. After type 7200 (114) comes the tier byte 00, then amount 1, price 2
    // and the flag 01.
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->createOffer(5, KIT_UPGRADEABLE_BLADE, true, 0, 1, 2, true); }),
              QStringList{"f6017200000100020000000000000001"})
        << "any kind but buy sells, and a tier of 0 still goes";
    // An offer is named by its end time and counter: 1700000000 is 0x6553f100, sent as 00f15365,
    // and 7 is sent as 0700. Accepting adds the amount, 0500 for 5.
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->cancelOffer(1700000000, 7); }), QStringList{"f700f153650700"});
    EXPECT_EQ(hexSentDuring([&] { m_pHandler->acceptOffer(1700000000, 7, 5); }), QStringList{"f800f1536507000500"});
    // Four calls but three messages: browsing object 0 sends nothing, while own offers, history
    // and leaving go out as f502, f501 and f4.
    EXPECT_EQ(hexSentDuring([&] {
                  m_pHandler->browseOwnOffers();
                  m_pHandler->browseHistory();
                  m_pHandler->browseObject(0, false, 0);
                  m_pHandler->leaveMarket();
              }),
              (QStringList{"f502", "f501", "f4"}));

    // 6. The market's messages, also empty ones; other modes are the chat's.
    ASSERT_TRUE(m_pFeeder->feed(textMessageBody(42, "Offer created.")));
    ASSERT_TRUE(m_pFeeder->feed(textMessageBody(42, "")));
    ASSERT_TRUE(m_pFeeder->feed(textMessageBody(17, "Not for the market.")));
    // Three texts were fed and two counted: mode 17 doesn't reach the market, while the empty text
    // of mode 42 still asks for a dialog.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Offer created."));
    EXPECT_EQ(messages[1][0].toString(), QString());
    ASSERT_TRUE(m_pFeeder->feed(marketLeaveBody()));
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().second), (QStringList{"Dan", "Cid"}))
        << "leaving keeps the storage";
}

// Lists of the player's own offers and of the history aren't sorted by price, and each offer
// brings its own type, since the body names no common item.
TEST_F(MarketSession, OwnOffersAndHistoryKeepTheServersOrderAndTheirTypes)
{
    ASSERT_TRUE(m_pFeeder->feed(
        marketBrowseBody(2, 0, {{10, 1, 4, 50, "", 0, KIT_UPGRADEABLE_BLADE}},
                         {{12, 1, 3, 9, "", 0, CREATURE_PRODUCT}, {11, 1, 2, 5, "", 0, CREATURE_PRODUCT}})));
    // The body carries no item, so the key's type field holds a marker for the list instead.
    EXPECT_EQ(m_pStorage->getBrowseKey().appearanceTypeId, marok::market::TMarketBrowseKey::OWN_OFFERS);
    ASSERT_EQ(m_pStorage->getMarketOwnOffers().second.size(), 2u);
    // The offer at 9 stays before the one at 5; the sorting of an item's sell offers would swap
    // them. Both have counter 1 and are kept apart by their end times.
    EXPECT_EQ(m_pStorage->getMarketOwnOffers().second[0].terminationTimestamp, 12u);
    const TMarketOffer& blade = m_pStorage->getMarketOwnOffers().first.at(0);
    // The blade's tier byte was sent, so the offer has a tier even though its value is 0.
    EXPECT_TRUE(blade.hasTier);
    EXPECT_EQ(blade.appearanceTypeId, KIT_UPGRADEABLE_BLADE);

    ASSERT_TRUE(m_pFeeder->feed(
        marketBrowseBody(1, 0, {{20, 1, 4, 50, "", 3, CREATURE_PRODUCT}}, {{21, 1, 4, 50, "", 2, CREATURE_PRODUCT}})));
    EXPECT_EQ(m_pStorage->getBrowseKey().appearanceTypeId, marok::market::TMarketBrowseKey::HISTORY);
    // State 3 reads as executed and 2 as expired. Of the three browse types, the history alone
    // carries a state byte.
    EXPECT_EQ(m_pStorage->getMarketHistory().first.at(0).state, marok::market::MARKET_OFFER_STATE_EXECUTED);
    EXPECT_EQ(m_pStorage->getMarketHistory().second.at(0).state, marok::market::MARKET_OFFER_STATE_EXPIRED);
}

TEST_F(MarketSession, AnOfferInAnUnknownStateDropsTheBrowseWithALog)
{
#ifndef NDEBUG
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    // A good list goes in first, so there is something the bad message could damage.
    ASSERT_TRUE(m_pFeeder->feed(marketBrowseBody(3, CREATURE_PRODUCT, {}, {{1, 1, 10, 12, "Cid"}})));
    marok::test::TMessageCapture capture;
    marok::protobuf::protocol::GameserverMessageMarketBrowse bad;
    // Built as a protobuf message and handed directly to the session, so the bad state reaches the
    // handler without passing through the byte format.
    bad.set_browse_type(marok::protobuf::protocol::SINGLE_OBJECT);
    bad.mutable_object_type()->set_type_id(CREATURE_PRODUCT);
    marok::protobuf::protocol::MarketOffer* pOffer = bad.add_sell_offers();
    pOffer->mutable_offer_id()->set_timestamp(2);
    // With an amount of 0 the offer would be dropped anyway, and the test would prove nothing
    // about its state.
    pOffer->set_amount(1);
    pOffer->set_state(static_cast<marok::protobuf::protocol::MARKET_OFFER>(7));
    m_pSession->receive(bad);

    const QStringList logged = capture.messages(QtCriticalMsg);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains("unhandled enum value")) << logged.first().toStdString();
    // The bad message is for the same item, so a merge would have put its offer beside Cid's. The
    // list is unchanged.
    EXPECT_EQ(namesOf(m_pStorage->getMarketOffers().second), QStringList{"Cid"});
    // The session goes on handling messages after the dropped one.
    ASSERT_TRUE(m_pFeeder->feed(marketEnterBody(3, {})));
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 3);
#endif
}

}  // namespace marketsession_test
