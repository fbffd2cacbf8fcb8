#include "sound/soundmetadatamanager.h"

namespace marok::sound {

TSoundMetadataManager::TSoundMetadataManager(float DelayMultiplier, QObject* pParent)
    : QObject(pParent), m_DelayMultiplier(DelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

}  // namespace marok::sound
