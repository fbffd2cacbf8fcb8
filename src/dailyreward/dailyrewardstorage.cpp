#include "dailyreward/dailyrewardstorage.h"

namespace marok::dailyreward {

TDailyRewardStorage::TDailyRewardStorage(QObject* pParent)
    : QObject(pParent)
{
}

TDailyRewardStorage::~TDailyRewardStorage() = default;

void TDailyRewardStorage::setDailyRewardReadyToPickUp(bool readyToPickUp)
{
    if (readyToPickUp == m_DailyRewardReadyToPickUp)
        return;
    m_DailyRewardReadyToPickUp = readyToPickUp;
    Q_EMIT dailyRewardReadyToPickUpChanged();
}

}  // namespace marok::dailyreward
