// NPC trade through a session over the kit's appearances: the trader's offers, the player's
// goods and balances enter through the session's receive road, and the player's requests leave
// through the real translator.
#include "kitwiredsession.h"

#include "serverbodywriter.h"
#include "tradebodies.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "config/sidebaroptions.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "game/playerdata.h"
#include "main/messagecapture.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace npctradesession_test {

using marok::test::TWireWriter;
using marok::trade::TNPCTradeStorage;

using namespace marok::test::tradebodies;
// The inventory slot in which the tests put the helm, so that it counts as worn.
constexpr int HEAD_POSITION = 1;

// Gives each test its own session, so offers, goods and options of one test cannot reach another.
// The helpers fetch storage and handler from that session, which has already wired them together.
class NPCTradeSession : public ::testing::Test
{
protected:
    std::shared_ptr<TNPCTradeStorage> storage() const { return m_kit.pSession->getNPCTradeStorage(); }
    std::shared_ptr<marok::trade::TNPCTradeProtocolMessageHandler> handler() const
    {
        return m_kit.pSession->getNPCTradeProtocolMessageHandler();
    }
    QStringList hexSentDuring(const std::function<void()>& act) const { return m_kit.hexSentDuring(act); }
    void setSellingEquipped(bool allowed) const
    {
        // Works on a copy of the options and writes it back whole, so the other NPC trade options
        // keep their values.
        marok::config::TNpcTradeOptions options = storage()->getSidebarOptions()->getNpcTradeOptions();
        options.allowSellingEquippedItems = allowed;
        storage()->getSidebarOptions()->setNpcTradeOptions(options);
    }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> factory() const
    {
        return m_kit.services.pAppearanceInstanceFactory;
    }

    marok::test::TKitWiredSession m_kit;
};

TEST_F(NPCTradeSession, AnOfferOpensTheWidgetAndListsTheHelmBothWays)
{
    QSignalSpy open(handler().get(), &marok::trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QString())));
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(storage()->getNPCName(), QStringLiteral("Orvel"));
    EXPECT_FALSE(storage()->hasTradeCurrency());
    // The helm has a buy price of 50 and a sell price of 20, so it must be listed in either
    // direction, with the same object, weight and prices.
    for (int direction : {TNPCTradeStorage::TRADE_DIRECTION_BUY, TNPCTradeStorage::TRADE_DIRECTION_SELL}) {
        SCOPED_TRACE(direction);
        storage()->setTradeDirection(direction);
        const auto offers = storage()->getTradableOffers();
        // Ends the test on an empty list, since the lines below read the first offer.
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0].getObject()->getAppearanceType().m_id, HELM);
        EXPECT_EQ(offers[0].getWeight(), 3500);
        EXPECT_EQ(offers[0].getBuyPrice(), 50);
        EXPECT_EQ(offers[0].getSellPrice(), 20);
    }
    // The loop ends with the direction set to selling. A new offer must turn it back to buying,
    // otherwise the widget would open on the side used last.
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QString())));
    EXPECT_EQ(storage()->getTradeDirection(), TNPCTradeStorage::TRADE_DIRECTION_BUY) << "each offer buys again";
}

TEST_F(NPCTradeSession, TheWornHelmIsSellableOnlyWhenAllowed)
{
    // The server's goods message with one entry: three helms in total, the worn one included.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x7b).u8(1).u16(HELM).u16(3).bytes()));
    const auto pInventory = m_kit.pSession->getContainerStorage()->getInventory();
    // Wears one of the three helms, which the storage has to find in the inventory when it counts.
    pInventory->setObject(HEAD_POSITION, factory()->createObject(HELM, {}, marok::appearances::TAnimationInfo{}));
    struct TCase
    {
        bool allowed;
        quint16 sellable;
    };
    // With selling of worn pieces forbidden, 3 held - 1 worn = 2. With it allowed, all 3 count.
    // The option is changed without a new goods message, so the count must follow the current
    // option.
    for (const TCase& testCase : {TCase{false, 2}, TCase{true, 3}}) {
        SCOPED_TRACE(testCase.allowed);
        setSellingEquipped(testCase.allowed);
        EXPECT_EQ(storage()->getSellableCount(HELM), testCase.sellable);
    }
    // Goods that the server lists without the worn piece never wrap below 0.
    setSellingEquipped(false);
    // Zero helms are listed while one is still worn. In an unsigned 16-bit count 0 - 1 would
    // become 65535, so the result has to stop at 0.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x7b).u8(1).u16(HELM).u16(0).bytes()));
    EXPECT_EQ(storage()->getSellableCount(HELM), 0);
    // This type was not in the goods message at all, and an unlisted type sells none.
    EXPECT_EQ(storage()->getSellableCount(CUMULATIVE), 0);
}

// The last byte of an object's description depends on its kind. The stack of 25 ends in 19, which
// is 25 in hexadecimal, the flask in its liquid number 07, and the helm, having neither, in 00.
TEST_F(NPCTradeSession, RequestsNameTheObjectByItsLiquidCountOrNothing)
{
    const marok::appearances::TAnimationInfo start{};
    const auto pHelm = factory()->createObject(HELM, {}, start);
    const auto pStack = factory()->createCumulativeObject(CUMULATIVE, 25, start);
    const auto pFlask = factory()->createLiquidObject(FLASK, marok::appearances::ELiquidType(7), start);
    struct TCase
    {
        const char* name;
        std::function<void()> request;
        QStringList expected;
    };
    // Held outside the table so that the request lambdas, which capture by reference, have a live
    // pointer to use during the loop.
    const auto pHandler = handler();
    for (const TCase& testCase : {
             // Buying and selling write the amount in two bytes, low byte first, so 5 becomes
             // 0500. The flags follow it, each in a byte of its own.
             TCase{"buy", [&] { pHandler->buyObject(pHelm, 5, false, true); }, {"7a82000005000001"}},
             TCase{"sell", [&] { pHandler->sellObject(pHelm, 2, true); }, {"7b820000020001"}},
             TCase{"look at a stack", [&] { pHandler->lookAtNPCTradeObject(pStack); }, {"798c0019"}},
             TCase{"look at a flask", [&] { pHandler->lookAtNPCTradeObject(pFlask); }, {"796e0007"}},
             TCase{"look at a helm", [&] { pHandler->lookAtNPCTradeObject(pHelm); }, {"79820000"}},
             TCase{"inspect a stack", [&] { pHandler->inspectNPCTradeObject(pStack); }, {"cd018c0019"}},
         }) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(hexSentDuring(testCase.request), testCase.expected);
    }
}

// The amount field on the wire has 16 bits. Cut to that size, 70000 would become a purchase of
// 4464 and 65536 a sale of 0, so such a request is not sent at all.
TEST_F(NPCTradeSession, AmountsBeyondTheWireAreRefusedWithAWarning)
{
    const auto pHelm = factory()->createObject(HELM, {}, marok::appearances::TAnimationInfo{});
    marok::test::TMessageCapture capture;
    EXPECT_EQ(hexSentDuring([&] { handler()->buyObject(pHelm, 70000, false, false); }), QStringList());
    EXPECT_EQ(hexSentDuring([&] { handler()->sellObject(pHelm, 65536, false); }), QStringList());
    // One warning for each refused request, read before the valid purchase below.
    EXPECT_EQ(capture.warnings().size(), 2);
    // 65535 is the largest amount that fits and must still go out, which fixes the limit exactly.
    EXPECT_EQ(hexSentDuring([&] { handler()->buyObject(pHelm, 65535, false, false); }),
              QStringList{"7a820000ffff0000"});
}

// An offer names its currency by an object type or by a quest flag. The signal must fire only when
// the currency really changes, so the spy runs through the whole sequence and its total is checked
// between the steps.
TEST_F(NPCTradeSession, CurrencyAndQuestFlagBalance)
{
    QSignalSpy currency(storage().get(), &TNPCTradeStorage::tradeCurrencyChanged);
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", GOLD_COIN, QString())));
    EXPECT_FALSE(storage()->hasTradeCurrency()) << "the gold coin is gold";
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", MAROK_COIN, QString())));
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", MAROK_COIN, QString())));
    EXPECT_TRUE(storage()->isObjectTypeCurrency());
    EXPECT_EQ(currency.count(), 1) << "the same currency again is silent";
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QStringLiteral("Tokens"))));
    EXPECT_TRUE(storage()->isQuestFlagCurrency());
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QString())));
    EXPECT_FALSE(storage()->hasTradeCurrency()) << "an empty quest-flag name is no currency";
    // The three changes are from gold to the coin, from the coin to the quest flag, and from the
    // quest flag back to gold.
    EXPECT_EQ(currency.count(), 3);

    QSignalSpy balance(storage().get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    // Balances of different kinds share one message type, and the byte after it tells them apart.
    // Kind 60 is the quest flag's balance, here in 32 bits, while kind 0 is bank gold in 64 bits.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0xee).u8(60).u32(77).bytes()));
    EXPECT_EQ(storage()->getQuestFlagCurrencyBalance(), 77);
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0xee).u8(0).u64(5000).bytes()));
    EXPECT_EQ(storage()->getQuestFlagCurrencyBalance(), 77) << "bank gold is not the quest flag";
    // The bank balance neither changed the stored value nor announced a change.
    EXPECT_EQ(balance.count(), 1);
}

// The three ways to end a trade differ in what they clear and whether they ask the widget to
// close. The player's own close clears the offers without that request, death requests it but
// clears nothing, and the server's close does both.
TEST_F(NPCTradeSession, ClosingByThePlayerTheServerOrDeath)
{
    QSignalSpy close(handler().get(), &marok::trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QString())));
    EXPECT_EQ(hexSentDuring([&] { handler()->closeNPCTrade(); }), QStringList{"7c"});
    EXPECT_TRUE(storage()->getOffers().empty()) << "cleared without waiting for the server";
    EXPECT_EQ(close.count(), 0);

    ASSERT_TRUE(m_kit.pFeeder->feed(npcOfferBody("Orvel", 0, QString())));
    // The server's message about the character's death.
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x28).u8(1).u8(0).bytes()));
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(storage()->getOffers().size(), 1u) << "death keeps the trade";
    ASSERT_TRUE(m_kit.pFeeder->feed(TWireWriter(0x7c).bytes()));
    EXPECT_EQ(close.count(), 2);
    EXPECT_TRUE(storage()->getOffers().empty());
    // After the close the name falls back to the translated placeholder. Comparing through the
    // same text id keeps the check independent of the language loaded.
    EXPECT_EQ(storage()->getNPCName(), qtTrId("dummy_unknown"));
}

// The widget limits purchases by the free capacity, so a change reaches it while buying only.
TEST_F(NPCTradeSession, TheFreeCapacityFollowsThePlayerData)
{
    QSignalSpy trader(storage().get(), &TNPCTradeStorage::traderInventoryChanged);
    const auto pPlayerData = m_kit.pSession->getPlayerData();
    pPlayerData->setFreeCapacity(4200);
    // Runs the event loop until the storage has the new value, for at most 5 seconds, so the test
    // also holds if the value arrives only with a later event.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage()->getFreeCapacity() == 4200; }, 5000));
    EXPECT_EQ(trader.count(), 1);

    storage()->setTradeDirection(TNPCTradeStorage::TRADE_DIRECTION_SELL);
    // Changing the direction may announce the trader's goods as well, so the spy is emptied before
    // the second capacity change.
    trader.clear();
    pPlayerData->setFreeCapacity(100);
    // The new capacity must have arrived before the count is checked. Otherwise a count of 0 could
    // just mean that the change is still on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return storage()->getFreeCapacity() == 100; }, 5000));
    EXPECT_EQ(trader.count(), 0);
}

}  // namespace npctradesession_test
