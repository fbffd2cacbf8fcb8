// The world map's per-frame pass over animated instances: an instance is left out until its next
// change is due, and what the pass shows every frame is what updating each instance every frame
// shows, also across steps, speed changes and turns.
#include "animation/animator.h"
#include "appearances/animatedinstancelist.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"

#include "kitinstances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace animatedinstancelist_test {

using namespace marok::appearances;
using marok::test::appearances::kitType;
using marok::test::appearances::spriteIdOf;

constexpr TAppearanceType::ID WANDERER = 201;  // walking in two phases
constexpr TAppearanceType::ID HERMIT = 202;    // idle, animated in two phases of 300 ms
constexpr TAppearanceType::ID WHEEL = 121;     // an animated object
constexpr quint64 FRAME = 16;

// What an instance draws: its current sprite, and an outfit's idle and walking sprites.
std::vector<quint32> drawn(const TAppearanceInstance& instance)
{
    std::vector<quint32> ids{spriteIdOf(instance.getCurrentSpriteInfo())};
    if (const auto* pOutfit = dynamic_cast<const TOutfitAppearanceInstance*>(&instance)) {
        ids.push_back(spriteIdOf(pOutfit->getIdleSpriteInfo()));
        ids.push_back(spriteIdOf(pOutfit->getMovingSpriteInfo()));
    }
    return ids;
}

// The same instances twice: one set in the list, the other updated every frame.
struct TTwins
{
    void add(const std::function<std::shared_ptr<TAppearanceInstance>()>& make)
    {
        listed.push_back(make());
        updated.push_back(make());
        list.add(*listed.back());
    }

    std::vector<std::shared_ptr<TAppearanceInstance>> listed;
    std::vector<std::shared_ptr<TAppearanceInstance>> updated;
    TAnimatedInstanceList list;
};

TEST(AnimatedInstanceListTest, ThePassShowsEveryFrameWhatUpdatingEveryInstanceShows)
{
    TTwins twins;
    for (const quint64 start : {0, 37, 250})
        twins.add([start] {
            return std::make_shared<TPatternObjectAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL),
                                                                      marok::worldmap::TWorldMapCoordinate(3, 4, 7),
                                                                      TAnimationInfo{start, 0});
        });
    for (const TAppearanceType::ID outfit : {WANDERER, HERMIT})
        twins.add([outfit] {
            return std::make_shared<TOutfitAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OUTFITS, outfit), 2,
                                                               TAnimationInfo{});
        });
    const auto bothOutfits = [&](const std::function<void(TOutfitAppearanceInstance&)>& change) {
        for (auto* pSet : {&twins.listed, &twins.updated})
            for (const auto& pInstance : *pSet)
                if (auto* pOutfit = dynamic_cast<TOutfitAppearanceInstance*>(pInstance.get()))
                    change(*pOutfit);
    };

    std::size_t framesWithChanges = 0;
    for (quint64 now = 1000; now < 5000; now += FRAME) {
        // Steps of changing speed, and a turn, as a walking creature makes them.
        if (now == 1000 + 20 * FRAME)
            bothOutfits([now](TOutfitAppearanceInstance& outfit) { outfit.setMovement(100, qint64(now)); });
        if (now == 1000 + 70 * FRAME)
            bothOutfits([now](TOutfitAppearanceInstance& outfit) { outfit.setMovement(1000, qint64(now)); });
        if (now == 1000 + 130 * FRAME)
            bothOutfits([](TOutfitAppearanceInstance& outfit) { outfit.setOrientation(1, 1, 0, false); });
        std::size_t changes = 0;
        for (const auto& pInstance : twins.updated)
            changes += pInstance->updateAnimation(now) ? 1 : 0;
        ASSERT_EQ(twins.list.update(now), changes) << "at " << now;
        framesWithChanges += changes > 0 ? 1 : 0;
        for (std::size_t index = 0; index < twins.listed.size(); ++index)
            ASSERT_EQ(drawn(*twins.listed[index]), drawn(*twins.updated[index]))
                << "instance " << index << " at " << now;
    }
    EXPECT_GT(framesWithChanges, 20u) << "the instances animate";
}

// The pass fetches what the due steps read some entries ahead of each step: however many are due
// at once (none beyond the fetch distance, about as many, far more), each is stepped once.
TEST(AnimatedInstanceListTest, EveryDueInstanceIsSteppedOnceHoweverManyAreDueAtOnce)
{
    for (const int count : {1, 3, 11, 12, 13, 17, 18, 19, 25, 64}) {
        SCOPED_TRACE(count);
        TTwins twins;
        for (int index = 0; index < count; ++index) {
            // Many share a start, so that most frames with a change have many due at once.
            const quint64 start = quint64(index % 3) * 40;
            if (index % 4 == 3)
                twins.add([] {
                    return std::make_shared<TOutfitAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OUTFITS, HERMIT), 2,
                                                                       TAnimationInfo{});
                });
            else
                twins.add([start] {
                    return std::make_shared<TPatternObjectAppearanceInstance>(
                        kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL), marok::worldmap::TWorldMapCoordinate(3, 4, 7),
                        TAnimationInfo{start, 0});
                });
        }
        std::size_t mostChanges = 0;
        for (quint64 now = 1000; now < 3000; now += FRAME) {
            std::size_t changes = 0;
            for (const auto& pInstance : twins.updated)
                changes += pInstance->updateAnimation(now) ? 1 : 0;
            ASSERT_EQ(twins.list.update(now), changes) << "at " << now;
            mostChanges = std::max(mostChanges, changes);
            for (std::size_t index = 0; index < twins.listed.size(); ++index)
                ASSERT_EQ(drawn(*twins.listed[index]), drawn(*twins.updated[index]))
                    << "instance " << index << " at " << now;
        }
        EXPECT_GE(mostChanges, std::size_t(count) / 3) << "many change in the same frame";
    }
}

TEST(AnimatedInstanceListTest, RestartsRefillsAndInstancesThatUpdateThemselvesKeepThePace)
{
    // Patterned objects whose owner sets their pattern again (their animation restarts) and then
    // refills the list, as the world map does on every field change; an expiring object, which
    // updates itself every frame; a walker, stepped by the list through its two animators.
    TTwins twins;
    const auto wheel = [](quint64 start) {
        return [start] {
            return std::make_shared<TPatternObjectAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL),
                                                                      marok::worldmap::TWorldMapCoordinate(3, 4, 7),
                                                                      TAnimationInfo{start, 0});
        };
    };
    twins.add(wheel(0));
    twins.add(wheel(90));
    twins.add([] {
        return std::make_shared<TExpireObjectAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL), 3000,
                                                                 false, false, TAnimationInfo{});
    });
    twins.add([] {
        auto pWalker = std::make_shared<TOutfitAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OUTFITS, WANDERER), 2,
                                                                   TAnimationInfo{});
        pWalker->setMovement(300, 1000);
        return pWalker;
    });

    for (quint64 now = 1000; now < 4000; now += FRAME) {
        if (now % (37 * FRAME) == 0) {
            for (auto* pSet : {&twins.listed, &twins.updated})
                for (std::size_t index = 0; index < 2; ++index)
                    (*pSet)[index]->setPattern({});
            twins.list.clear();
            for (const auto& pInstance : twins.listed)
                twins.list.add(*pInstance);
        }
        std::size_t changes = 0;
        for (const auto& pInstance : twins.updated)
            changes += pInstance->updateAnimation(now) ? 1 : 0;
        ASSERT_EQ(twins.list.update(now), changes) << "at " << now;
        for (std::size_t index = 0; index < twins.listed.size(); ++index)
            ASSERT_EQ(drawn(*twins.listed[index]), drawn(*twins.updated[index]))
                << "instance " << index << " at " << now;
        ASSERT_EQ(static_cast<const TExpireObjectAppearanceInstance&>(*twins.listed[2]).getRemainingTime(),
                  static_cast<const TExpireObjectAppearanceInstance&>(*twins.updated[2]).getRemainingTime())
            << "at " << now;
    }
}

TEST(AnimatedInstanceListTest, ARestartKeepsTheAnimatorTheListStepsAndACopyRestartsItsOwn)
{
    TPatternObjectAppearanceInstance wheel(kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL),
                                           marok::worldmap::TWorldMapCoordinate(3, 4, 7), TAnimationInfo{});
    const marok::animation::TAnimator* pAnimator = wheel.getSpriteSequence().animator();
    ASSERT_NE(pAnimator, nullptr);
    wheel.setPattern({});
    EXPECT_EQ(wheel.getSpriteSequence().animator(), pAnimator) << "restarted in place";

    // The walk of the original goes on past its first phase; a copy that shares its animator
    // (a preview) and restarts must not take the original back to the start.
    quint64 now = 0;
    while (pAnimator->getPhase() == 0 && now < 10000) {
        now += FRAME;
        wheel.updateAnimation(now);
    }
    const int phase = pAnimator->getPhase();
    ASSERT_NE(phase, 0);
    TAppearanceInstanceSpriteSequence copy(wheel.getSpriteSequence());
    EXPECT_EQ(copy.animator(), pAnimator) << "a copy shares the animator";
    copy.setPattern({}, TAnimationInfo{}, 0, true);
    EXPECT_NE(copy.animator(), pAnimator);
    EXPECT_EQ(copy.animator()->getPhase(), 0);
    EXPECT_EQ(wheel.getSpriteSequence().animator(), pAnimator);
    EXPECT_EQ(pAnimator->getPhase(), phase);
}

TEST(AnimatedInstanceListTest, AStopSetByAStepEndsThePass)
{
    TTwins twins;
    for (int index = 0; index < 2; ++index)
        twins.add([] {
            return std::make_shared<TPatternObjectAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OBJECTS, WHEEL),
                                                                      marok::worldmap::TWorldMapCoordinate(3, 4, 7),
                                                                      TAnimationInfo{});
        });
    const bool stop = true;
    EXPECT_EQ(twins.list.update(0, &stop), 0u);
    const auto first = drawn(*twins.listed[0]);
    const auto second = drawn(*twins.listed[1]);
    quint64 now = 0;
    while (twins.list.update(now, &stop) == 0 && now < 10000)
        now += FRAME;
    EXPECT_NE(drawn(*twins.listed[0]), first);
    EXPECT_EQ(drawn(*twins.listed[1]), second) << "the pass ended before the second instance";
}

}  // namespace animatedinstancelist_test
