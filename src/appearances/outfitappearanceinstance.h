#pragma once

#include "appearances/appearanceinstance.h"

#include <QtGlobal>

namespace marok::appearances {

// The colours (indices into the outfit colour palette) and addons of a customizable outfit.
struct TOutfitConfiguration
{
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 feetColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
};

// The look of a creature or a mount: an outfit appearance type.
class TOutfitAppearanceInstance : public TAppearanceInstance
{
public:
    explicit TOutfitAppearanceInstance(const TAppearanceType& appearanceType)
        : TAppearanceInstance(appearanceType)
    {
    }
};

// An outfit recoloured by four palette indices and extended by up to two addons.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& appearanceType,
                                          const TOutfitConfiguration& configuration)
        : TOutfitAppearanceInstance(appearanceType)
        , m_configuration(configuration)
    {
    }

    virtual TOutfitConfiguration getOutfitConfiguration() const { return m_configuration; }

private:
    TOutfitConfiguration m_configuration;
};

}  // namespace marok::appearances
