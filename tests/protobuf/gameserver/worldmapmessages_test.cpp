/*
 * Checks the encoding of map updates: changing, deleting, moving and creating objects, and a full
 * map inside its envelope. Messages are filled through setters or parsed from hex, and their bytes
 * are compared as hex text. Optional parts are left out in several cases to show that an absent
 * position stays absent and a zero stack position is still written.
 */
#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"

#include <gtest/gtest.h>

#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

// Sets all three parts, so a zero would be encoded too; the coordinate must not be null.
void setCoordinate(Coordinate* coordinate, uint32_t x, uint32_t y, uint32_t z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

}  // namespace

TEST(ProtobufWorldmapMessages, ChangeOnMapAddressingACreatureById)
{
    GameserverMessageChangeOnMap change;
    AppearanceInstance* object = change.mutable_object();
    object->set_type_id(99);
    // The creature data is an extension of the object with number 100 (tag 802, encoded as A2 06),
    // nested inside the object's seven bytes.
    object->MutableExtension(CreatureData::creature_data)->set_creature_id(7);
    const std::string bytes = change.SerializeAsString();
    EXPECT_EQ(toHex(bytes), "1A 07 08 63 A2 06 02 10 07");

    GameserverMessageChangeOnMap parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_FALSE(parsed.has_position());
    EXPECT_FALSE(parsed.has_stack_position());
    ASSERT_TRUE(parsed.object().HasExtension(CreatureData::creature_data));
    EXPECT_EQ(parsed.object().GetExtension(CreatureData::creature_data).creature_id(), 7u);
}

// The two targets form a oneof: parsing one member clears the other. In the first case 0A 02 10 03
// sets the position, then 10 07 replaces it with creature 7, so only 10 07 is written back.
TEST(ProtobufWorldmapMessages, DeleteOnMapTargetIsTheMemberParsedLast)
{
    struct Case
    {
        const char* name;
        const char* input;
        GameserverMessageDeleteOnMap::TargetCase target;
        const char* output;
    };
    const Case cases[] = {
        {"position then creature", "0A 02 10 03 10 07", GameserverMessageDeleteOnMap::kCreatureId, "10 07"},
        {"creature then position", "10 07 0A 02 10 03", GameserverMessageDeleteOnMap::kObjectPosition, "0A 02 10 03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameserverMessageDeleteOnMap message;
        ASSERT_TRUE(message.ParseFromString(wireBytes(c.input)));
        EXPECT_EQ(message.target_case(), c.target);
        EXPECT_EQ(toHex(message.SerializeAsString()), c.output);
    }
}

TEST(ProtobufWorldmapMessages, PlacesAndIdsEncodeSideBySide)
{
    GameserverMessageMoveCreature move;
    setCoordinate(move.mutable_from_position(), 1, 2, 7);
    move.set_from_stack_position(1);
    // Bit 28 is the first one beyond four groups of seven, so the id takes five varint bytes: 81
    // 80 80 80 01.
    move.set_creature_id(0x10000001);
    setCoordinate(move.mutable_to_position(), 2, 2, 7);
    const std::string moveBytes = wireBytes("0A 06 08 01 10 02 18 07 10 01 18 81 80 80 80 01 22 06 08 02 10 02 18 07");
    EXPECT_EQ(toHex(move.SerializeAsString()), toHex(moveBytes));
    GameserverMessageMoveCreature parsedMove;
    ASSERT_TRUE(parsedMove.ParseFromString(moveBytes));
    EXPECT_TRUE(parsedMove.has_from_position() && parsedMove.has_from_stack_position());
    EXPECT_EQ(parsedMove.creature_id(), 0x10000001u);

    GameserverMessageCreateOnMap create;
    setCoordinate(create.mutable_position(), 1, 2, 7);
    // 255 no longer fits into seven bits and becomes FF 01.
    create.set_stack_position(255);
    create.mutable_object()->set_type_id(100);
    EXPECT_EQ(toHex(create.SerializeAsString()), "0A 06 08 01 10 02 18 07 10 FF 01 1A 02 08 64");

    GameserverMessageCreateOnMap bottom;
    bottom.set_stack_position(0);
    EXPECT_EQ(toHex(bottom.SerializeAsString()), "10 00");
}

TEST(ProtobufWorldmapMessages, FullMapEnvelope)
{
    GameserverMessage envelope;
    envelope.set_type(GAMESERVER_MESSAGE_TYPE_FULLMAP);
    GameserverMessageFullMap* fullMap = envelope.MutableExtension(GameserverMessageFullMap::extension);
    // Set first but written last: the position is field 2 of the body and follows the area, field
    // 1.
    setCoordinate(fullMap->mutable_position(), 1000, 1000, 7);
    // Each mutable call creates its level when it is missing, so the chain builds the whole
    // nesting. The returned pointers belong to the envelope and must not be deleted.
    MapFields* fields = fullMap->mutable_area()->mutable_field_data()->mutable_fields();
    MapField* field = fields->add_fields();
    field->add_appearance_instances()->set_type_id(100);
    field->set_skip_count(255);
    EXPECT_TRUE(envelope.IsInitialized());

    // Lengths nest from the outside in: the body has 0x19 = 25 bytes, made of the area with 2 + 13
    // and the position with 2 + 8. Adding a byte to the innermost field changes every length
    // around it.
    const std::string expected = wireBytes("08 64 A2 06 19 0A 0D 1A 0B 0A 09 1A 07 0A 02 08 64 10 FF 01"
                                           " 12 08 08 E8 07 10 E8 07 18 07");
    EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(expected));

    GameserverMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    // GetExtension would return an empty default for a missing body, so the count of 1 also proves
    // that the body was recognised.
    EXPECT_EQ(parsed.GetExtension(GameserverMessageFullMap::extension).area().field_data().fields().fields_size(), 1);
}
