#include "creatures/creatureprotocolmessagehandler.h"

namespace marok::creatures {

TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

void TCreatureProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(
    const marok::protobuf::protocol::GameserverMessageMoveCreature&)
{
}

void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TCreatureProtocolMessageHandler::handleSessionDumpStartMessage(
    const marok::protobuf::protocol::GameserverMessageSessionDumpStart&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureUpdateMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUpdate&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureOutfit&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureHealth&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSpeed&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureSkull&)
{
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureParty&)
{
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(
    const marok::protobuf::protocol::GameserverMessageInspectionState&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureUnpass&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureMarks&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureData&)
{
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(
    const marok::protobuf::protocol::GameserverMessageCreatureLight&)
{
}

void TCreatureProtocolMessageHandler::handleClearTargetMessage(
    const marok::protobuf::protocol::GameserverMessageClearTarget&)
{
}

}  // namespace marok::creatures
