#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::minimap {
class TMinimapTileStorage;
}
namespace marok::worldmap {
class TWorldMapStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class CreatureData;
class GameserverMessageClearTarget;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureUpdate;
class GameserverMessageInspectionState;
class GameserverMessageLoginSuccess;
class GameserverMessageMoveCreature;
class GameserverMessageSessionDumpStart;
}  // namespace marok::protobuf::protocol

namespace marok::creatures {

// Keeps the creature storage and the creatures on the map in step with the server.
class TCreatureProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TCreatureProtocolMessageHandler(
        std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TCreatureProtocolMessageHandler() override;

    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<marok::minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    virtual void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage);

    // A new id (or one that replaces another) makes a new creature; the id it replaces is
    // forgotten. Data for the same id updates a known creature, and one that is not known is
    // logged and left alone. Only the fields the data carries change.
    virtual void updateOrCreateCreatureFromProtobuf(const marok::protobuf::protocol::CreatureData& Data);

    // Server messages, as the session's queue passes them.
    virtual void handleMoveCreatureMessage(const marok::protobuf::protocol::GameserverMessageMoveCreature& Message);
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleSessionDumpStartMessage(
        const marok::protobuf::protocol::GameserverMessageSessionDumpStart& Message);
    virtual void handleCreatureUpdateMessage(const marok::protobuf::protocol::GameserverMessageCreatureUpdate& Message);
    virtual void handleCreatureOutfitMessage(const marok::protobuf::protocol::GameserverMessageCreatureOutfit& Message);
    virtual void handleCreatureHealthMessage(const marok::protobuf::protocol::GameserverMessageCreatureHealth& Message);
    virtual void handleCreatureSpeedMessage(const marok::protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    virtual void handleCreatureSkullMessage(const marok::protobuf::protocol::GameserverMessageCreatureSkull& Message);
    virtual void handleCreaturePartyMessage(const marok::protobuf::protocol::GameserverMessageCreatureParty& Message);
    virtual void handleInspectionStateMessage(
        const marok::protobuf::protocol::GameserverMessageInspectionState& Message);
    virtual void handleCreatureUnpassMessage(const marok::protobuf::protocol::GameserverMessageCreatureUnpass& Message);
    virtual void handleCreatureMarksMessage(const marok::protobuf::protocol::GameserverMessageCreatureMarks& Message);
    virtual void handleCreatureDataMessage(const marok::protobuf::protocol::GameserverMessageCreatureData& Message);
    virtual void handleCreatureLightMessage(const marok::protobuf::protocol::GameserverMessageCreatureLight& Message);
    virtual void handleClearTargetMessage(const marok::protobuf::protocol::GameserverMessageClearTarget& Message);

private:
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
};

}  // namespace marok::creatures
