/*
 * Declares the receiver that feeds server markers into the shared marker storage; it holds no
 * marker state of its own.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::minimap {
class TMinimapMarkerStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
// Declared only, since the slot takes it by reference; files that include this header do not pull
// in the generated protobuf code.
class GameserverMessageCyclopediaMapData;
}

namespace marok::minimap {

// Places the server's minimap markers of the cyclopedia map data.
class TMinimapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMinimapMarkerStorage,
                                   std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TMinimapProtocolMessageHandler() override;

    std::shared_ptr<TMinimapMarkerStorage> getMinimapMarkerStorage() const { return m_pMinimapMarkerStorage; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleCyclopediaMapDataMessage(
        const marok::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);

private:
    // May be null: messages are then ignored.
    std::shared_ptr<TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    // May be null: markers are then stored without setting their time.
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::minimap
