/*
 * Builds the record of one drop, reading type and count out of the dropped object so that the
 * object itself need not be kept.
 */
#include "cyclopedia/droppedloot.h"

#include "appearances/appearanceinstance.h"
#include "cyclopedia/analyseritemcount.h"

#include <utility>

namespace marok::cyclopedia {

// pDroppedObject is dereferenced and must not be null. A killTime of 5000 gives an expiry of
// 65000.
TDroppedLoot::TDroppedLoot(quint32 dropTime, QString monsterName, const QUuid& killId,
                           std::shared_ptr<marok::appearances::TAppearanceInstance> pDroppedObject, qint64 killTime,
                           std::shared_ptr<marok::appearances::TAppearanceInstance> pCreatureLook)
    : m_killId(killId)
    , m_appearanceTypeId(pDroppedObject->getAppearanceType().m_id)
    , m_count(analyserItemCount(*pDroppedObject))
    , m_monsterName(std::move(monsterName))
    , m_pCreatureLook(std::move(pCreatureLook))
    , m_expiryTime(killTime + LISTED_MILLISECONDS)
    , m_dropTime(dropTime)
{
}

}  // namespace marok::cyclopedia
