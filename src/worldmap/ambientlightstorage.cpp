#include "worldmap/ambientlightstorage.h"

namespace marok::worldmap {

TAmbientLightStorage::TAmbientLightStorage(qint64 AmbientLightChangeDuration, QObject* pParent)
    : QObject(pParent)
    , m_ambientLightChangeDuration(AmbientLightChangeDuration)
{
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::worldmap
