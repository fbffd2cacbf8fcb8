#include "sound/soundstorage.h"

namespace marok::sound {

TSoundStorage::TSoundStorage(qint64 ImpactDelay, QObject* pParent)
    : QObject(pParent)
    , m_impactDelay(ImpactDelay)
{
}

TSoundStorage::~TSoundStorage() = default;

}  // namespace marok::sound
