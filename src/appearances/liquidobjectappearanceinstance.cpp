#include "appearances/liquidobjectappearanceinstance.h"

#include <algorithm>
#include <array>
#include <utility>

namespace marok::appearances {

namespace {

// The colour cell (column, row) of each liquid, by liquid type.
constexpr std::array<std::pair<quint32, quint32>, 19> LIQUID_CELLS = {{
    {0, 0},  // EMPTY
    {1, 0},  // WATER
    {3, 1},  // WINE
    {3, 0},  // BEER
    {3, 0},  // MUD
    {2, 0},  // BLOOD
    {0, 1},  // SLIME
    {3, 0},  // OIL
    {1, 1},  // URINE
    {2, 1},  // MILK
    {3, 1},  // MANAFLUID
    {2, 0},  // LIFEFLUID
    {1, 1},  // LEMONADE
    {3, 0},  // RUM
    {1, 1},  // FRUIT_JUICE
    {2, 1},  // COCONUT_MILK
    {3, 0},  // MEAD
    {3, 0},  // TEA
    {0, 2},  // INK
}};
constexpr std::pair<quint32, quint32> UNKNOWN_LIQUID_CELL = {1, 0};

}  // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                 ELiquidType liquidType,
                                                                 const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_liquidType(liquidType)
{
    const auto index = std::size_t(m_liquidType);
    const auto [column, row] = index < LIQUID_CELLS.size() ? LIQUID_CELLS[index] : UNKNOWN_LIQUID_CELL;
    const TSpriteInfo& layout = getSpriteSequence().getLayout();
    const auto width = quint32(std::max(layout.m_patternWidth, 1));
    const auto height = quint32(std::max(layout.m_patternHeight, 1));
    setPattern({column % width, row % height, 0});
}

TLiquidObjectAppearanceInstance::~TLiquidObjectAppearanceInstance() = default;

}  // namespace marok::appearances
