// Store open parameters, store visualisations, boss slots and market offer ids as the shared
// readers take them from the wire: the leading kind byte decides what follows, values outside
// their enumeration stay unset, and the reader stops exactly at the structure's end.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

// Runs single structure readers of the translator on hand-built wire bytes, outside any complete
// message. Each parameterised suite hands its case to readAndCheck, which reads the bytes twice:
// once with a spare byte behind them, to see where the reader stops, and once with the last byte
// cut off, to see it throw. The case's own check then looks at the message from the complete read.
// Both reads use a fresh pipeline and message, so nothing carries over from one read or case to
// the next.
template <typename Message>
struct TStructureCase
{
    const char* name;
    // Filled from a TWireBytes chain through its conversion to QByteArray. It holds exactly one
    // structure, because readAndCheck adds or removes the byte at the end itself.
    QByteArray bytes;
    // Called once, on the message from the complete read. The message of the truncated read is
    // never passed to it.
    std::function<void(const Message&)> check;

    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in its
    // output instead of a dump of the object's bytes.
    friend void PrintTo(const TStructureCase& testCase, std::ostream* pStream) { *pStream << testCase.name; }
};

// Message is deduced from both the case and the member pointer, so a reader paired with a case of
// another structure does not compile.
template <typename Message>
void readAndCheck(const TStructureCase<Message>& structure,
                  void (marok::protocol::TProtobufServerMessageTranslator::*read)(Message&))
{
    TServerPipeline pipeline;
    // A trailing byte shows that the reader takes no more than its own items.
    pipeline.append(structure.bytes + QByteArray(1, '\x7f'));
    Message message;
    {
        // The inner block closes the read scope before the message is checked and the unread bytes
        // are counted.
        const marok::protocol::TProtobufServerMessageTranslator::TReadScope scope(*pipeline.pTranslator);
        ((*pipeline.pTranslator).*read)(message);
    }
    structure.check(message);
    // Only the appended 0x7f may be left. Zero would mean that the reader took a byte too many,
    // two or more that it left part of its structure behind.
    EXPECT_EQ(pipeline.unreadBytes(), 1);

    TServerPipeline truncated;
    // Without its last byte the final item is incomplete: MainPage shrinks from 0, 2, 3 to 0, 2
    // and lacks its deeplink source. A new pipeline is needed because the first one still holds
    // its trailing byte.
    truncated.append(structure.bytes.left(structure.bytes.size() - 1));
    Message partial;
    // This scope stays open while the exception leaves the reader and closes only when the
    // function returns.
    const marok::protocol::TProtobufServerMessageTranslator::TReadScope scope(*truncated.pTranslator);
    EXPECT_THROW(((*truncated.pTranslator).*read)(partial), std::runtime_error);
}

using TOpenCase = TStructureCase<StoreOpenParameters>;
class StoreOpenParametersOnTheWire : public ::testing::TestWithParam<TOpenCase>
{
};

TEST_P(StoreOpenParametersOnTheWire, ReadTheMemberTheirTypeNames)
{
    readAndCheck(GetParam(), &marok::protocol::TProtobufServerMessageTranslator::readStoreOpenParameters);
}

// The layout is a type byte, the parameter of that type, a sort order byte and a deeplink source
// byte. Types 1 and 3 carry one byte, 2 carries two texts, 4 a 32-bit id and 5 one text. Texts are
// Latin-1 on the wire and UTF-8 in the message, so the single byte e4 in SearchText comes out as
// c3 a4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreOpenParametersOnTheWire,
    ::testing::Values(TOpenCase{"MainPage", TWireBytes().u8(0).u8(2).u8(3),
                                [](const StoreOpenParameters& p) {
                                    EXPECT_EQ(p.open_type(), STORE_MAIN_PAGE);
                                    // Type 0 has no parameter, so the 2 right after it is already
                                    // the sort order and the 3 the deeplink source.
                                    EXPECT_EQ(p.parameter_case(), StoreOpenParameters::PARAMETER_NOT_SET);
                                    EXPECT_EQ(p.sort_order(), STORE_SORT_ORDER_NAME);
                                    EXPECT_EQ(p.deeplink_source(), STORE_DEEPLINK_SOURCE_STORE_BUTTON);
                                }},
                      TOpenCase{"CategoryDeeplink", TWireBytes().u8(1).u8(6).u8(0).u8(0),
                                [](const StoreOpenParameters& p) { EXPECT_EQ(int(p.category_deeplink()), 6); }},
                      TOpenCase{"CategoryDeeplinkOutsideItsEnumeration", TWireBytes().u8(1).u8(200).u8(0).u8(0),
                                [](const StoreOpenParameters& p) {
                                    // The 200 is dropped but still consumed. If it were left in
                                    // place, it would be taken as the sort order and two bytes
                                    // would remain unread instead of one.
                                    EXPECT_EQ(p.parameter_case(), StoreOpenParameters::PARAMETER_NOT_SET);
                                }},
                      TOpenCase{"CategoryAndFilter", TWireBytes().u8(2).text("Mounts").text("Rare").u8(1).u8(1),
                                [](const StoreOpenParameters& p) {
                                    EXPECT_EQ(p.store_category_and_filter().category_name(), "Mounts");
                                    EXPECT_EQ(p.store_category_and_filter().filter_name(), "Rare");
                                }},
                      TOpenCase{"OfferDeeplink", TWireBytes().u8(3).u8(15).u8(0).u8(0),
                                [](const StoreOpenParameters& p) { EXPECT_EQ(int(p.offer_deeplink()), 15); }},
                      TOpenCase{"OfferId", TWireBytes().u8(4).u32(0xA1B2C3D4).u8(0).u8(2),
                                [](const StoreOpenParameters& p) { EXPECT_EQ(p.offer_id(), 0xA1B2C3D4u); }},
                      TOpenCase{"SearchText", TWireBytes().u8(5).text("Sch\xe4rpe").u8(0).u8(0),
                                [](const StoreOpenParameters& p) { EXPECT_EQ(p.search_text(), "Sch\xc3\xa4rpe"); }},
                      TOpenCase{"UnknownTypeAndSortOrderStayUnset", TWireBytes().u8(9).u8(4).u8(4),
                                [](const StoreOpenParameters& p) {
                                    // Type 9 brings no parameter, so the two 4s are sort order and
                                    // deeplink source. All three bytes are consumed although none
                                    // of them sets a field.
                                    EXPECT_FALSE(p.has_open_type());
                                    EXPECT_FALSE(p.has_sort_order());
                                    EXPECT_FALSE(p.has_deeplink_source());
                                }}),
    marok::test::TCaseNameMember());

using TVisualisationCase = TStructureCase<StoreVisualisation>;
class StoreVisualisationOnTheWire : public ::testing::TestWithParam<TVisualisationCase>
{
};

TEST_P(StoreVisualisationOnTheWire, ReadTheMemberTheirKindNames)
{
    readAndCheck(GetParam(), &marok::protocol::TProtobufServerMessageTranslator::readStoreVisualisation);
}

// Kind 0 is followed by a text, 1 and 3 by a 16-bit type id, 2 by an outfit id and four colour
// bytes, and 4 by a sex byte, two outfit ids and four colour bytes. The mount id 0x0170 has two
// different bytes, 70 then 01, so a swapped byte order would show as 0x7001.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreVisualisationOnTheWire,
    ::testing::Values(
        TVisualisationCase{"Graphic", TWireBytes().u8(0).text("offer.png"),
                           [](const StoreVisualisation& v) { EXPECT_EQ(v.image_identifier(), "offer.png"); }},
        TVisualisationCase{"Mount", TWireBytes().u8(1).u16(0x0170),
                           [](const StoreVisualisation& v) { EXPECT_EQ(v.mount_type_id(), 0x0170u); }},
        TVisualisationCase{"Outfit", TWireBytes().u8(2).u16(128).u8(1).u8(2).u8(3).u8(4),
                           [](const StoreVisualisation& v) {
                               EXPECT_EQ(v.outfit().outfit_id(), 128u);
                               // Head and detail are the first and last of the four colour bytes,
                               // so this pair pins both ends of the colour block.
                               EXPECT_EQ(v.outfit().colors().head(), 1u);
                               EXPECT_EQ(v.outfit().colors().detail(), 4u);
                           }},
        TVisualisationCase{"Object", TWireBytes().u8(3).u16(3031),
                           [](const StoreVisualisation& v) { EXPECT_EQ(v.object_type_id(), 3031u); }},
        TVisualisationCase{"BothGenders", TWireBytes().u8(4).u8(2).u16(128).u16(136).u8(5).u8(6).u8(7).u8(8),
                           [](const StoreVisualisation& v) {
                               const BothGenderOutfits& outfits = v.both_gender_outfits();
                               EXPECT_EQ(outfits.gender_to_show(), CREATURE_SEX_FEMALE);
                               // The male id comes before the female one, whichever sex is to be
                               // shown. The sex byte here is 2, which selects female.
                               EXPECT_EQ(outfits.male_type_id(), 128u);
                               EXPECT_EQ(outfits.female_type_id(), 136u);
                               EXPECT_EQ(outfits.colors().legs(), 7u);
                           }},
        TVisualisationCase{"BothGendersWithSexOutsideItsEnumeration",
                           TWireBytes().u8(4).u8(0).u16(128).u16(136).u8(0).u8(0).u8(0).u8(0),
                           [](const StoreVisualisation& v) {
                               // A sex byte of 0 leaves the field unset but is still consumed.
                               // Otherwise the ids would shift by one byte and the female id would
                               // read as 0x8800 instead of 136.
                               EXPECT_FALSE(v.both_gender_outfits().has_gender_to_show());
                               EXPECT_EQ(v.both_gender_outfits().female_type_id(), 136u);
                           }}),
    marok::test::TCaseNameMember());

using TBossSlotCase = TStructureCase<BossSlotData>;
class BossSlotOnTheWire : public ::testing::TestWithParam<TBossSlotCase>
{
};

TEST_P(BossSlotOnTheWire, ReadWhatItsStateAnnounces)
{
    readAndCheck(GetParam(), &marok::protocol::TProtobufServerMessageTranslator::readBossSlotData);
}

// The first byte tells locked from unlocked. A locked slot has only the 32-bit points after it. An
// unlocked one has a 32-bit race id, and the remaining fields follow only when that id is not 0,
// so the three forms take 5, 5 and 19 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossSlotOnTheWire,
    ::testing::Values(TBossSlotCase{"Locked", TWireBytes().u8(0).u32(1500),
                                    [](const BossSlotData& slot) {
                                        EXPECT_FALSE(slot.unlocked());
                                        // The same four bytes would be the race id in an unlocked
                                        // slot, so the state byte has to be evaluated before they
                                        // are read.
                                        EXPECT_EQ(slot.unlock_boss_points(), 1500u);
                                        EXPECT_FALSE(slot.has_boss());
                                    }},
                      TBossSlotCase{"UnlockedAndEmpty", TWireBytes().u8(1).u32(0),
                                    [](const BossSlotData& slot) {
                                        EXPECT_TRUE(slot.unlocked());
                                        EXPECT_EQ(slot.boss().race_id(), 0u);
                                        // Race id 0 ends the structure: the next byte is already
                                        // the trailing one, and none of the boss's values may be
                                        // read.
                                        EXPECT_FALSE(slot.has_kills());
                                    }},
                      TBossSlotCase{"UnlockedWithBoss",
                                    TWireBytes().u8(1).u32(1234).u8(2).u32(77).u16(25).u8(5).u8(3).u32(90000).u8(1),
                                    [](const BossSlotData& slot) {
                                        // The values differ from one another and stand in wire
                                        // order: race id, rarity, kills, loot bonus, kill bonus,
                                        // grade, reset price, boosted. Two fields read in the
                                        // wrong order would therefore fail here.
                                        EXPECT_EQ(slot.boss().race_id(), 1234u);
                                        EXPECT_EQ(int(slot.boss().rarity()), 2);
                                        EXPECT_EQ(slot.kills(), 77u);
                                        EXPECT_EQ(slot.loot_bonus(), 25u);
                                        EXPECT_EQ(slot.kill_bonus(), 5u);
                                        EXPECT_EQ(int(slot.unlock_grade()), 3);
                                        EXPECT_EQ(slot.reset_price(), 90000u);
                                        EXPECT_TRUE(slot.is_boosted());
                                    }},
                      TBossSlotCase{"RarityAndGradeOutsideTheirEnumerations",
                                    TWireBytes().u8(1).u32(1234).u8(99).u32(0).u16(0).u8(0).u8(99).u32(0).u8(0),
                                    [](const BossSlotData& slot) {
                                        EXPECT_FALSE(slot.boss().has_rarity());
                                        EXPECT_FALSE(slot.has_unlock_grade());
                                        // The price is set although its value is 0, because the
                                        // fields after an unknown grade are still read and stored.
                                        EXPECT_TRUE(slot.has_reset_price());
                                    }}),
    marok::test::TCaseNameMember());

// Six bytes in all, the 32-bit timestamp first. The counter 0xBEEF has its top bit set, so reading
// it as a signed 16-bit number and widening it would give 0xFFFFBEEF.
TEST(MarketOfferIdOnTheWire, IsATimestampAndACounter)
{
    readAndCheck(TStructureCase<MarketOfferID>{"OfferId", TWireBytes().u32(1700000000).u16(0xBEEF),
                                               [](const MarketOfferID& id) {
                                                   EXPECT_EQ(id.timestamp(), 1700000000u);
                                                   EXPECT_EQ(id.counter(), 0xBEEFu);
                                               }},
                 &marok::protocol::TProtobufServerMessageTranslator::readMarketOfferId);
}

}  // namespace
