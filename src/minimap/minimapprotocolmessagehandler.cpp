/*
 * Turns the static marker of a cyclopedia map message into a minimap marker stamped with the
 * clock's current time, and stores it. Messages without that part, or a handler without a storage,
 * change nothing.
 */
#include "minimap/minimapprotocolmessagehandler.h"

#include "minimap/minimapmarkerstorage.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "shared/clock/clockservice.h"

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
    const marok::protobuf::protocol::GameserverMessageCyclopediaMapData& Message)
{
    if (!Message.has_cyclopedia_map_data_static_marker() || !m_pMinimapMarkerStorage)
        return;
    const auto& part = Message.cyclopedia_map_data_static_marker();
    TMinimapMarker marker;
    marker.coordinate = marok::worldmap::TWorldMapCoordinate(
        std::int32_t(part.position().x()), std::int32_t(part.position().y()), std::int32_t(part.position().z()));
    // Cut to eight bits, as readMarker in the marker storage does.
    marker.icon = quint8(part.icon() & 0xffu);
    marker.description = QString::fromStdString(part.description());
    // Without a clock the marker keeps its default time.
    if (m_pClockService)
        marker.lastModified = m_pClockService->currentDateTime();
    // Replaces whatever marker is at that field, and asks for a save as an edit does.
    m_pMinimapMarkerStorage->setMarker(marker);
}

}  // namespace marok::minimap
