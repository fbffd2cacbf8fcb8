// Container, inventory and inspection messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

// Object type that the test below marks as cumulative. A type in that set is followed by a count
// byte, as in the case that sends 25 of it, while 1988 in the container case is not in the set and
// has none.
constexpr unsigned COINS = 300;

using TContainerCase = marok::test::TServerMessageCase;

// Decodes container and inspection messages, checking the fields and the position of the next
// opcode. Objects vary in length with their type, so each case is read with a set that names the
// cumulative ones. The inspection cases build their repeated part with inspectedObject().
class ServerContainerMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerContainerMessages, AreReadUpToTheNextOpcode)
{
    // Must match the bytes of the cases: without COINS in the set, the count byte 25 would be left
    // over and read as the next opcode.
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {COINS};
    expectReadUpToTheNextOpcode(GetParam(), sets);
}

// Accessor for both inspection cases. The reference belongs to the message passed in.
const GameserverMessageInspectionList& inspection(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageInspectionList::extension);
}

// Bytes of one inspected object, usable for both kinds of inspection. The builder is converted to
// a QByteArray on return, so the caller can insert the result with raw().
QByteArray inspectedObject(bool withSlot)
{
    TWireBytes bytes;
    // The slot byte precedes the name and is sent only when a player is inspected. Reading it for
    // plain objects would take the first byte of the name's data.
    if (withSlot)
        bytes.u8(1);
    // The last count byte, 1, announces a single key and value pair, Attack with 7.
    bytes.text("Sword").u16(500).u8(1).u16(9).u8(1).text("Attack").text("7");
    return bytes;
}

// Opcode 110 opens a container, 112 and 113 place something at position 3 of container 1, and 118
// lists inspected objects, with or without slots.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerContainerMessages,
    ::testing::Values(
        TContainerCase{
            "EmptyContainer",
            TWireBytes().u8(110).u8(2).u16(1988).text("Backpack").u8(20).u8(1).u8(0).u8(1).u8(0).u16(0).u16(0).u8(0),
            [](const GameserverMessage& m) {
                const auto& c = m.GetExtension(GameserverMessageContainer::extension);
                // Type 1988 is not cumulative, so the container's name follows its id directly.
                EXPECT_EQ(c.container_object().type_id(), 1988u);
                EXPECT_EQ(c.name(), "Backpack");
                EXPECT_EQ(c.objects_size(), 0);
            }},
        TContainerCase{"CreateInContainerWithoutObject", TWireBytes().u8(112).u8(1).u16(3).u16(0),
                       [](const GameserverMessage& m) {
                           // A type id of 0 stands for no object. The reader stops after these two
                           // bytes and leaves the field unset.
                           EXPECT_FALSE(m.GetExtension(GameserverMessageCreateInContainer::extension).has_object());
                       }},
        TContainerCase{"CreateInContainerReadsTheIdOnce", TWireBytes().u8(112).u8(1).u16(3).u16(COINS).u8(25),
                       [](const GameserverMessage& m) {
                           // The id must be read to learn whether an object follows, and the same
                           // two bytes are also the object's type. Reading an id again would
                           // swallow the count 25 as part of it.
                           const auto& object = m.GetExtension(GameserverMessageCreateInContainer::extension).object();
                           EXPECT_EQ(object.GetExtension(CumulativeObject::cumulative_object).count(), 25u);
                       }},
        TContainerCase{"ChangeInContainerToNothing", TWireBytes().u8(113).u8(1).u16(3).u16(0),
                       [](const GameserverMessage& m) {
                           // Here too an id of 0 ends the message, with no object data behind it.
                           EXPECT_EQ(m.GetExtension(GameserverMessageChangeInContainer::extension).object().type_id(),
                                     0u);
                       }},
        TContainerCase{
            "InspectedObjects",
            TWireBytes().u8(118).u8(0).u8(0).u32(0).u8(2).raw(inspectedObject(false)).raw(inspectedObject(false)),
            [](const GameserverMessage& m) {
                ASSERT_EQ(inspection(m).objects_size(), 2);
                EXPECT_FALSE(inspection(m).objects(0).has_inventory_position());
                // Looking into the second object shows that the first one was consumed at its
                // exact length.
                EXPECT_EQ(inspection(m).objects(1).key_value_pairs(0).key(), "Attack");
            }},
        TContainerCase{"InspectedPlayer",
                       TWireBytes()
                           .u8(118)
                           .u8(1)
                           .u8(0)
                           .u32(77)
                           .u8(2)
                           .raw(inspectedObject(true))
                           .raw(inspectedObject(true))
                           .text("Ann")
                           .u16(128)
                           .u8(0)
                           .u8(0)
                           .u8(0)
                           .u8(0)
                           .u8(0)
                           .u8(0),
                       [](const GameserverMessage& m) {
                           // The message counts 2 objects, but 3 entries are expected: the
                           // inspected player is appended behind them.
                           ASSERT_EQ(inspection(m).objects_size(), 3);
                           EXPECT_EQ(inspection(m).objects(0).inventory_position(), 1);
                           // The player's entry is built from the data after the last object: the
                           // name, then the outfit. It has to be the last index, since the objects
                           // keep their order.
                           const auto& player = inspection(m).objects(2);
                           EXPECT_EQ(player.name(), "Ann");
                           EXPECT_EQ(player.outfit().outfit_id(), 128u);
                           // Absence of an object is what tells the player's entry from the items.
                           EXPECT_FALSE(player.has_object());
                       }}),
    marok::test::TCaseNameMember());

}  // namespace
