#include "sound/soundcontroller.h"

#include "sound/soundconfiguration.h"

namespace marok::sound {

TSoundController::TSoundController(std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pSoundConfiguration(pSoundConfiguration
                                ? std::move(pSoundConfiguration)
                                : std::make_shared<TSoundConfiguration>(marok::config::TSoundSettings{}, nullptr))
{
}

TSoundController::~TSoundController() = default;

}  // namespace marok::sound
