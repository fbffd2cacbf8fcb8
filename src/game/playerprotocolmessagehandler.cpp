#include "game/playerprotocolmessagehandler.h"

namespace marok::game {

TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(
    std::shared_ptr<TPlayerData> pPlayerData, std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService, bool InspectPlayerAllowAllEnabled, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClockService(std::move(pClockService))
    , m_inspectPlayerAllowAllEnabled(InspectPlayerAllowAllEnabled)
{
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerDataBasic&)
{
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerDataCurrent&)
{
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerSkills&)
{
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerState&)
{
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSpeed&)
{
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const marok::protobuf::protocol::GameserverMessageSnapBack&)
{
}

void TPlayerProtocolMessageHandler::handleStopMessage(const marok::protobuf::protocol::GameserverMessageStop&) { }

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(
    const marok::protobuf::protocol::GameserverMessageSetTactics&)
{
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const marok::protobuf::protocol::GameserverMessageOutfit&) { }

void TPlayerProtocolMessageHandler::handleConfigureBossPodiumMessage(
    const marok::protobuf::protocol::GameserverMessageConfigureBossPodium&)
{
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(
    const marok::protobuf::protocol::GameserverMessageSpellDelay&)
{
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(
    const marok::protobuf::protocol::GameserverMessageSpellGroupDelay&)
{
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(
    const marok::protobuf::protocol::GameserverMessageMultiUseDelay&)
{
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const marok::protobuf::protocol::GameserverMessageBlessings&)
{
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(
    const marok::protobuf::protocol::GameserverMessageSwitchPreset&)
{
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    const marok::protobuf::protocol::GameserverMessageHirelingNameChange&)
{
}

void TPlayerProtocolMessageHandler::handlePlayerDataTournamentMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerDataTournament&)
{
}

void TPlayerProtocolMessageHandler::handleTournamentInformationMessage(
    const marok::protobuf::protocol::GameserverMessageTournamentInformation&)
{
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    const marok::protobuf::protocol::GameserverMessagePassiveAbilityData&)
{
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(
    const marok::protobuf::protocol::GameserverMessageWorldEntered&)
{
    Q_EMIT worldEntered();
}

}  // namespace marok::game
