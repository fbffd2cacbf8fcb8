// The exaltation forge through the live session: the server's bytes fill the forge's storage
// and publish the dialog's actions; the dialog's actions leave as the client's bytes.
#include "serverbytesroad.h"

#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "gameactions/dialogactions.h"
#include "gameactions/messageactions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace forgeroads_test {

using marok::exaltation::TExaltationStorage;
using namespace marok::test::wirebytes;

// Base data with one classification whose gold costs are (tier, gold) pairs, then the eleven
// one-byte values in wire order.
QByteArray forgeBaseData(unsigned classification, const std::vector<std::pair<unsigned, unsigned>>& costs,
                         const std::vector<unsigned>& values)
{
    // The message starts with type 134, then a classification count fixed at 1, the classification
    // itself and the number of cost pairs. Each pair takes a one-byte tier and an eight-byte gold
    // amount, so two costs and eleven values make 4 + 18 + 11 = 33 bytes.
    QByteArray bytes = u8(134) + u8(1) + u8(classification) + u8(unsigned(costs.size()));
    for (const auto& cost : costs)
        bytes += u8(cost.first) + u64(cost.second);
    // No count goes before these values, so the caller must pass the whole list; a shorter or
    // longer one would make a message of the wrong length.
    for (const unsigned value : values)
        bytes += u8(value);
    return bytes;
}

QByteArray forgeHistory(unsigned page, unsigned pageCount, const QByteArray& entries, unsigned entryCount)
{
    // The entries arrive already joined into bytes, so their number cannot be derived here and the
    // caller must keep entryCount equal to what it joined.
    return u8(136) + u16(page) + u16(pageCount) + u8(entryCount) + entries;
}

QByteArray forgeHistoryEntry(unsigned timestamp, unsigned actionType, const QByteArray& details, bool highlighted)
{
    // The timestamp goes out as an unsigned 32-bit number, so values above 2147483647 can be sent.
    return u32(timestamp) + u8(actionType) + text(details) + u8(highlighted ? 1 : 0);
}

std::vector<unsigned> forgeValues(const TExaltationStorage& forge)
{
    // The getters stand in the same order as the values of forgeBaseData, so the list sent can be
    // compared with the result as a whole. Swapping two lines here would look like a storage
    // error.
    return {forge.getDustPerSliver(),       forge.getSliversPerConversion(),
            forge.getSliversPerCore(),      forge.getDustLimitCostBase(),
            forge.getCurrentDustLimit(),    forge.getMaximumDustLimit(),
            forge.getFusionDustCost(),      forge.getTransferDustCost(),
            forge.getFusionSuccessChance(), forge.getFusionSuccessChanceBonus(),
            forge.getImprovedTierLoss()};
}

// googletest builds a new fixture for each test, so storage, published actions and the error count
// start afresh every time.
class ForgeRoads : public ::testing::Test
{
protected:
    TExaltationStorage& forge() { return *m_road.session().getExaltationStorage(); }
    std::vector<QByteArray> sentDuring(const std::function<void()>& act)
    {
        // One byte array comes back for each message that leaves while act runs, so an empty
        // vector means that the action sent nothing.
        return m_road.session().bytesSentDuring(act);
    }
    // The spy listens from the fixture's construction on, so this covers every message the test
    // has received up to the call.
    void expectNoProtocolError() { EXPECT_EQ(m_errors.count(), 0); }

    marok::test::TServerBytesRoad m_road;
    // Must stay declared after m_road: members are initialized in declaration order, and the spy
    // attaches to an object that m_road owns or reaches.
    QSignalSpy m_errors{&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError};
};

TEST_F(ForgeRoads, BaseDataFillsTheValuesInOrderAndALaterOneKeepsOtherClassificationsCosts)
{
    QSignalSpy baseData(&forge(), &TExaltationStorage::baseDataChanged);
    QSignalSpy dustLimit(&forge(), &TExaltationStorage::currentDustLimitChanged);

    m_road.receive(forgeBaseData(2, {{0, 10000}, {1, 25000}}, {20, 3, 50, 75, 110, 225, 100, 100, 50, 15, 50}));

    EXPECT_EQ(forgeValues(forge()), (std::vector<unsigned>{20, 3, 50, 75, 110, 225, 100, 100, 50, 15, 50}));
    // One message raises the signal once, although it changes eleven values and a cost table.
    EXPECT_EQ(baseData.count(), 1);
    EXPECT_EQ(dustLimit.count(), 1);
    // Costs were sent for tiers 0 and 1 only, yet the list has three tiers: it also holds tier 2,
    // the one above the last cost.
    EXPECT_EQ(forge().getUpgradeTiers(2), (std::vector<quint8>{0, 1, 2}));
    EXPECT_EQ(forge().getFusionGoldCost(2, 1), 25000u);

    // Values unlike the defaults show that each lands in its own field.
    m_road.receive(forgeBaseData(3, {{4, 7}}, {21, 4, 51, 76, 111, 226, 101, 102, 52, 16, 53}));

    expectNoProtocolError();
    EXPECT_EQ(forgeValues(forge()), (std::vector<unsigned>{21, 4, 51, 76, 111, 226, 101, 102, 52, 16, 53}));
    // The second message names only classification 3, so the costs of classification 2 must still
    // be those of the first message.
    EXPECT_EQ(forge().getFusionGoldCost(2, 0), 10000u);
    // Transfer costs are looked up one tier lower than fusion costs: tier 1 gives the 10000 stored
    // for tier 0, while a fusion at tier 1 gives 25000.
    EXPECT_EQ(forge().getTransferGoldCost(2, 1), 10000u);
    EXPECT_EQ(forge().getFusionGoldCost(3, 4), 7u);
    EXPECT_EQ(forge().getUpgradeClassifications(), (std::vector<quint8>{2, 3}));
    EXPECT_EQ(baseData.count(), 2);
}

TEST_F(ForgeRoads, HistoryPagesCaptionTheActionsAndPagingStopsAtBothEnds)
{
    // Pages count from 0, so page 1 of 3 has a neighbour on both sides. The two entries differ in
    // every field, which shows that the reader finds the start of the second one after the first
    // one's text.
    m_road.receive(forgeHistory(1, 3,
                                forgeHistoryEntry(4000000000u, 0, "Fused a blade", true)
                                    + forgeHistoryEntry(17, 3, "Something new", false),
                                2));

    expectNoProtocolError();
    // A fatal assertion, because front() and back() below are undefined on an empty container.
    ASSERT_EQ(forge().getHistoryEntries().size(), 2u);
    const auto& first = forge().getHistoryEntries().front();
    // Read as a signed 32-bit number this timestamp would turn into -294967296; the storage has to
    // keep it in a wider type.
    EXPECT_EQ(first.timestamp, 4000000000LL);
    EXPECT_EQ(first.action, QStringLiteral("exaltation_forge_fusion_tab_caption"));
    EXPECT_EQ(first.details, QStringLiteral("Fused a blade"));
    EXPECT_TRUE(first.highlighted);
    // Action type 3 has no caption of its own and gets the placeholder instead of a protocol
    // error.
    EXPECT_EQ(forge().getHistoryEntries().back().action, QStringLiteral("dummy_unknown"));

    const auto simple = [](int typeId) { return std::make_shared<marok::gameactions::TGameActionSimple>(typeId); };
    // From page 1, action 296 requests the following page, 2, as a 16-bit number.
    EXPECT_EQ(sentDuring([&] { m_road.act(simple(296)); }), (std::vector<QByteArray>{u8(192) + u16(2) + u8(9)}));

    m_road.receive(forgeHistory(2, 3, {}, 0));
    // Page 2 is the last of 3, so the same action must now send nothing rather than ask for page
    // 3.
    EXPECT_TRUE(sentDuring([&] { m_road.act(simple(296)); }).empty());
    // Action 297 requests the page before the current one: 2 - 1 = 1.
    EXPECT_EQ(sentDuring([&] { m_road.act(simple(297)); }), (std::vector<QByteArray>{u8(192) + u16(1) + u8(9)}));
    // Action 295 requests page 0 directly, where 297 has just requested page 1.
    EXPECT_EQ(sentDuring([&] { m_road.act(simple(295)); }), (std::vector<QByteArray>{u8(192) + u16(0) + u8(9)}));

    m_road.receive(forgeHistory(0, 3, {}, 0));
    // On page 0 there is no earlier page; without the stop, the unsigned 16-bit page number would
    // wrap to 65535.
    EXPECT_TRUE(sentDuring([&] { m_road.act(simple(297)); }).empty());
}

TEST_F(ForgeRoads, BalancesKeepTheirLowBitsAndOtherResourcesAreIgnored)
{
    QSignalSpy balances(&forge(), &TExaltationStorage::exaltedCurrencyBalanceChanged);

    m_road.receive(u8(238) + u8(70) + u64(300));
    m_road.receive(u8(238) + u8(71) + u64(70000));
    m_road.receive(u8(238) + u8(72) + u64(65537));
    m_road.receive(u8(238) + u8(0) + u64(5));

    expectNoProtocolError();
    // 300 is 256 + 44, so only the low eight bits of the dust balance remain.
    EXPECT_EQ(forge().getExaltedDust(), 44);
    // 70000 is 65536 + 4464: slivers keep sixteen bits, not eight, which would have left 112.
    EXPECT_EQ(forge().getExaltedSlivers(), 4464);
    EXPECT_EQ(forge().getExaltedCores(), 1);
    // Four messages arrived, but resource 0 does not belong to the forge and raises no signal.
    EXPECT_EQ(balances.count(), 3);
}

TEST_F(ForgeRoads, OnlyTheForgesErrorDialogTypeOpensTheForgesMessageDialog)
{
    m_road.receive(u8(237) + u8(50) + text("The forge is cold."));
    m_road.receive(u8(237) + u8(21) + text("Not the forge's."));

    expectNoProtocolError();
    const auto dialogs = m_road.published<marok::gameactions::TGameActionShowMessageDialog>(299);
    // Both messages are read without an error, but only type 50 leads to a dialog. Type 21
    // publishes no action 299 here.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->getText(), QStringLiteral("The forge is cold."));
}

TEST_F(ForgeRoads, RefreshAndCloseReachTheDialogAndClosingForgetsGroupsAndHistorySilently)
{
    // One fusion group of one object (type 3000 is no upgradeable type, so no tier follows),
    // no transfer groups, dust limit 120.
    m_road.receive(u8(135) + u16(1) + u8(1) + u16(3000) + u16(2) + u8(0) + u8(120));
    m_road.receive(forgeHistory(1, 2, forgeHistoryEntry(5, 1, "Moved a tier", false), 1));
    m_road.receive(u8(137));
    expectNoProtocolError();
    // The front().front() chain below needs a group to exist, so the test stops here if there is
    // none.
    ASSERT_EQ(forge().getFusionGroups().size(), 1u);
    EXPECT_EQ(forge().getFusionGroups().front().front().typeId, 3000);
    EXPECT_EQ(forge().getFusionGroups().front().front().count, 2);
    EXPECT_EQ(forge().getCurrentDustLimit(), 120);
    EXPECT_EQ(forge().getHistoryEntries().front().action, QStringLiteral("exaltation_forge_transfer_tab_caption"));
    EXPECT_EQ(m_road.published(291).size(), 1u);
    EXPECT_EQ(m_road.published(290).size(), 1u);

    // The spies are created after the messages above, so they count only what the closing action
    // causes.
    QSignalSpy fusion(&forge(), &TExaltationStorage::fusionGroupsChanged);
    QSignalSpy transfer(&forge(), &TExaltationStorage::transferGroupsChanged);
    QSignalSpy history(&forge(), &TExaltationStorage::historyChanged);
    m_road.act(std::make_shared<marok::gameactions::TGameActionSimple>(292));

    // There was a fusion group to drop, so its signal fires. The transfer groups were already
    // empty and stay quiet, and the history is cleared without telling anyone.
    EXPECT_EQ(fusion.count(), 1);
    EXPECT_EQ(transfer.count(), 0);
    EXPECT_EQ(history.count(), 0);
    EXPECT_TRUE(forge().getFusionGroups().empty());
    EXPECT_EQ(forge().getHistoryCurrentPage(), 0);
    // A forgotten history reads as page 0 of 1, not 0 of 0.
    EXPECT_EQ(forge().getHistoryPageCount(), 1);
    EXPECT_TRUE(forge().getHistoryEntries().empty());
    // Closing drops the groups and the history only; the dust limit from the server survives it.
    EXPECT_EQ(forge().getCurrentDustLimit(), 120);
}

TEST_F(ForgeRoads, AResultReachesTheResultDialogWithItsObjectsAndBonus)
{
    // A successful fusion of type 3000 into 3001 whose bonus spared two cores; neither type is
    // upgradeable, so no tiers follow.
    m_road.receive(u8(138) + u8(0) + u8(1) + u16(3000) + u16(3001) + u8(2) + u8(2));
    // A failed transfer whose bonus kept the resource object.
    m_road.receive(u8(138) + u8(1) + u8(0) + u16(3002) + u16(3003) + u8(5) + u16(3004));

    expectNoProtocolError();
    const auto results = m_road.published<marok::gameactions::TGameActionShowExaltationResultDialog>(298);
    ASSERT_EQ(results.size(), 2u);
    const auto fusion = results.front()->getResult();
    // The byte after the message type selects the kind, 0 for a fusion and 1 for a transfer; the
    // next one tells success.
    EXPECT_TRUE(fusion.isFusion);
    EXPECT_TRUE(fusion.wasSuccessful);
    EXPECT_EQ(fusion.inputObjectTypeId, 3000);
    EXPECT_EQ(fusion.resultObjectTypeId, 3001);
    EXPECT_EQ(fusion.fusionBonus, 2);
    // The bonus decides what follows it: bonus 2 is followed by a one-byte core count, bonus 5 by
    // a 16-bit object type. The field that was not sent stays 0.
    EXPECT_EQ(fusion.coreCount, 2);
    EXPECT_EQ(fusion.bonusObjectTypeId, 0);
    const auto transfer = results.back()->getResult();
    EXPECT_FALSE(transfer.isFusion);
    EXPECT_FALSE(transfer.wasSuccessful);
    EXPECT_EQ(transfer.fusionBonus, 5);
    EXPECT_EQ(transfer.coreCount, 0);
    EXPECT_EQ(transfer.bonusObjectTypeId, 3004);
}

TEST_F(ForgeRoads, ForgeRequestsLeaveWithExactlyTheFieldsTheirActionUses)
{
    using namespace marok::gameactions;
    // Fusion and transfer leave through published actions, while the other three requests are
    // called on the handler directly.
    const auto handler = m_road.session().getExaltationProtocolMessageHandler();
    struct TCase
    {
        const char* name;
        std::function<void()> send;
        QByteArray bytes;
    };
    // The second byte numbers the request from 0 to 4. Only a fusion carries the two flags, and it
    // writes them even when false, so its length is constant; the last three have no further
    // fields.
    const TCase cases[] = {
        {"fusion action, both flags false still written",
         [&] { m_road.act(std::make_shared<TGameActionExaltationForgeFusion>(0x1234, 3, 0x0567, false, false)); },
         u8(191) + u8(0) + u16(0x1234) + u8(3) + u16(0x0567) + u8(0) + u8(0)},
        {"fusion action, both flags true",
         [&] { m_road.act(std::make_shared<TGameActionExaltationForgeFusion>(0xFFFF, 255, 1, true, true)); },
         u8(191) + u8(0) + u16(0xFFFF) + u8(255) + u16(1) + u8(1) + u8(1)},
        {"transfer action",
         [&] { m_road.act(std::make_shared<TGameActionExaltationForgeTransfer>(0x0ABC, 7, 0x0DEF)); },
         u8(191) + u8(1) + u16(0x0ABC) + u8(7) + u16(0x0DEF)},
        {"slivers", [&] { handler->createSlivers(); }, u8(191) + u8(2)},
        {"core", [&] { handler->createCore(); }, u8(191) + u8(3)},
        {"dust limit", [&] { handler->increaseDustLimit(); }, u8(191) + u8(4)},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Comparing with a vector of one message also fails when a request sends nothing or sends
        // twice.
        EXPECT_EQ(sentDuring(testCase.send), std::vector<QByteArray>{testCase.bytes});
    }
}

}  // namespace forgeroads_test
