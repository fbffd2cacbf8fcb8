#pragma once

#include "appearances/animationinfo.h"
#include "appearances/spriteinfo.h"
#include "sprites/appearanceinstancespriteinfo.h"

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <vector>

namespace marok::animation {
class TAnimator;
}

namespace marok::appearances {

class TAppearanceType;

using TAppearanceInstanceSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;

// The reverse-addon flags of a type as one value, east lowest, then west, north and south.
quint32 reverseAddonFlags(const TAppearanceType& appearanceType);

// The sprite state of one instance: the sprite info of every animation phase of its current
// pattern, and the animator that picks the phase. A copy shares the layout and the animator
// and copies the sprite infos. A sequence made to keep patterns (an outfit's, whose facing
// turns often) keeps the sprite infos of the patterns it leaves, from its first change on.
class TAppearanceInstanceSpriteSequence
{
public:
    using TSpriteInfos = std::vector<TAppearanceInstanceSpriteInfoPointer>;

    // The moving switch makes the animator follow the steps of a walking outfit.
    TAppearanceInstanceSpriteSequence(std::shared_ptr<const TSpriteInfo> pLayout, bool movingAnimator,
                                      bool keepsPatterns = false);
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence& other);

    virtual void startAnimation(quint64 now);
    virtual ~TAppearanceInstanceSpriteSequence();
    // Rebuilds the sprite infos for the pattern and restarts the animation at the start time of
    // the animation info. The plain sequence has no addons and ignores the last two arguments.
    virtual void setPattern(const TAppearancePattern& pattern, const TAnimationInfo& animationInfo,
                            quint32 reverseAddonFlags, bool honourReverseAddons);
    virtual TSpriteInfos getSpriteInfos() const;
    // Empty when the layout has no sprites.
    virtual const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getFirstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> getAnimator() const;
    // The animator to read or step, without sharing it. It lives as long as the sequence: a
    // restart of the animation restarts it in place.
    const animation::TAnimator* animator() const { return m_pAnimator.get(); }
    animation::TAnimator* animator() { return m_pAnimator.get(); }
    // True when the phase changed.
    virtual bool updateAnimation(quint64 now);
    // Reaches only the animator of a walking outfit.
    virtual void setMovement(qint64 movementDuration, qint64 movementStart);

    const TSpriteInfo& getLayout() const { return *m_pLayout; }

protected:
    // Makes the current sprite infos those made before for the same arguments of setPattern;
    // false when there are none, and then the current ones are set aside (when kept) and emptied,
    // for the caller to make them and name them with keepSpriteInfos.
    bool takeKeptSpriteInfos(const TAppearancePattern& pattern, quint32 reverseAddonFlags, bool honourReverseAddons);
    // Names the current sprite infos with these arguments, so that setting the same pattern
    // again, or a walker turning back to a facing it had, shows the same sprites without making
    // them again.
    void keepSpriteInfos(const TAppearancePattern& pattern, quint32 reverseAddonFlags, bool honourReverseAddons);
    void forgetKeptSpriteInfos();

    std::shared_ptr<const TSpriteInfo> m_pLayout;
    std::shared_ptr<animation::TAnimator> m_pAnimator;
    TSpriteInfos m_spriteInfos;
    bool m_movingAnimator;

private:
    struct TPatternKey
    {
        TAppearancePattern pattern;
        quint32 reverseAddonFlags = 0;
        bool honourReverseAddons = false;

        bool matches(const TAppearancePattern& otherPattern, quint32 otherFlags, bool otherHonour) const
        {
            return pattern.x == otherPattern.x && pattern.y == otherPattern.y && pattern.z == otherPattern.z
                && reverseAddonFlags == otherFlags && honourReverseAddons == otherHonour;
        }
    };
    // Four facings, mounted or not, the current one included.
    static constexpr std::size_t KEPT_PATTERNS = 8;
    // The arguments the current sprite infos were made for, when hasCurrentKey.
    TPatternKey m_currentKey;
    bool m_hasCurrentKey = false;
    bool m_keepsPatterns;
    // The patterns left before, only in a sequence that keeps patterns: their keys, and by the
    // same index their sprite infos. Apart, so that a walker's turn searches a line or two of
    // keys and reaches only the sprite infos it takes back. Empty until the sequence first
    // changes pattern, so that a sequence set up once allocates nothing for them.
    std::vector<TPatternKey> m_keptKeys;
    std::vector<TSpriteInfos> m_keptSpriteInfos;
};

}  // namespace marok::appearances
