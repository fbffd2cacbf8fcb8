#include "sound/soundstorage.h"

namespace marok::sound {

TSoundStorage::TSoundStorage(qint64 ImpactDelay, QObject* pParent)
    : QObject(pParent)
    , m_impactDelay(ImpactDelay)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::sound
