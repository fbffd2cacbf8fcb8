// The effect storage: one capacity for graphical and numerical effects, merged numbers, the
// volume the renderer asks for, removal by field and type, and the tutorial markers of game
// actions 215 and 216.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/fieldeffectinstance.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectstorage.h"
#include "effects/numericaleffect.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"

#include "kitappearances.h"

#include <gtest/gtest.h>

namespace {

using namespace marok::appearances;
using marok::effects::TEffectStorage;
using marok::effects::TNumericalEffect;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

constexpr TAppearanceType::ID LOOPING_MARKER = 56;  // infinite, three phases of 200 ms
constexpr TAppearanceType::ID SHORT_EFFECT = 2;     // counted once, two phases of 100 ms

std::shared_ptr<TAppearancesManager> kit()
{
    return marok::test::appearances::sharedKitAppearances();
}

std::shared_ptr<TAppearanceInstanceFactory> factory()
{
    static const auto pFactory = std::make_shared<TAppearanceInstanceFactory>(kit());
    return pFactory;
}

// A start of 0 makes the times passed to update equal to the effect's age.
std::shared_ptr<TFieldEffectInstance> fieldEffect(const TWorldMapCoordinate& field,
                                                  TAppearanceType::ID id = LOOPING_MARKER, quint64 start = 0)
{
    return factory()->createFieldEffect(id, field, 0, TAnimationInfo{start, 0});
}

// Passes the display duration of 1000 ms and the merge window of 100 ms explicitly, so the times
// in these tests don't depend on the shared display values.
std::shared_ptr<TNumericalEffect> number(const TWorldMapCoordinate& field, qint32 value, qint64 start = 0,
                                         const QColor& colour = Qt::red)
{
    return std::make_shared<TNumericalEffect>(field, value, colour, start, 1000, 100);
}

TEST(EffectStorageTest, GraphicalAndNumericalEffectsShareOneCapacity)
{
    TEffectStorage storage(2);
    storage.addNumericalEffect(number({1, 1, 7}, 10));
    storage.addEffect(fieldEffect({2, 2, 7}));
    EXPECT_EQ(storage.getTotalCount(), 2u);
    // The storage is full with one effect of either kind. Both this effect and the number after it
    // are turned away, and nothing already stored makes room for them.
    storage.addEffect(fieldEffect({3, 3, 7}));
    storage.addNumericalEffect(number({4, 4, 7}, 5));
    EXPECT_EQ(storage.getEffectCount(), 1u);
    EXPECT_EQ(storage.getNumericalEffectCount(), 1u);
    EXPECT_EQ(storage.getCapacity(), 2u);
    // An index past the end gives null and does not throw. The one stored effect has index 0.
    EXPECT_EQ(storage.getEffect(1), nullptr);
}

TEST(EffectStorageTest, AMergedNumberChangesNoCount)
{
    TEffectStorage storage(2);
    storage.addNumericalEffect(number({1, 1, 7}, 10, 0));
    storage.addEffect(fieldEffect({2, 2, 7}));
    // The storage is full, yet this number is accepted: it starts 50 ms after the first, merges
    // into it as 10 + 15 = 25 and needs no place of its own. The merge has to be tried before the
    // capacity check.
    storage.addNumericalEffect(number({1, 1, 7}, 15, 50));
    EXPECT_EQ(storage.getTotalCount(), 2u);
    const auto begin = storage.numericalEffectsBegin({1, 1, 7});
    ASSERT_NE(begin, storage.numericalEffectsEnd({1, 1, 7}));
    EXPECT_EQ((*begin)->getValue(), 25);
    storage.addNumericalEffect(number({1, 1, 7}, 15, 150));
    EXPECT_EQ(storage.getNumericalEffectCount(), 1u) << "too late to merge, and no room left";
    // A field without numbers yields an empty range, so a caller can loop over it without asking
    // first.
    EXPECT_EQ(storage.numericalEffectsBegin({9, 9, 7}), storage.numericalEffectsEnd({9, 9, 7}));
}

TEST(EffectStorageTest, NumericalFieldsAreListedByFloorInMapOrderAndDropWhenFinished)
{
    TEffectStorage storage(10);
    for (const TWorldMapCoordinate& field : {TWorldMapCoordinate(5, 1, 7), TWorldMapCoordinate(1, 9, 7),
                                             TWorldMapCoordinate(1, 2, 6), TWorldMapCoordinate(1, 3, 7)})
        storage.addNumericalEffect(number(field, 1));
    // Sorted by x and then by y, whatever the order of adding: (1, 3), (1, 9), (5, 1). Both floor
    // limits are inclusive, and the number on floor 6 falls outside 7 to 7.
    EXPECT_EQ(storage.getNumericalEffectFields(7, 7),
              (std::vector<TWorldMapCoordinate>{{1, 3, 7}, {1, 9, 7}, {5, 1, 7}}));
    EXPECT_TRUE(storage.hasNumericalEffects({1, 2, 6}));
    // The last millisecond of the display duration still shows the numbers; at 1000 they are
    // finished and their fields disappear with them.
    storage.update(999);
    EXPECT_EQ(storage.getNumericalEffectCount(), 4u);
    storage.update(1000);
    EXPECT_EQ(storage.getNumericalEffectCount(), 0u);
    EXPECT_FALSE(storage.hasNumericalEffects({1, 2, 6}));
}

TEST(EffectStorageTest, EffectsOnHigherFloorsAreProjectedIntoTheVolume)
{
    TEffectStorage storage(10);
    const auto pGround = fieldEffect({10, 10, 7});
    const auto pAbove = fieldEffect({10, 10, 6});
    const auto pOutside = fieldEffect({30, 10, 7});
    for (const auto& pEffect : {pGround, pAbove, pOutside})
        storage.addEffect(pEffect);
    // Floors 6 and 7; on floor 7 the field (10, 10) counts as (11, 11).
    const TWorldMapCuboid volume(TWorldMapCoordinate(0, 0, 6), TWorldMapExtent(11, 11, 2));
    // An extent of 11 covers 0 to 10. The ground effect counts as (11, 11) and falls just outside,
    // while the one on floor 6, the volume's top floor, is not shifted and stays inside.
    EXPECT_EQ(storage.getEffectsInVolume(volume), (std::vector<TEffectStorage::TEffectPointer>{pAbove}));
    const TWorldMapCuboid wider(TWorldMapCoordinate(0, 0, 6), TWorldMapExtent(12, 12, 2));
    // With 12 the range reaches 11 and takes in the ground effect. The one at x = 30 is still far
    // out, and the result follows the order of adding.
    EXPECT_EQ(storage.getEffectsInVolume(wider), (std::vector<TEffectStorage::TEffectPointer>{pGround, pAbove}));
}

TEST(EffectStorageTest, EffectsAreRemovedByFieldAndTypeOrWhenFinished)
{
    TEffectStorage storage(10);
    const auto pMarker = fieldEffect({10, 10, 7});
    const auto pShort = fieldEffect({10, 10, 7}, SHORT_EFFECT);
    storage.addEffect(pMarker);
    storage.addEffect(pShort);
    // Field and type must both match, so each of the next two calls gets one of them wrong and
    // removes nothing.
    storage.removeEffectsAt({10, 10, 7}, 57);
    EXPECT_EQ(storage.getEffectCount(), 2u) << "another type";
    storage.removeEffectsAt({10, 11, 7}, LOOPING_MARKER);
    EXPECT_EQ(storage.getEffectCount(), 2u) << "another field";
    // The short effect lasts 2 * 100 = 200 ms: at 150 it is in its second phase, at 200 it is
    // finished and goes. The marker loops without end and has to be removed by hand.
    storage.update(150);
    EXPECT_EQ(storage.getEffects(), (std::vector<TEffectStorage::TEffectPointer>{pMarker, pShort}));
    storage.update(200);
    EXPECT_EQ(storage.getEffects(), (std::vector<TEffectStorage::TEffectPointer>{pMarker}));
    storage.removeEffectsAt({10, 10, 7}, LOOPING_MARKER);
    EXPECT_EQ(storage.getEffectCount(), 0u);
    // The same pointer is added twice, and a single removal must leave no trace of it.
    storage.addEffect(pMarker);
    storage.addEffect(pMarker);
    storage.removeEffect(pMarker);
    EXPECT_EQ(storage.getEffectCount(), 0u);
}

TEST(EffectGameActionHandlerTest, MarkersComeWith215AndGoAtOnceWith216)
{
    auto pStorage = std::make_shared<TEffectStorage>(10);
    marok::effects::TEffectGameActionHandler handler(pStorage, factory());
    // One marker action creates two effects on its field, type 57 first and type 56 after it.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(100, 200, 7)),
        nullptr, 1));
    const auto effects = pStorage->getEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->getAppearanceType().m_id, 57);
    EXPECT_EQ(effects[1]->getAppearanceType().m_id, 56);
    // 100 * 32 = 3200 and 200 * 32 = 6400, with no elevation taken off.
    EXPECT_EQ(effects[0]->getPosition(),
              marok::worldmap::TWorldMapSubfieldCoordinate(::shared::TCoordinate(3200, 6400, 7)));

    // A context that also carries a stack position still names a field, so it brings two more
    // effects. The creature context after it gives no field and adds none, which leaves the count
    // at 2 + 2 = 4.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(101, 200, 7), 2),
        nullptr, 2));
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TObjectCreatureGameActionContext>(5), nullptr, 3));
    EXPECT_EQ(pStorage->getEffectCount(), 4u);
    // Type 56 has a cycle of 3 * 200 = 600 ms, so many cycles have passed by now; an effect that
    // ended would have been dropped here.
    pStorage->update(5000);
    EXPECT_EQ(pStorage->getEffectCount(), 4u) << "markers loop";

    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pStorage->getEffectCount(), 0u);
}

}  // namespace
