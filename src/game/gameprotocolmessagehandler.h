#pragma once

#include "game/gamesessiontypes.h"
#include "game/inspectobjectdata.h"
#include "game/outfitmemorialdata.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class TCreatureMovementSpeedCalculator;
}
namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::input {
}
namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::game {
class TSpellInfoStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageEnterWorld;
class GameclientMessageInspectObject;
class GameserverMessageDead;
class GameserverMessageInspectionList;
class GameserverMessageLoginSuccess;
class GameserverMessageOutfitMemorial;
class GameserverMessagePendingStateEntered;
class GameserverMessageSessionDumpStart;
class GameserverMessageSessionEndInformation;
class GameserverMessageSpellDataModification;
}  // namespace marok::protobuf::protocol

namespace marok::game {

// How the character died, as the death dialog tells it.
enum EDeathType : int {
    DeathTypeRegular = 0,
    // A regular death in an unfair fight: the fair-fight factor is below 100.
    DeathTypeUnfairFight = 1,
    DeathTypePvpWithBlessing = 2,
    DeathTypeNoPenaltyZone = 3,
};

// Percent of a fair fight; below 100 in an unfair one.
using TFairFightFactor = quint8;

// Where an object inspection is shown; the numbers are those of the protocol.
enum EInspectionListWindow : int {
    InspectionListWindowInspect = 0,
    InspectionListWindowCyclopediaItemInfo = 1,
};

// Handles the messages about the session as a whole: login, entering the world, death, the end
// of the session, the world's rules, spell data and inspections, and sends the enter-world and
// inspect-object requests. A value outside its conversion table throws; signals emitted before
// stay emitted.
class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TGameProtocolMessageHandler(
        std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, TSpellInfoStorage* pSpellInfoStorage,
        QObject* pParent = nullptr);
    ~TGameProtocolMessageHandler() override;

    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const
    {
        return m_pCreatureMovementSpeedCalculator;
    }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleSessionEndInformationMessage(
        const marok::protobuf::protocol::GameserverMessageSessionEndInformation& Message);
    virtual void handleSessionDumpStartMessage(
        const marok::protobuf::protocol::GameserverMessageSessionDumpStart& Message);
    // Enters the world at once unless a death is still unanswered.
    virtual void handlePendingStateEnteredMessage(
        const marok::protobuf::protocol::GameserverMessagePendingStateEntered& Message);
    // Holds back the next automatic world entry until emitSendEnterWorldMessage.
    virtual void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message);
    virtual void handleInspectionListMessage(const marok::protobuf::protocol::GameserverMessageInspectionList& Message);
    virtual void handleOutfitMemorialMessage(const marok::protobuf::protocol::GameserverMessageOutfitMemorial& Message);
    // Hands the whole set to the spell info storage in one call, or nothing when a kind is
    // unknown.
    virtual void handleSpellDataModificationMessage(
        const marok::protobuf::protocol::GameserverMessageSpellDataModification& Message);
    // Enters the world and lets later pending states enter by themselves again.
    virtual void emitSendEnterWorldMessage();

public:
    // Asks the server to inspect the object the context names.
    virtual void requestInspectObject(const std::shared_ptr<marok::gameactions::IGameActionContext>& pContext);
    bool isAutoEnterWorldEnabled() const { return m_autoEnterWorld; }

Q_SIGNALS:
    void sendEnterWorldMessage(const marok::protobuf::protocol::GameclientMessageEnterWorld& Message);
    void sendInspectObject(const marok::protobuf::protocol::GameclientMessageInspectObject& Message);
    void loginSuccess();
    void sessionEndInformation(marok::game::ESessionEndInformation Reason);
    void requestOpenDeathDialog(marok::game::EDeathType DeathType, marok::game::TFairFightFactor FairFightFactor,
                                bool ApplicableForSubsequentBlessing);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(marok::game::EWorldType WorldType);
    void worldTournamentTypeRecieved(marok::game::EWorldTournamentType TournamentType);
    void canReportBugsSettingReceived(bool CanReportBugs);
    void inspectObjectDataReceived(std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList,
                                   marok::game::EInspectionListWindow ClientWindow);
    void requestOpenInspectPlayerDialog(std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList,
                                        qint64 InspectedPlayerID);
    void requestOpenOutfitMemorialDialog(marok::game::TOutfitMemorialData OutfitMemorialData);

private:
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    TSpellInfoStorage* m_pSpellInfoStorage;
    std::unique_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    bool m_autoEnterWorld = true;
};

}  // namespace marok::game

Q_DECLARE_METATYPE(marok::game::EDeathType)
Q_DECLARE_METATYPE(marok::game::EInspectionListWindow)
