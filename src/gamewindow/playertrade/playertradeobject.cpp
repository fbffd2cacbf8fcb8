/*
 * Turns an appearance instance into the plain values a trade slot exposes. setItem reads all of
 * them first, compares them with the stored ones and only then stores and signals, so a listener
 * never sees a half updated slot.
 */
#include "gamewindow/playertrade/playertradeobject.h"

#include "appearances/appearanceinstance.h"

#include <tuple>

namespace marok::trade {

TPlayerTradeObject::TPlayerTradeObject(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerTradeObject::~TPlayerTradeObject() = default;

void TPlayerTradeObject::setItem(const std::shared_ptr<marok::appearances::TAppearanceInstance>& pObject)
{
    // Narrowed to the members' widths before comparing; a wider value would otherwise differ from
    // its stored form on every call and signal each time.
    const auto appearanceId = quint16(TInfo::getQmlAppearanceTypeId(pObject));
    const auto objectCount = quint8(TInfo::getQmlCumulativeCount(pObject));
    const auto upgradeTier = quint8(TInfo::getQmlUpgradeTier(pObject));
    const TInfo::ELiquidType liquidType = TInfo::getQmlLiquidType(pObject);
    const TInfo::EHookDirection hookDirection = TInfo::getQmlHookDirection(pObject);
    // A new object holds zeros, EMPTY and NONE, so an item that reads the same emits nothing.
    if (std::tie(appearanceId, objectCount, upgradeTier, liquidType, hookDirection)
        == std::tie(m_appearanceId, m_objectCount, m_upgradeTier, m_liquidType, m_hookDirection))
        return;
    m_appearanceId = appearanceId;
    m_objectCount = objectCount;
    m_upgradeTier = upgradeTier;
    m_liquidType = liquidType;
    m_hookDirection = hookDirection;
    Q_EMIT itemChanged();
}

}  // namespace marok::trade
