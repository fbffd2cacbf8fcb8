/*
 * Hands protobuf messages straight to the world-map handler and checks what reaches the field
 * storage, creatures, minimap, viewport, effects and light of the rig. A test usually enters with
 * a full map around (100, 100, 7), because that sets the centre from which rows, columns and floor
 * changes are counted. Areas list cells by index and skip the rest, and the listed and skipped
 * cells together must match the size of the box being read. Each fixture test has its own rig,
 * while the crash handler's position is process-wide and is read only after a message has set it.
 */
#include "handlerrig.h"

#include "main/messagecapture.h"
#include "worldmap/repeatedwarningcounter.h"

#include "appearances/appearanceinstance.h"
#include "creatures/creature.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "shared/crash/crashhandler.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/worldmapfield.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace marok::test::worldmap {
namespace {

namespace protocol = marok::protobuf::protocol;
using marok::worldmap::TWorldMapCoordinate;
using TIds = std::vector<quint32>;

// The window above ground: 18 columns, 14 rows and floors 7 to 0, together 2016 cells. Underground
// it has fewer floors, so those tests give their own product: five at floor 9, three at floor 15.
constexpr qint64 WINDOW_CELLS = 18 * 14 * 8;
// One column on 8 floors, 112 cells. A row is 18 * 8 = 144.
constexpr qint64 COLUMN_CELLS = 14 * 8;

// Turns the handler's exception into its text, so a test can compare the whole message. A call
// that doesn't throw gives "no error", which then shows up in the failed comparison; an exception
// that isn't a runtime_error passes through and fails the test.
std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

class WorldmapProtocolHandler : public ::testing::Test
{
protected:
    // A full map at (100, 100, 7) with a pebble on its first cell.
    void enterAt100()
    {
        // The pebble lands on (92, 94, 7), the north-western cell of the centre's floor. The
        // remaining 2015 cells are skipped, so the rest of the storage stays empty.
        m_rig.pHandler->handleFullMapMessage(
            fullMap(coordinate(100, 100, 7), areaOf({{0, {objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    }

    THandlerRig m_rig;
};

TEST_F(WorldmapProtocolHandler, FullMapCellsLandWestToEastNorthToSouthFromGroundFloorUp)
{
    // The row runs fastest, then the column, then the floor. Index 14 is one full column further,
    // (93, 94, 7). Index 252 = 18 * 14 is the first cell of the next floor, and each floor up is
    // shifted by one field in x and y, which gives (93, 95, 6).
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 7),
                                                 areaOf({{0, {objectInstance(FLAGSTONE)}},
                                                         {1, {objectInstance(PEBBLE)}},
                                                         {14, {objectInstance(STONE_WALL)}},
                                                         {252, {objectInstance(WAVING_GRASS)}}},
                                                        WINDOW_CELLS)));

    // The same shift after seven floors: 92 + 7 = 99 and 94 + 7 = 101 on floor 0.
    EXPECT_EQ(m_rig.pStorage->getStoredVolume().first, TWorldMapCoordinate(99, 101, 0));
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{FLAGSTONE});
    EXPECT_EQ(m_rig.stackAt({92, 95, 7}), TIds{PEBBLE});
    EXPECT_EQ(m_rig.stackAt({93, 94, 7}), TIds{STONE_WALL});
    EXPECT_EQ(m_rig.stackAt({93, 95, 6}), TIds{WAVING_GRASS});
    // Skipped cells create no fields, so only the four listed ones exist.
    EXPECT_EQ(m_rig.fieldCount(), 4u);
}

TEST_F(WorldmapProtocolHandler, FullMapMovesEveryVolumeWithTheCentre)
{
    enterAt100();

    const auto window = marok::worldmap::getMapWindowCuboid({100, 100, 7});
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(m_rig.pStorage->getStoredVolume(), window);
    EXPECT_EQ(m_rig.pEffects->getVolume(), window);
    EXPECT_EQ(m_rig.pViewport->getCenterField(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(m_rig.pTiles->getCurrentFloor(), 7);
    EXPECT_EQ(m_rig.pTiles->getRefreshCount(), 1);
    // Only the cell with the pebble is reported to the minimap; the skipped ones cause no work
    // there.
    EXPECT_EQ(m_rig.pTiles->getChangedFieldCount(), 1);
    EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Position"), "[100,100,7]");
}

TEST_F(WorldmapProtocolHandler, FieldCountThatMissesTheAreaIsAnErrorAfterWritingWhatFits)
{
    // The total is compared only after the cells were walked, so an error doesn't undo what was
    // already written. A caller that catches it is left with a partly updated map.
    const auto message = fullMap(coordinate(100, 100, 7), areaOf({{0, {objectInstance(PEBBLE)}}}, WINDOW_CELLS - 1));
    EXPECT_EQ(errorOf([&] { m_rig.pHandler->handleFullMapMessage(message); }),
              "Number of processed fields (2015) doesn't fit the number of fields in the area to read (2016)");
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{PEBBLE});
}

TEST_F(WorldmapProtocolHandler, FieldListRunningPastTheAreaNeverWrapsOntoItsFirstCells)
{
    // The last entry lies one cell past the end; modulo arithmetic would put it on cell 0.
    const auto message = fullMap(
        coordinate(100, 100, 7),
        areaOfEntries({{{objectInstance(PEBBLE)}, quint32(WINDOW_CELLS - 1)}, {{objectInstance(STONE_WALL)}, 0}}));
    EXPECT_EQ(errorOf([&] { m_rig.pHandler->handleFullMapMessage(message); }),
              "Number of processed fields (2017) doesn't fit the number of fields in the area to read (2016)");
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{PEBBLE});
    EXPECT_EQ(m_rig.fieldCount(), 1u);
}

TEST_F(WorldmapProtocolHandler, SkipCountsAtTheirLimitAreSummedWithoutWrapping)
{
    // Each entry counts 1 + 4294967295 = 4294967296 cells, which is 0 in 32 bits. The sum of both,
    // 8589934592, appears in the message only if the count is kept in a wider type.
    const auto message = fullMap(coordinate(100, 100, 7), areaOfEntries({{{}, 0xFFFFFFFFu}, {{}, 0xFFFFFFFFu}}));
    EXPECT_EQ(errorOf([&] { m_rig.pHandler->handleFullMapMessage(message); }),
              "Number of processed fields (8589934592) doesn't fit the number of fields in the area to read (2016)");
}

TEST_F(WorldmapProtocolHandler, RightColumnMovesTheCentreBeforeItIsRead)
{
    enterAt100();
    protocol::GameserverMessageRightColumn column;
    *column.mutable_area() = areaOf({{0, {objectInstance(IRON_HELM)}}}, COLUMN_CELLS);

    m_rig.pHandler->handleRightColumnMessage(column);

    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(101, 100, 7));
    // Read around the old centre, the cell would have landed on x 109. The eastern edge is the
    // centre plus 9, so moving first gives 110.
    EXPECT_EQ(m_rig.stackAt({101 + 9, 94, 7}), TIds{IRON_HELM});
    // The western column left the window.
    EXPECT_TRUE(m_rig.stackAt({92, 94, 7}).empty());
    // Moving the map window does not move the view.
    EXPECT_EQ(m_rig.pViewport->getCenterField(), TWorldMapCoordinate(100, 100, 7));
}

TEST_F(WorldmapProtocolHandler, EveryRowAndColumnMessageMovesTheCentreOneField)
{
    // Each area lists one empty cell and skips the others. The contents don't matter here, but the
    // totals still have to fit or the handler throws.
    enterAt100();
    protocol::GameserverMessageLeftColumn left;
    *left.mutable_area() = areaOf({{0, {}}}, COLUMN_CELLS);
    protocol::GameserverMessageTopRow top;
    *top.mutable_area() = areaOf({{0, {}}}, 18 * 8);
    protocol::GameserverMessageBottomRow bottom;
    *bottom.mutable_area() = areaOf({{0, {}}}, 18 * 8);

    m_rig.pHandler->handleLeftColumnMessage(left);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(99, 100, 7));
    m_rig.pHandler->handleTopRowMessage(top);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(99, 99, 7));
    m_rig.pHandler->handleBottomRowMessage(bottom);
    // The second bottom row takes y from 99 past the starting 100 to 101, so the result can't be
    // mistaken for a centre that never moved.
    m_rig.pHandler->handleBottomRowMessage(bottom);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(99, 101, 7));
    EXPECT_EQ(m_rig.pStorage->getStoredVolume(), marok::worldmap::getMapWindowCuboid({99, 101, 7}));
    EXPECT_EQ(::shared::TCrashHandler::instance().crashReportData().value("Position"), "[99,101,7]");
}

TEST_F(WorldmapProtocolHandler, TopFloorAboveGroundRevealsNothing)
{
    enterAt100();
    protocol::GameserverMessageTopFloor topFloor;

    // The message has no area, and the box to read has no cells either: at floor 7 the window
    // already reached up to floor 0. Zero processed cells match zero expected ones, and the centre
    // still moves by (+1, +1, -1).
    m_rig.pHandler->handleTopFloorMessage(topFloor);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(101, 101, 6));
    EXPECT_EQ(m_rig.pTiles->getCurrentFloor(), 6);

    // Anything listed for the empty box is an error, and nothing is divided by its zero size.
    *topFloor.mutable_area() = areaOf({{0, {objectInstance(PEBBLE)}}}, 1);
    EXPECT_EQ(errorOf([&] { m_rig.pHandler->handleTopFloorMessage(topFloor); }),
              "Number of processed fields (1) doesn't fit the number of fields in the area to read (0)");
}

TEST_F(WorldmapProtocolHandler, BottomFloorUndergroundReadsTheNewDeepestFloor)
{
    // Around floor 9 the window holds floors 7 to 11, hence five floors of 18 * 14 cells.
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 9), areaOf({{0, {}}}, 18 * 14 * 5)));
    protocol::GameserverMessageBottomFloor bottomFloor;
    *bottomFloor.mutable_area() = areaOf({{0, {objectInstance(FLAGSTONE)}}}, 18 * 14);

    // Going down moves the centre by (-1, -1, +1) to floor 10. The window then reaches floor 12,
    // the only one not held before, so the area has the cells of a single floor.
    m_rig.pHandler->handleBottomFloorMessage(bottomFloor);

    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(99, 99, 10));
    const auto cuboid = marok::worldmap::getBottomFloorCuboid({99, 99, 10});
    ASSERT_EQ(cuboid.first.z, 12);
    EXPECT_EQ(m_rig.stackAt(cuboid.first), TIds{FLAGSTONE});
}

// A message that repeats a stack keeps its objects; one that changes it keeps only what it
// repeats at the same place. A field that left the window comes back only for the cell that
// takes its place, with that cell's coordinate, and never announces its old stack as the new one.
TEST_F(WorldmapProtocolHandler, RepeatedObjectsAreKeptAndALeftFieldServesOnlyItsNewCell)
{
    // Returns a copy of the list of instance pointers. Comparing two such lists asks whether they
    // are the same objects, not just the same types, which stackAt could not tell.
    const auto stackOf = [&](const TWorldMapCoordinate& at) {
        return m_rig.pStorage->getField(at)->getAppearanceInstances();
    };
    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7), areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    const auto first = stackOf({92, 94, 7});
    // Created after the first map, so only the changes made by the later messages are counted.
    QSignalSpy changes(m_rig.pStorage.get(),
                       &marok::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7), areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    EXPECT_EQ(stackOf({92, 94, 7}), first);
    EXPECT_EQ(changes.count(), 0) << "a repeated stack is no change";

    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7), areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(IRON_HELM)}}}, WINDOW_CELLS)));
    const auto changed = stackOf({92, 94, 7});
    ASSERT_EQ(changed.size(), 2u);
    // The flagstone is repeated at its old place and keeps its instance; the pebble's place now
    // has another type, so a new instance is made there.
    EXPECT_EQ(changed[0], first[0]);
    EXPECT_EQ(changed[1]->getAppearanceType().m_id, IRON_HELM);
    EXPECT_EQ(changes.count(), 1) << "a changed stack is announced once";

    // The western column leaves; the eastern cell in its slot is written from the column.
    protocol::GameserverMessageRightColumn column;
    *column.mutable_area() = areaOf({{0, {objectInstance(FLAGSTONE)}}, {1, {objectInstance(PEBBLE)}}}, COLUMN_CELLS);
    m_rig.pHandler->handleRightColumnMessage(column);

    EXPECT_FALSE(m_rig.pStorage->hasField({92, 94, 7}));
    const auto pEast = m_rig.pStorage->getField({110, 94, 7});
    ASSERT_NE(pEast, nullptr);
    EXPECT_EQ(pEast->getCoordinate(), TWorldMapCoordinate(110, 94, 7));
    EXPECT_EQ(m_rig.stackAt({110, 94, 7}), TIds{FLAGSTONE});
    EXPECT_EQ(m_rig.stackAt({110, 95, 7}), TIds{PEBBLE});
    // A cell the column skips holds nothing, whatever left its slot.
    EXPECT_FALSE(m_rig.pStorage->hasField({110, 96, 7}));

    // A field somebody still holds when it leaves is never handed to another cell.
    const auto pHeld = m_rig.pStorage->getField({110, 95, 7});
    protocol::GameserverMessageLeftColumn left;
    *left.mutable_area() = areaOf({{0, {}}}, COLUMN_CELLS);
    m_rig.pHandler->handleLeftColumnMessage(left);
    protocol::GameserverMessageRightColumn again;
    *again.mutable_area() = areaOf({{0, {}}, {1, {objectInstance(PEBBLE)}}}, COLUMN_CELLS);
    m_rig.pHandler->handleRightColumnMessage(again);
    EXPECT_NE(m_rig.pStorage->getField({110, 95, 7}), pHeld);
    // Recycling the held object would have changed its coordinate and contents under whoever still
    // holds it.
    EXPECT_EQ(pHeld->getCoordinate(), TWorldMapCoordinate(110, 95, 7));
}

TEST_F(WorldmapProtocolHandler, EmptyFieldRemovesWhatWasStoredWhileSkippedCellsKeepIt)
{
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(PEBBLE)}}, {1, {objectInstance(PEBBLE)}}, {2, {objectInstance(PEBBLE)}}},
                       WINDOW_CELLS)));

    // Cell 0 empty, cell 1 skipped, cell 2 new.
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7), areaOf({{0, {}}, {2, {objectInstance(IRON_HELM)}}}, WINDOW_CELLS)));

    EXPECT_FALSE(m_rig.pStorage->hasField({92, 94, 7}));
    EXPECT_EQ(m_rig.stackAt({92, 95, 7}), TIds{PEBBLE});
    EXPECT_EQ(m_rig.stackAt({92, 96, 7}), TIds{IRON_HELM});
}

TEST_F(WorldmapProtocolHandler, UnknownObjectKeepsItsStackPlaceDrawsNothingAndTheRestOfTheFieldIsWritten)
{
    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7),
        areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(60000), objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    // The empty type (id 0) holds the place, so later stack positions of the server still match.
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, 0, PEBBLE}));
    // An instance without sprite information is how the placeholder draws nothing. It is still a
    // real entry, so code that walks a stack has to expect null here.
    EXPECT_EQ(m_rig.pStorage->getField({92, 94, 7})->getAppearanceInstance(1)->getCurrentSpriteInfo(), nullptr);
}

// The server may repeat an unknown type on every field of every message: each type is logged
// once for the session, whatever the message, and the known ones never.
TEST_F(WorldmapProtocolHandler, EachUnknownObjectTypeIsLoggedOnceForTheSession)
{
    // Capturing starts before the first message, because a type is logged only at its first
    // appearance and would be missed afterwards.
    marok::test::TMessageCapture log;
    const auto unknownCells = [](quint32 firstType, quint32 secondType) {
        return areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(firstType)}},
                       {5, {objectInstance(secondType), objectInstance(PEBBLE)}}},
                      WINDOW_CELLS);
    };
    // The same type on two fields of one message gives one warning. The next map brings 60001 as
    // new and 60000 again, so only one more is added.
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 7), unknownCells(60000, 60000)));
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 7), unknownCells(60001, 60000)));
    protocol::GameserverMessageCreateOnMap create;
    *create.mutable_position() = coordinate(100, 100, 7);
    *create.mutable_object() = objectInstance(60001);
    create.set_stack_position(marok::worldmap::TWorldMapField::NO_STACK_POSITION);
    m_rig.pHandler->handleCreateOnMapMessage(create);
    *create.mutable_object() = objectInstance(0x10000 + PEBBLE);
    m_rig.pHandler->handleCreateOnMapMessage(create);

    QStringList unknownTypeWarnings;
    // Other warnings of this category may occur as well, so only those with this phrase are
    // compared. Their order is that of first appearance.
    for (const QString& warning : log.messages(QtWarningMsg, "marok.worldmap.protocol"))
        if (warning.contains(QStringLiteral("know no object type")))
            unknownTypeWarnings << warning;
    EXPECT_EQ(
        unknownTypeWarnings,
        (QStringList{
            QStringLiteral("The appearances know no object type 60000; its objects draw nothing (logged once)"),
            QStringLiteral("The appearances know no object type 60001; its objects draw nothing (logged once)"),
            QStringLiteral("The appearances know no object type 65636; its objects draw nothing (logged once)")}));
    // Both create messages aim at the same field, which the maps left empty, so it holds two
    // placeholders.
    EXPECT_EQ(m_rig.stackAt({100, 100, 7}).size(), 2u) << "the objects still take their places";
}

TEST(WorldmapRepeatedWarningCounter, OnlyTheFirstOccurrenceOfAKeyIsFirstAndAllAreCounted)
{
    marok::worldmap::TRepeatedWarningCounter counter;
    // The steps run in order on one counter: 7 is first once and then counts to 2 and 3, even with
    // 0 in between. Zero and the largest value are ordinary keys, not marks for an empty entry.
    const struct
    {
        quint32 key;
        bool first;
        quint64 occurrences;
    } steps[] = {{7, true, 1}, {7, false, 2}, {0, true, 1}, {7, false, 3}, {0xFFFFFFFF, true, 1}, {0, false, 2}};
    for (const auto& step : steps) {
        EXPECT_EQ(counter.countOccurrence(step.key), step.first) << step.key;
        EXPECT_EQ(counter.getOccurrences(step.key), step.occurrences) << step.key;
    }
    // A key that was never counted reads as 0, and asking for it adds no entry: the three left are
    // 7, 0 and 0xFFFFFFFF.
    EXPECT_EQ(counter.getOccurrences(8), 0u);
    EXPECT_EQ(counter.getAllOccurrences().size(), 3u);
}

TEST_F(WorldmapProtocolHandler, CreaturesOfTheMapAreCreatedPlacedAndMarkedOnTheMap)
{
    protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(7);
    // The login comes first, since the creature storage can recognise creature 7 as the player
    // only once the id is known.
    m_rig.pCreatureHandler->handleLoginSuccessMessage(login);
    int playerAdded = 0;
    QObject::connect(m_rig.pCreatures.get(), &marok::creatures::TCreatureStorage::playerAdded,
                     [&](std::weak_ptr<marok::creatures::TCreature>) { ++playerAdded; });

    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(FLAGSTONE), creatureInstance(7, "Ayla")}},
                        {15, {objectInstance(FLAGSTONE), creatureInstance(900, "Rat")}}},
                       WINDOW_CELLS)));

    const auto pPlayer = m_rig.pCreatures->getCreature(7);
    const auto pRat = m_rig.pCreatures->getCreature(900);
    ASSERT_TRUE(pPlayer && pRat);
    EXPECT_TRUE(pPlayer->isPlayer());
    EXPECT_EQ(playerAdded, 1);
    EXPECT_EQ(pPlayer->getName(), "Ayla");
    EXPECT_EQ(pPlayer->getPosition(), TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(pRat->getPosition(), TWorldMapCoordinate(93, 95, 7));
    EXPECT_TRUE(pPlayer->isOnMap());
    EXPECT_TRUE(pRat->isOnMap());
    EXPECT_EQ(m_rig.stackAt({93, 95, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));

    // A new full map takes every creature off the map before it places the ones it lists.
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(FLAGSTONE), creatureInstance(7, "Ayla", true)}}}, WINDOW_CELLS)));
    EXPECT_TRUE(pPlayer->isOnMap());
    EXPECT_FALSE(pRat->isOnMap());
    EXPECT_EQ(playerAdded, 1);
}

TEST_F(WorldmapProtocolHandler, UpdateOfAnUnknownCreatureMakesNoInstance)
{
    // An update refers to a creature that must already exist. With none stored under id 55 there
    // is nothing to place, so the entry is left out of the stack, the flagstone stays and the
    // message isn't an error.
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(FLAGSTONE), creatureInstance(55, "Ghost", true)}}}, WINDOW_CELLS)));
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{FLAGSTONE});
    EXPECT_FALSE(m_rig.pCreatures->getCreature(55));
}

TEST_F(WorldmapProtocolHandler, CreateOnMapByPriorityOnTenObjectsPutsTheNewOneFirstAndDropsTheOldest)
{
    TCells cells;
    // Ten objects fill the field to its limit, so one more can only enter by pushing another out.
    for (int i = 0; i < 10; ++i)
        cells[0].push_back(objectInstance(PEBBLE));
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 7), areaOf(cells, WINDOW_CELLS)));
    const auto before = m_rig.pStorage->getField({92, 94, 7})->getAppearanceInstances();

    protocol::GameserverMessageCreateOnMap create;
    *create.mutable_position() = coordinate(92, 94, 7);
    // 255 is no place in the stack; it asks for placement by priority. The helm goes in front of
    // the pebbles and the last pebble falls off.
    create.set_stack_position(255);
    *create.mutable_object() = objectInstance(IRON_HELM);
    m_rig.pHandler->handleCreateOnMapMessage(create);

    const auto after = m_rig.pStorage->getField({92, 94, 7})->getAppearanceInstances();
    ASSERT_EQ(after.size(), 10u);
    EXPECT_EQ(after[0]->getAppearanceType().m_id, IRON_HELM);
    // Instances are compared, not types, since all ten pebbles look alike: the new places 1 to 9
    // must hold the old 0 to 8.
    EXPECT_EQ(std::vector(after.begin() + 1, after.end()), std::vector(before.begin(), before.end() - 1));
    // One change came from the full map and one from the create message.
    EXPECT_EQ(m_rig.pTiles->getChangedFieldCount(), 2);
}

TEST_F(WorldmapProtocolHandler, CreateOnMapAtAStackPositionInsertsThere)
{
    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7), areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    protocol::GameserverMessageCreateOnMap create;
    *create.mutable_position() = coordinate(92, 94, 7);
    // Position 2 equals the size of the stack, so the helm is appended behind the pebble.
    create.set_stack_position(2);
    *create.mutable_object() = objectInstance(IRON_HELM);

    m_rig.pHandler->handleCreateOnMapMessage(create);
    // Outside the stored window nothing happens.
    *create.mutable_position() = coordinate(300, 300, 7);
    m_rig.pHandler->handleCreateOnMapMessage(create);

    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, PEBBLE, IRON_HELM}));
    EXPECT_EQ(m_rig.fieldCount(), 1u);
}

TEST_F(WorldmapProtocolHandler, ChangeOnMapWithoutPositionOnlyUpdatesTheCreature)
{
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(FLAGSTONE), creatureInstance(900, "Rat")}}}, WINDOW_CELLS)));
    QSignalSpy changes(m_rig.pStorage.get(),
                       &marok::worldmap::TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    protocol::GameserverMessageChangeOnMap change;
    *change.mutable_object() = creatureInstance(900, "Big Rat", true);

    m_rig.pHandler->handleChangeOnMapMessage(change);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(m_rig.pCreatures->getCreature(900)->getName(), "Big Rat");
    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, CREATURE_TYPE_ID}));
}

TEST_F(WorldmapProtocolHandler, ChangeOnMapWithPositionReplacesTheInstance)
{
    m_rig.pHandler->handleFullMapMessage(fullMap(
        coordinate(100, 100, 7), areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(PEBBLE)}}}, WINDOW_CELLS)));
    protocol::GameserverMessageChangeOnMap change;
    *change.mutable_position() = coordinate(92, 94, 7);
    // Position 1 is the pebble. It is replaced where it lies, so the flagstone below and the size
    // of the stack are unchanged.
    change.set_stack_position(1);
    *change.mutable_object() = objectInstance(IRON_HELM);

    m_rig.pHandler->handleChangeOnMapMessage(change);

    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), (TIds{FLAGSTONE, IRON_HELM}));
}

TEST_F(WorldmapProtocolHandler, DeleteOnMapRemovesByPositionAndTakesACreatureOffTheMapById)
{
    m_rig.pHandler->handleFullMapMessage(
        fullMap(coordinate(100, 100, 7),
                areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(PEBBLE)}},
                        {1, {objectInstance(FLAGSTONE), creatureInstance(900, "Rat")}}},
                       WINDOW_CELLS)));
    protocol::GameserverMessageDeleteOnMap byPosition;
    *byPosition.mutable_object_position()->mutable_coordinate() = coordinate(92, 94, 7);
    byPosition.mutable_object_position()->set_stack_position(1);
    protocol::GameserverMessageDeleteOnMap byId;
    // This form carries no coordinate, only the id. The creature loses its mark of being on the
    // map but stays in the creature storage, as the lookup below shows.
    byId.set_creature_id(900);

    m_rig.pHandler->handleDeleteOnMapMessage(byPosition);
    m_rig.pHandler->handleDeleteOnMapMessage(byId);

    EXPECT_EQ(m_rig.stackAt({92, 94, 7}), TIds{FLAGSTONE});
    EXPECT_FALSE(m_rig.pCreatures->getCreature(900)->isOnMap());
}

TEST_F(WorldmapProtocolHandler, FieldDataRewritesOneFieldWithoutMovingTheCentre)
{
    enterAt100();
    protocol::GameserverMessageFieldData fieldData;
    *fieldData.mutable_position() = coordinate(95, 97, 7);
    *fieldData.mutable_area() = areaOf({{0, {objectInstance(FLAGSTONE), objectInstance(IRON_HELM)}}}, 1);

    m_rig.pHandler->handleFieldDataMessage(fieldData);

    EXPECT_EQ(m_rig.stackAt({95, 97, 7}), (TIds{FLAGSTONE, IRON_HELM}));
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(100, 100, 7));
}

TEST_F(WorldmapProtocolHandler, CentreOffTheMapIsRefusedAndChangesNothing)
{
    enterAt100();
    // One cell would not fit the area of a full map and would throw, so passing without an
    // exception shows that the centre is refused before any cell is read.
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 16), areaOf({{0, {}}}, 1)));
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(70000, 100, 7), areaOf({{0, {}}}, 1)));
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(100, 100, 7));

    // Floor 15 is the lowest, so the window has only floors 13 to 15, three in all. Another step
    // down would put the centre on floor 16, and neither it nor the stored volume may move.
    m_rig.pHandler->handleFullMapMessage(fullMap(coordinate(100, 100, 15), areaOf({{0, {}}}, 18 * 14 * 3)));
    protocol::GameserverMessageBottomFloor bottomFloor;
    m_rig.pHandler->handleBottomFloorMessage(bottomFloor);
    EXPECT_EQ(m_rig.pHandler->getCentre(), TWorldMapCoordinate(100, 100, 15));
    EXPECT_EQ(m_rig.pStorage->getStoredVolume(), marok::worldmap::getMapWindowCuboid({100, 100, 15}));
}

TEST_F(WorldmapProtocolHandler, AmbientLightAndGameClockReachTheLightStorage)
{
    protocol::GameserverMessageAmbientLight light;
    light.set_intensity(200);
    light.set_color(215);  // white in the colour cube
    protocol::GameserverMessageMarokTime time;
    time.set_hour(18);
    time.set_minute(36);

    // Neither message needs a map, and both values can be read at once, without an update of the
    // light storage.
    m_rig.pHandler->handleAmbientLightMessage(light);
    m_rig.pHandler->handleMarokTimeMessage(time);

    EXPECT_EQ(m_rig.pLight->getAmbientLight().level, 200);
    EXPECT_EQ(m_rig.pLight->getAmbientLight().color, QColor::fromRgb(255, 255, 255));
    // The time is a fraction of the day: 18 * 60 + 36 = 1116 of 1440 minutes, which is 0.775.
    EXPECT_FLOAT_EQ(m_rig.pLight->getInterpolatedTimeOfDay(), 0.775f);
}

}  // namespace
}  // namespace marok::test::worldmap
