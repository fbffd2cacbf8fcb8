#include "effects/effectstorage.h"

namespace marok::effects {

TEffectStorage::TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent)
    : QObject(pParent)
    , m_maximumNumberOfEffects(MaximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

void TEffectStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

void TEffectStorage::setVolume(const marok::worldmap::TWorldMapCuboid& volume)
{
    m_volume = volume;
}

}  // namespace marok::effects
