#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

TEST(ProtobufMapField, SkipCountAndExtraDataEncoding)
{
    MapField skipOnly;
    skipOnly.set_skip_count(5);
    EXPECT_EQ(toHex(skipOnly.SerializeAsString()), "10 05");

    MapField zeroSkip;
    zeroSkip.set_skip_count(0);
    EXPECT_EQ(toHex(zeroSkip.SerializeAsString()), "10 00");
    EXPECT_EQ(MapField().SerializeAsString(), "");

    MapField field;
    field.add_appearance_instances()->set_type_id(100);
    field.set_skip_count(1);
    Coordinate* coordinate = field.MutableExtension(MapFieldExtraData::extra_data)->mutable_coordinate();
    coordinate->set_x(32000);
    coordinate->set_y(31000);
    coordinate->set_z(7);
    const std::string expected = wireBytes("0A 02 08 64 10 01 A2 06 0C 0A 0A 08 80 FA 01 10 98 F2 01 18 07");
    EXPECT_EQ(toHex(field.SerializeAsString()), toHex(expected));

    MapField parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    EXPECT_TRUE(parsed.HasExtension(MapFieldExtraData::extra_data));
    EXPECT_EQ(parsed.GetExtension(MapFieldExtraData::extra_data).coordinate().x(), 32000u);
    EXPECT_EQ(parsed.appearance_instances_size(), 1);

    MapField withUnknownExtension;
    ASSERT_TRUE(withUnknownExtension.ParseFromString(wireBytes("10 02 AA 06 00")));
    EXPECT_EQ(toHex(withUnknownExtension.unknown_fields()), "AA 06 00");
    EXPECT_EQ(toHex(withUnknownExtension.SerializeAsString()), "10 02 AA 06 00");
}

TEST(ProtobufMapFields, EntriesUseFieldThree)
{
    MapFields fields;
    fields.add_fields()->set_skip_count(3);
    fields.add_fields()->add_appearance_instances()->set_type_id(1);
    const std::string expected = wireBytes("1A 02 10 03 1A 04 0A 02 08 01");
    EXPECT_EQ(toHex(fields.SerializeAsString()), toHex(expected));

    MapFields parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    ASSERT_EQ(parsed.fields_size(), 2);
    EXPECT_EQ(parsed.fields(0).skip_count(), 3u);
    EXPECT_EQ(parsed.fields(1).appearance_instances(0).type_id(), 1u);
}

// The member parsed last wins the oneof, and only it is written.
TEST(ProtobufMapFieldData, LastParsedMemberWins)
{
    struct Case
    {
        const char* name;
        const char* input;
        MapFieldData::DataCase expectedCase;
        const char* output;
    };
    const Case cases[] = {
        {"fields then bytes", "0A 02 1A 00 12 02 1A 00", MapFieldData::kSerializedFields, "12 02 1A 00"},
        {"bytes then fields", "12 02 1A 00 0A 02 1A 00", MapFieldData::kFields, "0A 02 1A 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFieldData data;
        ASSERT_TRUE(data.ParseFromString(wireBytes(c.input)));
        EXPECT_EQ(data.data_case(), c.expectedCase);
        EXPECT_EQ(toHex(data.SerializeAsString()), c.output);
    }
}

TEST(ProtobufMapArea, HouseBytesParseToTheSameEntriesAsFields)
{
    MapFields fields;
    fields.add_fields()->add_appearance_instances()->set_type_id(405);
    fields.add_fields()->set_skip_count(2);

    MapArea inline_;
    *inline_.mutable_field_data()->mutable_fields() = fields;
    MapArea house;
    house.mutable_origin()->set_x(100);
    house.mutable_extent()->set_x(2);
    house.mutable_field_data()->set_serialized_fields(fields.SerializeAsString());

    MapFields unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(house.field_data().serialized_fields()));
    EXPECT_EQ(unpacked.SerializeAsString(), inline_.field_data().fields().SerializeAsString());
    EXPECT_TRUE(house.IsInitialized());
}
