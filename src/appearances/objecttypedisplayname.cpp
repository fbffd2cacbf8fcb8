/*
 * Picks the display name of an object from the first source that has one, ending in a translated
 * placeholder.
 */
#include "appearances/objecttypedisplayname.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "appearances/specialappearances.h"

namespace marok::appearances {

QString getObjectTypeDisplayName(const TAppearanceInstance& instance)
{
    const TAppearanceType& type = instance.getAppearanceType();
    // Market data decides by its presence: its name is returned even when empty, and a coin with
    // market data does not reach the id tests below.
    if (const auto pMarket = type.getMarketProperties())
        return pMarket->m_name;
    const TSpecialMeaningAppearanceTypeIDs& ids = getSpecialMeaningAppearanceTypeIDs();
    if (type.m_id == ids.m_goldCoinID)
        return qtTrId("gold_coin");
    if (type.m_id == ids.m_platinumCoinID)
        return qtTrId("platinum_coin");
    if (type.m_id == ids.m_crystalCoinID)
        return qtTrId("crystal_coin");
    if (!type.m_name.isEmpty())
        return type.m_name;
    return qtTrId("dummy_unknown");
}

}  // namespace marok::appearances
