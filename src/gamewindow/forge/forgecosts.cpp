/*
 * Looks up upgrade classifications and gold prices, testing that an entry exists before asking for
 * it, so that a missing one yields 0. Classification 0 never reaches the price table.
 */
#include "gamewindow/forge/forgecosts.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "exaltation/exaltationstorage.h"

namespace marok::gamewindow {

quint8 upgradeClassificationOf(const appearances::TAppearanceInstanceFactory& factory, quint16 typeId)
{
    if (!factory.hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))
        return 0;
    return factory.getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)
        .m_upgradeClassification.value_or(0);
}

quint64 fusionGoldCostOrZero(const exaltation::TExaltationStorage& forge, quint8 classification, quint8 tier)
{
    if (classification == 0 || !forge.hasGoldCost(classification, tier))
        return 0;
    return forge.getFusionGoldCost(classification, tier);
}

quint64 transferGoldCostOrZero(const exaltation::TExaltationStorage& forge, quint8 classification, quint8 sourceTier)
{
    // The test for tier 0 must stand before the subtraction, which would wrap to 255. For a source
    // of tier 3 the price of tier 2 must exist, yet the getter below is given 3.
    if (classification == 0 || sourceTier == 0 || !forge.hasGoldCost(classification, quint8(sourceTier - 1)))
        return 0;
    return forge.getTransferGoldCost(classification, sourceTier);
}

}  // namespace marok::gamewindow
