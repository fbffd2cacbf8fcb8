#include "schematable.h"

#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_outfit_change.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

// Numbers a type leaves out on purpose are not fields: such bytes stay unknown.
TEST(SharedValues, UnusedFieldNumbersStayUnknown)
{
    struct Case
    {
        const char* name;
        const google::protobuf::MessageLite* prototype;
        int field;
    };
    const std::vector<Case> cases = {
        {"StoreCategory 2", &mpp::StoreCategory::default_instance(), 2},
        {"BosstiaryBossDetail 2", &mpp::BosstiaryBossDetail::default_instance(), 2},
        {"BosstiaryBossDetail 3", &mpp::BosstiaryBossDetail::default_instance(), 3},
        {"MountAndSummonOutfitData 1", &mpp::MountAndSummonOutfitData::default_instance(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = varintField(1000, 7) + varintField(c.field, 1);
        EXPECT_EQ(toHex(reserialize(*c.prototype, input)), toHex(input));
    }
}

// Hundredths from the game connection end up as float percentages (fixed32 on storage).
TEST(SharedValues, FloatFieldsUseFourByteEncoding)
{
    mpp::SkillInfo skill;
    skill.set_level(80);
    skill.set_progress_percent(12345 / 100.0f);
    EXPECT_EQ(toHex(skill.SerializeAsString()), "08 50 25 66 e6 f6 42");

    mpp::CyclopediaMapUnlockedArea area;
    ASSERT_TRUE(area.ParseFromString(hexBytes("08 2a 10 03 1d 00 00 00 3f")));
    EXPECT_EQ(area.explore_grade(), mpp::EXPLORE_GRADE_FULLY_EXPLORED);
    EXPECT_FLOAT_EQ(area.explored_fraction(), 0.5f);
}

TEST(SharedValues, NonZeroDefaultsOfEnumerationFields)
{
    EXPECT_EQ(mpp::MarketOffer().state(), mpp::MARKET_OFFER_CANCELLED);
    EXPECT_EQ(mpp::BothGenderOutfits().gender_to_show(), mpp::CREATURE_SEX_MALE);
    EXPECT_FALSE(mpp::MarketOffer().has_state());
}

// An NPC offer's object carries the appearance-instance extension that names its count.
TEST(SharedValues, EmbeddedAppearanceInstanceKeepsItsExtension)
{
    mpp::NPCOffer offer;
    offer.mutable_object()->set_type_id(3031);
    offer.mutable_object()->MutableExtension(mpp::CumulativeObject::cumulative_object)->set_count(100);
    offer.set_weight(10);
    offer.set_buy_price(1);
    const char* golden = "0a 08 08 d7 17 aa 06 02 10 64 18 0a 28 01";
    EXPECT_EQ(toHex(offer.SerializeAsString()), golden);

    mpp::NPCOffer parsed;
    ASSERT_TRUE(parsed.ParseFromString(hexBytes(golden)));
    ASSERT_TRUE(parsed.object().HasExtension(mpp::CumulativeObject::cumulative_object));
    EXPECT_EQ(parsed.object().GetExtension(mpp::CumulativeObject::cumulative_object).count(), 100u);
    EXPECT_FALSE(parsed.has_sell_price());
    EXPECT_TRUE(parsed.IsInitialized());
}

TEST(SharedValues, InspectedPlayerEntryHoldsOutfitWithoutObject)
{
    mpp::InspectObjectInformation entry;
    entry.set_name("Knight");
    entry.mutable_outfit()->set_outfit_id(128);
    const std::string bytes = entry.SerializeAsString();
    EXPECT_EQ(toHex(bytes), "12 06 4b 6e 69 67 68 74 32 03 08 80 01");
    mpp::InspectObjectInformation parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_FALSE(parsed.has_object());
    EXPECT_FALSE(parsed.has_inventory_position());
}

TEST(SharedValues, ImbueableItemInfoAcceptsAnObjectAndSlots)
{
    mpp::ImbueableItemInfo item;
    ASSERT_TRUE(item.ParseFromString(hexBytes("08 06 12 03 08 b4 1e 1a 02 08 00 1a 0a 08 01 12 02 41 42 18 03 28 01")));
    EXPECT_EQ(item.inventory_position(), mpp::INVENTORY_POSITION_LEFT_HAND);
    EXPECT_EQ(item.object().type_id(), 3892u);
    ASSERT_EQ(item.imbuements_size(), 2);
    EXPECT_FALSE(item.imbuements(0).has_name());
    EXPECT_EQ(item.imbuements(1).name(), "AB");
    EXPECT_TRUE(item.IsInitialized());
}

}  // namespace
