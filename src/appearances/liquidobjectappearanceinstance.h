#pragma once

#include "appearances/objectappearanceinstance.h"

namespace marok::appearances {

// The liquid in a vessel or a pool. Values past the list may come from the server.
enum class ELiquidType : quint8 {
    EMPTY = 0,
    WATER = 1,
    WINE = 2,
    BEER = 3,
    MUD = 4,
    BLOOD = 5,
    SLIME = 6,
    OIL = 7,
    URINE = 8,
    MILK = 9,
    MANAFLUID = 10,
    LIFEFLUID = 11,
    LEMONADE = 12,
    RUM = 13,
    FRUIT_JUICE = 14,
    COCONUT_MILK = 15,
    MEAD = 16,
    TEA = 17,
    INK = 18,
};

// A vessel or pool: the liquid picks the colour cell of its picture.
class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TLiquidObjectAppearanceInstance(const TAppearanceType& appearanceType, ELiquidType liquidType,
                                    const TAnimationInfo& animationInfo);
    ~TLiquidObjectAppearanceInstance() override;

    ELiquidType getLiquidType() const { return m_liquidType; }

private:
    ELiquidType m_liquidType;
};

}  // namespace marok::appearances
