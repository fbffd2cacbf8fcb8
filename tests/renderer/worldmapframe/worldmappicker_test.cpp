// What the picker finds under a point of the world map, on a real storage.
#include "framerig.h"

#include "appearances/appearancesmanager.h"
#include "appearances/creatureplaceholderappearanceinstance.h"

#include <QPoint>

#include <gtest/gtest.h>

namespace marok::renderer::test {
namespace worldmappicker_test {

const TWorldMapCoordinate PLAYER(100, 100, 7);

// The pixel inside field (x, y, z) as the view draws it, a few pixels from its corner.
QPoint pointOver(const TWorldMapCoordinate& field)
{
    // A floor shifts its fields by its z in both directions, so fields of different floors share a
    // pixel: (100, 100, 7) and (101, 101, 6) both start at 32 * 107 = 3424 and give the point
    // (3429, 3433).
    return QPoint(32 * (field.x + field.z) + 5, 32 * (field.y + field.z) + 9);
}

// Found at every corner of its drawn picture and just outside each edge not.
void expectFoundOnItsPictureOnly(const TFrameRig& rig, marok::creatures::TCreature& creature)
{
    // The draw anchor is in pixels of the creature's floor; adding 32 * 7 turns it into view
    // pixels. That fixed 7 and the corner offsets of 31 limit this helper to creatures on floor 7
    // with pictures of 32 by 32 pixels.
    const auto drawn = creature.getDrawAnchor();
    const QPoint origin = QPoint(drawn.x, drawn.y) + QPoint(32 * 7, 32 * 7);
    for (const QPoint& corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(rig.pPicker->pickCreature(origin + corner), creature.getPlaceholderInstance())
            << corner.x() << "," << corner.y();
    // These points lie one pixel beyond the left, right, bottom and top edge in turn, so a picture
    // rectangle that is off by one on a side fails here.
    for (const QPoint& outside : {QPoint(-1, 0), QPoint(32, 31), QPoint(0, 32), QPoint(31, -1)})
        EXPECT_EQ(rig.pPicker->pickCreature(origin + outside), nullptr) << outside.x() << "," << outside.y();
}

// A creature on the player's field whose look shifts its picture by that much.
std::shared_ptr<marok::creatures::TCreature> shiftedCreatureOfThePlayer(TFrameRig& rig, int shiftX, int shiftY)
{
    // A positive displacement moves the picture up and left, a negative one down and right: with
    // 72 the anchor is 3200 - 72 = 3128. The two expectations below check this first, so that a
    // wrong anchor is not mistaken for a picker error.
    const TAppearanceType& shifted = rig.makeType([&](TAppearanceType& type) {
        type.m_displacementX = shiftX;
        type.m_displacementY = shiftY;
    });
    const auto pCreature = rig.creature(0x40000001, PLAYER, shifted);
    EXPECT_EQ(pCreature->getDrawAnchor().x, 32 * PLAYER.x - shiftX);
    EXPECT_EQ(pCreature->getDrawAnchor().y, 32 * PLAYER.y - shiftY);
    return pCreature;
}

class WorldMapPicker : public ::testing::Test
{
protected:
    WorldMapPicker()
    {
        m_rig.pViewport->setCenterField(PLAYER);
        // The origin is given on the volume's first floor, floor 6, hence the + 1: (94, 96, 6) is
        // drawn at the same pixel as (93, 95, 7). The volume holds floors 6 and 7.
        m_rig.setVolume(TWorldMapCuboid({PLAYER.x - 7 + 1, PLAYER.y - 5 + 1, 6}, {15, 11, 2}));
    }

    TFrameRig m_rig;
};

// Builds a fresh rig for each case and asks for the same point over the player's field, so that
// the roof and the render volume alone decide which floor answers.
TEST_F(WorldMapPicker, TheTopmostDrawnFloorWithALookableGroundOrBottomWins)
{
    const TAppearanceType& pebbleType = m_rig.makeType();
    struct TCase
    {
        const char* name;
        bool roof;         // a ground one floor up, drawn over the player's field
        bool holeInRoof;   // that field holds only a pebble
        bool roofCutAway;  // the render volume starts at the player's floor
        TWorldMapCoordinate picked;
    };
    // Drawn exactly over the player's field: 101 + 6 and 100 + 7 both give 107.
    const TWorldMapCoordinate roofField(101, 101, 6);
    const TCase cases[] = {
        {"no roof", false, false, false, PLAYER},
        {"a roof", true, false, false, roofField},
        {"a roof cut away by the render volume", true, false, true, PLAYER},
        {"a hole in the roof", true, true, false, PLAYER},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.pViewport->setCenterField(PLAYER);
        // Without floor 6 in the volume the roof is still in the storage but is no candidate any
        // more. The origin moves by one field along with the first floor, so both volumes start at
        // the same pixel.
        rig.setVolume(c.roofCutAway ? TWorldMapCuboid({PLAYER.x - 7, PLAYER.y - 5, 7}, {15, 11, 1})
                                    : TWorldMapCuboid({PLAYER.x - 6, PLAYER.y - 4, 6}, {15, 11, 2}));
        rig.place(PLAYER, {rig.object(rig.groundType())});
        // A pebble is neither ground nor bottom, so a field holding nothing else does not stop the
        // search, and the floor below is picked.
        if (c.roof)
            rig.place(roofField, {rig.object(c.holeInRoof ? pebbleType : rig.groundType())});

        const QPoint point = pointOver(PLAYER);
        const auto picked = rig.pPicker->pickField(point.x(), point.y());

        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->first, c.picked);
        EXPECT_EQ(picked->second, rig.pStorage->getField(c.picked));
        const auto result = rig.pPicker->pick(point.x(), point.y());
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->pickedCoordinate, c.picked);
        // The player floor coordinate is the point projected onto the player's floor; it stays
        // (100, 100, 7) even when the roof at (101, 101, 6) is picked.
        EXPECT_EQ(result->playerFloorCoordinate, PLAYER);
    }
}

// Candidates come from the geometry alone: no field has been placed here, yet both floors are
// listed, the higher one first.
TEST_F(WorldMapPicker, CandidatesRunFromTheFirstFloorOfTheRenderVolumeToItsLast)
{
    const QPoint point = pointOver(PLAYER);
    EXPECT_EQ(m_rig.pPicker->getCandidateCoordinates(point.x(), point.y()),
              (std::vector<TWorldMapCoordinate>{{101, 101, 6}, PLAYER}));
    // Pixel 32 * 107 + 31 is the last of its column, and 107 - 7 gives x = 100. One pixel further
    // starts column 108, so x = 101, while one pixel above row 107 lies in row 106, so y = 99.
    EXPECT_EQ(m_rig.pPicker->coordinateAtFloor(32 * 107 + 31, 32 * 107, 7), PLAYER);
    EXPECT_EQ(m_rig.pPicker->coordinateAtFloor(32 * 107 + 32, 32 * 107 - 1, 7), TWorldMapCoordinate(101, 99, 7));
}

// The point lies inside the render volume, but the storage holds no fields there; the field
// searches answer with an empty optional and the creature search with null.
TEST_F(WorldMapPicker, NothingUnderThePointGivesNoResult)
{
    const QPoint point = pointOver(PLAYER);
    EXPECT_FALSE(m_rig.pPicker->pickField(point.x(), point.y()).has_value());
    EXPECT_FALSE(m_rig.pPicker->pick(point.x(), point.y()).has_value());
    EXPECT_EQ(m_rig.pPicker->pickCreature(point), nullptr);
}

// Puts one candidate for each kind of answer onto a single field and compares the picker's result
// with what the field itself says, so the test holds whatever rules the field follows for its top
// objects.
TEST_F(WorldMapPicker, EveryPairOfTheResultIsTheFieldsOwnAnswerAndTheLightIsFullWithoutALightMap)
{
    const TAppearanceType& useType = m_rig.makeType([](TAppearanceType& type) {
        type.m_usable = true;
        type.m_multiUse = true;
    });
    const TAppearanceType& corpseType = m_rig.makeType([](TAppearanceType& type) {
        type.m_corpse = true;
        type.m_container = true;
    });
    const TAppearanceType& wallType = m_rig.makeType([](TAppearanceType& type) {
        type.m_bottom = true;
        type.m_unpass = true;
        type.m_unmove = true;
    });
    const TAppearanceType& outfitType = m_rig.makeType();
    const TWorldMapCoordinate at(101, 100, 7);
    m_rig.creature(0x40000001, at, outfitType);
    const auto pField = m_rig.pStorage->getField(at);
    // This is a copy of the stack; the field changes only with setAppearanceInstances() below.
    // Inserting at begin() + 1 needs an instance on the field already, which creature() has
    // provided, and keeps that first one at the bottom.
    auto stack = pField->getAppearanceInstances();
    stack.insert(stack.begin() + 1, m_rig.object(wallType));
    stack.push_back(m_rig.object(corpseType));
    stack.push_back(m_rig.object(useType));
    pField->setAppearanceInstances(stack);

    const QPoint point = pointOver(at);
    const auto result = m_rig.pPicker->pick(point.x(), point.y());

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pickedCoordinate, at);
    // No frame has been prepared in this test, so the provider has no light map to ask and answers
    // with full light.
    EXPECT_EQ(result->lightLevel, 255);
    EXPECT_EQ(result->walkability, pField->getWalkability());
    const auto expectPair = [](const marok::worldmap::TStackPositionAndInstance& picked,
                               const marok::worldmap::TStackPositionAndInstance& own, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(picked.stackPosition, own.stackPosition);
        EXPECT_EQ(picked.pInstance, own.pInstance);
    };
    expectPair(result->lookObject, pField->getTopLookObject(), "look");
    expectPair(result->useObject, pField->getTopUseObject(), "use");
    expectPair(result->moveObject, pField->getTopMoveObject(), "move");
    expectPair(result->multiUseObject, pField->getTopMultiUseObject(), "multi-use");
    expectPair(result->corpseContainer, pField->getTopCorpseContainer(), "corpse");
    // The field returns the creature's placeholder without its position, so the expected pair is
    // put together from two calls.
    const auto pCreature = pField->getTopCreaturePlaceholder();
    ASSERT_NE(pCreature, nullptr);
    expectPair(result->creature, {pField->getStackPosition(pCreature), pCreature}, "creature");
}

TEST_F(WorldMapPicker, AWalkingCreatureIsFoundWhereItIsDrawn)
{
    const auto pCreature = m_rig.creature(0x40000001, PLAYER, m_rig.makeType());
    // Half way east: drawn 16 pixels east of its old field, belonging to the new one.
    m_rig.place(PLAYER, {m_rig.object(m_rig.groundType())});
    // The placeholder now belongs to the stack of the new field, while the walk below still draws
    // the creature partly over the old one. That gap between owner and picture is what the cases
    // probe.
    m_rig.place({101, 100, 7}, {m_rig.object(m_rig.groundType()), pCreature->getPlaceholderInstance()});
    pCreature->startWalk({101, 100, 7}, 0, 200);
    // 100 of the walk's 200 milliseconds have passed, so the picture has moved 32 * 100 / 200 = 16
    // pixels, from 3200 to 3216.
    pCreature->updateAnimations(100);
    const auto drawn = pCreature->getDrawAnchor();
    ASSERT_EQ(drawn.x, 32 * 100 + 16);
    const auto placeholder = pCreature->getPlaceholderInstance();

    struct TCase
    {
        const char* name;
        QPoint onFloor;  // pixels of the player's floor
        bool found;
    };
    // The picture covers x from 3216 to 3247. Pixel 3215 is on the old field and 3248 on the new
    // one, and neither finds the creature: the drawn picture decides, not the field.
    for (const TCase& c : {TCase{"its drawn left edge", {drawn.x, drawn.y + 4}, true},
                           TCase{"its drawn right edge", {drawn.x + 31, drawn.y + 4}, true},
                           TCase{"left of its picture, on the old field", {drawn.x - 1, drawn.y + 4}, false},
                           TCase{"right of its picture, on the new field", {drawn.x + 32, drawn.y + 4}, false}}) {
        SCOPED_TRACE(c.name);
        const QPoint point = c.onFloor + QPoint(32 * 7, 32 * 7);
        EXPECT_EQ(m_rig.pPicker->pickCreature(point), c.found ? placeholder : nullptr);
    }
}

// Shifts of 72 and 96 pixels draw the creature more than two and exactly three fields away from
// its own, so looking only at the field under the point and its direct neighbours would miss it.
TEST_F(WorldMapPicker, ACreatureShiftedFarFromItsFieldIsFoundAtEveryCornerOfItsPicture)
{
    struct TCase
    {
        const char* name;
        int shiftX, shiftY;
    };
    for (const TCase& c : {TCase{"not shifted", 0, 0}, TCase{"two fields and a quarter up and left", 72, 72},
                           TCase{"three fields up", 0, 96}, TCase{"one field down and right", -32, -32}}) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.pViewport->setCenterField(PLAYER);
        expectFoundOnItsPictureOnly(rig, *shiftedCreatureOfThePlayer(rig, c.shiftX, c.shiftY));
    }
}

// Appearances whose looks shift pictures as far as the case says.
class TReachingAppearances : public marok::appearances::TAppearancesManager
{
public:
    explicit TReachingAppearances(marok::appearances::TDisplacementReach reach)
        : m_reach(reach)
    {
    }
    // Stands in for loaded appearances, so that a case can state the reach without loading looks
    // that have it. As the cases below use it, the first number covers shifts up and left, the
    // second shifts down and right.
    marok::appearances::TDisplacementReach getLargestDisplacement() const override { return m_reach; }

private:
    marok::appearances::TDisplacementReach m_reach;
};

TEST_F(WorldMapPicker, ThePicturesOfLooksTheAppearancesShiftFarAreFoundWhereTheyAreDrawn)
{
    struct TCase
    {
        const char* name;
        int shiftX, shiftY;
        marok::appearances::TDisplacementReach loaded;
    };
    // The reach is the largest shift of the loaded looks, not that of the creature tested: in the
    // fourth case 128 covers the shift to the right, and 64 belongs to other looks. In the fifth
    // the creature is shifted by 72 though the reach says 8, and it must still be found.
    for (const TCase& c :
         {TCase{"five fields up and left", 160, 160, {160, 0}}, TCase{"seven fields and a half up", 0, 240, {240, 0}},
          TCase{"three fields down and right", -96, -96, {0, 96}},
          TCase{"four fields right, beside looks shifted up", -128, 0, {64, 128}},
          TCase{"the usual shift, looks shifting less", 72, 72, {8, 0}},
          TCase{"not shifted, no look shifting", 0, 0, {0, 0}}}) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.pViewport->setCenterField(PLAYER);
        // Replaces the rig's picker with one on the same volume, provider and storage, so that the
        // case's appearances are the only difference.
        rig.pPicker = std::make_shared<marok::worldmap::TWorldMapPicker>(
            rig.pVolume, rig.pProvider, rig.pStorage, std::make_shared<TReachingAppearances>(c.loaded));
        expectFoundOnItsPictureOnly(rig, *shiftedCreatureOfThePlayer(rig, c.shiftX, c.shiftY));
    }
}

// Two creatures are drawn partly over each other; where both pictures hold the point, the one
// whose field comes first in the map wins, whether the other stands east or south of it.
TEST_F(WorldMapPicker, OfTwoOverlappingCreaturesTheFirstInMapOrderIsFound)
{
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate second;
        int shiftX, shiftY;
    };
    for (const TCase& c : {TCase{"the second one field east, shifted west", {101, 100, 7}, 16, 0},
                           TCase{"the second one field south, shifted north", {100, 101, 7}, 0, 16}}) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.pViewport->setCenterField(PLAYER);
        const auto pFirst = rig.creature(0x40000001, PLAYER, rig.makeType());
        const TAppearanceType& shifted = rig.makeType([&](TAppearanceType& type) {
            type.m_displacementX = c.shiftX;
            type.m_displacementY = c.shiftY;
        });
        const auto pSecond = rig.creature(0x40000002, c.second, shifted);
        const auto drawn = pSecond->getDrawAnchor();
        ASSERT_EQ(drawn.x, 32 * c.second.x - c.shiftX);
        ASSERT_EQ(drawn.y, 32 * c.second.y - c.shiftY);

        // Pixel 3224 on both axes lies in the first picture (3200 to 3231) and also in the second,
        // which starts at 3216 on its shifted axis.
        const QPoint overlap(32 * 100 + 24 + 32 * 7, 32 * 100 + 24 + 32 * 7);
        EXPECT_EQ(rig.pPicker->pickCreature(overlap), pFirst->getPlaceholderInstance());
        // The second picture's last pixel is at 3247 on the shifted axis, beyond the first
        // picture's 3231, so only the second can answer. This shows that it can be found at all.
        const QPoint secondOnly = QPoint(drawn.x + 31, drawn.y + 31) + QPoint(32 * 7, 32 * 7);
        EXPECT_EQ(rig.pPicker->pickCreature(secondOnly), pSecond->getPlaceholderInstance());
    }
}

}  // namespace worldmappicker_test
}  // namespace marok::renderer::test
