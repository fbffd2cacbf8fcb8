// The cyclopedia handler's house share: the static house data marks houses and calls the
// observer, the current house data is one bracket, action results go to the dialog, the login
// sets the rent factor, and the house requests carry exactly their fields.
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace housereplies_test {

using namespace marok::cyclopedia;
using namespace marok::protobuf::protocol;

// Feeds protobuf messages straight into a real handler that shares one storage of two houses with
// the test, then reads the outcome from that storage, from Qt signals or from serialized requests.
// Incoming data changes the storage, and spies count what it or the handler announces; requests
// travel the other way, from a handler method through a signal into a list of bytes. House ids
// 1001 and 1002 come from this list and recur in the tests, so changing them here breaks the
// lookups. Spies have to exist before the call they watch.
std::vector<TStaticHouseData> kitLikeHouses()
{
    std::vector<TStaticHouseData> houses(2);
    houses[0].m_id = 1001;
    houses[0].m_town = "Harbour";
    houses[1].m_id = 1002;
    houses[1].m_town = "Ashford";
    return houses;
}

// Records the marker of house 1002 at the moment of the call. The vector thus holds two facts: its
// length is the number of calls, and its value shows whether the markers were already in place.
class TCountingObserver : public IStaticHouseDataObserver
{
public:
    void onStaticHouseDataReceived(THousesStorage& housesStorage) override
    {
        markers.push_back(housesStorage.getHouse(1002).getListMarker());
    }
    std::vector<int> markers;
};

// GoogleTest builds a new fixture for each test, so markers, house states and the rent factor set
// by one test don't reach the next. The storage has to be declared before the handler, because
// members are initialised in declaration order and the handler is given the pointer.
class HouseReplies : public ::testing::Test
{
protected:
    std::shared_ptr<THousesStorage> m_pHouses = std::make_shared<THousesStorage>(nullptr, kitLikeHouses());
    // Only the house storage is supplied and its position in the list selects it; the other
    // arguments are empty. These tests can therefore use only handler paths that work with the
    // storage alone.
    TCyclopediaProtocolMessageHandler m_handler{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, m_pHouses, {}};
};

TEST_F(HouseReplies, StaticHouseDataMarksHousesWithoutAnAnnouncementAndThenCallsTheObserver)
{
    auto pObserver = std::make_shared<TCountingObserver>();
    // The test keeps its own shared pointer, so the recorded markers can still be read after the
    // handler has run.
    m_handler.setStaticHouseDataObserver(pObserver);
    GameserverMessageCyclopediaStaticHouseData message;
    message.set_bid_reference_time(7);
    // 0x101 is 257, one more than eight bits can hold. The low eight bits are 1, which is the
    // value expected below; capping would give 255 instead.
    message.set_general_count(0x101);
    message.set_house_limit(2);
    message.add_primary_house_ids(1001);
    message.add_secondary_house_ids(1002);
    QSignalSpy changed(m_pHouses.get(), &THousesStorage::houseInformationChanged);

    m_handler.handleCyclopediaStaticHouseDataMessage(message);

    EXPECT_EQ(changed.count(), 0);
    // The primary id ends with marker 0 and the secondary id with marker 1. The second half is
    // checked through the observer's record, which also proves the order.
    EXPECT_EQ(m_pHouses->getHouse(1001).getListMarker(), 0);
    EXPECT_EQ(pObserver->markers, std::vector<int>{1}) << "called once, after the markers";
    EXPECT_EQ(m_pHouses->getCharacterHousesInfo().value, 7);
    EXPECT_EQ(m_pHouses->getCharacterHousesInfo().flags[0], 1) << "eight bits";
    EXPECT_EQ(m_pHouses->getHousesLimits()[1], 2);
}

TEST_F(HouseReplies, CurrentHouseDataIsOneBracketWithRentAndTransferTogether)
{
    GameserverMessageCyclopediaCurrentHouseData message;
    // The message owns the entry it returns, so the pointer is only for filling it in and is not
    // deleted here.
    HouseData* pTransfer = message.add_houses();
    pTransfer->set_house_id(1001);
    pTransfer->set_is_rentable(true);
    pTransfer->set_state(HOUSE_STATE_TRANSFERPENDING);
    pTransfer->set_renter_name("Mira");
    pTransfer->set_is_own_house(false);
    // A reason of 4 is sent together with the flag that the house is not the character's own, so
    // it has to be dropped and read back as 0.
    pTransfer->set_move_out_disabled_reason(4);
    pTransfer->set_new_owner_name("Tolk");
    // The price lies above 4,294,967,295, the largest unsigned 32-bit number. If any step narrowed
    // it to 32 bits, 705,032,704 would come back.
    pTransfer->set_transfer_price(5'000'000'000ULL);
    HouseData* pAuction = message.add_houses();
    pAuction->set_house_id(1002);
    pAuction->set_is_rentable(true);
    pAuction->set_state(HOUSE_STATE_AUCTIONED);
    // Both amounts are sent without a bidder name. The expected zeros below show that an amount in
    // the message is not enough for it to be stored.
    pAuction->set_highest_bid(900);
    pAuction->set_own_bid_limit(300);
    QSignalSpy changed(m_pHouses.get(), &THousesStorage::houseInformationChanged);

    m_handler.handleCyclopediaCurrentHouseDataMessage(message);
    // The second message has no entries and shares the spy with the first, so a total of 1 covers
    // both calls. The checks that follow also show that an empty message leaves the stored houses
    // as they were.
    m_handler.handleCyclopediaCurrentHouseDataMessage(GameserverMessageCyclopediaCurrentHouseData());

    EXPECT_EQ(changed.count(), 1) << "one for the batch, none for an empty message";
    const THouseInformation& transferred = m_pHouses->getHouse(1001);
    EXPECT_EQ(transferred.getState(), TransferPending);
    EXPECT_EQ(transferred.getRentalInformation().renterName, "Mira");
    EXPECT_EQ(transferred.getRentalInformation().moveOutErrorCode, 0) << "not the character's own house";
    EXPECT_EQ(transferred.getTransferInformation().newOwnerName, "Tolk");
    EXPECT_EQ(transferred.getTransferInformation().transferPrice, 5'000'000'000LL);
    const THouseAuctionInfo auction = m_pHouses->getHouse(1002).getAuctionInformation();
    EXPECT_EQ(auction.highestBid, 0) << "no bidder";
    EXPECT_EQ(auction.ownBidLimit, 0) << "no own limit set";
    // The comparison covers markup, colour and text keys in full, so a change to any of them has
    // to be made here too.
    EXPECT_EQ(m_pHouses->getHouse(1002).getStateText(),
              "<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits");
}

TEST_F(HouseReplies, AnActionResultGoesToTheDialogAndTheLoginSetsTheRentFactor)
{
    QSignalSpy result(&m_handler, &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    GameserverMessageCyclopediaHouseActionResult message;
    message.set_action(HOUSE_ACTION_BID);
    message.set_house_id(1002);
    message.set_error_code(3);
    message.set_has_been_outbidden(true);
    m_handler.handleCyclopediaHouseActionResulMessage(message);
    // Stops the test when no signal came, since first() on an empty list is not allowed.
    ASSERT_EQ(result.count(), 1);
    // QVariant's value() returns a default-constructed value when the stored type can't be
    // converted. The nonzero 1002 and 3 therefore also show that the arguments arrive with the
    // right types.
    EXPECT_EQ(result.first().at(0).value<THouseID>(), 1002u);
    EXPECT_EQ(result.first().at(1).value<EHouseAction>(), HouseActionBid);
    EXPECT_EQ(result.first().at(2).value<THouseActionErrorCode>(), 3u);
    EXPECT_TRUE(result.first().at(3).toBool());

    QSignalSpy rent(m_pHouses.get(), &THousesStorage::rentAdjusmentPercentChanaged);
    GameserverMessageLoginSuccess login;
    login.set_tournament_cyclopedia_percent(80);
    m_handler.handleLoginSuccessMessage(login);
    EXPECT_EQ(rent.count(), 0) << "not a tournament world: 1.0 as before";
    // The same message is sent again with only the world type changed, so the type alone decides
    // whether the 80 percent is used. It becomes the factor 0.8, and the spy's total of 1 belongs
    // to this second login.
    login.set_world_tournament_type(TOURNAMENT_REGULAR);
    m_handler.handleLoginSuccessMessage(login);
    EXPECT_DOUBLE_EQ(m_pHouses->getRentAdjustment(), 0.8);
    EXPECT_EQ(rent.count(), 1);
}

TEST_F(HouseReplies, HouseRequestsSetExactlyTheirFields)
{
    std::vector<std::string> sent;
    // Declared after the list on purpose: locals are destroyed in reverse order, so the connection
    // ends with this object before the list that the lambda refers to is gone.
    QObject context;
    QObject::connect(
        &m_handler, &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction, &context,
        [&sent](const GameclientMessageCyclopediaHouseAction& m) { sent.push_back(m.SerializeAsString()); });
    // Builds the reference bytes for a request. Comparing whole serialized messages also catches a
    // field that was set but should not be, which checking the expected fields one by one would
    // miss.
    const auto expected = [](HouseAction action,
                             const std::function<void(GameclientMessageCyclopediaHouseAction&)>& fill) {
        GameclientMessageCyclopediaHouseAction m;
        m.set_action(action);
        fill(m);
        return m.SerializeAsString();
    };
    struct TCase
    {
        const char* name;
        std::function<void()> request;
        std::string message;
    };
    // The expected bytes are made while the table is built, but each request is a stored call that
    // runs later in the loop. The own-houses key is recognised whatever its letter case and goes
    // out as an empty town name. For a transfer the arguments are house, date, new owner and gold,
    // so 77 has to land in the date and 900 in the gold amount.
    const TCase cases[] = {
        {"a town", [&] { m_handler.requestHouseData("Harbour"); },
         expected(HOUSE_ACTION_REQUESTHOUSEDATA, [](auto& m) { m.set_town_name("Harbour"); })},
        {"own houses in other letter case", [&] { m_handler.requestHouseData("HOUSES_MY_HOUSES_TOWN_NAME"); },
         expected(HOUSE_ACTION_REQUESTHOUSEDATA, [](auto& m) { m.set_town_name(""); })},
        {"bid", [&] { m_handler.requestHouseBid(1001, 5000); },
         expected(HOUSE_ACTION_BID,
                  [](auto& m) {
                      m.set_house_id(1001);
                      m.set_gold_amount(5000);
                  })},
        {"move out", [&] { m_handler.requestHouseMoveOut(1001, 77); },
         expected(HOUSE_ACTION_MOVEOUT,
                  [](auto& m) {
                      m.set_house_id(1001);
                      m.set_date(77);
                  })},
        {"transfer", [&] { m_handler.requestHouseTransfer(1001, 77, "Tolk", 900); },
         expected(HOUSE_ACTION_TRANSFER,
                  [](auto& m) {
                      m.set_house_id(1001);
                      m.set_gold_amount(900);
                      m.set_date(77);
                      m.set_new_owner_name("Tolk");
                  })},
        {"cancel move-out", [&] { m_handler.requestCancelHouseMoveOut(1001); },
         expected(HOUSE_ACTION_CANCELMOVEOUT, [](auto& m) { m.set_house_id(1001); })},
        {"cancel transfer", [&] { m_handler.requestCancelHouseTransfer(1001); },
         expected(HOUSE_ACTION_CANCELTRANSFER, [](auto& m) { m.set_house_id(1001); })},
        {"accept transfer", [&] { m_handler.requestAcceptHouseTransfer(1001); },
         expected(HOUSE_ACTION_ACCEPTTRANSFER, [](auto& m) { m.set_house_id(1001); })},
        {"reject transfer", [&] { m_handler.requestRejectHouseTransfer(1001); },
         expected(HOUSE_ACTION_REJECTTRANSFER, [](auto& m) { m.set_house_id(1001); })},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Emptied before each request, so that a size of 1 means this request sent exactly one
        // message.
        sent.clear();
        testCase.request();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], testCase.message);
    }
}

}  // namespace housereplies_test
