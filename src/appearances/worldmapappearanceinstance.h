#pragma once

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/appearancetype.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <vector>

namespace marok::appearances {

// The form of an appearance instance that stands on a map field and draws there.
class TWorldMapAppearanceInstance : public TAppearanceInstance
{
public:
    using TAppearanceInstance::TAppearanceInstance;

    const TWorldMapAppearanceInstance* asWorldMapInstance() const override { return this; }

    // One record of the current sprite at the field.
    virtual void appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                 std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const;
    // True while appendDrawInfos, getAppearanceType, getDisplacement, getElevation,
    // getSubfieldOffset and isCreature are this class's own: one record of the current sprite, no
    // offset, no creature. Then the frame reads the instance through the two calls below and its
    // current sprite rather than a list of records.
    bool drawsOwnSpriteOnly() const { return m_drawsOwnSpriteOnly; }
    // Meant where drawsOwnSpriteOnly() holds; they leave out the virtual calls.
    const TAppearanceType& getOwnAppearanceType() const { return *m_pAppearanceType; }
    worldmap::TWorldMapSubfieldExtent getOwnDisplacement() const
    {
        return {m_pAppearanceType->m_displacementX, m_pAppearanceType->m_displacementY,
                TAppearanceInstance::getElevation()};
    }

protected:
    // Called by the constructor of every kind that overrides one of the functions named above.
    void setDrawsOtherSprites() { m_drawsOwnSpriteOnly = false; }

    // The record of the current sprite at the field, written into `drawInfo`, which may hold an
    // earlier record.
    void fillOwnDrawInfo(const worldmap::TWorldMapCoordinate& coordinate, TAppearanceInstanceDrawInfo& drawInfo) const;

private:
    bool m_drawsOwnSpriteOnly = true;
};

}  // namespace marok::appearances
