/*
 * Builds a small world model by hand and runs the real render provider and picker on it. A test
 * makes types, turns them into objects or creatures with a sprite of their own, places them on
 * fields and calls frame(), which prepares and returns the sorted records. Sprites are then looked
 * up in that frame by address, so indexOf and recordOf only make sense after frame().
 */
#include "framerig.h"

#include "appearances/creatureplaceholderappearanceinstance.h"

#include <gtest/gtest.h>

namespace marok::renderer::test {

// Members are initialised in the order the header declares them, not the order written here. The
// clock, viewport, creatures, effects, options and tracker must stay declared above the members
// built from them.
TFrameRig::TFrameRig()
    : pStorage(std::make_shared<marok::worldmap::TWorldMapStorage>(
        std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>(), pClock))
    , pVolume(std::make_shared<marok::renderer::TRenderVolumeProvider>(pViewport, pStorage))
    , pProvider(std::make_shared<marok::worldmap::TWorldMapRenderProvider>(pVolume, pStorage, pCreatures, nullptr,
                                                                           pEffects, pOptions, pTracker))
    , pPicker(std::make_shared<marok::worldmap::TWorldMapPicker>(pVolume, pProvider, pStorage))
{
    pStorage->setStoredVolume(TWorldMapCuboid({50, 50, 0}, {100, 100, 16}));
    // Fields 93 to 107 by 95 to 105 on floor 7, with (100, 100) in the middle and well inside the
    // stored volume.
    setVolume(TWorldMapCuboid({93, 95, 7}, {15, 11, 1}));
}

TAppearanceType& TFrameRig::makeType(const std::function<void(TAppearanceType&)>& setUp)
{
    // The deque keeps references to its elements valid when it grows, so types handed out earlier
    // stay usable.
    TAppearanceType& type = m_types.emplace_back();
    // The size already counts the new type, so the first id is 301. The caller's setter runs last
    // and may replace the id or the frame groups.
    type.m_id = TAppearanceType::ID(300 + m_types.size());
    type.setFrameGroup(appearances::FRAME_GROUP_OBJECT_INITIAL, {});
    type.setFrameGroup(appearances::FRAME_GROUP_OUTFIT_IDLE, {});
    type.setFrameGroup(appearances::FRAME_GROUP_OUTFIT_MOVING, {});
    if (setUp)
        setUp(type);
    return type;
}

TAppearanceType& TFrameRig::groundType()
{
    // Made on first use and then shared, so it takes the next free id at that moment.
    if (!m_pGround)
        m_pGround = &makeType([](TAppearanceType& type) { type.m_bank = true; });
    return *m_pGround;
}

std::shared_ptr<TTestObject> TFrameRig::object(const TAppearanceType& type, const QSize& size)
{
    // A new sprite for each object keeps the lookup by address unambiguous.
    return std::make_shared<TTestObject>(type, makeSpriteInfo(m_nextSprite++, QRect(QPoint(0, 0), size), size));
}

std::shared_ptr<marok::worldmap::TWorldMapField> TFrameRig::place(
    const TWorldMapCoordinate& at, const std::vector<std::shared_ptr<appearances::TAppearanceInstance>>& stack)
{
    const auto pField = pStorage->getOrCreateField(at);
    // Not fatal, since this function returns a value; a caller then gets null.
    EXPECT_NE(pField, nullptr) << at;
    if (pField)
        pField->setAppearanceInstances(stack);
    return pField;
}

std::shared_ptr<marok::creatures::TCreature> TFrameRig::creature(quint32 id, const TWorldMapCoordinate& at,
                                                                 const TAppearanceType& outfitType)
{
    const auto pCreature = pCreatures->createCreature(id);
    pCreature->setPosition(at);
    pCreature->setOutfitInstance(
        std::make_shared<TTestOutfit>(outfitType, makeSpriteInfo(m_nextSprite++, QRect(0, 0, 32, 32))));
    // The field holds the placeholder, not the outfit, and loses whatever stack it had before.
    place(at, {object(groundType()), pCreature->getPlaceholderInstance()});
    return pCreature;
}

void TFrameRig::setVolume(const TWorldMapCuboid& volume)
{
    pVolume->setRenderVolume(volume);
}

const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& TFrameRig::frame()
{
    pProvider->prepareFrame();
    return *pProvider->getSortedSpriteRecords();
}

int TFrameRig::indexOf(const appearances::IAppearanceInstanceSpriteInfo* pSprite) const
{
    const auto& records = *pProvider->getSortedSpriteRecords();
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index].m_pSpriteInfo.get() == pSprite)
            return int(index);
    }
    return -1;
}

const TAppearanceInstanceSpriteDrawCommandInfoCompact* TFrameRig::recordOf(
    const appearances::IAppearanceInstanceSpriteInfo* pSprite) const
{
    const int index = indexOf(pSprite);
    // Points into the provider's own records, so use it before the next frame is prepared.
    return index < 0 ? nullptr : &(*pProvider->getSortedSpriteRecords())[std::size_t(index)];
}

}  // namespace marok::renderer::test
