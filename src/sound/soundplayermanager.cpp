#include "sound/soundplayermanager.h"

#include "sound/soundconfiguration.h"

namespace marok::sound {

TSoundPlayerManager::TSoundPlayerManager(int PlayerCount, std::shared_ptr<TSoundConfiguration> pSoundConfiguration,
                                         QObject* pParent)
    : QObject(pParent)
    , m_playerCount(PlayerCount)
    , m_pSoundConfiguration(std::move(pSoundConfiguration))
{
}

TSoundPlayerManager::~TSoundPlayerManager() = default;

}  // namespace marok::sound
