#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/repeatedwarningcounter.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::effects {
class TEffectStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::minimap {
class TMinimapTileStorage;
}
namespace marok::worldmap {
class TAmbientLightStorage;
class TWorldMapField;
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap
namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceType;
}  // namespace marok::appearances
namespace marok::protobuf::protocol {
class AppearanceInstance;
class Coordinate;
class MapArea;
class MapField;
class GameserverMessageAmbientLight;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeOnMap;
class GameserverMessageCreateOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageMarokTime;
class GameserverMessageRightColumn;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
}  // namespace marok::protobuf::protocol

namespace marok::worldmap {

// Turns the server's map messages into map fields, light and effects. It keeps its own map
// centre, from which every area it reads follows, and keeps the stored volumes, the minimap
// and the crash report's position in step with it. A map area whose fields do not cover its
// box exactly throws std::runtime_error after writing the fields that lie inside it; the
// queue's dispatch logs it.
class TWorldmapProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The crash-report field that names the map centre.
    static const QString POSITION_REPORT_FIELD;
    static const TWorldMapCoordinate INITIAL_CENTRE;

    TWorldmapProtocolMessageHandler(
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
        std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TWorldMapViewport> pWorldMapViewport,
        std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler,
        QObject* pParent = nullptr);
    ~TWorldmapProtocolMessageHandler() override;

    std::shared_ptr<TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<TAmbientLightStorage> getAmbientLightStorage() const { return m_pAmbientLightStorage; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<TWorldMapViewport> getWorldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> getCreatureProtocolMessageHandler() const
    {
        return m_pCreatureProtocolMessageHandler;
    }
    std::shared_ptr<marok::minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    virtual void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage);
    TWorldMapCoordinate getCentre() const { return m_centre; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleCreateOnMapMessage(const marok::protobuf::protocol::GameserverMessageCreateOnMap& Message);
    virtual void handleChangeOnMapMessage(const marok::protobuf::protocol::GameserverMessageChangeOnMap& Message);
    virtual void handleDeleteOnMapMessage(const marok::protobuf::protocol::GameserverMessageDeleteOnMap& Message);
    virtual void handleFullMapMessage(const marok::protobuf::protocol::GameserverMessageFullMap& Message);
    virtual void handleLeftColumnMessage(const marok::protobuf::protocol::GameserverMessageLeftColumn& Message);
    virtual void handleRightColumnMessage(const marok::protobuf::protocol::GameserverMessageRightColumn& Message);
    virtual void handleTopRowMessage(const marok::protobuf::protocol::GameserverMessageTopRow& Message);
    virtual void handleBottomRowMessage(const marok::protobuf::protocol::GameserverMessageBottomRow& Message);
    virtual void handleTopFloorMessage(const marok::protobuf::protocol::GameserverMessageTopFloor& Message);
    virtual void handleBottomFloorMessage(const marok::protobuf::protocol::GameserverMessageBottomFloor& Message);
    virtual void handleFieldDataMessage(const marok::protobuf::protocol::GameserverMessageFieldData& Message);
    virtual void handleAmbientLightMessage(const marok::protobuf::protocol::GameserverMessageAmbientLight& Message);
    virtual void handleMarokTimeMessage(const marok::protobuf::protocol::GameserverMessageMarokTime& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // Moves the centre and the volumes that follow it; false, changing nothing, when the new
    // centre lies off the map.
    bool moveCentre(const TWorldMapCoordinate& centre, const char* messageName);
    void updateVolumes();
    void readMapArea(const marok::protobuf::protocol::MapArea& area, const TWorldMapCuboid& cuboid);
    // Sets the field's stack from the server's list, keeping the objects that a new instance
    // would only repeat; false when the list leaves nothing.
    bool writeStack(TWorldMapField& field, const marok::protobuf::protocol::MapField& mapField);
    // The field's instance at the stack position when the server's instance would make an
    // equal one there: a plain object of the same type.
    const std::shared_ptr<marok::appearances::TAppearanceInstance>* findReusableInstance(
        const marok::protobuf::protocol::AppearanceInstance& protocolInstance, const TWorldMapField& field,
        std::size_t stackPosition);
    std::shared_ptr<marok::appearances::TAppearanceInstance> makeInstance(
        const marok::protobuf::protocol::AppearanceInstance& protocolInstance, const TWorldMapCoordinate& coordinate);
    void notifyMinimap(const TWorldMapCoordinate& coordinate);
    // The field a create or change message names and the instance it brings, or nothing when the
    // field lies off the map or the instance cannot be made (both logged).
    struct TPlacedInstance
    {
        TWorldMapCoordinate position;
        std::shared_ptr<TWorldMapField> pField;
        std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance;
    };
    std::optional<TPlacedInstance> placedInstance(const marok::protobuf::protocol::Coordinate& position,
                                                  const marok::protobuf::protocol::AppearanceInstance& object,
                                                  const char* messageName);
    // An object type the appearances do not know is logged the first time only.
    void warnOfUnknownObjectType(quint32 typeId);
    // Forgets what the last message looked up: the appearances may have changed since.
    void beginMessage();
    qint64 messageTimestamp();

    // An object type as the appearances answered for it during the current message.
    struct TObjectTypeLookup
    {
        quint32 typeId = 0;
        quint32 message = 0;
        const marok::appearances::TAppearanceType* pType = nullptr;
        bool known = false;
    };
    const TObjectTypeLookup& lookUpObjectType(quint32 typeId);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    TWorldMapCoordinate m_centre = INITIAL_CENTRE;
    // Object types the appearances do not know, logged once each for the session.
    TRepeatedWarningCounter m_unknownObjectTypes;
    // A map message names the same few types on thousands of fields.
    static constexpr std::size_t OBJECT_TYPE_LOOKUPS = 256;
    std::array<TObjectTypeLookup, OBJECT_TYPE_LOOKUPS> m_objectTypeLookups{};
    quint32 m_message = 0;
    std::optional<qint64> m_messageTimestamp;
    // Kept for its capacity; empty between fields.
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> m_stackBuffer;
};

}  // namespace marok::worldmap
