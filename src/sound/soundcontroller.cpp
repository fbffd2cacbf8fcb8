#include "sound/soundcontroller.h"

#include "sound/soundconfiguration.h"
#include "sound/soundgamesessionsource.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"

namespace marok::sound {

namespace {

std::shared_ptr<TSoundConfiguration> configurationOrDefault(std::shared_ptr<TSoundConfiguration> pSoundConfiguration)
{
    return pSoundConfiguration ? std::move(pSoundConfiguration)
                               : std::make_shared<TSoundConfiguration>(marok::config::TSoundSettings{}, nullptr);
}

}  // namespace

TSoundController::TSoundController(std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pSoundConfiguration(configurationOrDefault(std::move(pSoundConfiguration)))
{
}

TSoundController::TSoundController(QObject* pParent)
    : TSoundController(nullptr, pParent)
{
}

TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                                   std::shared_ptr<TSoundManager> pSoundManager,
                                   std::shared_ptr<TSoundPlayerManager> pPlayerManager,
                                   std::shared_ptr<TSoundConfiguration> pSoundConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pSoundConfiguration(configurationOrDefault(std::move(pSoundConfiguration)))
{
}

TSoundController::~TSoundController() = default;

void TSoundController::update(const ::shared::TMilliseconds& TimestampMilliseconds)
{
    m_lastUpdateTimestamp = TimestampMilliseconds;
}

void TSoundController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_EMIT gameActionHandled(pGameAction);
}

void TSoundController::setGameSession(std::shared_ptr<ISoundGameSessionSource> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

}  // namespace marok::sound
