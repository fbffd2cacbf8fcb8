#include "input/playermovementintenthandler.h"

namespace marok::input {

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<marok::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
    std::shared_ptr<QObject> pCharacterSettingsSection, std::shared_ptr<marok::game::TPlayerData> pPlayerData,
    QObject* pParent)
    : QObject(pParent)
    , m_pConfiguration(std::move(pConfiguration))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pCharacterSettingsSection(std::move(pCharacterSettingsSection))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

void TPlayerMovementIntentHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage)
{
    m_pMinimapTileStorage = std::move(pTileStorage);
}

void TPlayerMovementIntentHandler::onTimedCallback() { }

void TPlayerMovementIntentHandler::update() { }

void TPlayerMovementIntentHandler::onSnapBack(quint8 direction)
{
    Q_UNUSED(direction);
}

void TPlayerMovementIntentHandler::clearPathAndTarget() { }

void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<marok::input::IGameAction>) { }

}  // namespace marok::input
