#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class ICreatureWorldMap;
class TCreature;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::minimap {
class TMinimapTileStorage;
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
        std::shared_ptr<ICreatureWorldMap> pWorldMapStorage, std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TCreatureProtocolMessageHandler() override;

    std::shared_ptr<ICreatureWorldMap> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    std::shared_ptr<marok::minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    virtual void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage);

    // Only the fields the data carries change. An unknown vocation or icon code is logged with
    // the creature's id and only that field is skipped.
    virtual void updateCreatureFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                            const marok::protobuf::protocol::CreatureData& Data);
    // An outfit the appearances do not know leaves the creature's outfit as it was.
    virtual void updateOutfitFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                          const marok::protobuf::protocol::CreatureData& Data);
    // A mount of id 0 dismounts and keeps the mount instance.
    virtual void updateMountFromProtobuf(const std::shared_ptr<TCreature>& pCreature,
                                         const marok::protobuf::protocol::CreatureData& Data);
    // A new id (or one that replaces another) makes a new creature; the id it replaces is
    // forgotten. Data for the same id updates a known creature, and one that is not known is
    // logged and left alone.
    virtual void updateOrCreateCreatureFromProtobuf(const marok::protobuf::protocol::CreatureData& Data);

    // Server messages, as the session's queue passes them. A move of a creature the storage
    // lacks, or of one without a placeholder, throws std::runtime_error.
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
    std::shared_ptr<ICreatureWorldMap> m_pWorldMapStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
};

}  // namespace marok::creatures
