// The frame's sprite records, lights, proximity counts and seen types as the render provider
// collects them from a hand-built world model.
#include "framerig.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creatureothericon.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "worldmap/worldmaphighlight.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace marok::renderer::test {
namespace {

using marok::worldmap::TLightSource;
using marok::worldmap::TWorldMapRenderProvider;
using marok::worldmap::TWorldMapSubfieldCoordinate;

// A light as comparable values: x, y, z, brightness, colour.
using TLightValues = std::tuple<int, int, int, int, QRgb>;

// Keeps the order of the lights, so comparing two results also checks the order in which the
// provider collected them.
std::vector<TLightValues> valuesOf(const std::vector<TLightSource>& lights)
{
    std::vector<TLightValues> values;
    for (const TLightSource& light : lights)
        values.emplace_back(light.position.x, light.position.y, light.position.z, light.brightness, light.color.rgba());
    return values;
}

// The raw pointer serves as the identity of a picture when searching the frame's records. It is
// borrowed from the instance, which has to stay alive while the pointer is used.
const appearances::IAppearanceInstanceSpriteInfo* spriteOf(const appearances::TAppearanceInstance& instance)
{
    return instance.getCurrentSpriteInfo().get();
}

// A creature shows up in the records with the picture of its outfit, not with that of the
// placeholder on its field, so searches for a creature go through here.
const appearances::IAppearanceInstanceSpriteInfo* outfitSpriteOf(const marok::creatures::TCreature& creature)
{
    return creature.getOutfitInstance()->getIdleSpriteInfo().get();
}

// A large lying object reaches over the fields north and west of it and would be painted over
// whatever stands there, as those fields come earlier in the order. The provider therefore moves
// the standing one directly behind the lying object.
TEST(WorldMapRenderProvider, ACreatureNorthOrWestOfALyingObjectIsPaintedRightAfterIt)
{
    struct TCase
    {
        const char* name;
        int dx, dy;
        bool creature;  // else a top object
    };
    for (const TCase& c : {TCase{"creature west", -1, 0, true}, TCase{"creature north", 0, -1, true},
                           TCase{"creature north-west", -1, -1, true}, TCase{"top object north-west", -1, -1, false}}) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        const TAppearanceType& corpseType = rig.makeType([](TAppearanceType& type) { type.m_lyingObject = true; });
        const TAppearanceType& topType = rig.makeType([](TAppearanceType& type) { type.m_top = true; });
        const TAppearanceType& outfitType = rig.makeType();
        const TWorldMapCoordinate corpseAt(100, 100, 7);
        const TWorldMapCoordinate standAt(100 + c.dx, 100 + c.dy, 7);
        // Large enough to reach over the neighbour's field.
        const auto pCorpse = rig.object(corpseType, QSize(64, 64));
        rig.place(corpseAt, {rig.object(rig.groundType()), pCorpse});
        const appearances::IAppearanceInstanceSpriteInfo* pStanding = nullptr;
        // A creature is looked up by its outfit's picture, a top object by its own; both must
        // follow the same rule.
        if (c.creature) {
            pStanding = outfitSpriteOf(*rig.creature(0x40000001, standAt, outfitType));
        } else {
            const auto pTop = rig.object(topType);
            rig.place(standAt, {rig.object(rig.groundType()), pTop});
            pStanding = spriteOf(*pTop);
        }
        // A neighbour on the same diagonal as the standing one, drawn in between without anchors.
        const auto pOther = rig.object(rig.makeType());
        // For a creature at (99, 100) the neighbour is at (100, 99): x + y is 199 for both. The
        // neighbour is an ordinary object and is not moved, so it must not end up between the
        // corpse and the standing one.
        rig.place({standAt.x + 1, standAt.y - 1, 7}, {rig.object(rig.groundType()), pOther});

        rig.frame();

        const int corpseIndex = rig.indexOf(spriteOf(*pCorpse));
        // A negative index means that the corpse was not drawn, and the comparison below would
        // then mean nothing.
        ASSERT_GE(corpseIndex, 0);
        EXPECT_EQ(rig.indexOf(pStanding), corpseIndex + 1);
    }
}

// Fields tell whether they may hold a lying object, so that the frame reads the instances of
// those alone; every way a lying object enters or leaves a stack keeps the answer true.
TEST(WorldMapRenderProvider, LyingObjectsAreFoundHoweverTheyEnterOrLeaveAStack)
{
    TFrameRig rig;
    const TAppearanceType& corpseType = rig.makeType([](TAppearanceType& type) { type.m_lyingObject = true; });
    const TAppearanceType& outfitType = rig.makeType();
    const TWorldMapCoordinate at(100, 100, 7);
    const auto pField = rig.place(at, {rig.object(rig.groundType())});
    // An upright creature on the next field; it must not appear in any of the answers below.
    rig.creature(0x40000001, {101, 100, 7}, outfitType);
    // Asks the storage for the fields again on every call, so each expectation sees the field as
    // the last change left it. The result pairs a coordinate with the lying object's place in draw
    // order, which may differ from its stack position.
    const auto lyingObjects = [&] {
        marok::worldmap::TWorldMapStorage::TFieldsInVolume fields;
        rig.pStorage->getFieldsInVolume(rig.pVolume->getRenderVolume(), fields);
        return rig.pProvider->findLyingObjects(fields);
    };
    using TLying = TWorldMapRenderProvider::TLyingObjects;
    ASSERT_NE(pField, nullptr);

    EXPECT_EQ(lyingObjects(), TLying{});
    pField->addAppearanceInstance(rig.object(corpseType));
    // The ground has place 0, so the corpse directly above it has place 1.
    EXPECT_EQ(lyingObjects(), (TLying{{at, quint8(1)}}));
    // Objects above the ground are drawn newest first: the corpse stays second in draw order.
    pField->insertAppearanceInstance(rig.object(rig.makeType()), 1);
    EXPECT_EQ(lyingObjects(), (TLying{{at, quint8(1)}}));
    // After the insertion the corpse is at stack position 2, although it was second in draw order.
    // Removing by stack position 2 therefore takes the corpse and leaves the plain object.
    pField->removeAppearanceInstance(2);
    EXPECT_EQ(lyingObjects(), TLying{});
    pField->addAppearanceInstance(rig.object(corpseType));
    // The corpse is now newer in the stack than before but is drawn after the remaining plain
    // object, so its place is 2.
    EXPECT_EQ(lyingObjects(), (TLying{{at, quint8(2)}}));
    // Both positions above the ground are replaced, so the corpse goes wherever it was in the
    // stack.
    pField->replaceAppearanceInstance(rig.object(rig.makeType()), 1);
    pField->replaceAppearanceInstance(rig.object(rig.makeType()), 2);
    EXPECT_EQ(lyingObjects(), TLying{});
    // Replacing the whole stack has to set the field's answer anew, just like adding a single
    // instance, and clearing it has to reset the answer.
    pField->replaceAppearanceInstances({rig.object(rig.groundType()), rig.object(corpseType)});
    EXPECT_EQ(lyingObjects(), (TLying{{at, quint8(1)}}));
    pField->setAppearanceInstances({});
    EXPECT_EQ(lyingObjects(), TLying{});
}

// The counterpart of the painting rule for the north and west: fields south and east come later in
// the order anyway, so nothing is moved.
TEST(WorldMapRenderProvider, AnObjectSouthOrEastOfALyingObjectKeepsItsOwnPlace)
{
    TFrameRig rig;
    const TAppearanceType& corpseType = rig.makeType([](TAppearanceType& type) { type.m_lyingObject = true; });
    const TAppearanceType& topType = rig.makeType([](TAppearanceType& type) { type.m_top = true; });
    const auto pCorpse = rig.object(corpseType);
    rig.place({100, 100, 7}, {rig.object(rig.groundType()), pCorpse});
    const auto pSouth = rig.object(topType);
    rig.place({100, 101, 7}, {rig.object(rig.groundType()), pSouth});
    // On the corpse's diagonal, east of it: painted after the corpse, before the south one.
    const auto pBetween = rig.object(rig.makeType());
    // The corpse and this field share the diagonal 200, the south field is on 201. If the south
    // object were pulled up to the corpse, it would come before this one and the second comparison
    // would fail.
    rig.place({101, 99, 7}, {rig.object(rig.groundType()), pBetween});

    rig.frame();

    EXPECT_LT(rig.indexOf(spriteOf(*pCorpse)), rig.indexOf(spriteOf(*pBetween)));
    EXPECT_LT(rig.indexOf(spriteOf(*pBetween)), rig.indexOf(spriteOf(*pSouth)));
}

// The outfit's mode is 1 when hovered and otherwise, with the option on, 2 for the attacked and 3
// for the followed creature. Hovering wins for the outfit but does not touch the mark, which shows
// the target mode or 0.
TEST(WorldMapRenderProvider, HighlightModesFollowTheHoveredInstanceAndTheTargets)
{
    enum ERole { PLAIN, ATTACKED, FOLLOWED };
    struct TCase
    {
        const char* name;
        // Switches the colouring of targets only: with it off, an attacked or followed creature
        // still gets its mark, in mode 0.
        bool showTargetHighlight;
        ERole role;
        bool hovered;
        int outfitMode;
        int markMode;  // -1: no mark sprite
    };
    const TCase cases[] = {
        {"option off, plain creature", false, PLAIN, false, 0, -1},
        {"option off, attacked", false, ATTACKED, false, 0, 0},
        {"option off, followed", false, FOLLOWED, false, 0, 0},
        {"option off, hovered and attacked: its mark stays plain", false, ATTACKED, true, 1, 0},
        {"option on, plain creature", true, PLAIN, false, 0, -1},
        {"option on, attacked", true, ATTACKED, false, 2, 2},
        {"option on, followed", true, FOLLOWED, false, 3, 3},
        {"option on, hovered and followed: its mark shows the target", true, FOLLOWED, true, 1, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.pOptions->setBoolOption(config::EClientOption::GameWindowShowTargetHighlight, c.showTargetHighlight);
        const auto pCreature = rig.creature(0x40000001, {100, 100, 7}, rig.makeType());
        const auto pBystander = rig.creature(0x40000002, {102, 100, 7}, rig.makeType());
        if (c.role == ATTACKED)
            rig.pCreatures->setAttackTarget(pCreature->getId());
        if (c.role == FOLLOWED)
            rig.pCreatures->setFollowTarget(pCreature->getId());
        // The hovered instance is the placeholder on the field, while the record that gets the
        // mode is the outfit's; the provider has to connect the two.
        if (c.hovered)
            rig.pProvider->setHoveredAppearanceInstance(pCreature->getPlaceholderInstance().get());

        const auto& records = rig.frame();

        const auto* pOutfit = rig.recordOf(outfitSpriteOf(*pCreature));
        ASSERT_NE(pOutfit, nullptr);
        EXPECT_EQ(pOutfit->m_highlightMode, c.outfitMode);
        // At most one creature is a target in a case, so the first mark found can only be its
        // mark.
        const auto mark = std::find_if(records.begin(), records.end(), [](const auto& record) {
            return record.m_pSpriteInfo->getKind() == appearances::APPEARANCE_INSTANCE_SPRITE_INFO_KIND_CREATURE_MARK;
        });
        if (c.markMode < 0) {
            EXPECT_EQ(mark, records.end());
        } else {
            ASSERT_NE(mark, records.end());
            EXPECT_EQ(mark->m_highlightMode, c.markMode);
        }
        // The second creature is neither hovered nor a target in any case, so a mode given to all
        // creatures alike would show up here.
        EXPECT_EQ(rig.recordOf(outfitSpriteOf(*pBystander))->m_highlightMode, 0);
    }
}

// Covers the second source of highlight mode 1: an object shared with the provider, set from
// outside, instead of the hovered instance.
TEST(WorldMapRenderProvider, TheWorldMapHighlightIsDrawnLikeTheHoveredInstanceUntilItEnds)
{
    TFrameRig rig;
    const auto pHighlight = std::make_shared<marok::worldmap::TWorldMapHighlight>();
    rig.pProvider->setWorldMapHighlight(pHighlight);
    auto pCreature = rig.creature(0x40000001, {100, 100, 7}, rig.makeType());
    const auto pBystander = rig.creature(0x40000002, {102, 100, 7}, rig.makeType());

    // The instance is set after the highlight was handed to the provider, so the provider has to
    // read it while preparing the frame and not when it receives the highlight.
    pHighlight->setHighlightedInstance(pCreature->getPlaceholderInstance());
    rig.frame();
    EXPECT_EQ(rig.recordOf(outfitSpriteOf(*pCreature))->m_highlightMode, 1);
    EXPECT_EQ(rig.recordOf(outfitSpriteOf(*pBystander))->m_highlightMode, 0);

    // Null ends the highlight. The provider keeps the highlight object, and the next frame shows
    // the creature in mode 0 again.
    pHighlight->setHighlightedInstance(nullptr);
    rig.frame();
    EXPECT_EQ(rig.recordOf(outfitSpriteOf(*pCreature))->m_highlightMode, 0);
}

// While the menu is open, the pointer moves over other things, but the object the menu was opened
// for should stay marked. Calls that set the hovered instance therefore have no effect in that
// time.
TEST(WorldMapRenderProvider, TheHoveredInstanceIsKeptWhileTheContextMenuIsShown)
{
    TFrameRig rig;
    const auto pFirst = rig.object(rig.makeType());
    const auto pSecond = rig.object(rig.makeType());
    rig.place({100, 100, 7}, {rig.object(rig.groundType()), pFirst, pSecond});
    rig.pProvider->setHoveredAppearanceInstance(pFirst.get());

    // The order is the point here: the first object is hovered before the menu opens, and the
    // attempt to hover the second comes afterwards and is ignored.
    rig.pProvider->setContextMenuVisible(true);
    rig.pProvider->setHoveredAppearanceInstance(pSecond.get());
    rig.frame();
    EXPECT_EQ(rig.recordOf(spriteOf(*pFirst))->m_highlightMode, 1);
    EXPECT_EQ(rig.recordOf(spriteOf(*pSecond))->m_highlightMode, 0);

    rig.pProvider->setContextMenuVisible(false);
    // Hovering is handed over once more after closing the menu, and this time it takes effect; the
    // first object loses its mode in the same frame.
    rig.pProvider->setHoveredAppearanceInstance(pSecond.get());
    rig.frame();
    EXPECT_EQ(rig.recordOf(spriteOf(*pFirst))->m_highlightMode, 0);
    EXPECT_EQ(rig.recordOf(spriteOf(*pSecond))->m_highlightMode, 1);
}

// A type that can hang and can be moved gives light only while it hangs; one that cannot hang, or
// cannot be moved, gives light wherever it is. The four cases go through these combinations.
TEST(WorldMapRenderProvider, ObjectsLightWhenTheyLieOrHangAsTheirTypeAllows)
{
    const QColor amber(255, 153, 0);
    struct TCase
    {
        const char* name;
        bool hangable;
        bool unmovable;
        // Direction of the hook on the wall of the torch's field; 0 means that the wall has none,
        // so the torch is lying.
        int hook;
        bool lit;
    };
    for (const TCase& c :
         {TCase{"a lamp", false, false, 0, true}, TCase{"a hangable torch lying", true, false, 0, false},
          TCase{"a hangable torch hung", true, false, 1, true},
          TCase{"a hangable torch of an unmovable type", true, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        const TAppearanceType& type = rig.makeType([&](TAppearanceType& lightType) {
            lightType.m_hang = c.hangable;
            lightType.m_unmove = c.unmovable;
            lightType.m_lightBrightness = 4;
            lightType.m_lightColor = amber;
        });
        // The field hangs the torch on a wall with a hook.
        const TAppearanceType& wallType = rig.makeType([&](TAppearanceType& wall) {
            wall.m_bottom = true;
            wall.m_hookDirection = c.hook;
        });
        const auto pTorch = rig.object(type);
        rig.place({100, 101, 7}, {rig.object(rig.groundType()), rig.object(wallType), pTorch});
        // The torch has no hook direction of its own but takes it from the wall it shares the
        // field with. This is checked first, because the expected light depends on it.
        ASSERT_EQ(pTorch->getHookDirection(), c.hook);

        rig.frame();

        std::vector<TLightSource> expected;
        // The light sits at the field's corner in subfield pixels: 32 * 100 = 3200 and 32 * 101 =
        // 3232. An unlit torch must leave the list empty, not add a light of brightness 0.
        if (c.lit)
            expected.push_back({TWorldMapSubfieldCoordinate(3200, 3232, 7), 4, amber});
        EXPECT_EQ(valuesOf(rig.pProvider->getFrameLights()), valuesOf(expected));
    }
}

// A creature adds up to three lights, in the order own light, outfit, mount. The player and
// fiendish monsters have at least brightness 2 in white, which replaces a weaker light of their
// own: 1 in blue becomes 2 in white, 5 in blue stays.
TEST(WorldMapRenderProvider, CreaturesLightWithTheirOwnLightTheirOutfitAndTheirMount)
{
    const QColor blue(0, 0, 102);
    const QColor green(0, 204, 0);
    const QColor red(204, 0, 0);
    const QColor white(Qt::white);
    struct TCase
    {
        const char* name;
        bool player;
        bool fiendish;
        quint8 brightness;
        bool litOutfit;
        bool litMount;
        bool mounted;
        // The lights of a single draw info in the expected order; empty for a creature that gives
        // no light.
        std::vector<std::pair<quint8, QColor>> lights;
    };
    const TCase cases[] = {
        {"a monster in the dark", false, false, 0, false, false, false, {}},
        {"a monster with a light", false, false, 3, false, false, false, {{3, blue}}},
        {"the player in the dark: brightness 2, white", true, false, 0, false, false, false, {{2, white}}},
        {"the player with a weak light", true, false, 1, false, false, false, {{2, white}}},
        {"the player with a stronger light keeps it", true, false, 5, false, false, false, {{5, blue}}},
        {"a fiendish monster in the dark", false, true, 0, false, false, false, {{2, white}}},
        {"a lit outfit", false, false, 0, true, false, false, {{6, green}}},
        {"a lit mount, mounted", false, false, 0, false, true, true, {{7, red}}},
        {"a lit mount, not mounted", false, false, 0, false, true, false, {}},
        {"light, outfit and mount", false, false, 3, true, true, true, {{3, blue}, {6, green}, {7, red}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        const TAppearanceType& outfitType = rig.makeType([&](TAppearanceType& type) {
            type.m_category = appearances::APPEARANCE_CATEGORY_OUTFITS;
            if (c.litOutfit) {
                type.m_lightBrightness = 6;
                type.m_lightColor = green;
            }
        });
        const TAppearanceType& mountType = rig.makeType([&](TAppearanceType& type) {
            type.m_category = appearances::APPEARANCE_CATEGORY_OUTFITS;
            if (c.litMount) {
                type.m_lightBrightness = 7;
                type.m_lightColor = red;
            }
        });
        // The id is also made the player id in the player's cases, since the minimum light depends
        // on being the player.
        const quint32 id = c.player ? 0x10000001 : 0x40000001;
        if (c.player)
            rig.pCreatures->setPlayerId(id);
        const auto pCreature = rig.creature(id, {100, 101, 7}, outfitType);
        pCreature->setLight({c.brightness, blue});
        // The mount is set in every case and mounted only in some, so that a lit mount the
        // creature is not riding can be shown to give no light.
        pCreature->setMountInstance(std::make_shared<TTestOutfit>(mountType, makeSpriteInfo(900)));
        pCreature->setMounted(c.mounted);
        if (c.fiendish)
            pCreature->addIcon({marok::creatures::TCreatureOtherIcon::CREATURE_ICON,
                                marok::creatures::CREATUREICON_FIENDISH_MONSTER, 1});

        rig.frame();

        // Every draw info of the creature (mount and outfit) carries the creature's lights.
        const std::size_t infos = c.mounted ? 2 : 1;
        std::vector<TLightSource> expected;
        for (std::size_t info = 0; info < infos; ++info) {
            for (const auto& [brightness, colour] : c.lights)
                expected.push_back({TWorldMapSubfieldCoordinate(3200, 3232, 7), brightness, colour});
        }
        EXPECT_EQ(valuesOf(rig.pProvider->getFrameLights()), valuesOf(expected));
    }
}

// The distance is the larger of the two differences in x and y, plus the floor weight for a floor
// in between. Distances up to 9 are counted, and underground only objects on the player's own
// floor.
TEST(WorldMapRenderProvider, NearbyObjectsAreCountedByDistanceAndType)
{
    struct TPlaced
    {
        TWorldMapCoordinate at;
        quint16 typeId;
    };
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate player;
        quint32 floorWeight;
        TPlaced object;
        // Index into the type's row of the table, where the count of 1 is expected.
        int distance;  // -1: not counted
    };
    // For (102, 96) the differences are 2 and 4, so the distance is 4. One floor up and one field
    // east gives 1 + 1 = 2 with weight 1 and 1 + 3 = 4 with weight 3. The type id 65535 is the
    // largest a quint16 holds and needs a row of its own as well.
    const TCase cases[] = {
        {"on the player's field", {100, 100, 7}, 1, {{100, 100, 7}, 400}, 0},
        {"three east", {100, 100, 7}, 1, {{103, 100, 7}, 400}, 3},
        {"the larger of the two distances", {100, 100, 7}, 1, {{102, 96, 7}, 400}, 4},
        {"nine away is counted", {100, 100, 7}, 1, {{91, 100, 7}, 400}, 9},
        {"ten away is not", {100, 100, 7}, 1, {{110, 100, 7}, 400}, -1},
        {"one floor up at the surface", {100, 100, 7}, 1, {{101, 100, 6}, 400}, 2},
        {"one floor up, floor weight 3", {100, 100, 7}, 3, {{101, 100, 6}, 400}, 4},
        {"underground, another floor", {100, 100, 9}, 1, {{100, 100, 8}, 400}, -1},
        {"underground, the own floor", {100, 100, 9}, 1, {{102, 100, 9}, 400}, 2},
        {"type id 65535", {100, 100, 7}, 1, {{101, 100, 7}, 65535}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        // The volume spans x and y from 90 to 119 and floors 0 to 15, so every object of the cases
        // is inside. What is not counted is left out because of its distance or floor, not because
        // it was not visited.
        rig.setVolume(TWorldMapCuboid({90, 90, 0}, {30, 30, 16}));
        rig.pProvider->setFloorWeight(c.floorWeight);
        rig.pCreatures->setPlayerId(0x10000001);
        const auto pPlayer = rig.pCreatures->createCreature(0x10000001);
        pPlayer->setPosition(c.player);
        const TAppearanceType& type = rig.makeType([&](TAppearanceType& counted) { counted.m_id = c.object.typeId; });
        rig.place(c.object.at, {rig.object(type)});

        rig.frame();

        // A reference into the provider's table, which the second frame below changes in place; a
        // copy would still show the counts of the first.
        const TWorldMapRenderProvider::TProximityRow& row = rig.pProvider->getProximityTable()[c.object.typeId];
        // Checks the whole row, so an object counted at two distances or at the wrong one fails
        // too.
        for (int distance = 0; distance < TWorldMapRenderProvider::PROXIMITY_DISTANCES; ++distance)
            EXPECT_EQ(row[std::size_t(distance)], distance == c.distance ? 1 : 0) << "distance " << distance;

        // The next frame counts afresh.
        rig.place(c.object.at, {});
        // With the object gone nothing of its type is left to count, so a table that is not
        // cleared between frames would keep the old 1.
        rig.frame();
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](qint32 count) { return count == 0; }));
    }
}

// The tracker gets a single list per frame, ordered by category and then by id: the outfit with id
// 5 comes after the object with id 7.
TEST(WorldMapRenderProvider, TheSeenTypesReachTheTrackerOncePerFrameSortedAndWithoutRepeats)
{
    TFrameRig rig;
    const TAppearanceType& outfitType = rig.makeType([](TAppearanceType& type) {
        type.m_category = appearances::APPEARANCE_CATEGORY_OUTFITS;
        type.m_id = 5;
    });
    const TAppearanceType& pebbleType = rig.makeType([](TAppearanceType& type) { type.m_id = 7; });
    // Two pebbles on one field and ground on two fields give the chance for repeats both within a
    // field and across fields.
    rig.place({100, 100, 7}, {rig.object(rig.groundType()), rig.object(pebbleType), rig.object(pebbleType)});
    rig.place({101, 100, 7}, {rig.object(rig.groundType())});
    rig.creature(0x40000001, {102, 100, 7}, outfitType);

    rig.frame();
    // The second frame draws the same map and must report the full list again, not just what is
    // new since the first.
    rig.frame();

    using TKey = marok::appearances::TAppearanceInstanceTracker::TTypeKey;
    // The creature counts with its outfit, not with the placeholder's type.
    const std::vector<TKey> expected = {{appearances::APPEARANCE_CATEGORY_OBJECTS, 7},
                                        {appearances::APPEARANCE_CATEGORY_OBJECTS, rig.groundType().m_id},
                                        {appearances::APPEARANCE_CATEGORY_OUTFITS, 5}};
    ASSERT_EQ(rig.pTracker->calls.size(), 2u);
    EXPECT_EQ(rig.pTracker->calls[0], expected);
    EXPECT_EQ(rig.pTracker->calls[1], expected);
}

// When the render volume has no extent the provider leaves its last picture standing instead of
// showing an empty one, though the frame is still counted.
TEST(WorldMapRenderProvider, AnInvalidRenderVolumeKeepsThePreviousFrame)
{
    TFrameRig rig;
    rig.place({100, 100, 7}, {rig.object(rig.groundType())});
    // Taken before the first frame: the list is filled in place, so this pointer sees the records
    // of later frames.
    const auto pRecords = rig.pProvider->getSortedSpriteRecords();
    rig.frame();
    ASSERT_EQ(pRecords->size(), 1u);
    const auto pShown = (*pRecords)[0].m_pSpriteInfo;

    // The field is emptied as well, so a frame that did collect anew would be noticed by the
    // missing record.
    rig.place({100, 100, 7}, {});
    // A height of 0 makes the volume invalid; the other values are ordinary.
    rig.setVolume(TWorldMapCuboid({93, 95, 7}, {15, 0, 1}));
    rig.frame();

    // Neither the list object nor its content may change, so readers that hold the pointer go on
    // showing the earlier picture.
    EXPECT_EQ(rig.pProvider->getSortedSpriteRecords(), pRecords);
    ASSERT_EQ(pRecords->size(), 1u);
    EXPECT_EQ((*pRecords)[0].m_pSpriteInfo, pShown);
    EXPECT_EQ(rig.pProvider->getFrameCount(), 2);
}

// A record as comparable values: sprite (a baseplate's by its phase, since each provider makes
// its own), key, pixel position, floor, hidden, highlight mode.
using TRecordValues = std::tuple<const void*, int, quint64, qint32, qint32, qint32, qint32, qint32>;

// The sort key is part of the values, so two lists are equal only if the records also agree on
// their place in the painting order.
std::vector<TRecordValues> valuesOf(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records)
{
    std::vector<TRecordValues> values;
    for (const TAppearanceInstanceSpriteDrawCommandInfoCompact& record : records) {
        // The baseplate's picture is told by its phase, with a null pointer in place of its
        // address; other pictures are told by address and have the phase -1.
        const auto* pBaseplate = dynamic_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo*>(
            record.m_pSpriteInfo.get());
        values.emplace_back(pBaseplate ? nullptr : record.m_pSpriteInfo.get(),
                            pBaseplate ? pBaseplate->getTileIndex() : -1, record.m_sortKey, record.m_pixelX,
                            record.m_pixelY, record.m_floor, record.m_hidden, record.m_highlightMode);
    }
    return values;
}

// The provider keeps each record with what it was made of from frame to frame; after every
// change of the map, the view or the hovered instance its list is the one a new provider makes.
TEST(WorldMapRenderProvider, AFrameAfterAChangeIsTheFrameOfANewProvider)
{
    TFrameRig rig;
    const TAppearanceType& lyingType = rig.makeType([](TAppearanceType& type) { type.m_lyingObject = true; });
    const TAppearanceType& topType = rig.makeType([](TAppearanceType& type) { type.m_top = true; });
    const TAppearanceType& coverType = rig.makeType([](TAppearanceType& type) { type.m_coversField = true; });
    const TAppearanceType& outfitType = rig.makeType();
    const TAppearanceType& plainType = rig.makeType();
    for (int x = 95; x < 105; ++x)
        rig.place({x, 100, 7}, {rig.object(rig.groundType()), rig.object(plainType)});
    const auto pCreature = rig.creature(0x40000001, {99, 99, 7}, outfitType);
    const auto pTop = rig.object(topType);
    rig.place({101, 99, 7}, {rig.object(rig.groundType()), pTop});

    struct TCase
    {
        const char* name;
        std::function<void()> change;
    };
    // The first case changes nothing and checks that a frame made wholly from kept records equals
    // a new one.
    const TCase cases[] = {
        {"nothing changed", [] {}},
        {"an object replaced by another",
         [&] {
             // The new object has new pictures, and one of them is 64 by 64 pixels, so a record
             // kept for this field would show the wrong picture and position.
             rig.place({97, 100, 7}, {rig.object(rig.groundType()), rig.object(plainType, QSize(64, 64))});
         }},
        {"an object added below the others, moving the records after it",
         [&] {
             rig.place({95, 100, 7}, {rig.object(rig.groundType()), rig.object(plainType), rig.object(plainType)});
         }},
        {"a lying object south-east of the creature and the top object",
         [&] {
             // The top object at (101, 99) is directly north-west of this field, so it now has to
             // be painted right after the lying object although its own field did not change.
             rig.place({102, 100, 7}, {rig.object(rig.groundType()), rig.object(lyingType)});
         }},
        {"the creature steps east",
         [&] {
             // The ground goes in first because place() sets the whole stack; done after the move,
             // it would throw out the creature's placeholder.
             rig.place({100, 99, 7}, {rig.object(rig.groundType())});
             rig.pStorage->moveCreaturePlaceholder(pCreature->getPlaceholderInstance(), {100, 99, 7});
         }},
        {"the top object is hovered", [&] { rig.pProvider->setHoveredAppearanceInstance(pTop.get()); }},
        {"a floor above covers a field",
         [&] {
             // The origin stays and the volume starts one floor higher, so the kept records of
             // floor 7 remain in view while the new floor above begins to hide some of them.
             rig.setVolume(TWorldMapCuboid({93, 95, 6}, {15, 11, 2}));
             // Covers (98, 98, 7): 99 + 6 and 98 + 7 both give 105.
             rig.place({99, 99, 6}, {rig.object(coverType)});
         }},
        {"an object's picture changes in place, keeping its place in the order",
         [&] {
             // The stack has the same shape as before but new instances, so the sort keys match
             // and only the pictures differ. Comparing keys alone would keep the old ones.
             rig.place({98, 100, 7}, {rig.object(rig.groundType()), rig.object(plainType)});
         }},
        {"the hover moves to the creature",
         [&] { rig.pProvider->setHoveredAppearanceInstance(pCreature->getPlaceholderInstance().get()); }},
        {"the hover ends", [&] { rig.pProvider->setHoveredAppearanceInstance(nullptr); }},
        {"the cover is taken away",
         [&] {
             // What was hidden has to come back although nothing on its own field has changed;
             // putting the cover back next hides it again.
             rig.place({99, 99, 6}, {});
         }},
        {"the cover is back",
         [&] {
             rig.place({99, 99, 6}, {rig.object(coverType)});
         }},
        {"a field is highlighted",
         [&] {
             // The case after this one advances the clock by 70 milliseconds. A phase lasts 62.5,
             // so the baseplate changes while the map stays the same.
             rig.pProvider->setHighlightedCoordinate({100, 100, 7});
         }},
        {"the highlight's baseplate turns a phase", [&] { rig.pClock->advanceMilliseconds(70); }},
        {"the objects under the cover are replaced",
         [&] {
             // Of these three, (98, 98, 7) is the field under the cover; the others lie beside it,
             // so hidden and visible records are replaced in the same frame.
             for (const TWorldMapCoordinate& at :
                  {TWorldMapCoordinate(98, 98, 7), TWorldMapCoordinate(99, 99, 7), TWorldMapCoordinate(100, 100, 7)})
                 rig.place(at, {rig.object(rig.groundType()), rig.object(plainType)});
         }},
        {"the view moves one field",
         [&] {
             // The volume moves by one column to x = 94 to 108, so fields leave on one side and
             // enter on the other, while those in between keep their records.
             rig.setVolume(TWorldMapCuboid({94, 95, 6}, {15, 11, 2}));
         }},
        {"an object removed",
         [&] {
             rig.place({103, 100, 7}, {rig.object(rig.groundType())});
         }},
    };
    // Gives the provider a first set of records to keep; without it the first case would compare
    // two freshly made lists.
    rig.frame();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Copied into values at once, so the comparison does not depend on the provider's own
        // list.
        const std::vector<TRecordValues> kept = valuesOf(rig.frame());
        // Works on the same volume, storage, creatures, effects and options as the rig's provider,
        // but starts with no kept records.
        TWorldMapRenderProvider fresh(rig.pVolume, rig.pStorage, rig.pCreatures, nullptr, rig.pEffects, rig.pOptions,
                                      nullptr);
        // Hover and highlighted field are state of the provider and not of the shared world, so
        // they have to be carried over, or the two lists would differ for that reason alone.
        fresh.setHoveredAppearanceInstance(rig.pProvider->getHoveredAppearanceInstance());
        fresh.setHighlightedCoordinate(rig.pProvider->getHighlightedCoordinate());
        fresh.prepareFrame();
        EXPECT_EQ(kept, valuesOf(*fresh.getSortedSpriteRecords()));
        // Two empty lists would be equal as well, so each case also has to draw something.
        EXPECT_FALSE(kept.empty());
    }
}

// The phase is the whole part of milliseconds * 16 / 1000, modulo 8, so a full round takes 500
// milliseconds.
TEST(WorldMapRenderProvider, TheHighlightBaseplateRunsThroughEightPhasesSixteenPerSecond)
{
    struct TCase
    {
        qint64 milliseconds;
        int phase;
    };
    TFrameRig rig;
    rig.pProvider->setHighlightedCoordinate({100, 101, 7});
    // The times sit on both sides of a change: 62 gives 0.992 and phase 0, 63 gives 1.008 and
    // phase 1. At 500 the value 8 wraps to 0, and 1063 gives 17, which is phase 1.
    for (const TCase& c : {TCase{0, 0}, TCase{62, 0}, TCase{63, 1}, TCase{125, 2}, TCase{437, 6}, TCase{438, 7},
                           TCase{499, 7}, TCase{500, 0}, TCase{1063, 1}}) {
        SCOPED_TRACE(c.milliseconds);
        rig.pClock->setMilliseconds(c.milliseconds);
        const auto& records = rig.frame();
        // The map has no objects, so the baseplate is drawn even on a field that holds nothing and
        // is the single record.
        ASSERT_EQ(records.size(), 1u);
        const auto* pBaseplate = dynamic_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo*>(
            records[0].m_pSpriteInfo.get());
        ASSERT_NE(pBaseplate, nullptr);
        EXPECT_EQ(pBaseplate->getTileIndex(), c.phase);
        // The baseplate starts at the field's upper left corner in view pixels: x is 32 * 107 =
        // 3424 and y is 32 * 108 = 3456.
        EXPECT_EQ(records[0].m_pixelX, 32 * (100 + 7));
        EXPECT_EQ(records[0].m_pixelY, 32 * (101 + 7));
        EXPECT_EQ(records[0].m_floor, 7);
    }
    // After clearing the coordinate nothing is left to draw, so the baseplate of the last frame
    // must not remain among the records.
    rig.pProvider->clearHighlightedCoordinate();
    EXPECT_TRUE(rig.frame().empty());
}

TEST(WorldMapRenderProvider, TheBaseplateIsPaintedOverTheObjectsOfItsField)
{
    TFrameRig rig;
    const auto pGround = rig.object(rig.groundType());
    const auto pPebble = rig.object(rig.makeType());
    rig.place({100, 100, 7}, {pGround, pPebble});
    // The field to the east comes after the highlighted one in the order of fields, so its objects
    // would be painted last if the baseplate were sorted in with its own field.
    const auto pEast = rig.object(rig.makeType());
    rig.place({101, 100, 7}, {rig.object(rig.groundType()), pEast});
    rig.pProvider->setHighlightedCoordinate({100, 100, 7});

    const auto& records = rig.frame();

    // A layer class of its own, above every object of the floor.
    ASSERT_EQ(records.size(), 5u);
    // The five records are two grounds, two objects and the baseplate, which has to be the last.
    EXPECT_EQ(records.back().m_pSpriteInfo->getKind(),
              appearances::APPEARANCE_INSTANCE_SPRITE_INFO_KIND_HIGHLIGHT_BASEPLATE);
}

// Places one covering field and looks at objects below it, beside it and on it. A picture without
// a record in the searched list counts as hidden.
TEST(WorldMapRenderProvider, ASpriteIsHiddenOnlyWhenHigherFloorsCoverAllOfIt)
{
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate at;
        QSize size;
        bool hidden;
    };
    // The 64 by 64 picture reaches one field north and west from (100, 99), so it touches the
    // covered field (99, 99) and three open ones and stays. The 16 by 16 picture stays although it
    // is under the cover: it does not fill a field.
    const TCase cases[] = {
        {"a field under the cover", {99, 99, 7}, {32, 32}, true},
        {"a field beside the cover", {100, 100, 7}, {32, 32}, false},
        {"a large sprite, partly covered", {100, 99, 7}, {64, 64}, false},
        {"the covering floor itself", {99, 99, 6}, {32, 32}, false},
        {"a sprite smaller than a field", {99, 99, 7}, {16, 16}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TFrameRig rig;
        rig.setVolume(TWorldMapCuboid({92, 94, 6}, {15, 11, 2}));
        const TAppearanceType& roofType = rig.makeType([](TAppearanceType& type) {
            type.m_bank = true;
            type.m_coversField = true;
        });
        // Drawn where (99, 99, 7) is drawn: one floor up, one field further south-east.
        rig.place({100, 100, 6}, {rig.object(roofType)});
        const auto pObject = rig.object(rig.makeType(), c.size);
        // For the covering floor the object goes into the roof's own field, above the roof. The
        // stack is set as a whole, with the roof in it again, because a stack of the object alone
        // would remove the cover.
        if (c.at.z == 6)
            rig.pStorage->getField({100, 100, 6})->setAppearanceInstances({rig.object(roofType), pObject});
        else
            rig.place(c.at, {pObject});

        rig.frame();

        // The index is negative when no record shows the picture, which is what hiding means here.
        EXPECT_EQ(rig.indexOf(spriteOf(*pObject)) < 0, c.hidden);
    }
}

// Effects have a position in pixels and not in fields; the test follows one through the records,
// the lights and the seen types of a single frame.
TEST(WorldMapRenderProvider, EffectsInTheVolumeArePaintedAtTheirPointWithTheirLight)
{
    TFrameRig rig;
    const QColor amber(255, 153, 0);
    const TAppearanceType& effectType = rig.makeType([&](TAppearanceType& type) {
        type.m_category = appearances::APPEARANCE_CATEGORY_EFFECTS;
        type.m_id = 3;
        type.m_lightBrightness = 5;
        type.m_lightColor = amber;
    });
    const auto pGround = rig.object(rig.groundType());
    rig.place({100, 100, 7}, {pGround});
    const auto pSprite = makeSpriteInfo(77, QRect(4, 4, 24, 24), QSize(32, 32));
    // The point is 5 pixels right and 10 below the corner of field (100, 100): 3205 = 32 * 100 + 5
    // and 3210 = 32 * 100 + 10.
    const TWorldMapSubfieldCoordinate point(3205, 3210, 7);
    rig.pEffects->addEffect(std::make_shared<TTestEffect>(effectType, point, pSprite));
    // Outside the volume: neither drawn nor lit.
    rig.pEffects->addEffect(
        std::make_shared<TTestEffect>(effectType, TWorldMapSubfieldCoordinate(32 * 130, 3210, 7), makeSpriteInfo(78)));

    const auto& records = rig.frame();

    // The ground and one effect; the effect on field 130 has no record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].m_pSpriteInfo, pSprite);
    // Field (100, 100) with the remaining (5, 10) pixels as offset.
    EXPECT_EQ(records[1].m_pixelX, 32 * (100 + 7 + 1) + 5 - 32);
    // The picture ends at the lower right corner of its field and is shifted by the offset, so its
    // upper left is one picture size before that: 3456 + 10 - 32 = 3434. The size used is the full
    // 32 pixels, not the inner rectangle of 24.
    EXPECT_EQ(records[1].m_pixelY, 32 * (100 + 7 + 1) + 10 - 32);
    // The light keeps the effect's exact point and is not moved to the corner of its field, and
    // the effect outside the volume adds none.
    EXPECT_EQ(valuesOf(rig.pProvider->getFrameLights()), valuesOf({{point, 5, amber}}));
    ASSERT_EQ(rig.pTracker->calls.size(), 1u);
    // Searches instead of comparing the whole list, since the ground's type is reported in the
    // same call.
    EXPECT_NE(std::find(rig.pTracker->calls[0].begin(), rig.pTracker->calls[0].end(),
                        marok::appearances::TAppearanceInstanceTracker::TTypeKey{
                            appearances::APPEARANCE_CATEGORY_EFFECTS, 3}),
              rig.pTracker->calls[0].end());
}

// Without a map both questions, by field and by subfield, have to answer with full light, so that
// callers need not check for the map themselves.
TEST(WorldMapRenderProvider, WithoutALightMapEveryLightnessIs255)
{
    TFrameRig rig;
    // Light effects switched off leave the frame without a light map.
    rig.pOptions->setBoolOption(config::EClientOption::LightEffectsEnabled, false);
    rig.place({100, 100, 7}, {rig.object(rig.groundType())});
    rig.frame();
    EXPECT_EQ(rig.pProvider->getLightMap(), nullptr);
    EXPECT_EQ(rig.pProvider->lightnessAtField({100, 100, 7}), 255);
    EXPECT_EQ(rig.pProvider->lightnessAtSubfield(TWorldMapSubfieldCoordinate(3200, 3200, 7)), 255);
}

}  // namespace
}  // namespace marok::renderer::test
