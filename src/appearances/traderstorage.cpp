/*
 * Turns the offers listed per object type into a set of object types per trader name, which
 * lookups then copy out.
 */
#include "appearances/traderstorage.h"

namespace marok::game {

TTraderStorage::~TTraderStorage() = default;

void TTraderStorage::updateFromAppearanceTypes(const std::vector<marok::appearances::TAppearanceType>& AppearanceTypes)
{
    for (const auto& appearanceType : AppearanceTypes) {
        if (!appearanceType.m_pNpcTradeData)
            continue;
        for (const auto& offer : *appearanceType.m_pNpcTradeData) {
            // The first buying offer creates the trader's entry; the set absorbs repeats, so
            // updating twice with the same types changes nothing.
            if (offer.m_buyPrice > 0)
                m_objectTypesByTrader[offer.m_npcName].insert(appearanceType.m_id);
        }
    }
}

std::set<quint16> TTraderStorage::getObjectTypesOfTrader(const QString& TraderName) const
{
    const auto found = m_objectTypesByTrader.find(TraderName);
    if (found == m_objectTypesByTrader.end())
        return {};
    return found->second;
}

}  // namespace marok::game
