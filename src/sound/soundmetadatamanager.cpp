#include "sound/soundmetadatamanager.h"

namespace marok::sound {

TSoundMetadataManager::TSoundMetadataManager(float DelayMultiplier, QObject* pParent)
    : QObject(pParent)
    , m_delayMultiplier(DelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::readSoundMetadata(const QByteArray& Data, const marok::assets::TAsset& Asset)
{
    Q_UNUSED(Data)
    m_readMetadataAssets.append(Asset.m_Filename);
}

}  // namespace marok::sound
