#pragma once

#include "appearances/patternobjectappearanceinstance.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

namespace marok::appearances {

// A short-lived graphic the server announces; the effect storage advances and draws it until
// it reports that it is finished.
class TEffectInstance : public TPatternObjectAppearanceInstance
{
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;
    ~TEffectInstance() override = 0;

    // In sub-field units, already moved up-left by the elevation it stands on, and the floor.
    virtual worldmap::TWorldMapSubfieldCoordinate getPosition() const = 0;
    virtual bool isFinished() const = 0;
    // Effects are advanced by their storage through updateAnimation, which moving and delayed
    // effects extend.
    TAnimatorsToStep getAnimatorsToStep() override { return {}; }
};

inline TEffectInstance::~TEffectInstance() = default;

// The sub-field point of a field's top-left corner, moved up-left by an elevation.
worldmap::TWorldMapSubfieldCoordinate elevatedFieldCorner(const worldmap::TWorldMapCoordinate& coordinate,
                                                          quint8 elevation);

}  // namespace marok::appearances
