#include "worldmap/worldmapstorage.h"

namespace marok::worldmap {

TWorldMapStorage::TWorldMapStorage(
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pClockService(std::move(pClockService))
{
}

TWorldMapStorage::~TWorldMapStorage() = default;

void TWorldMapStorage::setHorizontalMargins(qint32 before, qint32 after)
{
    m_horizontalMargins = {before, after};
}

void TWorldMapStorage::setVerticalMargins(qint32 before, qint32 after)
{
    m_verticalMargins = {before, after};
}

void TWorldMapStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::worldmap
