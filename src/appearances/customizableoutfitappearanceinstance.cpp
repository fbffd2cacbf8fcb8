/*
 * Sets up an outfit with an idle and a moving sprite sequence that both draw from its own
 * configuration, and keeps a still preview picture beside them. The constructor makes both
 * sequences before it orients the instance, because setOrientation reaches into both. From there
 * the configuration goes to the sequences, then the orientation is applied, and last the preview
 * is made from the idle sequence if there is none yet.
 */
#include "appearances/customizableoutfitappearanceinstance.h"

#include "appearances/customizableoutfitappearanceinstancespritesequence.h"

namespace marok::appearances {

namespace {

// South, in the direction order north, east, south, west that the sprite sequence uses for pattern
// x.
constexpr quint32 PREVIEW_DIRECTION = 2;

}  // namespace

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                                                             quint8 direction,
                                                                             const TOutfitConfiguration& configuration,
                                                                             const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(appearanceType, animationInfo, TNoSequences{})
    , m_configuration(configuration)
{
    m_pIdleSequence = std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        sharedFrameGroup(FRAME_GROUP_OUTFIT_IDLE), false, true);
    m_pMovingSequence = std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        sharedFrameGroup(FRAME_GROUP_OUTFIT_MOVING), !isMovingFrameGroupSynchronized(), true);
    m_pSpriteSequence = m_pIdleSequence;
    // Named with its class because a virtual call from a constructor does not reach an override in
    // a derived class.
    TCustomizableOutfitAppearanceInstance::setOrientation(direction, direction, 0, true);
}

TCustomizableOutfitAppearanceInstance::~TCustomizableOutfitAppearanceInstance() = default;

void TCustomizableOutfitAppearanceInstance::setOrientation(quint8 idleDirection, quint8 movingDirection,
                                                           quint8 mountRow, bool force)
{
    if (storeOrientation(idleDirection, movingDirection, mountRow, force)) {
        // The configuration must arrive before applyOrientation, since the sequences build their
        // sprites from it when a pattern is set. The casts rely on the constructor having made
        // both sequences of this type.
        for (const auto& pSequence : {m_pIdleSequence, m_pMovingSequence})
            static_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*pSequence)
                .setOutfitConfiguration(m_configuration);
        applyOrientation();
    }
    // The preview faces one way with the instance's own configuration: a step changes nothing
    // of it.
    if (!m_pPreviewSpriteInfo)
        updatePreviewSpriteInfo();
}

void TCustomizableOutfitAppearanceInstance::updatePreviewSpriteInfo()
{
    // The south pattern is set on a copy, so the idle sequence keeps the direction it shows. The
    // copy brings along the configuration last given to the idle sequence.
    TCustomizableOutfitAppearanceInstanceSpriteSequence preview(
        static_cast<const TCustomizableOutfitAppearanceInstanceSpriteSequence&>(*m_pIdleSequence));
    preview.setPattern({PREVIEW_DIRECTION, 0, 0}, TAnimationInfo{}, reverseAddonFlags(*m_pAppearanceType), true);
    m_pPreviewSpriteInfo = preview.getCurrentSpriteInfo();
}

TOutfitConfiguration TCustomizableOutfitAppearanceInstance::getOutfitConfiguration() const
{
    return m_configuration;
}

}  // namespace marok::appearances
