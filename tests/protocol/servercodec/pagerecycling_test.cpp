// Large pages (market enter, market browse, store offers) are read into the envelope of the page
// before once it has been dropped: a page read so equals one a new translator reads, a page
// still held is never written, and kept pages are bounded and freed without the translator.
#include "markettypes.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protocol/protobufservermessagetranslator.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::protobuf::TGameserverMessagePointer;
using marok::test::TWireBytes;

namespace {

constexpr unsigned TIERED_TYPE = marok::test::MARKET_TIERED_TYPE;
constexpr unsigned PLAIN_TYPE = marok::test::MARKET_PLAIN_TYPE;
using marok::test::marketSets;

enum class EOfferTail {
    None,
    State,
    // Every other state outside its enumeration, which leaves it unset.
    StateOutsideItsEnumeration,
    Name,
};

// One list of a browse page: `count` offers, every other one of the tiered type where the
// offers carry their type.
void browseOffers(TWireBytes& bytes, unsigned count, unsigned seed, bool carryType, EOfferTail tail)
{
    bytes.u32(count);
    for (unsigned i = 0; i < count; ++i) {
        bytes.u32(seed + i).u16(i);
        if (carryType) {
            if ((seed + i) % 2 == 0)
                bytes.u16(TIERED_TYPE).u8(1 + i % 5);
            else
                bytes.u16(PLAIN_TYPE);
        }
        bytes.u16(i % 90).u64(1000ULL * seed + i);
        if (tail == EOfferTail::State)
            bytes.u8(1 + i % 3);
        else if (tail == EOfferTail::StateOutsideItsEnumeration)
            bytes.u8(i % 2 == 0 ? 7 : 2);
        else if (tail == EOfferTail::Name)
            bytes.text("Trader " + QByteArray::number(seed + i));
    }
}

// Offers that carry their type: expired ones with their state, active ones without.
QByteArray typedBrowse(unsigned browseType, unsigned buy, unsigned sell, unsigned seed)
{
    const EOfferTail tail = browseType == 1 ? EOfferTail::State : EOfferTail::None;
    TWireBytes bytes;
    bytes.u8(249).u8(browseType);
    browseOffers(bytes, buy, seed, true, tail);
    browseOffers(bytes, sell, seed + 1, true, tail);
    return bytes.bytes();
}

QByteArray expiredBrowse(unsigned buy, unsigned sell, unsigned seed)
{
    return typedBrowse(1, buy, sell, seed);
}

QByteArray expiredBrowseWithOddStates(unsigned buy, unsigned sell, unsigned seed)
{
    TWireBytes bytes;
    bytes.u8(249).u8(1);
    browseOffers(bytes, buy, seed, true, EOfferTail::StateOutsideItsEnumeration);
    browseOffers(bytes, sell, seed + 1, true, EOfferTail::StateOutsideItsEnumeration);
    return bytes.bytes();
}

QByteArray activeBrowse(unsigned buy, unsigned sell, unsigned seed)
{
    return typedBrowse(2, buy, sell, seed);
}

// Offers of one object, with the offering character's name; a tier only for the tiered type.
QByteArray objectBrowse(unsigned typeId, unsigned buy, unsigned sell, unsigned seed)
{
    TWireBytes bytes;
    bytes.u8(249).u8(3).u16(typeId);
    if (typeId == TIERED_TYPE)
        bytes.u8(3);
    browseOffers(bytes, buy, seed, false, EOfferTail::Name);
    browseOffers(bytes, sell, seed + 1, false, EOfferTail::Name);
    return bytes.bytes();
}

// A browse type the schema does not name: offers carry names and no type.
QByteArray unnamedBrowse(unsigned buy, unsigned seed)
{
    TWireBytes bytes;
    bytes.u8(249).u8(9);
    browseOffers(bytes, buy, seed, false, EOfferTail::Name);
    browseOffers(bytes, 0, seed, false, EOfferTail::Name);
    return bytes.bytes();
}

QByteArray marketEnter(unsigned count, bool tiered)
{
    TWireBytes bytes;
    bytes.u8(246).u8(count % 7).u16(count);
    for (unsigned i = 0; i < count; ++i) {
        if (tiered && i % 2 == 0)
            bytes.u16(TIERED_TYPE).u8(i % 4);
        else
            bytes.u16(PLAIN_TYPE + i);
        bytes.u16(i);
    }
    return bytes.bytes();
}

// A store page of `count` offers. A rich page has a preselected offer, a disabled reason on the
// page, and offers whose configurations are disabled with reasons, on sale, or carry an
// unknown currency, shown by a picture, with two products; a plain page has none of these.
QByteArray storePage(unsigned count, bool rich, unsigned seed)
{
    TWireBytes bytes;
    bytes.u8(252).text(rich ? "Extras" : "Potions").u32(rich ? seed : 0).u8(1).u8(rich ? 2 : 0);
    if (rich)
        bytes.text("Sale").text("New");
    bytes.text(rich ? "Sale" : "").u16(rich ? 1 : 0);
    if (rich)
        bytes.text("Too low level");
    bytes.u16(count);
    for (unsigned i = 0; i < count; ++i) {
        bytes.text(rich ? "A rather long offer name, past the short-text limit" : "Potion").u8(rich ? 3 : 1);
        if (rich) {
            bytes.u32(seed + i).u16(1).u32(250).u8(1).u8(1).u8(2).u16(7).u16(9).u8(0);
            bytes.u32(seed + i + 1).u16(5).u32(1000).u8(0).u8(0).u8(2).u32(0x60000001).u32(1200);
            bytes.u32(seed + i + 2).u16(10).u32(1900).u8(9).u8(0).u8(1);
            bytes.u8(0).text("offer-picture-" + QByteArray::number(i));
        } else {
            bytes.u32(seed + i).u16(1).u32(50).u8(0).u8(0).u8(0);
            bytes.u8(3).u16(PLAIN_TYPE);
        }
        bytes.u8(rich ? 1 : 0).text(rich ? "Shown while it lasts" : "").u16(i).u32(seed).u8(rich ? 1 : 0);
        bytes.u16(rich ? 2 : 1).text("Product").u8(3).u16(PLAIN_TYPE);
        if (rich)
            bytes.text("Second product").u8(1).u16(368);
    }
    return bytes.bytes();
}

TGameserverMessagePointer translate(marok::test::TServerPipeline& pipeline, const QByteArray& message)
{
    pipeline.append(message);
    return pipeline.pTranslator->translate();
}

// The page as a translator that has read nothing before reads it.
std::string freshlyRead(const QByteArray& message)
{
    marok::test::TServerPipeline pipeline(marketSets());
    return translate(pipeline, message)->SerializeAsString();
}

struct TPageStep
{
    const char* name;
    QByteArray message;
    // Whether the envelope of the step before is read into again: the same kind and, for a
    // browse, offers made for the same kind of browse.
    bool reusesEnvelopeBefore;
};

}  // namespace

// Each page is dropped before the next one is read. Pages alternate between fields present and
// absent (tier, state, character name, object type, preselected offer, disabled reasons, sale
// prices, currency outside its enumeration, a picture instead of an object) and between longer
// and shorter lists, both ways.
TEST(PageRecycling, APageReadIntoAKeptEnvelopeEqualsAFreshlyReadOne)
{
    const std::vector<TPageStep> steps = {
        {"expired browse", expiredBrowse(40, 3, 1), false},
        {"active browse, shorter buy list, longer sell list", activeBrowse(25, 30, 2), true},
        {"active browse, longer than both before", activeBrowse(300, 301, 3), true},
        {"expired browse, empty", expiredBrowse(0, 0, 4), true},
        {"expired browse after an empty one", expiredBrowse(7, 2, 5), true},
        {"browse of a tiered object, names", objectBrowse(TIERED_TYPE, 12, 4, 6), false},
        {"browse of a plain object", objectBrowse(PLAIN_TYPE, 20, 1, 7), true},
        {"browse of an unnamed type, no object types", unnamedBrowse(5, 8), true},
        {"browse of a tiered object after offers without types", objectBrowse(TIERED_TYPE, 9, 0, 9), true},
        {"active browse after named ones", activeBrowse(4, 4, 10), false},
        {"market enter with tiers", marketEnter(50, true), false},
        {"market enter without tiers, shorter", marketEnter(20, false), true},
        {"market enter, longer", marketEnter(80, true), true},
        {"rich store page", storePage(30, true, 11), false},
        {"plain store page, shorter", storePage(10, false, 12), true},
        {"rich store page, longer", storePage(60, true, 13), true},
        {"plain store page, longer still", storePage(70, false, 14), true},
    };
    marok::test::TServerPipeline pipeline(marketSets());
    const GameserverMessage* pEnvelopeBefore = nullptr;
    for (const TPageStep& step : steps) {
        SCOPED_TRACE(step.name);
        TGameserverMessagePointer pPage = translate(pipeline, step.message);
        EXPECT_EQ(pipeline.unreadBytes(), 0);
        EXPECT_EQ(pPage->SerializeAsString(), freshlyRead(step.message));
        if (step.reusesEnvelopeBefore) {
            EXPECT_EQ(pPage.get(), pEnvelopeBefore);
        }
        pEnvelopeBefore = pPage.get();
    }
}

namespace {

// A page of a sequence read into the envelopes of those before it; a cut one is its first
// `cutAt` bytes and fails.
struct TSequencePage
{
    QByteArray message;
    int cutAt = -1;
};

struct TPageSequence
{
    const char* name;
    std::vector<TSequencePage> pages;
};

}  // namespace

// A page cut short gives up its envelope with the offers it was overwriting half read: the
// whole page after it, read into that envelope, equals a freshly read one. So does every page
// after one whose offers left their states unset, being outside their enumeration.
TEST(PageRecycling, APageAfterACutOrOddOneEqualsAFreshlyReadOne)
{
    const QByteArray expired = expiredBrowse(40, 30, 1);
    const QByteArray active = activeBrowse(45, 20, 2);
    const std::vector<TPageSequence> sequences = {
        {"expired, expired cut inside its buy list, active",
         {{expired}, {expiredBrowse(40, 30, 3), expired.size() / 3}, {active}}},
        {"active, active cut inside its sell list, longer active",
         {{active}, {activeBrowse(45, 20, 4), active.size() - 20}, {activeBrowse(60, 25, 5)}}},
        {"active, expired cut before its last state, shorter expired",
         {{active}, {expired, expired.size() - 1}, {expiredBrowse(10, 5, 6)}}},
        {"active cut after its first offer's type, active",
         {{active}, {active, 2 + 4 + 4 + 2 + 2}, {activeBrowse(45, 20, 7)}}},
        {"expired, expired with states outside, expired, active",
         {{expired}, {expiredBrowseWithOddStates(40, 30, 8)}, {expiredBrowse(40, 30, 9)}, {active}}},
    };
    for (const TPageSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        marok::test::TServerPipeline pipeline(marketSets());
        const GameserverMessage* pEnvelopeBefore = nullptr;
        for (const TSequencePage& page : sequence.pages) {
            if (page.cutAt >= 0) {
                EXPECT_THROW(translate(pipeline, page.message.left(page.cutAt)), std::runtime_error);
                pipeline.pStream->seek(pipeline.pStream->size());
                continue;
            }
            const TGameserverMessagePointer pPage = translate(pipeline, page.message);
            EXPECT_EQ(pipeline.unreadBytes(), 0);
            EXPECT_EQ(pPage->SerializeAsString(), freshlyRead(page.message));
            if (pEnvelopeBefore) {
                EXPECT_EQ(pPage.get(), pEnvelopeBefore) << "read into the kept envelope";
            }
            pEnvelopeBefore = pPage.get();
        }
    }
}

TEST(PageRecycling, APageStillHeldIsNeverWritten)
{
    const QByteArray first = activeBrowse(50, 50, 1);
    const QByteArray second = activeBrowse(60, 10, 2);
    marok::test::TServerPipeline pipeline(marketSets());
    // Dropped once, so that a kept envelope exists and the held page is the one handed out.
    translate(pipeline, first).reset();
    const TGameserverMessagePointer pHeld = translate(pipeline, first);
    const TGameserverMessagePointer pCopy = pHeld;
    for (int i = 0; i < 3; ++i) {
        const TGameserverMessagePointer pNext = translate(pipeline, second);
        EXPECT_NE(pNext.get(), pHeld.get());
        EXPECT_EQ(pNext->SerializeAsString(), freshlyRead(second));
    }
    EXPECT_EQ(pHeld->SerializeAsString(), freshlyRead(first));
}

TEST(PageRecycling, APageDroppedOnAnotherThreadIsReadIntoAgain)
{
    const QByteArray page = storePage(20, true, 1);
    marok::test::TServerPipeline pipeline(marketSets());
    TGameserverMessagePointer pPage = translate(pipeline, page);
    const GameserverMessage* const pEnvelope = pPage.get();
    std::thread([pDropped = std::move(pPage)]() mutable { pDropped.reset(); }).join();
    const TGameserverMessagePointer pNext = translate(pipeline, page);
    EXPECT_EQ(pNext.get(), pEnvelope);
    EXPECT_EQ(pNext->SerializeAsString(), freshlyRead(page));
}

// Without a leak check this shows only that nothing breaks; the sanitizer build checks the rest.
TEST(PageRecycling, APageOutlivingItsTranslatorIsFreedWhenDropped)
{
    const QByteArray page = activeBrowse(30, 30, 1);
    TGameserverMessagePointer pKeptBefore;
    TGameserverMessagePointer pLast;
    {
        marok::test::TServerPipeline pipeline(marketSets());
        translate(pipeline, page).reset();
        pKeptBefore = translate(pipeline, page);
        pLast = translate(pipeline, expiredBrowse(5, 5, 2));
    }
    EXPECT_EQ(pKeptBefore->SerializeAsString(), freshlyRead(page));
    pKeptBefore.reset();
    EXPECT_EQ(pLast->SerializeAsString(), freshlyRead(expiredBrowse(5, 5, 2)));
    pLast.reset();
}

// The offers of a kept page stay as cleared elements of its lists; a page too large to keep
// leaves none.
TEST(PageRecycling, OnlyPagesWithinTheLimitAreKept)
{
    struct TCase
    {
        const char* name;
        unsigned offers;
        bool kept;
    };
    for (const TCase& limitCase : {TCase{"an ordinary page", 2000, true}, TCase{"a huge page", 100000, false}}) {
        SCOPED_TRACE(limitCase.name);
        marok::test::TServerPipeline pipeline(marketSets());
        translate(pipeline, activeBrowse(limitCase.offers, 0, 1)).reset();
        const TGameserverMessagePointer pNext = translate(pipeline, activeBrowse(1, 0, 2));
        const auto& offers = pNext->GetExtension(GameserverMessageMarketBrowse::extension).buy_offers();
        ASSERT_EQ(offers.size(), 1);
        EXPECT_EQ(offers.ClearedCount(), limitCase.kept ? int(limitCase.offers) - 1 : 0);
    }
}

namespace {

// A reader for a protocol version whose offer ids and object types differ.
class TShiftedReaders : public marok::protocol::TProtobufServerMessageTranslator
{
public:
    using TProtobufServerMessageTranslator::TProtobufServerMessageTranslator;

    void readMarketOfferId(MarketOfferID& offerId) override
    {
        TProtobufServerMessageTranslator::readMarketOfferId(offerId);
        offerId.set_counter(offerId.counter() + 1000);
    }

    void readAppearanceTypeUpgradeable(AppearanceTypeUpgradeable& type) override
    {
        TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(type);
        type.set_type_id(type.type_id() + 1);
    }
};

}  // namespace

TEST(PageRecycling, ADerivedReaderReadsBrowseOffersThroughItsOverrides)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TShiftedReaders translator(marketSets(), buffer);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const qint64 start = buffer.pos();
        buffer.write(activeBrowse(3, 2, 4));
        buffer.seek(start);
        const TGameserverMessagePointer pPage = translator.translate();
        const auto& browse = pPage->GetExtension(GameserverMessageMarketBrowse::extension);
        ASSERT_EQ(browse.buy_offers_size(), 3);
        ASSERT_EQ(browse.sell_offers_size(), 2);
        for (const auto* pOffers : {&browse.buy_offers(), &browse.sell_offers()}) {
            for (int i = 0; i < pOffers->size(); ++i) {
                const MarketOffer& offer = pOffers->Get(i);
                EXPECT_EQ(offer.offer_id().counter(), 1000u + unsigned(i));
                EXPECT_TRUE(offer.object_type().type_id() == TIERED_TYPE + 1
                            || offer.object_type().type_id() == PLAIN_TYPE + 1);
            }
        }
    }
}
