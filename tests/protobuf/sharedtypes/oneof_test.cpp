/*
 * Exercises the oneof groups of the object position and store messages: which member is active,
 * what switching members discards, and which bytes each state produces. The first test pairs
 * setters with golden bytes in both directions, and the later ones cover replacement through
 * setters, replacement during parsing, and inputs that select no member. Each case starts from a
 * new message, because a oneof remembers its last member.
 */
#include "schematable.h"

#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_store.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

TEST(SharedOneofs, ObjectPositionMembersHaveTheirNumbers)
{
    struct Case
    {
        const char* name;
        std::function<void(mpp::ObjectPosition&)> fill;
        mpp::ObjectPosition::PositionCase expectedCase;
        // Expected bytes in hex, used both as the output to match and as the input to parse back.
        // An empty string stands for a message with no member set.
        const char* golden;
    };
    const std::vector<Case> cases = {
        {"worldmap",
         [](mpp::ObjectPosition& p) {
             // The coordinate holds 08 80 fa 01, as 32000 is the varint 80 fa 01. Wrapped as 0a 04
             // it takes six bytes, and stack position 10 02 brings the member to the eight bytes
             // announced by 0a 08.
             auto* w = p.mutable_worldmap();
             w->mutable_coordinate()->set_x(32000);
             w->set_stack_position(2);
         },
         mpp::ObjectPosition::kWorldmap, "0a 08 0a 04 08 80 fa 01 10 02"},
        {"inventory",
         [](mpp::ObjectPosition& p) {
             p.mutable_inventory()->set_inventory_position(mpp::INVENTORY_POSITION_BLESSINGS);
         },
         mpp::ObjectPosition::kInventory, "12 02 08 0d"},
        {"container any slot",
         [](mpp::ObjectPosition& p) {
             p.mutable_container()->set_container_id(3);
             p.mutable_container()->set_any_slot(true);
         },
         mpp::ObjectPosition::kContainer, "1a 04 08 03 20 01"},
        {"depot search depot", [](mpp::ObjectPosition& p) { p.mutable_depot_search_depot()->set_index(7); },
         mpp::ObjectPosition::kDepotSearchDepot, "22 02 08 07"},
        {"depot search inbox", [](mpp::ObjectPosition& p) { p.mutable_depot_search_inbox()->set_index(0); },
         mpp::ObjectPosition::kDepotSearchInbox, "2a 02 08 00"},
        {"unknown", [](mpp::ObjectPosition& p) { p.set_unknown(true); }, mpp::ObjectPosition::kUnknown, "30 01"},
        {"none", [](mpp::ObjectPosition&) {}, mpp::ObjectPosition::POSITION_NOT_SET, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mpp::ObjectPosition position;
        c.fill(position);
        EXPECT_EQ(position.position_case(), c.expectedCase);
        EXPECT_EQ(toHex(position.SerializeAsString()), c.golden);
        mpp::ObjectPosition parsed;
        // Parsing the golden bytes instead of the output just written keeps a matching error in
        // writer and reader from cancelling out.
        ASSERT_TRUE(parsed.ParseFromString(hexBytes(c.golden)));
        EXPECT_EQ(parsed.position_case(), c.expectedCase);
    }
}

TEST(SharedOneofs, SettingAnotherMemberClearsThePreviousOne)
{
    mpp::ContainerObjectPosition container;
    container.set_slot_index(5);
    container.set_any_slot(true);
    EXPECT_EQ(container.slot_case(), mpp::ContainerObjectPosition::kAnySlot);
    EXPECT_FALSE(container.has_slot_index());
    // The 5 is gone, not hidden: the getter of an inactive member returns its default.
    EXPECT_EQ(container.slot_index(), 0u);
    EXPECT_EQ(toHex(container.SerializeAsString()), "20 01");

    mpp::StoreOpenParameters parameters;
    parameters.mutable_store_category_and_filter()->set_category_name("Mounts");
    parameters.set_offer_id(4711);
    EXPECT_EQ(parameters.parameter_case(), mpp::StoreOpenParameters::kOfferId);
    EXPECT_FALSE(parameters.has_store_category_and_filter());
    // Reading an inactive message member yields that type's default instance, so the call neither
    // creates the member nor changes the active case.
    EXPECT_TRUE(parameters.store_category_and_filter().category_name().empty());

    mpp::StoreVisualisation visualisation;
    visualisation.set_image_identifier("offer.png");
    visualisation.mutable_both_gender_outfits()->set_male_type_id(128);
    EXPECT_EQ(visualisation.visualisation_case(), mpp::StoreVisualisation::kBothGenderOutfits);
    EXPECT_FALSE(visualisation.has_image_identifier());
}

// Two members in one byte string: the later one wins, whatever the order of numbers.
TEST(SharedOneofs, ParsingKeepsTheLastMemberOnly)
{
    mpp::ObjectPosition position;
    // Field 6 (30 01) comes before field 2 (12 02 08 05), so the surviving member is the one with
    // the lower number.
    ASSERT_TRUE(position.ParseFromString(hexBytes("30 01 12 02 08 05")));
    EXPECT_EQ(position.position_case(), mpp::ObjectPosition::kInventory);
    EXPECT_FALSE(position.unknown());
    EXPECT_EQ(toHex(position.SerializeAsString()), "12 02 08 05");

    mpp::StoreOpenParameters parameters;
    // Here field 6 with the text "axe" is followed by field 5 with 7, and offer_id wins. Fields 7
    // and 8 lie outside the oneof and keep their values 2 and 1.
    ASSERT_TRUE(parameters.ParseFromString(hexBytes("08 05 32 03 61 78 65 28 07 38 02 40 01")));
    EXPECT_EQ(parameters.parameter_case(), mpp::StoreOpenParameters::kOfferId);
    EXPECT_EQ(parameters.offer_id(), 7u);
    EXPECT_EQ(parameters.sort_order(), mpp::STORE_SORT_ORDER_NAME);
    EXPECT_EQ(parameters.deeplink_source(), mpp::STORE_DEEPLINK_SOURCE_STORE);
}

TEST(SharedOneofs, MainPageCarriesNoMember)
{
    mpp::StoreOpenParameters parameters;
    parameters.set_open_type(mpp::STORE_MAIN_PAGE);
    EXPECT_EQ(parameters.parameter_case(), mpp::StoreOpenParameters::PARAMETER_NOT_SET);
    // open_type is not part of the oneof, and its value 0 is still written because it was set
    // explicitly.
    EXPECT_EQ(toHex(parameters.SerializeAsString()), "08 00");
}

// A rejected enumeration value of a oneof member does not select the member.
TEST(SharedOneofs, InvalidEnumMemberLeavesTheCaseUnset)
{
    mpp::StoreOpenParameters parameters;
    // Field 2 accepts 0 to 7, so 8 goes to the unknown bytes and is written back unchanged.
    ASSERT_TRUE(parameters.ParseFromString(hexBytes("10 08")));
    EXPECT_EQ(parameters.parameter_case(), mpp::StoreOpenParameters::PARAMETER_NOT_SET);
    EXPECT_EQ(toHex(parameters.SerializeAsString()), "10 08");
}

}  // namespace
