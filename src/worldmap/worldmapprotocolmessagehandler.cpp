#include "worldmap/worldmapprotocolmessagehandler.h"

namespace marok::worldmap {

TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TWorldMapViewport> pWorldMapViewport,
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler,
    QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pCreatureProtocolMessageHandler(std::move(pCreatureProtocolMessageHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler() = default;

void TWorldmapProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(
    const marok::protobuf::protocol::GameserverMessageCreateOnMap&)
{
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(
    const marok::protobuf::protocol::GameserverMessageChangeOnMap&)
{
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(
    const marok::protobuf::protocol::GameserverMessageDeleteOnMap&)
{
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(const marok::protobuf::protocol::GameserverMessageFullMap&)
{
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(
    const marok::protobuf::protocol::GameserverMessageLeftColumn&)
{
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(
    const marok::protobuf::protocol::GameserverMessageRightColumn&)
{
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const marok::protobuf::protocol::GameserverMessageTopRow&) { }

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(
    const marok::protobuf::protocol::GameserverMessageBottomRow&)
{
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const marok::protobuf::protocol::GameserverMessageTopFloor&)
{
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(
    const marok::protobuf::protocol::GameserverMessageBottomFloor&)
{
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(
    const marok::protobuf::protocol::GameserverMessageFieldData&)
{
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(
    const marok::protobuf::protocol::GameserverMessageAmbientLight&)
{
}

void TWorldmapProtocolMessageHandler::handleMarokTimeMessage(
    const marok::protobuf::protocol::GameserverMessageMarokTime&)
{
}

}  // namespace marok::worldmap
