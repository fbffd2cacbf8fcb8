#include "game/gameprotocolmessagehandler.h"

namespace marok::game {

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pCreatureMovementSpeedCalculator(std::move(pCreatureMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
{
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

void TGameProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    const marok::protobuf::protocol::GameserverMessageSessionEndInformation&)
{
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(
    const marok::protobuf::protocol::GameserverMessageSessionDumpStart&)
{
}

void TGameProtocolMessageHandler::handleInspectionListMessage(
    const marok::protobuf::protocol::GameserverMessageInspectionList&)
{
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    const marok::protobuf::protocol::GameserverMessageSpellDataModification&)
{
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(
    const marok::protobuf::protocol::GameserverMessageOutfitMemorial&)
{
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(
    const marok::protobuf::protocol::GameserverMessagePendingStateEntered&)
{
}

void TGameProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&) { }

}  // namespace marok::game
