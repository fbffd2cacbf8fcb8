#pragma once

#include "appearances/objectappearanceinstance.h"

#include <memory>

namespace marok::appearances {

// A stand that shows up to two outfits (a rider on its mount) over its own sprite.
class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance
{
public:
    // Either content may be empty. The animation counts from time 0.
    TShowOffSocketAppearanceInstance(const TAppearanceType& appearanceType, bool showsOwnSprite,
                                     std::shared_ptr<TAppearanceInstance> pFirstContent,
                                     std::shared_ptr<TAppearanceInstance> pSecondContent);
    ~TShowOffSocketAppearanceInstance() override;

    // Stops at the first of the socket, the first and the second content that changed.
    bool updateAnimation(quint64 now) override;
    bool isAnimated() const override { return true; }
    // The socket's record on layer 0 when it shows its sprite, then the second content on
    // layer 1 and the first on layer 2, lifted by the socket's elevation.
    void appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                         std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const override;
    virtual worldmap::TWorldMapSubfieldExtent getContentsDisplacement() const;

    bool showsOwnSprite() const { return m_showsOwnSprite; }
    const std::shared_ptr<TAppearanceInstance>& getFirstContent() const { return m_pFirstContent; }
    const std::shared_ptr<TAppearanceInstance>& getSecondContent() const { return m_pSecondContent; }

private:
    bool m_showsOwnSprite;
    std::shared_ptr<TAppearanceInstance> m_pFirstContent;
    std::shared_ptr<TAppearanceInstance> m_pSecondContent;
};

}  // namespace marok::appearances
