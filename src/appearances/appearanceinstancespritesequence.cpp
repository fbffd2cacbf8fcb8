#include "appearances/appearanceinstancespritesequence.h"

#include "animation/animatorpool.h"
#include "animation/movingoutfitanimator.h"
#include "appearances/appearancetype.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace marok::appearances {

namespace {

const TAppearanceInstanceSpriteInfoPointer& noSpriteInfo()
{
    static const TAppearanceInstanceSpriteInfoPointer none;
    return none;
}

// The animator as a walking outfit's, null in any other sequence: a sequence made for a walking
// outfit makes no other kind (startAnimation), so that a walker's every turn and step spares the
// run-time check of the kind.
animation::TMovingOutfitAnimator* movingAnimatorOf(bool movingAnimator, animation::TAnimator* pAnimator)
{
    return movingAnimator ? static_cast<animation::TMovingOutfitAnimator*>(pAnimator) : nullptr;
}

}  // namespace

quint32 reverseAddonFlags(const TAppearanceType& appearanceType)
{
    return quint32(appearanceType.m_reverseAddonsEast) | quint32(appearanceType.m_reverseAddonsWest) << 8
        | quint32(appearanceType.m_reverseAddonsNorth) << 16 | quint32(appearanceType.m_reverseAddonsSouth) << 24;
}

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(std::shared_ptr<const TSpriteInfo> pLayout,
                                                                     bool movingAnimator, bool keepsPatterns)
    : m_pLayout(std::move(pLayout))
    , m_movingAnimator(movingAnimator)
    , m_keepsPatterns(keepsPatterns)
{
}

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence& other) =
    default;

TAppearanceInstanceSpriteSequence::~TAppearanceInstanceSpriteSequence() = default;

void TAppearanceInstanceSpriteSequence::startAnimation(quint64 now)
{
    if (!m_pLayout->m_hasAnimation)
        return;
    const TSpriteAnimation& animation = m_pLayout->m_animation;
    if (!m_movingAnimator) {
        // Restarted in place, so that a pass that steps the animator by its address (the world
        // map's animated instances) never reaches a freed one. A copy of the sequence that still
        // shares it gets an animator of its own instead.
        if (m_pAnimator && m_pAnimator.use_count() == 1)
            *m_pAnimator = animation::TAnimator(animation, qint64(now));
        else
            m_pAnimator = animation::makeAnimator<animation::TAnimator>(animation, qint64(now));
        return;
    }
    if (animation::TMovingOutfitAnimator* pMoving = movingAnimatorOf(m_movingAnimator, m_pAnimator.get())) {
        pMoving->setPhaseCount(animation.getPhaseCount());
        return;
    }
    m_pAnimator = animation::makeAnimator<animation::TMovingOutfitAnimator>(
        animation.getPhaseCount(), animation.m_loopKind == SPRITE_ANIMATION_LOOP_PINGPONG);
}

void TAppearanceInstanceSpriteSequence::setPattern(const TAppearancePattern& pattern,
                                                   const TAnimationInfo& animationInfo, quint32 reverseAddonFlags,
                                                   bool honourReverseAddons)
{
    if (!takeKeptSpriteInfos(pattern, reverseAddonFlags, honourReverseAddons)) {
        const QRect boundingBox = m_pLayout->getBoundingBox(pattern);
        for (auto& pSprite : m_pLayout->getPhaseSprites(pattern))
            m_spriteInfos.push_back(
                std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pSprite), boundingBox));
        keepSpriteInfos(pattern, reverseAddonFlags, honourReverseAddons);
    }
    startAnimation(animationInfo.m_startTime);
}

bool TAppearanceInstanceSpriteSequence::takeKeptSpriteInfos(const TAppearancePattern& pattern,
                                                            quint32 reverseAddonFlags, bool honourReverseAddons)
{
    if (m_hasCurrentKey && m_currentKey.matches(pattern, reverseAddonFlags, honourReverseAddons))
        return true;
    for (std::size_t index = 0; index < m_keptKeys.size(); ++index) {
        if (m_keptKeys[index].matches(pattern, reverseAddonFlags, honourReverseAddons)) {
            // The pattern left takes the place of the one taken back: nothing is copied.
            std::swap(m_keptSpriteInfos[index], m_spriteInfos);
            std::swap(m_keptKeys[index], m_currentKey);
            if (!m_hasCurrentKey) {
                m_keptKeys.erase(m_keptKeys.begin() + std::ptrdiff_t(index));
                m_keptSpriteInfos.erase(m_keptSpriteInfos.begin() + std::ptrdiff_t(index));
            }
            m_hasCurrentKey = true;
            return true;
        }
    }
    // Patterns beyond the usual facings are rare; they are made again when asked for.
    if (m_keepsPatterns && m_hasCurrentKey && m_keptKeys.size() + 1 < KEPT_PATTERNS) {
        // Room for all at the first, so that a walker's first turns allocate once for them.
        m_keptKeys.reserve(KEPT_PATTERNS - 1);
        m_keptSpriteInfos.reserve(KEPT_PATTERNS - 1);
        m_keptKeys.push_back(m_currentKey);
        m_keptSpriteInfos.push_back(std::move(m_spriteInfos));
    }
    m_spriteInfos.clear();
    m_hasCurrentKey = false;
    return false;
}

void TAppearanceInstanceSpriteSequence::keepSpriteInfos(const TAppearancePattern& pattern, quint32 reverseAddonFlags,
                                                        bool honourReverseAddons)
{
    m_currentKey = {pattern, reverseAddonFlags, honourReverseAddons};
    m_hasCurrentKey = true;
}

void TAppearanceInstanceSpriteSequence::forgetKeptSpriteInfos()
{
    m_keptKeys.clear();
    m_keptSpriteInfos.clear();
    m_hasCurrentKey = false;
}

TAppearanceInstanceSpriteSequence::TSpriteInfos TAppearanceInstanceSpriteSequence::getSpriteInfos() const
{
    return m_spriteInfos;
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::getCurrentSpriteInfo() const
{
    if (m_spriteInfos.empty())
        return noSpriteInfo();
    if (!m_pAnimator)
        return m_spriteInfos.front();
    // The asset promises as many sprite phases as animation phases; if not, the last one shows.
    const auto phase = std::clamp<qint64>(m_pAnimator->getPhase(), 0, qint64(m_spriteInfos.size()) - 1);
    return m_spriteInfos[std::size_t(phase)];
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstanceSpriteSequence::getFirstSpriteInfo() const
{
    return m_spriteInfos.empty() ? noSpriteInfo() : m_spriteInfos.front();
}

std::shared_ptr<animation::TAnimator> TAppearanceInstanceSpriteSequence::getAnimator() const
{
    return m_pAnimator;
}

bool TAppearanceInstanceSpriteSequence::updateAnimation(quint64 now)
{
    if (!m_pAnimator)
        return false;
    return m_pAnimator->step(qint64(now)).phaseChanged;
}

void TAppearanceInstanceSpriteSequence::setMovement(qint64 movementDuration, qint64 movementStart)
{
    if (animation::TMovingOutfitAnimator* pMoving = movingAnimatorOf(m_movingAnimator, m_pAnimator.get()))
        pMoving->startStep(movementDuration, movementStart);
}

}  // namespace marok::appearances
