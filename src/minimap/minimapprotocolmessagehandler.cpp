#include "minimap/minimapprotocolmessagehandler.h"

namespace marok::minimap {

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(
    std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
    , m_pClockService(std::move(pClockService))
{
}

TMinimapProtocolMessageHandler::~TMinimapProtocolMessageHandler() = default;

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    const marok::protobuf::protocol::GameserverMessageCyclopediaMapData&)
{
}

}  // namespace marok::minimap
