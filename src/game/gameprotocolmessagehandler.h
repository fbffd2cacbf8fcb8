#pragma once

#include "game/gamesessiontypes.h"

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class TCreatureMovementSpeedCalculator;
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

// Handles the messages about the session as a whole: login, the end of the session, the
// world's rules, spell data and inspections.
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
    virtual void handleInspectionListMessage(const marok::protobuf::protocol::GameserverMessageInspectionList& Message);
    virtual void handleSpellDataModificationMessage(
        const marok::protobuf::protocol::GameserverMessageSpellDataModification& Message);
    virtual void handleOutfitMemorialMessage(const marok::protobuf::protocol::GameserverMessageOutfitMemorial& Message);
    virtual void handlePendingStateEnteredMessage(
        const marok::protobuf::protocol::GameserverMessagePendingStateEntered& Message);
    virtual void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message);

Q_SIGNALS:
    void loginSuccess();
    void deadMessage();
    void sessionEndInformation(ESessionEndInformation Reason);
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void canReportBugsSettingReceived(bool CanReportBugs);
    void worldTypeReceived(EWorldType WorldType);
    void worldTournamentTypeRecieved(EWorldTournamentType TournamentType);
    void sendEnterWorldMessage(const marok::protobuf::protocol::GameclientMessageEnterWorld& Message);
    void sendInspectObject(const marok::protobuf::protocol::GameclientMessageInspectObject& Message);

private:
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    TSpellInfoStorage* m_pSpellInfoStorage;
};

}  // namespace marok::game
