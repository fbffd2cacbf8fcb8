// The creature placeholder: the records it draws (frames, mount, outfit), the walking or idle
// look, and where a walking creature's records are placed.
#include "appearances/animatedinstancelist.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "shared/displayvalues.h"
#include "shared/geometry/worldmapdirection.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include "kitinstances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <type_traits>

namespace {

using namespace marok::appearances;
using marok::creatures::TCreature;
using marok::creatures::TCreatureStep;
using marok::test::appearances::kitType;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldExtent;

// The suite builds its creatures in this outfit by default, because its walking and idle sprites
// differ and a record can therefore tell which of the two looks was drawn.
constexpr TAppearanceType::ID WANDERER = 201;  // walks in two phases
// Serves as the mount in these tests, with an id unlike the outfit's, so that a mount record
// cannot be mistaken for an outfit record.
constexpr TAppearanceType::ID STRIDER = 203;
// The orientation passed to each outfit built here. The tests that turn a creature use 3, so the
// turn is a real change from this 2.
constexpr quint8 SOUTH = 2;

// The field a creature from wanderer() stands on, and the one drawnBy() hands to the placeholder.
// A test that moves its creature off this field has to draw through drawn(), which asks the
// creature for its position.
const TWorldMapCoordinate FIELD(100, 100, 7);

// Each call makes a new instance with its own animation state. Twin creatures must not share one,
// or stepping the first would advance the second and hide a difference between them.
std::shared_ptr<TOutfitAppearanceInstance> outfit(TAppearanceType::ID id)
{
    return std::make_shared<TOutfitAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OUTFITS, id), SOUTH,
                                                       TAnimationInfo{});
}

// A creature in the storage's form, standing on FIELD in the wanderer's outfit.
std::shared_ptr<TCreature> wanderer(bool player)
{
    // The outfit goes in before the player mark, and no step or frame has happened yet: the
    // creature returned stands still, without a mount, frame or mark.
    auto pCreature = TCreature::create(7);
    pCreature->setPosition(FIELD);
    pCreature->setOutfitInstance(outfit(WANDERER));
    if (player)
        pCreature->markAsPlayer();
    return pCreature;
}

// A step east onto the field the creature stands on, from `start` for 100 ms.
void stepEast(TCreature& creature, qint64 start)
{
    // The position is read, not changed, so it has to be set before the call. On (100, 100, 7)
    // with start 1000 the step runs from (99, 100, 7) between 1000 and 1100, and the creature is
    // on (100, 100, 7) throughout.
    const TWorldMapCoordinate to = creature.getPosition();
    TCreatureStep step;
    step.startTime = start;
    step.endTime = start + 100;
    step.origin = TWorldMapCoordinate(to.x - 1, to.y, to.z);
    step.direction = marok::worldmap::DIRECTION_EAST;
    creature.startMovement(step);
}

// Takes the placeholder and not the creature, so that it also draws a placeholder the creature did
// not make, and one whose creature is gone. The records borrow their sprites, so they must be read
// before the creature changes or is destroyed.
std::vector<TAppearanceInstanceDrawInfo> drawnBy(const TCreaturePlaceholderAppearanceInstance& placeholder)
{
    std::vector<TAppearanceInstanceDrawInfo> records;
    placeholder.appendDrawInfos(FIELD, records);
    return records;
}

// Draws through the creature's own placeholder, at the creature's current position. No animation
// step happens here: what comes out is the state left by the last update plus whatever changed
// since. The cast is there only to reach the placeholder from a const creature.
std::vector<TAppearanceInstanceDrawInfo> drawn(const TCreature& creature)
{
    std::vector<TAppearanceInstanceDrawInfo> records;
    const_cast<TCreature&>(creature).getPlaceholderInstance()->appendDrawInfos(creature.getPosition(), records);
    return records;
}

// Whether the outfit record shows the walking sprites.
bool walking(const TCreature& creature)
{
    // The outfit is drawn after frames and mount, so its record is the last one whatever else is
    // shown.
    const auto records = drawn(creature);
    EXPECT_FALSE(records.empty());
    // EXPECT_FALSE lets the function run on, and back() on an empty vector is undefined, hence the
    // explicit way out.
    if (records.empty())
        return false;
    const auto& pInfo = records.back().m_pSpriteInfo;
    // Without this check a record with some third sprite would count as "not walking", and the
    // tests that expect an idle creature would pass on it.
    EXPECT_TRUE(pInfo == creature.getOutfitInstance()->getMovingSpriteInfo()
                || pInfo == creature.getOutfitInstance()->getIdleSpriteInfo());
    return pInfo == creature.getOutfitInstance()->getMovingSpriteInfo();
}

// Switches the target frame on for the lifetime of a local object. The display values are global
// to the process, so a test that left them changed would alter the ones after it; the destructor
// also runs when an ASSERT returns early. It must be a named local: an unnamed temporary would
// restore the values at the end of its own statement.
class TTargetFramesShown
{
public:
    TTargetFramesShown()
        : m_saved(marok::shared::displayValues)
    {
        marok::shared::displayValues.showTargetFrame = true;
    }
    ~TTargetFramesShown() { marok::shared::displayValues = m_saved; }

private:
    // The whole structure as it was before the constructor's body changed it, copied in the
    // initializer list.
    marok::shared::TDisplayValues m_saved;
};

}  // namespace

// Goes through the combinations of mount and frame, and checks which layers appear, in which
// order, and that the records of one creature share field and displacement. Layer 0 is the frames'
// mark, 1 the mount and 2 the outfit.
TEST(CreaturePlaceholder, RecordsInDrawingOrder)
{
    const TTargetFramesShown shown;
    const struct
    {
        std::string name;
        bool mounted;
        bool framed;
        std::vector<quint8> layers;
    } cases[] = {
        {"mounted without frames: mount, then outfit", true, false, {1, 2}},
        {"frames without mount: mark, then outfit", false, true, {0, 2}},
        {"all three", true, true, {0, 1, 2}},
        {"only the outfit", false, false, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pCreature = wanderer(false);
        // The creature has a mount instance in each case, and setMounted() alone decides whether
        // it is ridden. So the cases without layer 1 also show that a mount merely owned is not
        // drawn.
        pCreature->setMountInstance(outfit(STRIDER));
        pCreature->setMounted(c.mounted);
        if (c.framed)
            pCreature->setTargetFrameColor(Qt::red);
        const auto records = drawn(*pCreature);
        ASSERT_EQ(records.size(), c.layers.size());
        const auto displacement = pCreature->getPlaceholderInstance()->getCreatureDisplacement();
        // When mounted, the mount's displacement moves the entire stack, rider and frames
        // included; otherwise the outfit's does. The third component stays 0 because no elevation
        // was set.
        const auto shift =
            (c.mounted ? pCreature->getMountInstance() : pCreature->getOutfitInstance())->getDisplacement();
        EXPECT_EQ(displacement, TWorldMapSubfieldExtent(shift.x, shift.y, 0));
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(records[i].m_drawLayer, c.layers[i]);
            EXPECT_TRUE(records[i].m_isCreature);
            EXPECT_EQ(records[i].m_coordinate, FIELD);
            EXPECT_EQ(records[i].m_displacement, displacement);
            // Records carry the id 99 and not the 201 of the outfit or the 203 of the mount: the
            // type in a record does not tell which outfit is drawn.
            EXPECT_EQ(records[i].m_pAppearanceType->m_id, 99u);
        }
        if (c.framed) {
            const auto* pMark = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(
                records.front().m_pSpriteInfo.get());
            ASSERT_NE(pMark, nullptr);
            EXPECT_EQ(pMark->getColours(), std::vector<QColor>{Qt::red});
        }
        if (c.mounted) {
            // Counted from the end because a frame may come first: with layers {1, 2} the mount is
            // at index 0, with {0, 1, 2} at index 1. No step was started, hence the idle sprite.
            EXPECT_EQ(records[records.size() - 2].m_pSpriteInfo, pCreature->getMountInstance()->getIdleSpriteInfo());
        }
    }
}

// A record borrows its sprite from where the creature keeps it: drawing takes no share (no count
// change on a control block per creature per frame), a reader that keeps the sprite takes the
// keeper's own pointer, and a temporary, which would be gone before the record is read, cannot
// be borrowed at all.
static_assert(!std::is_constructible_v<TBorrowedSpriteInfo, TAppearanceInstanceSpriteInfoPointer&&>);
TEST(CreaturePlaceholder, RecordsBorrowTheSpritesTheCreatureKeeps)
{
    const TTargetFramesShown shown;
    const auto pCreature = wanderer(false);
    pCreature->setMountInstance(outfit(STRIDER));
    pCreature->setMounted(true);
    pCreature->setTargetFrameColor(Qt::red);
    // Addresses of the creature's own shared pointers, in drawing order, so that index i here
    // belongs to record i. This needs getters that return references: a pointer returned by value
    // would have no lasting address to compare with.
    const TAppearanceInstanceSpriteInfoPointer* keepers[] = {&pCreature->getMapFrameSpriteInfo(),
                                                             &pCreature->getMountInstance()->getIdleSpriteInfo(),
                                                             &pCreature->getOutfitInstance()->getIdleSpriteInfo()};
    // Taken before the drawing, so that a share held by a record, which is still alive during the
    // checks, would show as a higher count.
    long counts[3];
    for (std::size_t i = 0; i < 3; ++i)
        counts[i] = keepers[i]->use_count();

    const auto records = drawn(*pCreature);
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(*keepers[i]);
        EXPECT_EQ(keepers[i]->use_count(), counts[i]) << "a record took a share of its sprite";
        EXPECT_EQ(records[i].m_pSpriteInfo.get(), keepers[i]->get());
        // Compares the addresses of the smart pointers themselves. The check before it would also
        // pass for a copy that points to the same sprite; this one passes only for the keeper's
        // own pointer.
        EXPECT_EQ(&records[i].m_pSpriteInfo.shared(), keepers[i]);
        // A reader that outlives the drawing has to copy like this, which adds the one share
        // checked next. The copy ends with the loop body, so the count falls back.
        const TAppearanceInstanceSpriteInfoPointer kept = records[i].m_pSpriteInfo.shared();
        EXPECT_EQ(keepers[i]->use_count(), counts[i] + 1);
    }

    // A borrowed pointer made from nothing can still be asked for its shared pointer and yields an
    // empty one, so readers need no special case before calling shared().
    const TBorrowedSpriteInfo nothing;
    EXPECT_FALSE(nothing);
    EXPECT_EQ(nothing.get(), nullptr);
    EXPECT_FALSE(nothing.shared());
}

// The step runs from 1000 to 1100 with its end excluded: walking at 1050, idle at exactly 1100. A
// monster gets no grace time, even when the walking look is asked to be kept.
TEST(CreaturePlaceholder, AMonsterWalksExactlyWhileItMoves)
{
    const auto pMonster = wanderer(false);
    const auto pPlaceholder = pMonster->getPlaceholderInstance();
    stepEast(*pMonster, 1000);
    pPlaceholder->updateAnimation(1050);
    EXPECT_TRUE(walking(*pMonster));
    pPlaceholder->updateAnimation(1100);
    EXPECT_FALSE(walking(*pMonster)) << "idle in the frame the step ends";
    pPlaceholder->setKeepsWalkingLook(true);
    EXPECT_FALSE(walking(*pMonster)) << "keeping the walking look is for players";
}

// The grace time counts from the last frame that saw the player moving, not from the end of the
// step. That frame is at 1050 although the step ends at 1100, so the look lasts up to and
// including 1050 + 75 = 1125 and is gone at 1126.
TEST(CreaturePlaceholder, APlayerKeepsTheWalkingLookForAMomentBetweenSteps)
{
    const struct
    {
        std::string name;
        bool keeps;
        qint64 frame;
        bool walks;
    } cases[] = {
        {"75 ms after the last moving frame", true, 1125, true},
        {"76 ms after", true, 1126, false},
        {"without keeping the look", false, 1100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pPlayer = wanderer(true);
        const auto pPlaceholder = pPlayer->getPlaceholderInstance();
        // Set before the step, so that the frame at 1050 already runs under the setting being
        // tested.
        pPlaceholder->setKeepsWalkingLook(c.keeps);
        stepEast(*pPlayer, 1000);
        pPlaceholder->updateAnimation(1050);
        EXPECT_TRUE(walking(*pPlayer));
        pPlaceholder->updateAnimation(c.frame);
        EXPECT_EQ(walking(*pPlayer), c.walks);
    }
}

// For a player the walking look depends on a frame having seen the movement, while a monster's
// follows from its step at once. After a reset the two therefore differ until the next update.
TEST(CreaturePlaceholder, AfterAMovementResetAPlayerIsIdleUntilAFrameSeesItMoving)
{
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "monster");
        const auto pCreature = wanderer(player);
        const auto pPlaceholder = pCreature->getPlaceholderInstance();
        // Gives the placeholder a frame before the reset, so that the reset acts on a placeholder
        // that has already been stepped.
        pPlaceholder->updateAnimation(900);
        pCreature->resetMovement();
        stepEast(*pCreature, 1000);
        // No update lies between the start of the step and this drawing: the monster already
        // walks, the player is still idle. The update at 1010 falls inside the step and brings the
        // player level.
        EXPECT_EQ(walking(*pCreature), !player);
        pPlaceholder->updateAnimation(1010);
        EXPECT_TRUE(walking(*pCreature));
    }
}

TEST(CreaturePlaceholder, AWalkingCreatureIsRecordedOnTheFieldItEnters)
{
    // A field is 32 pixels wide, so a quarter of a step is 8 pixels. Going west from (101, 100),
    // the creature is still recorded on the field it leaves, 8 pixels left of it. Going south from
    // (100, 99), it is recorded on (100, 100) with the remaining 24 pixels as a negative y.
    const struct
    {
        std::string name;
        quint32 direction;
        qint64 frame;
        TWorldMapCoordinate field;
        TWorldMapSubfieldExtent offset;
    } cases[] = {
        // Standing on (100, 100) after a step east: before half-way ordered with (99, 100),
        // 8 pixels right of it, so recorded on (100, 100) 24 pixels left.
        {"east at a quarter", marok::worldmap::DIRECTION_EAST, 1025, {100, 100, 7}, {-24, 0, 0}},
        {"east at three quarters", marok::worldmap::DIRECTION_EAST, 1075, {100, 100, 7}, {-8, 0, 0}},
        {"west at a quarter", marok::worldmap::DIRECTION_WEST, 1025, {101, 100, 7}, {-8, 0, 0}},
        {"south at a quarter", marok::worldmap::DIRECTION_SOUTH, 1025, {100, 100, 7}, {0, -24, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pCreature = wanderer(false);
        // The origin is FIELD minus the direction's extent, so that each step ends on FIELD. West
        // has x = -1, which gives the origin (101, 100, 7).
        const auto extent = marok::worldmap::fromDirection(int(c.direction));
        TCreatureStep step;
        step.startTime = 1000;
        step.endTime = 1100;
        step.origin = TWorldMapCoordinate(FIELD.x - extent.x, FIELD.y - extent.y, FIELD.z);
        step.direction = c.direction;
        pCreature->startMovement(step);
        pCreature->getPlaceholderInstance()->updateAnimation(quint64(c.frame));
        const auto records = drawn(*pCreature);
        // Neither mount nor frame is set, so the outfit's record is the only one, and field and
        // offset can be read from index 0.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].m_coordinate, c.field);
        EXPECT_EQ(records[0].m_offset, c.offset);
    }
}

// Covers a creature without an outfit, and then a placeholder that outlives its creature. Neither
// may fail or leave records behind.
TEST(CreaturePlaceholder, WithoutOutfitOrCreatureNothingIsDrawn)
{
    auto pCreature = TCreature::create(3);
    const auto pPlaceholder = pCreature->getPlaceholderInstance();
    pPlaceholder->setElevation(8);
    EXPECT_TRUE(drawn(*pCreature).empty());
    // Elevation enters the displacement as its third component even when there is no outfit to
    // supply the other two.
    EXPECT_EQ(pPlaceholder->getCreatureDisplacement(), TWorldMapSubfieldExtent(0, 0, 8));

    // Releases the last owner. The placeholder does not keep its creature alive, so from here on
    // getCreature() is empty and the calls below have to cope with that.
    pCreature.reset();
    EXPECT_FALSE(pPlaceholder->getCreature());
    std::vector<TAppearanceInstanceDrawInfo> records;
    pPlaceholder->appendDrawInfos(FIELD, records);
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(pPlaceholder->drawsOwnSpriteOnly()) << "the frame must ask the placeholder for its records";
    EXPECT_EQ(pPlaceholder->getSubfieldOffset(), TWorldMapSubfieldExtent());
    // The elevation of 8 set above no longer counts: without a creature the displacement is zero
    // in all three components.
    EXPECT_EQ(pPlaceholder->getCreatureDisplacement(), TWorldMapSubfieldExtent());
    EXPECT_TRUE(pPlaceholder->updateAnimation(10)) << "a creature's field is redrawn every frame";
}

namespace {

// What a placeholder draws, by value: layer, sprite (or frame colours), field and pixel place of
// each record.
struct TDrawnRecord
{
    quint8 layer;
    quint32 spriteId;
    // Stays empty for a record whose sprite is not a creature mark.
    std::vector<QColor> frameColours;
    TWorldMapCoordinate field;
    TWorldMapSubfieldExtent displacement;
    TWorldMapSubfieldExtent offset;

    // Twins keep separate sprite objects, so comparing pointers would call equal pictures
    // different; these values are compared instead. A field added to the structure has to be added
    // here too, or twins that differ in it would still compare equal.
    bool operator==(const TDrawnRecord& other) const
    {
        return layer == other.layer && spriteId == other.spriteId && frameColours == other.frameColours
            && field == other.field && displacement == other.displacement && offset == other.offset;
    }
};

// Lets a failed comparison print readable records. It has to stay in the namespace of
// TDrawnRecord, where argument-dependent lookup finds it. Of the frame colours only the number is
// printed, so two records that differ in a colour alone look the same in the message.
std::ostream& operator<<(std::ostream& stream, const TDrawnRecord& record)
{
    stream << "{layer " << int(record.layer) << ", sprite " << record.spriteId << ", " << record.frameColours.size()
           << " frames, field " << record.field.x << "," << record.field.y << ", displacement " << record.displacement.x
           << "," << record.displacement.y << "," << record.displacement.z << ", offset " << record.offset.x << ","
           << record.offset.y << "}";
    return stream;
}

std::vector<TDrawnRecord> byValue(const std::vector<TAppearanceInstanceDrawInfo>& records)
{
    std::vector<TDrawnRecord> result;
    for (const auto& record : records) {
        // The cast gives null for a mount or outfit sprite, and that is what selects the empty
        // colour list below.
        const auto* pMark = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(record.m_pSpriteInfo.get());
        result.push_back({record.m_drawLayer, marok::test::appearances::spriteIdOf(record.m_pSpriteInfo.shared()),
                          pMark ? pMark->getColours() : std::vector<QColor>{}, record.m_coordinate,
                          record.m_displacement, record.m_offset});
    }
    return result;
}

// The borrowed records live only inside this call, so the result can be kept across later changes
// to the creature.
std::vector<TDrawnRecord> drawnByValue(const TCreature& creature)
{
    return byValue(drawn(creature));
}

// Switches the PvP frames and the creature frames on while it lives, and leaves the target frame's
// option as it finds it.
class TFramesShown
{
public:
    TFramesShown()
        : m_saved(marok::shared::displayValues)
    {
        marok::shared::displayValues.showPvpFrames = true;
        marok::shared::displayValues.showCreatureFrames = true;
    }
    // Puts back the whole structure, so it also undoes options that a test case switches while the
    // object lives. Tests whose cases do that create the object inside the loop, and each case
    // starts from the same values.
    ~TFramesShown() { marok::shared::displayValues = m_saved; }

private:
    marok::shared::TDisplayValues m_saved;
};

}  // namespace

// The creatures of a view twice: one set stepped by the map's list of animated instances, which
// lets a standing creature rest until its look changes, the other updated every frame. Walking,
// speed changes, a turn, marks and frames, a mount and a reset come to the creatures themselves,
// as news about them does, without the list being refilled.
TEST(CreaturePlaceholder, StepsOnlyWhenDueDrawWhatStepsEveryFrameDraw)
{
    constexpr TAppearanceType::ID HERMIT = 202;  // standing, animated in two phases of 300 ms
    const TFramesShown shown;
    // Kind 0 is the plain wanderer, 1 stands with an idle animation, 2 rides a mount and 3 is a
    // player that keeps its walking look. It is called twice per kind so that the twins share no
    // state.
    const auto make = [](int kind) {
        auto pCreature = wanderer(kind == 3);
        if (kind == 1)
            pCreature->setOutfitInstance(outfit(HERMIT));
        if (kind == 2) {
            pCreature->setMountInstance(outfit(STRIDER));
            pCreature->setMounted(true);
        }
        if (kind == 3)
            pCreature->getPlaceholderInstance()->setKeepsWalkingLook(true);
        return pCreature;
    };
    std::vector<std::shared_ptr<TCreature>> listed;
    std::vector<std::shared_ptr<TCreature>> updated;
    TAnimatedInstanceList list;
    for (int kind = 0; kind < 4; ++kind) {
        listed.push_back(make(kind));
        updated.push_back(make(kind));
        list.add(*listed.back()->getPlaceholderInstance());
    }
    // Applies a change to both sets before either is stepped in that frame, so the only difference
    // between them is how they are stepped.
    const auto both = [&](const std::function<void(TCreature&)>& change) {
        for (auto* pSet : {&listed, &updated})
            for (const auto& pCreature : *pSet)
                change(*pCreature);
    };
    // A placed step east from `now`, as the world map starts it.
    const auto stepEastFor = [](qint64 now, qint64 duration) {
        return [now, duration](TCreature& creature) {
            // Unlike stepEast(), this moves the creature: its field becomes the origin and its
            // position goes one field east. The first step leads from (100, 100, 7) to (101, 100,
            // 7), the next starts there.
            const TWorldMapCoordinate from = creature.getPosition();
            TCreatureStep step;
            step.startTime = now;
            step.endTime = now + duration;
            step.origin = from;
            step.direction = marok::worldmap::DIRECTION_EAST;
            creature.setPosition(TWorldMapCoordinate(from.x + 1, from.y, from.z));
            creature.startMovement(step);
        };
    };

    constexpr qint64 FRAME = 16;
    std::size_t framesResting = 0;
    for (qint64 frame = 0; frame < 300; ++frame) {
        // Frame 30 is at 1480, after the first step ended at 1300, so there is a rest between
        // them. Frame 50 is at 1800, just after the second step's end at 1780, so a player is
        // still within its grace time.
        const qint64 now = 1000 + frame * FRAME;
        switch (frame) {
        // The walk's phase before a creature's first step is whatever it was last shown: the
        // first step comes before any rest.
        case 0:
        case 30:
            both(stepEastFor(now, 300));
            break;
        case 50:
            both(stepEastFor(now, 500));  // slower
            break;
        case 100:
            both([](TCreature& creature) { creature.setDirection(3); });
            break;
        case 120:
            both([now](TCreature& creature) { creature.showTemporaryMark(Qt::yellow, now); });
            break;
        case 140:
            both([](TCreature& creature) { creature.setPvpFrameColor(Qt::red); });
            break;
        case 160:
            both([](TCreature& creature) { creature.clearPvpFrame(); });
            break;
        case 180:
            // Toggles, so the rider dismounts while the others are marked as mounted without
            // having a mount instance.
            both([](TCreature& creature) { creature.setMounted(!creature.isMounted()); });
            break;
        case 200:
            both(stepEastFor(now, 300));
            break;
        case 205:
            // Frame 205 is at 4280, 80 ms into the step of 300 ms that began at 4200, so the reset
            // cuts a walk short.
            both([](TCreature& creature) { creature.resetMovement(); });
            break;
        default:
            break;
        }
        for (const auto& pCreature : updated)
            pCreature->getPlaceholderInstance()->updateAnimation(quint64(now));
        list.update(quint64(now));
        // Counts the frames after which nothing in the list is due in the following frame either.
        // One walking creature is enough to prevent that, since it is due every frame.
        framesResting += list.getNextDueTime() > quint64(now + FRAME) ? 1 : 0;
        for (std::size_t index = 0; index < listed.size(); ++index)
            ASSERT_EQ(drawnByValue(*listed[index]), drawnByValue(*updated[index]))
                << "creature " << index << " at frame " << frame;
    }
    // Equal drawings alone would also come from a list that steps everything every frame. This
    // makes sure that more than 100 of the 300 frames really allow a rest.
    EXPECT_GT(framesResting, 100u) << "standing creatures let the frames rest";
}

// Checks the due time the list reports after a pass at 1100, once for each reason a creature has
// to be stepped again. 0 means due in each pass, NEVER_DUE that only a change from outside can
// alter the look.
TEST(CreaturePlaceholder, AStandingCreatureIsDueWhenItsLookChangesByItself)
{
    constexpr TAppearanceType::ID HERMIT = 202;
    const TFramesShown shown;
    // At 1100 the step begun at 1050 is half done. The idle phases last 300 ms, so the one running
    // ends at 1200. The mark set at 900 lasts 1000 ms and ends at 1900.
    const struct
    {
        std::string name;
        std::function<void(TCreature&)> prepare;
        quint64 due;
    } cases[] = {
        {"standing without an idle animation: never", [](TCreature&) {}, TAnimatedInstanceList::NEVER_DUE},
        {"walking: every frame", [](TCreature& creature) { stepEast(creature, 1050); }, 0},
        {"standing with an idle animation: its next phase",
         [](TCreature& creature) { creature.setOutfitInstance(outfit(HERMIT)); }, 1200},
        {"a temporary mark: its end", [](TCreature& creature) { creature.showTemporaryMark(Qt::yellow, 900); }, 1900},
        {"a player keeping its walking look after a step: every frame of the grace",
         [](TCreature& creature) {
             creature.markAsPlayer();
             creature.getPlaceholderInstance()->setKeepsWalkingLook(true);
             stepEast(creature, 950);
             // The step runs from 950 to 1050 and this is the last frame that sees it moving. The
             // pass at 1100 comes 60 ms later, within the 75 ms of grace, so the look can still
             // change with any frame.
             creature.getPlaceholderInstance()->updateAnimation(1040);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pCreature = wanderer(false);
        c.prepare(*pCreature);
        TAnimatedInstanceList list;
        list.add(*pCreature->getPlaceholderInstance());
        list.update(1100);
        EXPECT_EQ(list.getNextDueTime(), c.due);
    }
    auto pGone = wanderer(false);
    // Holds the placeholder beyond the creature's end, because the list is about to step it.
    const auto pPlaceholder = pGone->getPlaceholderInstance();
    stepEast(*pGone, 1000);
    TAnimatedInstanceList list;
    list.add(*pPlaceholder);
    pGone.reset();
    // At 1050 the step would be half done and the creature due every frame. With the creature gone
    // there is nothing left to animate, and the list stops asking for passes.
    list.update(1050);
    EXPECT_EQ(list.getNextDueTime(), TAnimatedInstanceList::NEVER_DUE) << "a creature that is gone";
}

// A change between two frames shows in what the creature's own placeholder draws before the next
// step, as in what a placeholder draws that reads its creature anew for every drawing (one the
// creature did not make, so it tells it nothing); and the frames after it draw alike again.
TEST(CreaturePlaceholder, WhatAPlaceholderKeepsBetweenFramesFollowsEveryChange)
{
    constexpr TAppearanceType::ID HERMIT = 202;
    using TChange = std::function<void(TCreature&, TCreaturePlaceholderAppearanceInstance&)>;
    // Fills the prepare column for changes that need no earlier state.
    const TChange nothing = [](TCreature&, TCreaturePlaceholderAppearanceInstance&) {};
    const struct
    {
        std::string name;
        TChange prepare;
        TChange change;
    } cases[] = {
        {"a new outfit", nothing, [](TCreature& creature, auto&) { creature.setOutfitInstance(outfit(HERMIT)); }},
        {"a mount ridden", nothing,
         [](TCreature& creature, auto&) {
             // The instance comes first and the riding second; both happen before the next
             // drawing, so one change covers them.
             creature.setMountInstance(outfit(STRIDER));
             creature.setMounted(true);
         }},
        {"a turn", nothing, [](TCreature& creature, auto&) { creature.setDirection(3); }},
        {"starts walking", nothing, [](TCreature& creature, auto&) { stepEast(creature, 1010); }},
        {"stops walking in the middle of a step", [](TCreature& creature, auto&) { stepEast(creature, 1000); },
         [](TCreature& creature, auto&) { creature.resetMovement(); }},
        {"stepped outside the map's pass", [](TCreature& creature, auto&) { stepEast(creature, 1000); },
         [](TCreature& creature, auto&) { creature.updateAnimations(1024); }},
        {"a frame shown", nothing, [](TCreature& creature, auto&) { creature.setPvpFrameColor(Qt::red); }},
        {"a frame cleared", [](TCreature& creature, auto&) { creature.setPvpFrameColor(Qt::red); },
         [](TCreature& creature, auto&) { creature.clearPvpFrame(); }},
        {"frames switched off in the options", [](TCreature& creature, auto&) { creature.setPvpFrameColor(Qt::red); },
         [](TCreature&, auto&) { marok::shared::displayValues.showPvpFrames = false; }},
        {"raised by an object laid below it", nothing,
         [](TCreature&, auto& placeholder) { placeholder.setElevation(8); }},
        {"a player keeping its walking look after a step",
         [](TCreature& creature, auto& placeholder) {
             // The step ends at 1000 and is last seen moving at 990. In the frame at 1016 the
             // player is idle, because the look is not kept yet. Switching that on 26 ms after
             // 990, within the grace of 75 ms, must bring the walking sprite back without another
             // frame.
             creature.markAsPlayer();
             stepEast(creature, 900);
             placeholder.updateAnimation(990);
         },
         [](TCreature&, auto& placeholder) { placeholder.setKeepsWalkingLook(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Inside the loop because one case switches an option off, which must not reach the next
        // case.
        const TFramesShown shown;
        const auto pKept = wanderer(false);
        // A second creature and not a second placeholder on the first: each change is then applied
        // once per creature, and the two placeholders cannot influence each other.
        const auto pAnew = wanderer(false);
        TCreaturePlaceholderAppearanceInstance& kept = *pKept->getPlaceholderInstance();
        // Built directly on the creature, beside the placeholder the creature made for itself. The
        // creature does not notify this one, which makes it the reference for what should be
        // drawn.
        TCreaturePlaceholderAppearanceInstance anew(pAnew);
        c.prepare(*pKept, kept);
        c.prepare(*pAnew, anew);
        kept.updateAnimation(1016);
        anew.updateAnimation(1016);
        // Held by value, because the change that follows may replace the sprites these records
        // borrowed.
        const auto before = byValue(drawnBy(anew));
        ASSERT_EQ(byValue(drawnBy(kept)), before);

        // Nothing is updated between the change and the drawings below. A kept record that missed
        // the change would show here, while an update could refresh it and hide the mistake.
        c.change(*pKept, kept);
        c.change(*pAnew, anew);
        const auto changed = byValue(drawnBy(anew));
        // Guards the case itself: if the change altered nothing, the comparison that follows would
        // pass without testing anything.
        EXPECT_NE(changed, before) << "the change shows";
        EXPECT_EQ(byValue(drawnBy(kept)), changed) << "between the frames";

        // On through the walking cycle's phases, where there is a walk.
        for (qint64 now = 1032; now <= 1160; now += 16) {
            // The frames run past the end of the steps. The player's grace ends at 990 + 75 =
            // 1065, so it still walks in the frame at 1064 and is idle in the one at 1080.
            kept.updateAnimation(quint64(now));
            anew.updateAnimation(quint64(now));
            ASSERT_EQ(byValue(drawnBy(kept)), byValue(drawnBy(anew))) << "in the frame at " << now;
        }
    }

    auto pGone = wanderer(false);
    const auto pPlaceholder = pGone->getPlaceholderInstance();
    stepEast(*pGone, 1000);
    pPlaceholder->updateAnimation(1016);
    // Shows that the placeholder had records to keep, so that the empty drawing after the reset
    // means something. No update comes between, so the loss of the creature has to be noticed by
    // the drawing itself.
    ASSERT_FALSE(drawnBy(*pPlaceholder).empty());
    pGone.reset();
    EXPECT_TRUE(drawnBy(*pPlaceholder).empty()) << "a creature gone between frames";
}

// A walker keeps its frames' sprite from one walking phase and step to the next; a change of the
// frames that comes between two frames, stepped without a drawing between them as the map steps
// then draws, shows in the next frame as it does for a placeholder that reads its creature anew.
TEST(CreaturePlaceholder, AWalkersFramesFollowEveryChangeOfThem)
{
    using TChange = std::function<void(TCreature&)>;
    const TChange nothing = [](TCreature&) {};
    // Falls on a frame of the loop below, in the middle of the first step, which runs from 1000 to
    // 1100.
    constexpr qint64 CHANGE_TIME = 1040;
    const struct
    {
        std::string name;
        TChange prepare;
        TChange change;
    } cases[] = {
        {"a frame's colour", nothing, [](TCreature& creature) { creature.setPvpFrameColor(Qt::blue); }},
        {"a frame shown", nothing, [](TCreature& creature) { creature.setTargetFrameColor(Qt::green); }},
        {"a frame cleared", nothing, [](TCreature& creature) { creature.clearPvpFrame(); }},
        {"a mark shown", nothing, [](TCreature& creature) { creature.showTemporaryMark(Qt::yellow, CHANGE_TIME); }},
        {"a mark ending in the middle of the walk",
         [](TCreature& creature) {
             // Starts the mark so that it ends at 1060, between the frames at 1056 and 1072. It
             // runs out by itself, which is why this case has no change to apply.
             creature.showTemporaryMark(Qt::yellow,
                                        1060 - marok::shared::displayValues.temporaryMarkDisplayDurationMsec);
         },
         nothing},
        {"the target frames' option", [](TCreature& creature) { creature.setTargetFrameColor(Qt::green); },
         [](TCreature&) { marok::shared::displayValues.showTargetFrame = false; }},
        {"the PvP frames' option", nothing, [](TCreature&) { marok::shared::displayValues.showPvpFrames = false; }},
        {"the marks' option", [](TCreature& creature) { creature.showTemporaryMark(Qt::yellow, 900); },
         [](TCreature&) { marok::shared::displayValues.showCreatureFrames = false; }},
        {"the mouse highlight's option", [](TCreature& creature) { creature.setTargetFrameColor(Qt::green); },
         [](TCreature&) { marok::shared::displayValues.noMouseHighlight = false; }},
    };
    // The frames' records of a drawing.
    const auto framesOf = [](const TCreaturePlaceholderAppearanceInstance& placeholder) {
        // Keeps layer 0 alone: mount and outfit records change with the walking phases and would
        // say nothing about the frames.
        auto records = byValue(drawnBy(placeholder));
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const TDrawnRecord& record) { return record.layer != 0; }),
                      records.end());
        return records;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TFramesShown shown;
        // The target frame shows on the map only while the mouse does not highlight creatures.
        marok::shared::displayValues.noMouseHighlight = true;
        const auto pKept = wanderer(false);
        const auto pAnew = wanderer(false);
        TCreaturePlaceholderAppearanceInstance& kept = *pKept->getPlaceholderInstance();
        TCreaturePlaceholderAppearanceInstance anew(pAnew);
        // Both creatures start with a red PvP frame, so there is a frame to change or clear in
        // each case. The case's preparation comes after it and can add to it.
        for (const auto& pCreature : {pKept, pAnew}) {
            pCreature->setPvpFrameColor(Qt::red);
            c.prepare(*pCreature);
            stepEast(*pCreature, 1000);
        }
        std::vector<TDrawnRecord> first;
        // Two steps, so that the frames outlive a step's start as well as its phases.
        for (qint64 now = 1008; now <= 1192; now += 16) {
            // The first step ended at 1100, after the frame at 1088. The second runs from 1104 to
            // 1204 and so lasts beyond the loop's final frame at 1184.
            if (now == 1104) {
                stepEast(*pKept, now);
                stepEast(*pAnew, now);
            }
            // True for exactly one frame, the one at 1040: the frame before it, at 1024, is still
            // earlier than the change. The change therefore lands after one drawing and before the
            // next update.
            if (now - 16 < CHANGE_TIME && now >= CHANGE_TIME) {
                c.change(*pKept);
                c.change(*pAnew);
            }
            kept.updateAnimation(quint64(now));
            anew.updateAnimation(quint64(now));
            // Drawn only after both updates, so a frame sprite carried over from the previous
            // phase has to have been renewed by the step itself.
            ASSERT_EQ(byValue(drawnBy(kept)), byValue(drawnBy(anew))) << "in the frame at " << now;
            if (first.empty())
                first = framesOf(anew);
        }
        EXPECT_NE(framesOf(anew), first) << "the change shows";
    }
}
