// Market messages: the object list on entering, an object's details, the browse pages by type,
// and the market requests of a recording read back.
#include "markettypes.h"
#include "servercodecfixture.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "../clientcodec/clientpipeline.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_market.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace market_test {

using TMarketCase = marok::test::TServerMessageCase;

// In the bytes below a tier byte follows this type wherever it is written, and none follows
// PLAIN_TYPE. A reader that took one for the other would be one byte off for everything after the
// type, so the cases also check values that come later.
constexpr unsigned TIERED_TYPE = marok::test::MARKET_TIERED_TYPE;
constexpr unsigned PLAIN_TYPE = marok::test::MARKET_PLAIN_TYPE;
using marok::test::marketSets;

// Adds nothing to the shared fixture, but gives the market cases a suite of their own. Each case
// in the list below runs through both tests that follow, so a new case is covered twice without
// more code.
class ServerMarketMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerMarketMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam(), marketSets());
}

TEST_P(ServerMarketMessages, LoseOnlyTheirPacketWhenCut)
{
    expectEveryCutToLoseOnlyItsPacket(GetParam(), marketSets());
}

// Returns a reference into the envelope, so it is valid only as long as m is. When the envelope
// holds no browse body, protobuf hands out the default instance: a missing body shows up as unset
// fields and empty lists, not as a crash here.
const GameserverMessageMarketBrowse& browse(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageMarketBrowse::extension);
}

// The 22 detail texts "d1" to "d22", the eighth one empty.
TWireBytes details()
{
    TWireBytes bytes;
    // Each text carries its own position, so a field filled from the wrong place shows which text
    // it got. The empty eighth text still takes its place on the wire, which tells a field that is
    // present but empty from one that is not set.
    for (int i = 1; i <= 22; ++i)
        bytes.text(i == 8 ? QByteArray() : "d" + QByteArray::number(i));
    return bytes;
}

// Each case holds a name, the bytes of one message starting with its opcode (246 for entering, 248
// for details, 249 for browsing), and the checks on the envelope read from them. Bytes and checks
// have to be changed together, as the checks repeat the written values.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerMarketMessages,
    ::testing::Values(
        TMarketCase{"EnterWithATieredAndAPlainObject",
                    TWireBytes().u8(246).u8(12).u16(2).u16(TIERED_TYPE).u8(3).u16(40).u16(PLAIN_TYPE).u16(7),
                    [](const GameserverMessage& m) {
                        // After the opcode come 12 active offers and a count of 2 objects. The
                        // first is a type, tier 3 and count 40; the second is a type followed
                        // directly by count 7. Reading a tier for the plain object would take a
                        // byte of that 7.
                        const auto& enter = m.GetExtension(GameserverMessageMarketEnter::extension);
                        EXPECT_EQ(enter.active_offer_count(), 12u);
                        // An assertion that ends the case, because the indexed reads below need
                        // both entries to exist.
                        ASSERT_EQ(enter.object_counts_size(), 2);
                        EXPECT_EQ(enter.object_counts(0).object().tier(), 3u);
                        EXPECT_EQ(enter.object_counts(0).count(), 40u);
                        EXPECT_FALSE(enter.object_counts(1).object().has_tier());
                        EXPECT_EQ(enter.object_counts(1).count(), 7u);
                    }},
        TMarketCase{"DetailWithEveryTextAndBothStatistics",
                    TWireBytes(TWireBytes().u8(248).u16(TIERED_TYPE).u8(1))
                        .raw(details())
                        .u8(1)
                        .u32(4)
                        .u64(0x100000000ULL)
                        .u64(3)
                        .u64(2)
                        .u8(2)
                        .u32(5)
                        .u64(6)
                        .u64(7)
                        .u64(8)
                        .u32(9)
                        .u64(10)
                        .u64(11)
                        .u64(12),
                    [](const GameserverMessage& m) {
                        const auto& detail = m.GetExtension(GameserverMessageMarketDetail::extension);
                        EXPECT_EQ(detail.object_type().tier(), 1u);
                        // Spot checks at the first, eighth, fifteenth and last text. A text
                        // skipped or read twice would shift the ones behind it, so "d15" and "d22"
                        // also vouch for the order before them.
                        EXPECT_EQ(detail.details().armor(), "d1");
                        EXPECT_TRUE(detail.details().has_minimum_level());
                        EXPECT_EQ(detail.details().minimum_level(), "");
                        EXPECT_EQ(detail.details().weight(), "d15");
                        // This tier is a descriptive text and is separate from the numeric tier 1
                        // that belongs to the object type.
                        EXPECT_EQ(detail.details().tier(), "d22");
                        ASSERT_EQ(detail.buy_statistics_size(), 1);
                        EXPECT_EQ(detail.buy_statistics(0).transactions(), 4u);
                        // The total needs 33 bits, so a reader that cut it to 32 bits would return
                        // 0. Each statistics entry is written as transactions, total, highest and
                        // lowest price, which makes the 2 after the 3 the lowest price.
                        EXPECT_EQ(detail.buy_statistics(0).total_price(), 0x100000000ULL);
                        EXPECT_EQ(detail.buy_statistics(0).lowest_price(), 2u);
                        ASSERT_EQ(detail.sell_statistics_size(), 2);
                        // The second sell entry is written as 9, 10, 11, 12, so its highest price
                        // is 11. Reaching it takes the buy count of 1, the buy entry, the sell
                        // count of 2 and the first sell entry, all read at the right width.
                        EXPECT_EQ(detail.sell_statistics(1).highest_price(), 11u);
                    }},
        TMarketCase{"BrowseOfExpiredOffersReadsTypeAndState",
                    TWireBytes()
                        .u8(249)
                        .u8(1)
                        .u32(1)
                        .u32(0x5F000001)
                        .u16(2)
                        .u16(TIERED_TYPE)
                        .u8(4)
                        .u16(3)
                        .u64(1500)
                        .u8(2)
                        .u32(0),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(browse(m).browse_type(), EXPIRED_OFFER);
                        // On this page the type stands in every offer instead of once for the
                        // page, so the page itself has none.
                        EXPECT_FALSE(browse(m).has_object_type());
                        ASSERT_EQ(browse(m).buy_offers_size(), 1);
                        const MarketOffer& offer = browse(m).buy_offers(0);
                        EXPECT_EQ(offer.offer_id().timestamp(), 0x5F000001u);
                        EXPECT_EQ(offer.offer_id().counter(), 2u);
                        EXPECT_EQ(offer.object_type().tier(), 4u);
                        EXPECT_EQ(offer.amount(), 3u);
                        EXPECT_EQ(offer.piece_price(), 1500u);
                        // The state byte 2 after the price is what becomes this value; the u32
                        // zero behind it is the count of the sell list.
                        EXPECT_EQ(offer.state(), MARKET_OFFER_EXPIRED);
                        EXPECT_FALSE(offer.has_character_name());
                        EXPECT_EQ(browse(m).sell_offers_size(), 0);
                    }},
        TMarketCase{"BrowseOfExpiredOffersLeavesAStateOutsideItsEnumerationUnset",
                    TWireBytes()
                        .u8(249)
                        .u8(1)
                        .u32(2)
                        .u32(0x5F000001)
                        .u16(1)
                        .u16(PLAIN_TYPE)
                        .u16(3)
                        .u64(1500)
                        .u8(9)
                        .u32(0x5F000002)
                        .u16(2)
                        .u16(PLAIN_TYPE)
                        .u16(4)
                        .u64(1600)
                        .u8(3)
                        .u32(0),
                    [](const GameserverMessage& m) {
                        ASSERT_EQ(browse(m).buy_offers_size(), 2);
                        // State byte 9 matches no enumerator and leaves the field unset, but the
                        // byte is still consumed. Were it left unread, the second offer would
                        // start one byte early and its amount 4, price 1600 and state 3 would come
                        // out wrong.
                        EXPECT_FALSE(browse(m).buy_offers(0).has_state());
                        EXPECT_EQ(browse(m).buy_offers(0).amount(), 3u);
                        EXPECT_EQ(browse(m).buy_offers(1).state(), MARKET_OFFER_EXECUTED);
                        EXPECT_EQ(browse(m).buy_offers(1).piece_price(), 1600u);
                    }},
        TMarketCase{"BrowseOfActiveOffersHasNoStateAndNoName",
                    TWireBytes().u8(249).u8(2).u32(0).u32(1).u32(7).u16(1).u16(PLAIN_TYPE).u16(1).u64(99),
                    [](const GameserverMessage& m) {
                        // The buy count is zero, so the single offer belongs to the sell list. It
                        // ends with its price: there is neither a state byte nor a name to read
                        // after the 99.
                        ASSERT_EQ(browse(m).sell_offers_size(), 1);
                        const MarketOffer& offer = browse(m).sell_offers(0);
                        EXPECT_EQ(offer.object_type().type_id(), PLAIN_TYPE);
                        EXPECT_FALSE(offer.object_type().has_tier());
                        EXPECT_FALSE(offer.has_state());
                        EXPECT_FALSE(offer.has_character_name());
                    }},
        TMarketCase{"BrowseOfATieredObjectCopiesTypeAndTier",
                    TWireBytes()
                        .u8(249)
                        .u8(3)
                        .u16(TIERED_TYPE)
                        .u8(2)
                        .u32(1)
                        .u32(7)
                        .u16(1)
                        .u16(5)
                        .u64(20)
                        .text("Ann")
                        .u32(1)
                        .u32(8)
                        .u16(1)
                        .u16(6)
                        .u64(30)
                        .text("Bo"),
                    [](const GameserverMessage& m) {
                        // Type and tier are written once, before the buy count, and the offers on
                        // the wire carry only id, amount, price and name. The loop checks that
                        // offers of both lists are given the page's type. The braces hold copies
                        // of the two offers, so the reference stays valid during the loop.
                        for (const MarketOffer& offer : {browse(m).buy_offers(0), browse(m).sell_offers(0)}) {
                            EXPECT_EQ(offer.object_type().type_id(), TIERED_TYPE);
                            EXPECT_EQ(offer.object_type().tier(), 2u);
                        }
                        EXPECT_EQ(browse(m).buy_offers(0).character_name(), "Ann");
                        EXPECT_EQ(browse(m).sell_offers(0).amount(), 6u);
                        EXPECT_EQ(browse(m).sell_offers(0).character_name(), "Bo");
                    }},
        TMarketCase{"BrowseOfAPlainObjectCopiesNoTier",
                    TWireBytes().u8(249).u8(3).u16(PLAIN_TYPE).u32(1).u32(7).u16(1).u16(5).u64(20).text("Ann").u32(0),
                    [](const GameserverMessage& m) {
                        // The buy count directly follows the type here. The offer must name the
                        // type without a tier, since a tier that is set to 0 is not the same as no
                        // tier.
                        EXPECT_EQ(browse(m).buy_offers(0).object_type().type_id(), PLAIN_TYPE);
                        EXPECT_FALSE(browse(m).buy_offers(0).object_type().has_tier());
                    }},
        TMarketCase{"BrowseOfAnUnknownTypeLeavesTheObjectTypesUnset",
                    TWireBytes().u8(249).u8(7).u32(1).u32(7).u16(1).u16(5).u64(20).text("Ann").u32(0),
                    [](const GameserverMessage& m) {
                        // Browse type 7 is read without an object after it, and its offers have
                        // the layout of a single object's page: id, amount, price, name. The name
                        // "Ann" coming out intact shows that no type was looked for inside the
                        // offer.
                        EXPECT_FALSE(browse(m).has_browse_type());
                        EXPECT_FALSE(browse(m).has_object_type());
                        EXPECT_FALSE(browse(m).buy_offers(0).has_object_type());
                        EXPECT_EQ(browse(m).buy_offers(0).character_name(), "Ann");
                    }}),
    marok::test::TCaseNameMember());

// The count is checked against the remaining bytes before it is used, so a false count can neither
// drive a long loop nor a huge allocation.
TEST(ServerMarketBrowse, ACountBeyondTheBytesLeftFailsBeforeReadingAnyOffer)
{
    marok::test::TServerPipeline pipeline;
    pipeline.append(TWireBytes().u8(249).u8(2).u32(0xFFFFFFFF).u32(1).u16(1).u16(PLAIN_TYPE).u16(1).u64(99));
    EXPECT_THROW(pipeline.pTranslator->translate(), std::runtime_error);
    // One complete offer follows the count: 4 bytes of timestamp, 2 of counter, 2 of type, 2 of
    // amount and 8 of price make 18. A reader that took offers until the bytes ran out would have
    // used these up before failing.
    EXPECT_EQ(pipeline.unreadBytes(), 18) << "nothing after the count is read";
}

// Pages far longer than the few hundred offers the translator sets aside at a time: every offer
// of both lists holds its own values, in wire order, and the envelope survives a round trip
// through its serialised form unchanged.
TEST(ServerMarketBrowse, EveryOfferOfALongPageHoldsItsOwnValues)
{
    constexpr quint32 OFFERS = 700;
    const struct
    {
        const char* name;
        quint8 browseType;
    } cases[] = {{"expired offers", 1}, {"active offers", 2}, {"one tiered object", 3}};
    // The three browse types differ in what an offer contains: type 1 has an object type and a
    // state, type 2 an object type alone, type 3 a name alone. The writing loop and the checking
    // loop branch on the same conditions and must stay in step.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TWireBytes bytes;
        bytes.u8(249).u8(testCase.browseType);
        if (testCase.browseType == 3)
            bytes.u16(TIERED_TYPE).u8(9);
        for (quint32 side = 0; side < 2; ++side) {
            bytes.u32(OFFERS);
            for (quint32 i = 0; i < OFFERS; ++i) {
                // The timestamp runs on across both lists while the counter restarts: sell offer 5
                // has timestamp 705 and counter 5. An offer that landed in the wrong list is
                // therefore noticed.
                bytes.u32(side * OFFERS + i).u16(i);
                if (testCase.browseType != 3) {
                    // Alternating types make neighbouring offers differ in length by one byte.
                    // Only even offers have a tier here, so the tiers run through 0, 2, 4, 6 and
                    // 8, and tier 0 must still count as set.
                    if (i % 2 == 0)
                        bytes.u16(TIERED_TYPE).u8(i % 10);
                    else
                        bytes.u16(PLAIN_TYPE);
                }
                bytes.u16(i % 100).u64(1000ULL * i + side);
                if (testCase.browseType == 1)
                    bytes.u8(1 + i % 3);
                else if (testCase.browseType == 3)
                    bytes.text("C" + QByteArray::number(i));
            }
        }
        marok::test::TServerPipeline pipeline(marketSets());
        pipeline.append(bytes);
        const auto pMessage = pipeline.pTranslator->translate();
        // Checked first, because leftover bytes would mean that the offers were read with the
        // wrong layout.
        ASSERT_EQ(pipeline.unreadBytes(), 0);
        // The page belongs to pMessage, which lives until the end of this round of the loop.
        const GameserverMessageMarketBrowse& page = browse(*pMessage);
        for (quint32 side = 0; side < 2; ++side) {
            const auto& offers = side == 0 ? page.buy_offers() : page.sell_offers();
            // Guards the indexing below: a shorter list ends the test instead of being read past
            // its end.
            ASSERT_EQ(offers.size(), int(OFFERS));
            for (quint32 i = 0; i < OFFERS; ++i) {
                const MarketOffer& offer = offers[int(i)];
                SCOPED_TRACE(i);
                ASSERT_TRUE(offer.has_offer_id());
                EXPECT_EQ(offer.offer_id().timestamp(), side * OFFERS + i);
                EXPECT_EQ(offer.offer_id().counter(), i);
                ASSERT_TRUE(offer.has_object_type());
                const bool tiered = testCase.browseType == 3 || i % 2 == 0;
                EXPECT_EQ(offer.object_type().type_id(), tiered ? TIERED_TYPE : PLAIN_TYPE);
                EXPECT_EQ(offer.object_type().has_tier(), tiered);
                if (tiered) {
                    EXPECT_EQ(offer.object_type().tier(), testCase.browseType == 3 ? 9u : i % 10);
                }
                EXPECT_EQ(offer.amount(), i % 100);
                EXPECT_EQ(offer.piece_price(), 1000ULL * i + side);
                EXPECT_EQ(offer.has_state(), testCase.browseType == 1);
                if (testCase.browseType == 1) {
                    // Compares numbers because the state's enumerators equal their wire bytes for
                    // 1 to 3; offer 4, for example, has 1 + 4 % 3 = 2.
                    EXPECT_EQ(int(offer.state()), int(1 + i % 3));
                }
                // For the other two pages the name is unset, and protobuf then returns the empty
                // string.
                EXPECT_EQ(offer.character_name(), testCase.browseType == 3 ? "C" + std::to_string(i) : "");
            }
        }
        GameserverMessage copy;
        // The partial variants of parsing and serialising do not insist that required fields are
        // set, so the comparison does not depend on the envelope being complete.
        ASSERT_TRUE(copy.ParsePartialFromString(pMessage->SerializePartialAsString()));
        EXPECT_EQ(copy.SerializePartialAsString(), pMessage->SerializePartialAsString());
        // The very last offer written, number 699 of the sell list, has price 699000 + 1 = 699001.
        EXPECT_EQ(browse(copy).sell_offers(int(OFFERS) - 1).piece_price(), 1000ULL * (OFFERS - 1) + 1);
    }
}

// A market request as the client translator writes it, and the equal envelope read back.
struct TRecordedMarketRequest
{
    const char* name;
    std::function<void(GameclientMessage&)> fill;
};
MAROK_PRINT_CASE_AS(TRecordedMarketRequest, testCase.name)

class RecordedClientMarketRequests : public ::testing::TestWithParam<TRecordedMarketRequest>
{
};

// A round trip through both translators: the client side turns the envelope into a payload, and
// the server side reads that payload back. Neither test bytes nor expected fields are written by
// hand, so a mistake made the same way on both sides would go unnoticed here.
TEST_P(RecordedClientMarketRequests, AreReadBackIntoEqualEnvelopes)
{
    auto pWritten = std::make_shared<GameclientMessage>();
    GetParam().fill(*pWritten);
    // Writer and reader are built with the same sets, as both have to agree on which types have a
    // tier byte.
    marok::test::TClientPipeline client({}, marketSets());
    const auto packet = client.pProcessor->createPacket(pWritten);
    ASSERT_TRUE(packet.has_value());

    marok::test::TServerPipeline pipeline(marketSets());
    // One extra byte follows the request. It must remain unread at the end, which shows that the
    // reader stops exactly where the request does.
    pipeline.append(packet->payload + TWireBytes().u8(29).bytes());
    const auto pRead = pipeline.pTranslator->translateGameclientMessage();
    // Comparing the serialised bytes covers presence as well as values: a tier set to 0 for a
    // plain object would make the envelopes differ.
    EXPECT_EQ(pRead->SerializeAsString(), pWritten->SerializeAsString());
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

// Wraps a function that fills one body into one that fills the whole envelope. Body has to be
// named by the caller, since it cannot be deduced from a generic lambda.
template <typename Body>
std::function<void(GameclientMessage&)> request(const std::function<void(Body&)>& fill)
{
    // Captures fill by copy because the returned function outlives the argument.
    return [fill](GameclientMessage& envelope) {
        // The message type has the same number as the body's extension field, so setting it from
        // there keeps type and body matched for each request.
        envelope.set_type(static_cast<GAMECLIENT_MESSAGE_TYPE>(Body::kExtensionFieldNumber));
        fill(*envelope.MutableExtension(Body::extension));
    };
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RecordedClientMarketRequests,
    ::testing::Values(
        TRecordedMarketRequest{"BrowseOwnOffers", request<GameclientMessageMarketBrowse>([](auto& m) {
                                   // A page of this kind names no object, so the browse type is
                                   // the only field set.
                                   m.set_browse_type(ACTIVE_OFFER);
                               })},
        TRecordedMarketRequest{"BrowseATieredObject", request<GameclientMessageMarketBrowse>([](auto& m) {
                                   m.set_browse_type(SINGLE_OBJECT);
                                   m.mutable_object_type()->set_type_id(TIERED_TYPE);
                                   m.mutable_object_type()->set_tier(3);
                               })},
        TRecordedMarketRequest{"BrowseAPlainObject", request<GameclientMessageMarketBrowse>([](auto& m) {
                                   m.set_browse_type(SINGLE_OBJECT);
                                   // Leaving the tier unset is the point of this case: it must
                                   // still be unset after reading back.
                                   m.mutable_object_type()->set_type_id(PLAIN_TYPE);
                               })},
        TRecordedMarketRequest{"CreateForATieredObject", request<GameclientMessageMarketCreate>([](auto& m) {
                                   m.set_offer_kind(OFFER_TYPE_SELL);
                                   m.mutable_object_type()->set_type_id(TIERED_TYPE);
                                   m.mutable_object_type()->set_tier(1);
                                   m.set_amount(64);
                                   // Larger than 32 bits can hold, so a price shortened on either
                                   // side would break the equality.
                                   m.set_piece_price(0x123456789ULL);
                                   m.set_anonymous(true);
                               })},
        TRecordedMarketRequest{"CreateForAPlainObject", request<GameclientMessageMarketCreate>([](auto& m) {
                                   m.set_offer_kind(OFFER_TYPE_BUY);
                                   m.mutable_object_type()->set_type_id(PLAIN_TYPE);
                                   m.set_amount(2);
                                   m.set_piece_price(10);
                                   // Setting false explicitly makes the field present, so the
                                   // reader has to set it too for the envelopes to be equal.
                                   m.set_anonymous(false);
                               })},
        TRecordedMarketRequest{"Cancel", request<GameclientMessageMarketCancel>([](auto& m) {
                                   m.mutable_offer()->set_timestamp(0x5F000002);
                                   m.mutable_offer()->set_counter(9);
                               })},
        TRecordedMarketRequest{"Accept", request<GameclientMessageMarketAccept>([](auto& m) {
                                   m.mutable_offer()->set_timestamp(0x5F000003);
                                   m.mutable_offer()->set_counter(4);
                                   // Accepting sends an amount after the offer's id, which
                                   // cancelling does not.
                                   m.set_amount(12);
                               })}),
    marok::test::TCaseNameMember());

}  // namespace market_test
