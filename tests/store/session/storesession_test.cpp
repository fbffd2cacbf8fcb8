// The store through a session over the kit's appearances: server bodies enter through the
// receive road and the player's requests leave as the client translator's bytes.
#include "kitwiredsession.h"

#include "storeserverbodies.h"

#include "market/marketstorage.h"
#include "store/storeprotocolmessagehandler.h"
#include "store/storestorage.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace storesession_test {

using marok::store::TStoreOpenParameters;
using marok::store::TStoreProtocolMessageHandler;
using marok::store::TStoreStorage;
using marok::test::TStoreBodyOffer;
using marok::test::TStoreBodyPage;
using marok::test::TStoreBodyQuantity;

// Sets only what tells quantities apart. The rest keeps its defaults, and a test that needs a
// blocked quantity changes the result.
TStoreBodyQuantity storeSessionQuantity(quint32 offerId, quint32 price)
{
    TStoreBodyQuantity quantity;
    quantity.offerId = offerId;
    quantity.price = price;
    return quantity;
}

TStoreBodyOffer storeSessionOffer(const QString& name, std::vector<TStoreBodyQuantity> quantities)
{
    TStoreBodyOffer offer;
    offer.name = name;
    offer.quantities = std::move(quantities);
    return offer;
}

class StoreSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHandler = m_kit.pSession->getStoreProtocolMessageHandler();
        // A failed assertion in SetUp skips the test body, so the tests may use the handler
        // without checking it.
        ASSERT_TRUE(m_pHandler);
        m_pStorage = m_pHandler->getStoreStorage();
    }

    void feedPotionsPage(const std::vector<TStoreBodyOffer>& offers, const QStringList& reasons = {})
    {
        // The category is announced before the page that names it. An ASSERT in this helper leaves
        // only the helper, and the calling test goes on.
        ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::storeCategoriesBody({{"Potions", "", 0}})));
        TStoreBodyPage page;
        page.category = "Potions";
        // Quantities name their reasons by index into this list.
        page.reasons = reasons;
        page.offers = offers;
        ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::storeOffersBody(page)));
    }

    // Declared first and so destroyed last, after the handler and storage pointers have been
    // released.
    marok::test::TKitWiredSession m_kit;
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TStoreStorage> m_pStorage;
};

TEST_F(StoreSession, DisabledReasonsComeFromTheTableAndOnlyForQuantitiesThatCannotBeBought)
{
    TStoreBodyQuantity buyable = storeSessionQuantity(11, 50);
    TStoreBodyQuantity blocked = storeSessionQuantity(12, 200);
    blocked.disabled = true;
    // Index 1 gives the second text, 7 is dropped because the table has two entries, and 0 gives
    // the first text. The order is that of the indices, not of the table.
    blocked.disabledReasons = {1, 7, 0};
    feedPotionsPage({storeSessionOffer("Mana", {buyable, blocked})}, {"Too poor", "<img src=x>\nNot here"});
    const auto offers = m_pStorage->getOffers();
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].quantityConfigurations.size(), 2u);
    EXPECT_TRUE(offers[0].quantityConfigurations[0].canBeBought);
    EXPECT_TRUE(offers[0].quantityConfigurations[0].disabledReasons.empty());
    const auto& reasons = offers[0].quantityConfigurations[1].disabledReasons;
    ASSERT_EQ(reasons.size(), 2u) << "index 7 lies outside the table of two";
    // Markup and line break reach the storage unchanged.
    EXPECT_EQ(reasons[0], QStringLiteral("<img src=x>\nNot here"));
    EXPECT_EQ(reasons[1], QStringLiteral("Too poor"));
    ASSERT_NE(m_pStorage->getSelectedCategory(), nullptr);
}

TEST_F(StoreSession, RequestsLeaveAsTheTranslatorWritesThem)
{
    // One hex string is expected for each call, in the order of the calls. The page request writes
    // its page before the entry count: arguments 26 and 1 leave as 1 in four bytes, lowest byte
    // first, and then 1a, which is 26.
    EXPECT_EQ(m_kit.hexSentDuring([&] {
        m_pHandler->openStore(TStoreOpenParameters::openBySearchText(1, "Bo"));
        m_pHandler->buyHireling(5, "Ann", TStoreProtocolMessageHandler::HIRELING_SEX_FEMALE);
        m_pHandler->openTransactionHistory(26);
        m_pHandler->requestTransactionHistoryPage(26, 1);
        m_pHandler->sendSortUsedEvent(2);
        m_pHandler->requestTransactionDetails(9);
    }),
              (QStringList{"fa", "fb050200426f0001", "fc05000000030300416e6e02", "fd1a", "fe010000001a", "e90202",
                           "c909000000"}));
    // Opening by search text also stores that text locally, without an answer from the server.
    EXPECT_EQ(m_pStorage->getSearchText(), QStringLiteral("Bo"));
}

// The vocation and sex must be ones the protocol knows; nothing leaves otherwise.
TEST_F(StoreSession, PurchasesWithUnknownKindsThrowAndSendNothing)
{
    // All three calls share one capture, so each exception has to be caught inside the lambda for
    // the next call to run.
    const auto sent = m_kit.hexSentDuring([&] {
        try {
            m_pHandler->buyHireling(5, "Ann", 0);
            ADD_FAILURE() << "a hireling of sex 0 was bought";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
        EXPECT_THROW(m_pHandler->buyTournamentTicket(5, "North", 9, "Port"), std::runtime_error);
        EXPECT_THROW(m_pHandler->sendSortUsedEvent(4), std::runtime_error);
    });
    EXPECT_TRUE(sent.isEmpty()) << sent.join(' ').toStdString();
}

struct TStoreTransferCase
{
    const char* name;
    // Wider than the four bytes on the wire, so that negative and oversized amounts can be passed
    // at all.
    qint64 amount;
    // An empty list means that nothing may be sent.
    QStringList expected;
};

class StoreSessionTransfers
    : public StoreSession
    , public ::testing::WithParamInterface<TStoreTransferCase>
{
};

TEST_P(StoreSessionTransfers, OnlyAmountsTheWireCarriesLeave)
{
    EXPECT_EQ(m_kit.hexSentDuring([&] { m_pHandler->transferCredits("Bob", GetParam().amount); }), GetParam().expected);
}

// The amount is written with its lowest byte first: 250 becomes fa000000. 4294967295 fills all
// four bytes, and one more no longer fits, so that transfer is not sent, nor are zero and negative
// amounts.
INSTANTIATE_TEST_SUITE_P(Amounts, StoreSessionTransfers,
                         ::testing::Values(TStoreTransferCase{"Some", 250, {"ef0300426f62fa000000"}},
                                           TStoreTransferCase{"Largest", 4294967295LL, {"ef0300426f62ffffffff"}},
                                           TStoreTransferCase{"Zero", 0, {}}, TStoreTransferCase{"Negative", -5, {}},
                                           TStoreTransferCase{"BeyondTheWire", 4294967296LL, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreSession, APurchaseThatEndsAsksForThePageAgainOnlyWhileTheDialogIsOpen)
{
    // Gives the store a current page, which is the one asked for again later.
    feedPotionsPage({storeSessionOffer("Mana", {storeSessionQuantity(77, 50)})});
    QSignalSpy errors(m_pHandler.get(), &TStoreProtocolMessageHandler::requestPurchaseErrorNotification);
    // The dialog has not been opened yet, so the error sends no request.
    EXPECT_EQ(m_kit.hexSentDuring([&] { ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::storeErrorBody(0, "No"))); }),
              QStringList{});
    m_pHandler->setStoreDialogOpen(true);
    // Two errors arrive while the dialog is open, but only one page request may leave.
    EXPECT_EQ(m_kit.hexSentDuring([&] {
        ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::storeErrorBody(1, "Not now")));
        ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::storeErrorBody(3, "No transfer")));
    }),
              QStringList{"fb020700506f74696f6e7300000001"});
    // Three errors were fed and two were notified: the one from before the dialog opened and "Not
    // now". The one of kind 3 does not raise this signal.
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(1).at(0).toString(), QStringLiteral("Not now"));
}

TEST_F(StoreSession, TheBalanceReachesTheStoreAndTheMarketsCoinCount)
{
    QSignalSpy changes(m_pStorage.get(), &TStoreStorage::balanceChanged);
    ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::creditBalanceBody(1500, 250, 100, 0)));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(m_pStorage->getBalance().totalCoins, 1500);
    EXPECT_EQ(m_pStorage->getBalance().reservedCoins, 100);
    // The market sees the second number of the body, 250, as its count of object 105, and not the
    // total of 1500.
    EXPECT_EQ(m_kit.pSession->getMarketStorage()->getObjectCount(105), 250u);

    // Only the reserved number differs from the body before, 7 in place of 100.
    ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::creditBalanceBody(1500, 250, 7, 0)));
    EXPECT_EQ(changes.count(), 1) << "reserved coins alone are no change";
    // This message makes the balance invalid. That counts as a change, and the market's count must
    // fall to zero with it rather than keep the old 250.
    ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::TWireWriter(223).u8(0).bytes()));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(m_pStorage->getBalance().valid);
    EXPECT_EQ(m_kit.pSession->getMarketStorage()->getObjectCount(105), 0u);
}

}  // namespace storesession_test
