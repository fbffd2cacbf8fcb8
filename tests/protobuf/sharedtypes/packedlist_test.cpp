/*
 * Confirms that repeated integer and enumeration fields read the packed and the
 * one-tag-per-element encoding alike and write the latter. Two small builders produce both
 * encodings from the same values, and the table test compares each round trip with one expected
 * string. A final test reads the elements through accessors when a refused value sits in the
 * middle of a packed list.
 */
#include "schematable.h"

#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/shared_tournament.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace marok::test;
namespace mpp = marok::protobuf::protocol;

struct TPackedCase
{
    const char* name;
    const google::protobuf::MessageLite* prototype;
    int field;
    std::vector<uint64_t> values;
    // List these in the order they occur in values, once per occurrence, because the expected
    // output appends them exactly as given here.
    std::vector<uint64_t> rejected;  // values outside an enumeration's set
};

// Puts all elements behind one tag and a byte length. For field 7 and {3, 1, 3, 200} the result is
// 3a 05 03 01 03 c8 01: the length is 5, not 4, since 200 needs two bytes.
std::string packed(int field, const std::vector<uint64_t>& values)
{
    std::string payload;
    for (uint64_t v : values)
        payload += varint(v);
    return lengthField(field, payload);
}

// Repeats the tag for each element, so the same list becomes 38 03 38 01 38 03 38 c8 01. An empty
// list gives an empty string.
std::string unpacked(int field, const std::vector<uint64_t>& values)
{
    std::string out;
    for (uint64_t v : values)
        out += varintField(field, v);
    return out;
}

// Lists are accepted packed and unpacked and always written unpacked, one tag per element;
// rejected enumeration values leave the list and follow as unknown varint fields.
TEST(SharedRepeatedScalars, PackedAndUnpackedInputGiveTheSameUnpackedList)
{
    const std::vector<TPackedCase> cases = {
        {"BuddyInfo.group_ids", &mpp::BuddyInfo::default_instance(), 7, {3, 1, 3, 200}, {}},
        {"StoreServiceTypeRestrictedTournamentTicket.vocations",
         &mpp::StoreServiceTypeRestrictedTournamentTicket::default_instance(),
         3,
         {4, 0, 5, 2},
         {5}},
        {"InspectObjectInformation.imbuement_icon_ids",
         &mpp::InspectObjectInformation::default_instance(),
         3,
         {0, 300, 300},
         {}},
        {"StoreOfferQuantityConfiguration.disabled_reasons",
         &mpp::StoreOfferQuantityConfiguration::default_instance(),
         6,
         {2, 0, 65535},
         {}},
        {"CyclopediaMapDataAreaUnlock.explored_subarea_ids",
         &mpp::CyclopediaMapDataAreaUnlock::default_instance(),
         2,
         {17, 4},
         {}},
        {"CyclopediaMapDataAreaUnlock.unlockable_subarea_ids",
         &mpp::CyclopediaMapDataAreaUnlock::default_instance(),
         3,
         {1000},
         {}},
        {"CyclopediaMapDataPassage.reachable_subarea_ids",
         &mpp::CyclopediaMapDataPassage::default_instance(),
         2,
         {9, 8},
         {}},
        {"CharacterInfoStorePurchases.hireling_jobs",
         &mpp::CharacterInfoStorePurchases::default_instance(),
         9,
         {3, 4, 0, 3},
         {4}},
        {"TournamentInfoTicketConfigurationData.vocations",
         &mpp::TournamentInfoTicketConfigurationData::default_instance(),
         3,
         {1, 7, 2},
         {7}},
        {"CharacterTradeConfigurationRequest.selected_highlight_ids",
         &mpp::CharacterTradeConfigurationRequest::default_instance(),
         5,
         {12, 65535},
         {}},
    };
    for (const TPackedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint64_t> kept;
        for (uint64_t v : c.values)
            if (std::find(c.rejected.begin(), c.rejected.end(), v) == c.rejected.end())
                kept.push_back(v);
        // For vocations {4, 0, 5, 2} with 5 refused, this is 18 04 18 00 18 02 18 05: the refused
        // element moves behind the kept ones.
        const std::string expected = unpacked(c.field, kept) + unpacked(c.field, c.rejected);
        EXPECT_EQ(toHex(reserialize(*c.prototype, packed(c.field, c.values))), toHex(expected));
        EXPECT_EQ(toHex(reserialize(*c.prototype, unpacked(c.field, c.values))), toHex(expected));
    }
}

TEST(SharedRepeatedScalars, PackedEnumListKeepsOrderAndDuplicates)
{
    mpp::StoreServiceTypeRestrictedTournamentTicket ticket;
    // 1a 04 announces four bytes for field 3, holding 4, 5, 4 and 1. Only the 5 is refused, so the
    // later elements move up one index and the size is 3.
    ASSERT_TRUE(ticket.ParseFromString(hexBytes("1a 04 04 05 04 01")));
    ASSERT_EQ(ticket.vocations_size(), 3);
    EXPECT_EQ(ticket.vocations(0), mpp::VOCATION_DRUID);
    EXPECT_EQ(ticket.vocations(1), mpp::VOCATION_DRUID);
    EXPECT_EQ(ticket.vocations(2), mpp::VOCATION_KNIGHT);
    // The 5 had no tag of its own inside the packed block, so it is stored with a new one, 18, and
    // written last.
    EXPECT_EQ(toHex(ticket.SerializeAsString()), "18 04 18 04 18 01 18 05");
}

}  // namespace
