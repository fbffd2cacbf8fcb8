// Map data and the shared structures of server bodies, decoded from bytes built item by item.
#include "objecttypesets.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace mapdata_test {

using namespace marok::test;

struct TExpectedCoordinate
{
    unsigned x, y, z;
};

// The coordinate is not part of the field's own bytes: the reader works it out from the field's
// place in the area and stores it in this extension, which makes it the proof that places were
// counted correctly.
void expectCoordinate(const MapField& field, TExpectedCoordinate expected)
{
    const Coordinate& coordinate = field.GetExtension(MapFieldExtraData::extra_data).coordinate();
    EXPECT_EQ(coordinate.x(), expected.x);
    EXPECT_EQ(coordinate.y(), expected.y);
    EXPECT_EQ(coordinate.z(), expected.z);
}

// An area of `count` fields written as entries that skip as far as they may (255 each).
TWireBytes& emptyArea(TWireBytes& bytes, unsigned count)
{
    // For 1260 fields this writes four entries of 256 and one of 236. A count of 0 writes nothing,
    // and count - 1 cannot wrap because the loop runs only while fields remain.
    while (count > 0) {
        const unsigned skip = std::min(count - 1, 255u);
        bytes.emptyField(skip);
        count -= skip + 1;
    }
    return bytes;
}

// Writes an area of `fieldCount` fields as entries: entry i holds what `things` writes for it
// and skips skips[i % size] fields, as far as the area lets it. Returns the place of each entry
// in the area's traversal order.
std::vector<unsigned> writeArea(TWireBytes& bytes, unsigned fieldCount, const std::vector<unsigned>& skips,
                                const std::function<void(TWireBytes&, unsigned)>& things)
{
    std::vector<unsigned> places;
    // `place` counts fields and `entry` counts what is written; they part as soon as something is
    // skipped. With FEW_SKIPS the first places are 0, 1, 2, 4, 5, 19 and 20.
    for (unsigned place = 0, entry = 0; place < fieldCount; ++entry) {
        // The things go first, as emptyField() writes the end of the field together with its skip.
        things(bytes, entry);
        // Cutting the skip to the fields left makes the last entry end exactly on the area's last
        // field; one more would be an error to the reader. `skips` must not be empty, since its
        // size is the divisor.
        const unsigned skip = std::min(skips[entry % skips.size()], fieldCount - 1 - place);
        bytes.emptyField(skip);
        places.push_back(place);
        place += skip + 1;
    }
    return places;
}

// A turned creature, objects of every kind with data and empty fields, entry by entry.
void richThings(TWireBytes& bytes, unsigned entry)
{
    // The six kinds hold 1, 1, 2, 2, 3 and 0 objects, so neighbouring entries differ in number as
    // well as in extensions. Values taken from `entry` keep fields of the same kind apart.
    switch (entry % 6) {
    case 0:
        // Type 99 is a creature given by id alone, followed by direction and passability. `entry`
        // is a multiple of 6 here, so the direction is 0 or 2, both valid.
        bytes.u16(99).u32(0x10000000 + entry).u8(entry % 4).u8(1);
        break;
    case 1:
        // Both optional parts are switched on by their flag byte: loot categories, then an object
        // count.
        bytes.u16(CONTAINER_TYPE).u8(1).u32(entry).u8(1).u32(3);
        break;
    case 2:
        bytes.u16(CUMULATIVE_TYPE).u8(entry % 100).u16(PLAIN_OBJECT);
        break;
    case 3:
        bytes.u16(LIQUID_TYPE).u8(2).u16(WEAROUT_TYPE).u32(entry).u8(0);
        break;
    case 4:
        bytes.u16(EXPIRE_STOP_TYPE).u32(60).u8(1).u16(UPGRADEABLE_TYPE).u8(2).u16(PLAIN_OBJECT);
        break;
    default:
        break;
    }
}

// Plain objects only, every other entry empty.
void plainThings(TWireBytes& bytes, unsigned entry)
{
    // Uses three neighbouring ids. PLAIN_OBJECT + 1 and + 2 must stay out of the type sets too, or
    // the reader would expect data bytes that are not written.
    if (entry % 2 == 0)
        bytes.u16(PLAIN_OBJECT + entry % 3);
}

// Its length of 6 equals the cycle of richThings(), so a given skip falls on the same kind
// throughout a map. One cycle covers 20 fields.
const std::vector<unsigned> FEW_SKIPS = {0, 0, 1, 0, 13, 0};
// Runs that end just before, on and after the end of a column (14 fields) and of a floor (252).
const std::vector<unsigned> LONG_SKIPS = {3, 0, 14, 15, 251, 1, 12, 255, 13, 0};

// The area must hold the 8 floors that a full map at floor 7 consists of, 2016 fields. `pPlaces`,
// when given, receives each entry's place, for tests that work out the coordinates themselves.
QByteArray fullMapAt100x100x7(const std::vector<unsigned>& skips, void (*things)(TWireBytes&, unsigned),
                              std::vector<unsigned>* pPlaces = nullptr)
{
    TWireBytes bytes;
    bytes.u8(100).coordinate(100, 100, 7);
    const std::vector<unsigned> places = writeArea(bytes, 18 * 14 * 8, skips, things);
    if (pPlaces)
        *pPlaces = places;
    return bytes;
}

// Holds one pipeline for a whole test, so messages translated one after another share the current
// position and the envelopes for map areas. Each test gets a fresh fixture and so starts without
// either.
class ServerMapData : public ::testing::Test
{
protected:
    // Neither leftovers nor errors are handled here: tests check unreadBytes() themselves where it
    // matters, and exceptions pass through to them.
    marok::protobuf::TGameserverMessagePointer translate(const QByteArray& bytes)
    {
        pipeline.append(bytes);
        return pipeline.pTranslator->translate();
    }

    // A full map at (100, 100, 7) whose first field holds a creature seen before.
    void enterFullMapAtGroundLevel()
    {
        TWireBytes bytes;
        bytes.u8(100).coordinate(100, 100, 7);
        // The first entry covers 256 fields, so 1760 are left for emptyArea(). That adds seven
        // entries, eight in all.
        bytes.u16(99).u32(0x01020304).u8(2).u8(1).emptyField(255);
        emptyArea(bytes, 18 * 14 * 8 - 256);
        // Kept in a member, so the map stays held while the test goes on to read further messages.
        fullMap = translate(bytes);
    }

    // The type sets decide which ids are followed by data. The bytes built with the constants from
    // objecttypesets.h can be read only with these same sets.
    TServerPipeline pipeline{objectTypeSets()};
    marok::protobuf::TGameserverMessagePointer fullMap;
};

TEST_F(ServerMapData, FullMapAtGroundLevelStartsWithTheDeepestFloorAndShiftsUpperFloors)
{
    enterFullMapAtGroundLevel();

    ASSERT_TRUE(fullMap->HasExtension(GameserverMessageFullMap::extension));
    EXPECT_EQ(fullMap->type(), GAMESERVER_MESSAGE_TYPE_FULLMAP);
    const auto& message = fullMap->GetExtension(GameserverMessageFullMap::extension);
    EXPECT_EQ(message.position().x(), 100u);
    EXPECT_EQ(message.position().z(), 7u);
    const auto& fields = message.area().field_data().fields().fields();
    ASSERT_EQ(fields.size(), 8);
    // The window reaches 8 fields to the left and 6 up from the player: (100 - 8, 100 - 6) on the
    // player's own floor.
    expectCoordinate(fields[0], {92, 94, 7});
    // Entry 256 is field 4 of the second floor (6), one floor above: shifted by one.
    expectCoordinate(fields[1], {93, 99, 6});
    EXPECT_EQ(fields[0].skip_count(), 255u);

    ASSERT_EQ(fields[0].appearance_instances_size(), 1);
    const auto& creature = fields[0].appearance_instances(0).GetExtension(CreatureData::creature_data);
    EXPECT_EQ(creature.creature_id(), 0x01020304u);
    // A creature known from before replaces no other, so its own id is entered in both places.
    EXPECT_EQ(creature.replaced_creature_id(), 0x01020304u);
    EXPECT_EQ(creature.direction(), 2);
    EXPECT_TRUE(creature.unpassable());
    EXPECT_EQ(pipeline.unreadBytes(), 0);
    EXPECT_EQ(pipeline.pTranslator->currentPosition(), marok::worldmap::TWorldMapCoordinate(100, 100, 7));
}

TEST_F(ServerMapData, FullMapUndergroundStartsWithTheTopFloorOfFive)
{
    TWireBytes bytes;
    bytes.u8(100).coordinate(200, 300, 8);
    // At floor 8 the view is floors 6 to 10, two on either side, which makes 5 floors of 252
    // fields.
    emptyArea(bytes, 18 * 14 * 5);
    const auto pMessage = translate(bytes);
    const auto& fields = pMessage->GetExtension(GameserverMessageFullMap::extension).area().field_data().fields();
    // Floor 6 is two above the player, so the corner (192, 294) is shifted by two in both
    // directions.
    expectCoordinate(fields.fields(0), {194, 296, 6});
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

TEST_F(ServerMapData, EveryFieldOfAFullMapLiesWhereTheSkipsBeforeItLeadIt)
{
    std::vector<unsigned> places;
    const auto pMessage = translate(fullMapAt100x100x7(LONG_SKIPS, &plainThings, &places));
    const auto& fields = pMessage->GetExtension(GameserverMessageFullMap::extension).area().field_data().fields();
    // Must hold before the loop, which uses the field's index to look into `places`.
    ASSERT_EQ(fields.fields_size(), static_cast<int>(places.size()));
    EXPECT_EQ(pipeline.unreadBytes(), 0);
    for (int i = 0; i < fields.fields_size(); ++i) {
        // Floor by floor from 7 up, 18 columns of 14 fields each; a floor higher lies one further
        // to the bottom right.
        const unsigned place = places[static_cast<std::size_t>(i)];
        const unsigned floorsUp = place / (18 * 14);
        SCOPED_TRACE(place);
        // Place 288, for example, is 36 fields into the second floor: column 2, row 8, one floor
        // up. That gives (92 + 2 + 1, 94 + 8 + 1, 6) = (95, 103, 6).
        expectCoordinate(fields.fields(i),
                         {92 + (place / 14) % 18 + floorsUp, 94 + place % 14 + floorsUp, 7 - floorsUp});
    }
}

// Map areas are read into the envelope of the area of their kind before once that has been
// dropped; what they read must not tell them from areas read into new envelopes.
TEST_F(ServerMapData, AreasReadIntoDroppedEnvelopesReadAsNewOnes)
{
    // Columns hold 14 x 8 = 112 fields. Opcode 104 moves the position one field to the left and
    // 102 one to the right, so in the sequence below each pair leads back to where it began.
    TWireBytes richColumn;
    richColumn.u8(104);
    writeArea(richColumn, 14 * 8, FEW_SKIPS, &richThings);
    TWireBytes plainColumn;
    plainColumn.u8(102);
    writeArea(plainColumn, 14 * 8, LONG_SKIPS, &plainThings);
    const QByteArray rich = fullMapAt100x100x7(FEW_SKIPS, &richThings);
    const QByteArray plain = fullMapAt100x100x7(LONG_SKIPS, &plainThings);
    // Five full maps with four columns in between. Rich and plain maps take turns, so leftovers of
    // objects, extensions or skips from the map before would show in the next one.
    const std::vector<QByteArray> messages = {rich,       plain,       rich,  richColumn, plainColumn,
                                              richColumn, plainColumn, plain, rich};

    // The reference keeps every message it read, so that each was read into a new envelope.
    TServerPipeline reference{objectTypeSets()};
    std::vector<marok::protobuf::TGameserverMessagePointer> kept;
    const GameserverMessage* pLastFullMap = nullptr;
    int reusedFullMaps = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(i);
        reference.append(messages[i]);
        kept.push_back(reference.pTranslator->translate());
        // Lives for one turn of the loop, so its envelope is free again before the next message is
        // read. The reference gets the same bytes in the same order and thus has the same
        // position.
        const auto pMessage = translate(messages[i]);
        // Comparing the serialized form also catches a field that is merely present with its
        // default value, which a comparison of getters would miss.
        EXPECT_EQ(pMessage->SerializeAsString(), kept.back()->SerializeAsString());
        if (pMessage->type() == GAMESERVER_MESSAGE_TYPE_FULLMAP) {
            // The old pointer is compared and never followed, as its message has been dropped by
            // then.
            reusedFullMaps += pMessage.get() == pLastFullMap ? 1 : 0;
            pLastFullMap = pMessage.get();
        }
    }
    EXPECT_EQ(reusedFullMaps, 4) << "each full map after the first one is read into its envelope";

    // A map still held is left alone: the next one gets an envelope of its own.
    const auto pHeld = translate(plain);
    const std::string heldBytes = pHeld->SerializeAsString();
    const auto pNext = translate(rich);
    EXPECT_NE(pNext.get(), pHeld.get());
    EXPECT_EQ(pHeld->SerializeAsString(), heldBytes);
    // The rich map carries its own position, so it reads like the very first message, whatever
    // came in between.
    EXPECT_EQ(pNext->SerializeAsString(), kept.front()->SerializeAsString());
}

// A full map of rich things whose kinds lie `shift` entries further on: in turn, every field is read
// over a field that held each other kind of object, more objects or fewer.
QByteArray shiftedRichMap(unsigned shift)
{
    TWireBytes bytes;
    bytes.u8(100).coordinate(100, 100, 7);
    // The shift changes what an entry holds but not the skips. The six maps therefore have the
    // same entries at the same places, and field i of one is read over field i of another with a
    // different kind in it.
    writeArea(bytes, 18 * 14 * 8, FEW_SKIPS,
              [shift](TWireBytes& out, unsigned entry) { richThings(out, entry + shift); });
    return bytes;
}

// The fields and objects of a dropped map are overwritten in place; a map must read the same over
// any map before it, also over one whose reading broke off halfway.
TEST_F(ServerMapData, AreasReadOverEveryKindOfObjectAndOverABrokenAreaReadAsNewOnes)
{
    std::vector<QByteArray> maps;
    for (unsigned shift = 0; shift < 6; ++shift)
        maps.push_back(shiftedRichMap(shift));
    const QByteArray plain = fullMapAt100x100x7(LONG_SKIPS, &plainThings);
    TServerPipeline reference{objectTypeSets()};
    // Reads the map on both pipelines and compares them. The result is an address for comparison
    // only: the message is dropped when the lambda returns, which is also what frees the envelope
    // for the next map.
    const auto expectReadAsNew = [&](const QByteArray& map) {
        reference.append(map);
        const auto pExpected = reference.pTranslator->translate();
        const auto pMessage = translate(map);
        EXPECT_EQ(pMessage->SerializeAsString(), pExpected->SerializeAsString());
        return pMessage.get();
    };

    // The first map fixes the envelope that all later ones are expected to land in.
    const GameserverMessage* const pEnvelope = expectReadAsNew(plain);
    // The first order moves each field on by one kind at a time; the second goes back by two and
    // jumps by three, so fields also grow or shrink by other amounts. Between the two, the plain
    // map is read.
    for (const std::vector<std::size_t>& order :
         {std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 0}, std::vector<std::size_t>{5, 3, 1, 4, 2, 0, 5}}) {
        for (std::size_t i : order) {
            SCOPED_TRACE(i);
            EXPECT_EQ(expectReadAsNew(maps[i]), pEnvelope) << "read over the map before";
        }
        // A map broken off after half its bytes leaves some fields and objects overwritten.
        const QByteArray& broken = maps[order.front() == 0 ? 3 : 2];
        // Cut at half its length, the map runs out of bytes long before its 2016 fields are
        // complete, so part of the envelope holds the new map and part the old.
        EXPECT_THROW(translate(broken.left(broken.size() / 2)), std::runtime_error);
        // Has to come before the next map: that one must be read from its own opcode and not from
        // where the failed read stopped.
        pipeline.road.reset();
        // A failed read must give its envelope back as well: the same address turns up again, with
        // no trace of the broken map in the content.
        EXPECT_EQ(expectReadAsNew(plain), pEnvelope);
    }
}

// What one slice opcode does after a full map at (100, 100, 7): the position it leaves, the first
// field it covers and its length over all 8 floors.
struct TSliceCase
{
    unsigned opcode;
    marok::worldmap::TWorldMapCoordinate positionAfter;
    TExpectedCoordinate firstField;
    unsigned fieldCount;
};
MAROK_PRINT_CASE_AS(TSliceCase, testCase.opcode)

class ServerMapSlices
    : public ServerMapData
    , public ::testing::WithParamInterface<TSliceCase>
{
};

// Slices carry no coordinate either. They move the position by one field and then read the edge of
// the window that came into view.
TEST_P(ServerMapSlices, MoveThePositionAndCoverTheirSliceOfTheWindow)
{
    const TSliceCase& slice = GetParam();
    enterFullMapAtGroundLevel();
    TWireBytes bytes;
    // One entry covers the whole slice: its own field and the fieldCount - 1 behind it, 111 for a
    // column or 143 for a row.
    bytes.u8(slice.opcode).emptyField(slice.fieldCount - 1);
    const auto pMessage = translate(bytes);

    EXPECT_EQ(static_cast<unsigned>(pMessage->type()), slice.opcode);
    EXPECT_EQ(pipeline.pTranslator->currentPosition(), slice.positionAfter);
    // The four slices have separate extensions, so the area is taken from whichever is set. It
    // points into pMessage, which must stay alive while it is used.
    const MapArea* pArea = nullptr;
    if (pMessage->HasExtension(GameserverMessageLeftColumn::extension))
        pArea = &pMessage->GetExtension(GameserverMessageLeftColumn::extension).area();
    else if (pMessage->HasExtension(GameserverMessageRightColumn::extension))
        pArea = &pMessage->GetExtension(GameserverMessageRightColumn::extension).area();
    else if (pMessage->HasExtension(GameserverMessageTopRow::extension))
        pArea = &pMessage->GetExtension(GameserverMessageTopRow::extension).area();
    else if (pMessage->HasExtension(GameserverMessageBottomRow::extension))
        pArea = &pMessage->GetExtension(GameserverMessageBottomRow::extension).area();
    ASSERT_NE(pArea, nullptr);
    ASSERT_EQ(pArea->field_data().fields().fields_size(), 1);
    expectCoordinate(pArea->field_data().fields().fields(0), slice.firstField);

    // One more skipped field than the slice holds breaks the area.
    TWireBytes tooLong;
    tooLong.u8(slice.opcode).emptyField(slice.fieldCount + 1);
    EXPECT_THROW(translate(tooLong), std::runtime_error);
}

// Left column: x = 99 - 8 = 91. Right column: the window starts at 101 - 8 = 93 and its 18th
// column is 110. Top row: y = 99 - 6 = 93. Bottom row: it starts at 101 - 6 = 95 and its 14th row
// is 108. Each begins on floor 7, the deepest one in view.
INSTANTIATE_TEST_SUITE_P(AfterFullMapAt100x100x7, ServerMapSlices,
                         ::testing::Values(TSliceCase{104, {99, 100, 7}, {91, 94, 7}, 14 * 8},
                                           TSliceCase{102, {101, 100, 7}, {110, 94, 7}, 14 * 8},
                                           TSliceCase{101, {100, 99, 7}, {92, 93, 7}, 18 * 8},
                                           TSliceCase{103, {100, 101, 7}, {92, 108, 7}, 18 * 8}),
                         [](const ::testing::TestParamInfo<TSliceCase>& info) {
                             return "opcode" + std::to_string(info.param.opcode);
                         });

TEST_F(ServerMapData, FieldDataReadsOneFieldAtItsOwnCoordinateAndKeepsThePosition)
{
    TWireBytes bytes;
    // The field holds two objects. The count byte 5 belongs to the first, and the second has no
    // data, so a count read wrongly would also spoil the second type id.
    bytes.u8(105).coordinate(50, 60, 8).u16(CUMULATIVE_TYPE).u8(5).u16(PLAIN_OBJECT).emptyField();
    const auto pMessage = translate(bytes);
    const auto& message = pMessage->GetExtension(GameserverMessageFieldData::extension);
    ASSERT_EQ(message.area().field_data().fields().fields_size(), 1);
    const MapField& field = message.area().field_data().fields().fields(0);
    expectCoordinate(field, {50, 60, 8});
    ASSERT_EQ(field.appearance_instances_size(), 2);
    EXPECT_EQ(field.appearance_instances(0).GetExtension(CumulativeObject::cumulative_object).count(), 5u);
    EXPECT_EQ(field.appearance_instances(1).type_id(), PLAIN_OBJECT);
    // No full map came before, so this is the position the pipeline started with. A field at (50,
    // 60, 8) must not move it, or later slices would be read around the wrong centre.
    EXPECT_EQ(pipeline.pTranslator->currentPosition(), marok::worldmap::TWorldMapCoordinate(10, 8, 7));

    // The one field has no field after it to skip.
    TWireBytes skippingOne;
    skippingOne.u8(105).coordinate(50, 60, 8).emptyField(1);
    EXPECT_THROW(translate(skippingOne), std::runtime_error);
}

// Object kinds: the bytes after the type id, and what they become.
struct TObjectCase
{
    const char* name;
    unsigned typeId;
    // Just the data of the kind: the test itself puts the type id before it and the end of the
    // field after it.
    QByteArray data;
    std::function<void(const AppearanceInstance&)> check;
};
MAROK_PRINT_CASE_AS(TObjectCase, testCase.name)

class ServerObjectData
    : public ServerMapData
    , public ::testing::WithParamInterface<TObjectCase>
{
};

// The object is wrapped in a message for a single field. That is the shortest body holding an
// object, and any byte read too many or too few upsets the end of the field.
TEST_P(ServerObjectData, ReadsExactlyTheDataOfTheKind)
{
    const TObjectCase& object = GetParam();
    TWireBytes bytes;
    bytes.u8(105).coordinate(1, 2, 3).u16(object.typeId).raw(object.data).emptyField();
    // Stands for the opcode of a following message and must stay unread.
    bytes.u8(29);
    const auto pMessage = translate(bytes);
    const MapField& field =
        pMessage->GetExtension(GameserverMessageFieldData::extension).area().field_data().fields().fields(0);
    ASSERT_EQ(field.appearance_instances_size(), 1);
    object.check(field.appearance_instances(0));
    // An entry that skips nothing leaves the count unset instead of storing 0.
    EXPECT_FALSE(field.has_skip_count());
    EXPECT_EQ(pipeline.unreadBytes(), 1) << "the next opcode must start right after the field";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ServerObjectData,
    ::testing::Values(TObjectCase{"Plain",
                                  PLAIN_OBJECT,
                                  {},
                                  [](const AppearanceInstance& i) { EXPECT_EQ(i.type_id(), PLAIN_OBJECT); }},
                      TObjectCase{"Liquid", LIQUID_TYPE, TWireBytes().u8(7),
                                  [](const AppearanceInstance& i) {
                                      EXPECT_EQ(i.GetExtension(LiquidObject::liquid_object).liquid_type(), 7u);
                                  }},
                      TObjectCase{"ContainerWithoutFlags", CONTAINER_TYPE, TWireBytes().u8(0).u8(0),
                                  [](const AppearanceInstance& i) {
                                      // With both flag bytes 0 there is nothing to store, and the
                                      // extension is not created at all.
                                      EXPECT_FALSE(i.HasExtension(ContainerObject::container_object));
                                  }},
                      TObjectCase{"ContainerWithCount", CONTAINER_TYPE, TWireBytes().u8(0).u8(1).u32(12),
                                  [](const AppearanceInstance& i) {
                                      // The flags are independent: here the first is off, so the
                                      // four bytes after the second are the object count.
                                      const auto& c = i.GetExtension(ContainerObject::container_object);
                                      EXPECT_FALSE(c.has_quick_loot_categories());
                                      EXPECT_EQ(c.object_count(), 12u);
                                  }},
                      TObjectCase{"ContainerWithLootCategories", CONTAINER_TYPE, TWireBytes().u8(1).u32(0x6).u8(0),
                                  [](const AppearanceInstance& i) {
                                      // The reverse case: 0x6 belongs to the first flag, and the
                                      // closing 0 says that no count follows.
                                      const auto& c = i.GetExtension(ContainerObject::container_object);
                                      EXPECT_EQ(c.quick_loot_categories(), 6u);
                                      EXPECT_FALSE(c.has_object_count());
                                  }},
                      TObjectCase{"Upgradeable", UPGRADEABLE_TYPE, TWireBytes().u8(3),
                                  [](const AppearanceInstance& i) {
                                      EXPECT_EQ(i.GetExtension(UpgradeableObject::upgradeable_object).tier(), 3u);
                                  }},
                      TObjectCase{"Wearout", WEAROUT_TYPE, TWireBytes().u32(900).u8(1),
                                  [](const AppearanceInstance& i) {
                                      EXPECT_EQ(i.GetExtension(WearoutObject::wearout_object).wearout_count(), 900u);
                                      EXPECT_TRUE(i.GetExtension(WearoutObject::wearout_object).count_hidden());
                                  }},
                      TObjectCase{"Expire", EXPIRE_TYPE, TWireBytes().u32(60).u8(0),
                                  [](const AppearanceInstance& i) {
                                      EXPECT_EQ(i.GetExtension(ExpireObject::expire_object).remaining_seconds(), 60u);
                                      // The closing byte does not decide this. The next case has
                                      // the same bytes, 60 and 0, and yet expects true; the type's
                                      // set makes the difference.
                                      EXPECT_FALSE(i.GetExtension(ExpireObject::expire_object).expire_stop());
                                  }},
                      TObjectCase{"ExpireStop", EXPIRE_STOP_TYPE, TWireBytes().u32(60).u8(0),
                                  [](const AppearanceInstance& i) {
                                      EXPECT_TRUE(i.GetExtension(ExpireObject::expire_object).expire_stop());
                                  }}),
    marok::test::TCaseNameMember());

TEST_F(ServerMapData, NewSummonReadsItsSummonerTwiceAndKeepsOnlyValidEnumValues)
{
    TWireBytes creature;
    // The leading 0 is the id of the creature to replace, which means none. Type 3 is a summon and
    // is therefore followed by its summoner's id, 4000, before the name.
    creature.u16(97).u32(0).u32(5000).u8(3).u32(4000).text("Wolf").u8(80).u8(9);  // direction 9: invalid
    creature.u16(130).u8(0).u8(0).u8(0).u8(0).u8(0);                              // outfit, colours all 0, no addons
    creature.u16(0);                                                              // no mount
    creature.u8(2).u8(215).u16(220);                                              // light, speed
    creature.u8(1).u8(4).u8(0).u16(3);                                            // one icon: player icon 4
    creature.u8(0).u8(0).u8(0);                                                   // skull, party, guild
    // The type is sent a second time with its own summoner. A different id, 4001, shows which of
    // the two is kept.
    creature.u8(3).u32(4001);                                                     // type again: summon of 4001
    creature.u8(0).u8(0).u8(0).u8(1);  // speech, mark, inspection, unpassable
    TWireBytes bytes;
    bytes.u8(105).coordinate(1, 2, 3).raw(creature).emptyField();
    const auto pMessage = translate(bytes);
    const auto& data = pMessage->GetExtension(GameserverMessageFieldData::extension)
                           .area()
                           .field_data()
                           .fields()
                           .fields(0)
                           .appearance_instances(0)
                           .GetExtension(CreatureData::creature_data);
    // A zero id is treated as absent and not stored.
    EXPECT_FALSE(data.has_replaced_creature_id());
    EXPECT_EQ(data.creature_id(), 5000u);
    EXPECT_EQ(data.name(), "Wolf");
    // The invalid 9 is dropped without an error, and the byte still counts as read; otherwise
    // everything after it would be out of step.
    EXPECT_FALSE(data.has_direction());
    EXPECT_EQ(data.outfit().outfit_id(), 130u);
    // Four zero colours count as no colours, although their bytes were sent.
    EXPECT_FALSE(data.outfit().has_colors());
    EXPECT_FALSE(data.mount_outfit().has_outfit_id());
    // The later value wins over the 4000 read near the start.
    EXPECT_EQ(data.summoner_id(), 4001u);
    ASSERT_EQ(data.other_icons_size(), 1);
    EXPECT_EQ(data.other_icons(0).player_icon(), 4);
    EXPECT_EQ(data.other_icons(0).count(), 3u);
    EXPECT_TRUE(data.unpassable());
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

// `error` is a part of the expected message, not all of it, so a case need not repeat details that
// the reader adds.
struct TBrokenBody
{
    const char* name;
    QByteArray bytes;
    const char* error;
};
MAROK_PRINT_CASE_AS(TBrokenBody, testCase.name)

class ServerBrokenBodies
    : public ServerMapData
    , public ::testing::WithParamInterface<TBrokenBody>
{
};

TEST_P(ServerBrokenBodies, ThrowWithTheirReason)
{
    // Appended directly instead of through translate(), so that only the reading lies inside the
    // try block.
    pipeline.append(GetParam().bytes);
    try {
        pipeline.pTranslator->translate();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The reason is checked, not merely that something was thrown: a body may fail early for
        // another cause. On a mismatch the real text is printed.
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
    }
}

// Each body goes wrong at a different point: a coordinate with one number, a field with no end, a
// text that announces 500 bytes and brings 3, skips of 9 and 1 in an area of one field, two zero
// ids in one field, and positions below floor 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerBrokenBodies,
    ::testing::Values(
        TBrokenBody{"CutInTheCoordinate", TWireBytes().u8(105).u16(1), "not enough bytes"},
        TBrokenBody{"FieldWithoutTerminator", TWireBytes().u8(105).coordinate(1, 2, 3).u16(PLAIN_OBJECT),
                    "not enough bytes"},
        TBrokenBody{"StringLongerThanTheBody", TWireBytes().u8(20).u16(500).raw("abc"), "not enough bytes"},
        TBrokenBody{"SkipPastTheArea", TWireBytes().u8(105).coordinate(1, 2, 3).emptyField(9),
                    "Skip fields exceeds the number of fields to read"},
        // The one field of the area skips one more: a field the area does not have.
        TBrokenBody{"SkipOnePastTheArea", TWireBytes().u8(105).coordinate(1, 2, 3).emptyField(1),
                    "Skip fields exceeds the number of fields to read"},
        TBrokenBody{"TwoZeroIds", TWireBytes().u8(105).coordinate(1, 2, 3).u16(0).u16(0).emptyField(),
                    "field has more than one zero id appearance"},
        // Below the deepest floor no window, and so no length of the area, can be
        // found: its fields must not be read as the messages behind it.
        TBrokenBody{"FullMapBelowTheDeepestFloor", TWireBytes().u8(100).coordinate(65535, 65535, 255).emptyField(255),
                    "FullMap centres on no field: (65535, 65535, 255)"},
        TBrokenBody{"FullMapOneFloorBelowTheDeepest", TWireBytes().u8(100).coordinate(100, 100, 16).emptyField(255),
                    "FullMap centres on no field: (100, 100, 16)"}),
    marok::test::TCaseNameMember());

// The map messages of one packet reach their own typed signals in order, each slice read
// relative to the position the one before it left.
TEST_F(ServerMapData, MapMessagesOfOnePacketReachTheirTypedSignals)
{
    // Notes which signal arrived and the coordinate of the first field it brought, which is enough
    // to tell where the slice was placed.
    struct TDelivery
    {
        QString signal;
        unsigned x, y, z;
        bool operator==(const TDelivery& other) const
        {
            return signal == other.signal && x == other.x && y == other.y && z == other.z;
        }
    };
    std::vector<TDelivery> deliveries;
    // Copies the values at once, since the message is merely lent to the slot. It looks at field
    // 0, so each message in the packet has to contain at least one field.
    auto record = [&deliveries](const char* signal, const MapArea& area) {
        const Coordinate& first =
            area.field_data().fields().fields(0).GetExtension(MapFieldExtraData::extra_data).coordinate();
        deliveries.push_back({QString::fromLatin1(signal), first.x(), first.y(), first.z()});
    };
    using Q = marok::protocol::TProtocolMessageQueue;
    Q* pQueue = pipeline.pQueue.get();
    // Each message type has its own signal and gets its own connection. The slots refer to local
    // variables, so signals may arrive only while this test body runs.
    QObject::connect(pQueue, &Q::receivedFullMapMessage,
                     [&](const GameserverMessageFullMap& message) { record("full map", message.area()); });
    QObject::connect(pQueue, &Q::receivedTopRowMessage,
                     [&](const GameserverMessageTopRow& message) { record("top row", message.area()); });
    QObject::connect(pQueue, &Q::receivedLeftColumnMessage,
                     [&](const GameserverMessageLeftColumn& message) { record("left column", message.area()); });
    QObject::connect(pQueue, &Q::receivedRightColumnMessage,
                     [&](const GameserverMessageRightColumn& message) { record("right column", message.area()); });
    QObject::connect(pQueue, &Q::receivedBottomRowMessage,
                     [&](const GameserverMessageBottomRow& message) { record("bottom row", message.area()); });
    QObject::connect(pQueue, &Q::receivedFieldDataMessage,
                     [&](const GameserverMessageFieldData& message) { record("field data", message.area()); });

    // All six messages go into one packet. The slices move up, left, right and down, so the
    // position returns to its start, while each one is read from the position that the previous
    // one left.
    TWireBytes packet;
    packet.u8(100).coordinate(100, 100, 7);
    emptyArea(packet, 18 * 14 * 8);
    packet.u8(101).emptyField(18 * 8 - 1);
    packet.u8(104).emptyField(14 * 8 - 1);
    packet.u8(102).emptyField(14 * 8 - 1);
    packet.u8(103).emptyField(18 * 8 - 1);
    packet.u8(105).coordinate(95, 96, 6).emptyField(0);
    // Goes through the whole path, from packet to signals, instead of calling the translator. The
    // deliveries are compared right afterwards, so the slots must have run by the time feed()
    // returns.
    ASSERT_TRUE(pipeline.feed(packet));

    const std::vector<TDelivery> expected = {
        {"full map", 92, 94, 7},       // the window of (100, 100, 7)
        {"top row", 92, 93, 7},        // now at (100, 99, 7)
        {"left column", 91, 93, 7},    // now at (99, 99, 7)
        {"right column", 109, 93, 7},  // now at (100, 99, 7)
        {"bottom row", 92, 107, 7},    // now at (100, 100, 7)
        {"field data", 95, 96, 6},     // its own coordinate
    };
    // Stops here if a signal is missing or doubled; the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(deliveries.size(), expected.size());
    // The comparison is wrapped in EXPECT_TRUE and the values are written out by hand, so a
    // failure names the signal and the place that actually came.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(deliveries[i] == expected[i])
            << i << ": " << deliveries[i].signal.toStdString() << " at " << deliveries[i].x << ", " << deliveries[i].y
            << ", " << deliveries[i].z;
    // The four moves cancel out, and the single field at (95, 96, 6) has left the position alone.
    EXPECT_EQ(pipeline.pTranslator->currentPosition(), marok::worldmap::TWorldMapCoordinate(100, 100, 7));
}

}  // namespace mapdata_test
