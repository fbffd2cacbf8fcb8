#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_highscores.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

// Repeated scalars are written one tag per element; packed input is accepted and written
// back in that form. Invalid elements of a packed enumeration list become unknown bytes.
TEST(ProtobufPackedInput, IsReadAndWrittenBackUnpacked)
{
    BuddyInfo buddy;
    ASSERT_TRUE(buddy.ParseFromString(wireBytes("3A 04 01 02 83 01")));
    ASSERT_EQ(buddy.group_ids_size(), 3);
    EXPECT_EQ(buddy.group_ids(2), 131u);
    EXPECT_EQ(toHex(buddy.SerializeAsString()), "38 01 38 02 38 83 01");

    StoreServiceTypeRestrictedTournamentTicket ticket;
    ASSERT_TRUE(ticket.ParseFromString(wireBytes("1A 03 01 07 04")));
    ASSERT_EQ(ticket.vocations_size(), 2);
    EXPECT_EQ(ticket.vocations(1), VOCATION_DRUID);
    EXPECT_EQ(toHex(ticket.SerializeAsString()), "18 01 18 04 18 07");
}

// A field whose default is not zero reads that default while absent, writes nothing, and
// keeps its presence once set to the same value.
TEST(ProtobufDefaults, NonZeroDefaultIsReadButNotWritten)
{
    HighscoreVocationFilterInfo filter;
    EXPECT_FALSE(filter.has_vocation_filter());
    EXPECT_EQ(filter.vocation_filter(), VOCATION_FILTER_ANY);
    EXPECT_EQ(filter.SerializeAsString(), "");

    filter.set_vocation_filter(VOCATION_FILTER_ANY);
    EXPECT_EQ(toHex(filter.SerializeAsString()), "08 FF FF FF FF FF FF FF FF FF 01");

    HighscoreVocationFilterInfo parsed;
    ASSERT_TRUE(parsed.ParseFromString(wireBytes("08 00")));
    EXPECT_TRUE(parsed.has_vocation_filter());
    EXPECT_EQ(parsed.vocation_filter(), VOCATION_FILTER_NONE);
    parsed.Clear();
    EXPECT_EQ(parsed.vocation_filter(), VOCATION_FILTER_ANY);
}
