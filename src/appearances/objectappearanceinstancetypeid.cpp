/*
 * Reduces an appearance instance to a small value that sets and maps can compare, by testing which
 * object class it belongs to.
 */
#include "appearances/objectappearanceinstancetypeid.h"

#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

namespace marok::appearances {

TObjectAppearanceInstanceTypeID::TObjectAppearanceInstanceTypeID(
    const std::shared_ptr<const TAppearanceInstance>& pInstance)
{
    if (!pInstance)
        return;
    typeId = pInstance->getAppearanceType().m_id;
    // The first matching class wins, and the fields of the other kinds keep their zeros, so two
    // identities of one kind differ only in the type id and that kind's field. Under
    // TCompareWithoutCount, stacks of 5 and 80 of one type are therefore the same key.
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(pInstance.get())) {
        kind = Liquid;
        liquidType = quint8(pLiquid->getLiquidType());
    } else if (const auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pInstance.get())) {
        kind = Cumulative;
        count = pCumulative->getCount();
    } else if (const auto* pHangable = dynamic_cast<const THangableObjectAppearanceInstance*>(pInstance.get())) {
        kind = Hangable;
        hookDirection = quint8(pHangable->getHookDirection());
    } else if (const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pInstance.get())) {
        kind = Upgradeable;
        tier = pUpgradeable->getTier();
    }
}

}  // namespace marok::appearances
