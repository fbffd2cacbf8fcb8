// The creature storage: target frames of the highlighted, attacked and followed creatures,
// the battle-list selection, and the small counters beside it (unjustified points, stash slots).
#include "container/stashstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/unjustifiedpointsstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using marok::creatures::TCreature;
using marok::creatures::TCreatureStorage;
using marok::worldmap::TWorldMapCoordinate;

namespace {

const QColor WHITE(255, 255, 255);
const QColor RED(255, 0, 0);
const QColor GREEN(0, 255, 0);
// The light shades are the red and green of a target that is highlighted at the same time: the two
// zero channels go up to 128.
const QColor LIGHT_RED(255, 128, 128);
const QColor LIGHT_GREEN(128, 255, 128);
// Stands for each cleared frame. QColor compares the colour channels even at alpha 0, so frameOf
// maps all fully transparent colours to this one before a comparison.
const QColor NONE(0, 0, 0, 0);

// Both ids exist in each storage of the colour test. Id 0 means no creature, and 99 is used as an
// id that was never created.
constexpr quint32 A = 10;
constexpr quint32 B = 20;

// The colour of the target frame, or NONE while it is cleared.
QColor frameOf(const TCreatureStorage& storage, quint32 id)
{
    // The lookup result is used without a null test, so the id must belong to a creature in the
    // storage.
    const QColor color = storage.getCreature(id)->getTargetFrameColor();
    return color.alpha() == 0 ? NONE : color;
}

}  // namespace

// The frame depends on two things at once, the target role and the highlight, and either may
// change first. Each case therefore plays its setters in a given order and then checks the frames
// of both creatures and all three ids, so a frame left behind on the former target shows up as
// well.
TEST(CreatureStorage, TargetFrameColours)
{
    using TStep = std::function<void(TCreatureStorage&)>;
    const struct
    {
        std::string name;
        // The steps take the storage as a parameter because each case runs on a storage of its
        // own, which does not exist yet when the table is built.
        std::vector<TStep> steps;
        QColor a;
        QColor b;
        quint32 attacked;
        quint32 followed;
        quint32 highlighted;
    } cases[] = {
        {"highlighted only", {[](auto& s) { s.setHighlightedCreature(A); }}, WHITE, NONE, 0, 0, A},
        {"attacked", {[](auto& s) { s.setAttackTarget(A); }}, RED, NONE, A, 0, 0},
        {"attacked and highlighted",
         {[](auto& s) { s.setAttackTarget(A); }, [](auto& s) { s.setHighlightedCreature(A); }},
         LIGHT_RED,
         NONE,
         A,
         0,
         A},
        {"highlight moves away from the attacked",
         {[](auto& s) { s.setHighlightedCreature(A); }, [](auto& s) { s.setAttackTarget(A); },
          [](auto& s) { s.setHighlightedCreature(B); }},
         RED,
         WHITE,
         A,
         0,
         B},
        {"followed and highlighted",
         {[](auto& s) { s.setHighlightedCreature(A); }, [](auto& s) { s.setFollowTarget(A); }},
         LIGHT_GREEN,
         NONE,
         0,
         A,
         A},
        {"highlight moves away from the followed",
         {[](auto& s) { s.setFollowTarget(A); }, [](auto& s) { s.setHighlightedCreature(A); },
          [](auto& s) { s.setHighlightedCreature(0); }},
         GREEN,
         NONE,
         0,
         A,
         0},
        {"attack ended while highlighted stays white",
         {[](auto& s) { s.setHighlightedCreature(A); }, [](auto& s) { s.setAttackTarget(A); },
          [](auto& s) { s.setAttackTarget(0); }},
         WHITE,
         NONE,
         0,
         0,
         A},
        {"another attack target clears the old frame",
         {[](auto& s) { s.setAttackTarget(A); }, [](auto& s) { s.setAttackTarget(B); }},
         NONE,
         RED,
         B,
         0,
         0},
        {"following ends the attack",
         {[](auto& s) { s.setAttackTarget(A); }, [](auto& s) { s.setFollowTarget(B); }},
         NONE,
         GREEN,
         0,
         B,
         0},
        {"attacking ends the following",
         {[](auto& s) { s.setFollowTarget(A); }, [](auto& s) { s.setAttackTarget(B); }},
         NONE,
         RED,
         B,
         0,
         0},
        {"an unknown id targets nothing", {[](auto& s) { s.setAttackTarget(99); }}, NONE, NONE, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The checks below are shared by all cases, so a failure needs the case name to be told
        // apart.
        SCOPED_TRACE(c.name);
        TCreatureStorage storage;
        // Both creatures must exist before the steps run: the last case shows that targeting an id
        // without a creature leaves the target id at 0.
        storage.createCreature(A);
        storage.createCreature(B);
        for (const auto& step : c.steps)
            step(storage);
        EXPECT_EQ(frameOf(storage, A), c.a);
        EXPECT_EQ(frameOf(storage, B), c.b);
        EXPECT_EQ(storage.getAttackTargetId(), c.attacked);
        EXPECT_EQ(storage.getFollowTargetId(), c.followed);
        EXPECT_EQ(storage.getHighlightedCreatureId(), c.highlighted);
    }
}

// A creature can be created again under an id that is already in use. Target and player role
// belong to the id, so they must pass to the new object without another call of the setters.
TEST(CreatureStorage, AReplacedCreatureKeepsTheTargetAndThePlayerMark)
{
    TCreatureStorage storage;
    storage.setPlayerId(B);
    storage.createCreature(A);
    storage.setAttackTarget(A);
    // The target was set while the first object was stored. The second createCreature has to paint
    // the frame itself, as nothing sets the target again.
    const auto pReplacement = storage.createCreature(A);
    EXPECT_EQ(pReplacement->getTargetFrameColor(), RED) << "the frame is painted on the new object";
    EXPECT_EQ(storage.getAttackTargetId(), A);

    // The player id was set at the start, but no creature B exists yet, so there is no player to
    // return. Creating B is what fills the role and sets the mark.
    EXPECT_FALSE(storage.getPlayer());
    const auto pPlayer = storage.createCreature(B);
    EXPECT_TRUE(pPlayer->isPlayer());
    EXPECT_EQ(storage.getPlayer(), pPlayer);
    // The result is the number of creatures removed: 1 for the stored one, 0 once the id is gone.
    EXPECT_EQ(storage.removeCreature(B), 1);
    EXPECT_EQ(storage.removeCreature(B), 0);
    EXPECT_FALSE(storage.getCreature(B));
}

// A creature is selected when it is on the map, has health left and lies in the volume after the
// floor shift. The party flag 5 selects it regardless of place and map, while flag 2 does not.
TEST(CreatureStorage, BattleListSelection)
{
    // The volume begins on floor 5: a creature one floor further down counts one field south-east.
    const marok::worldmap::TWorldMapCuboid volume(TWorldMapCoordinate(100, 100, 5),
                                                  marok::worldmap::TWorldMapExtent(10, 10, 3));
    const struct
    {
        std::string name;
        TWorldMapCoordinate position;
        bool onMap;
        quint8 health;
        quint8 party;
        bool expected;
    } cases[] = {
        {"inside on the map", {105, 105, 7}, true, 100, 0, true},
        {"inside but not on the map", {105, 105, 7}, false, 100, 0, false},
        {"dead", {105, 105, 7}, true, 0, 0, false},
        {"east edge is outside", {110, 105, 5}, true, 100, 0, false},
        {"floor 6 at x 108 is tested at 109", {108, 105, 6}, true, 100, 0, true},
        {"floor 6 at x 109 is tested at 110", {109, 105, 6}, true, 100, 0, false},
        {"floor 7 at y 108 is tested at 110", {105, 108, 7}, true, 100, 0, false},
        {"floor 7 at x 98 is tested at 100", {98, 105, 7}, true, 100, 0, true},
        {"below the volume", {105, 105, 8}, true, 100, 0, false},
        {"a party member far away", {300, 300, 7}, false, 100, 5, true},
        {"a plain party member far away", {300, 300, 7}, false, 100, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreatureStorage storage;
        const auto pCreature = storage.createCreature(A);
        pCreature->setPosition(c.position);
        // There is no call for the other cases, as a new creature starts off the map.
        if (c.onMap)
            pCreature->setOnMap();
        pCreature->setHealthPercent(c.health);
        pCreature->setPartyFlag(c.party);
        const auto selection = storage.getBattleListCreatures(volume);
        // The selection is keyed by creature id, so the count is 1 or 0.
        EXPECT_EQ(selection.count(A), c.expected ? 1u : 0u);
    }

    TCreatureStorage storage;
    // Has to come before createCreature, which makes B the own character. B then stands on the
    // spot where the first case of the table is selected.
    storage.setPlayerId(B);
    const auto pPlayer = storage.createCreature(B);
    pPlayer->setPosition({105, 105, 7});
    pPlayer->setOnMap();
    EXPECT_TRUE(storage.getBattleListCreatures(volume).empty()) << "never the player's own character";
}

TEST(CreatureStorage, OnMapFlagsAndThePlayerAnnouncement)
{
    // QSignalSpy keeps signal arguments as QVariant, so the type is registered before the spy
    // further down is built.
    qRegisterMetaType<std::weak_ptr<TCreature>>();
    TCreatureStorage storage;
    const auto pA = storage.createCreature(A);
    const auto pB = storage.createCreature(B);
    storage.setCreatureOnMap(A);
    storage.setCreatureOnMap(B);
    // No creature has this id. The call must return without disturbing A and B.
    storage.setCreatureOnMap(99);
    // Clears one creature only. B has to keep its flag here, which tells this call from
    // clearAllCreaturesOnMap below.
    storage.clearCreatureOnMap(A);
    EXPECT_FALSE(pA->isOnMap());
    EXPECT_TRUE(pB->isOnMap());
    storage.clearAllCreaturesOnMap();
    EXPECT_FALSE(pB->isOnMap());

    QSignalSpy added(&storage, &TCreatureStorage::playerAdded);
    // The creature is passed in directly, and no player id was set in this storage. The signal
    // carries a weak pointer, which can still be locked because pB keeps the creature alive.
    storage.announcePlayer(pB);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<std::weak_ptr<TCreature>>().lock(), pB);
}

TEST(StashStorage, RemainingSlotsSignalChangesAndKnowWhenTheyAreUnknown)
{
    marok::container::TStashStorage stash;
    EXPECT_TRUE(stash.isRemainingDepotStashSlotsUnknown()) << "before the first stash message";
    QSignalSpy changed(&stash, &marok::container::TStashStorage::remainingDepotStashSlotsChanged);
    stash.setRemainingDepotStashSlots(12);
    stash.setRemainingDepotStashSlots(12);
    // Going from unknown to 12 signals once. The second call brings the same number and stays
    // silent.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(stash.isRemainingDepotStashSlotsUnknown());
}

TEST(UnjustifiedPointsStorage, EverySetterSignalsEvenWithoutAChange)
{
    marok::creatures::TUnjustifiedPointsStorage storage;
    QSignalSpy changed(&storage, &marok::creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    storage.setUnjustifiedPoints(1, 2, 3, 4, 5, 6, 7);
    storage.setUnjustifiedPoints(1, 2, 3, 4, 5, 6, 7);
    storage.setOpenPvpSituations(2);
    storage.setOpenPvpSituations(2);
    // Two calls of each setter give 2 + 2 = 4 signals, although the second call of each pair
    // changes nothing. A listener cannot take the signal as proof of a new value.
    EXPECT_EQ(changed.count(), 4);
    // The third argument is the progress of the week and the seventh the skull duration.
    EXPECT_EQ(storage.getWeek().progress, 3);
    EXPECT_EQ(storage.getSkullDuration(), 7);
}
