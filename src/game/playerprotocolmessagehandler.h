/*
 * Joins protocol messages to shared game state in both directions. A message from the server
 * enters through a handle method, which converts it and updates the storages given to the
 * constructor; those storages are shared with the rest of the client. The player's own movement
 * leaves through the emitSend methods, whose results go out as send signals carrying a ready
 * client message. Further signals ask for dialogs or pass on a game action. The movement intent
 * handler is set separately after construction, and the reaction to snap-back and stop depends on
 * whether it is there.
 */
#pragma once

#include "appearances/appearanceinstanceuniqueid.h"
#include "creatures/creature.h"
#include "shared/geometry/creaturemovedirection.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::creatures {
// Forward declarations are enough for this header, because a shared_ptr member or a reference
// parameter accepts an incomplete type. Code that dereferences one of these pointers has to
// include the full definition itself.
class TCreatureStorage;
}
namespace marok::game {
class TCooldownStorage;
class TOutfitDialogStorage;
class TPlayerData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
class TPlayerMovementIntentHandler;
}  // namespace marok::input
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
// The messages appear below only as const references, so files including this header need not pull
// in the generated protobuf headers. A source file that reads or builds a message must include its
// header.
class GameclientMessageCancel;
class GameclientMessageGoEast;
class GameclientMessageGoNorth;
class GameclientMessageGoNorthEast;
class GameclientMessageGoNorthWest;
class GameclientMessageGoPath;
class GameclientMessageGoSouth;
class GameclientMessageGoSouthEast;
class GameclientMessageGoSouthWest;
class GameclientMessageGoWest;
class GameclientMessageRotateEast;
class GameclientMessageRotateNorth;
class GameclientMessageRotateSouth;
class GameclientMessageRotateWest;
class GameclientMessageStop;
class GameserverMessageBlessings;
class GameserverMessageConfigureBossPodium;
class GameserverMessageCreatureSpeed;
class GameserverMessageHirelingNameChange;
class GameserverMessageLoginSuccess;
class GameserverMessageMultiUseDelay;
class GameserverMessageOutfit;
class GameserverMessagePassiveAbilityData;
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessagePlayerDataTournament;
class GameserverMessagePlayerSkills;
class GameserverMessagePlayerState;
class GameserverMessageResourceBalance;
class GameserverMessageSetTactics;
class GameserverMessageSnapBack;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageStop;
class GameserverMessageSwitchPreset;
class GameserverMessageTournamentInformation;
class GameserverMessageWorldEntered;
}  // namespace marok::protobuf::protocol

namespace marok::game {

// Keeps the player data, the cooldowns and the outfit dialog in step with the server, and
// sends the player's steps and turns.
class TPlayerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Shares ownership of the five objects passed in. The movement intent handler is not among the
    // parameters, so it starts out null. With a pParent, Qt deletes this object together with the
    // parent, so it must not also be owned by a smart pointer.
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
                                  std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<TCooldownStorage> pCooldownStorage,
                                  std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
                                  std::shared_ptr<::shared::IClockService> pClockService,
                                  bool InspectPlayerAllowAllEnabled, QObject* pParent = nullptr);
    // Releases this object's shares only; a storage lives on while another holder keeps it.
    ~TPlayerProtocolMessageHandler() override;

    // The getters return a copy of the shared_ptr, so a caller that keeps it can use the object
    // even after this handler is gone. They are const, yet the object pointed to stays modifiable.
    std::shared_ptr<TPlayerData> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<TCooldownStorage> getCooldownStorage() const { return m_pCooldownStorage; }
    std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const { return m_pOutfitDialogStorage; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    bool getInspectPlayerAllowAllEnabled() const { return m_inspectPlayerAllowAllEnabled; }

    // Server messages, as the session's queue passes them. Each message is converted whole
    // before anything is stored, so a value outside its table changes nothing.
    virtual void handlePlayerDataBasicMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    // The handlers are virtual but not declared as slots, so connect them by member function
    // pointer; the string form with SLOT() would not find them.
    virtual void handlePlayerDataCurrentMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerDataCurrent& Message);
    virtual void handlePlayerStateMessage(const marok::protobuf::protocol::GameserverMessagePlayerState& Message);
    virtual void handleCreatureSpeedMessage(const marok::protobuf::protocol::GameserverMessageCreatureSpeed& Message);
    virtual void handleSnapBackMessage(const marok::protobuf::protocol::GameserverMessageSnapBack& Message);
    virtual void handleStopMessage(const marok::protobuf::protocol::GameserverMessageStop& Message);
    virtual void handleSetTacticsMessage(const marok::protobuf::protocol::GameserverMessageSetTactics& Message);
    virtual void handleWorldEnteredMessage(const marok::protobuf::protocol::GameserverMessageWorldEntered& Message);
    virtual void handleOutfitMessage(const marok::protobuf::protocol::GameserverMessageOutfit& Message);
    virtual void handleConfigureBossPodiumMessage(
        const marok::protobuf::protocol::GameserverMessageConfigureBossPodium& Message);
    virtual void handlePlayerSkillsMessage(const marok::protobuf::protocol::GameserverMessagePlayerSkills& Message);
    virtual void handleSpellDelayMessage(const marok::protobuf::protocol::GameserverMessageSpellDelay& Message);
    virtual void handleSpellGroupDelayMessage(
        const marok::protobuf::protocol::GameserverMessageSpellGroupDelay& Message);
    virtual void handleMultiUseDelayMessage(const marok::protobuf::protocol::GameserverMessageMultiUseDelay& Message);
    virtual void handleBlessingsMessage(const marok::protobuf::protocol::GameserverMessageBlessings& Message);
    virtual void handleSwitchPresetMessage(const marok::protobuf::protocol::GameserverMessageSwitchPreset& Message);
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleHirelingNameChangeMessage(
        const marok::protobuf::protocol::GameserverMessageHirelingNameChange& Message);
    virtual void handlePlayerDataTournamentMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerDataTournament& Message);
    virtual void handlePassiveAbilityDataMessage(
        const marok::protobuf::protocol::GameserverMessagePassiveAbilityData& Message);
    // Only the live session has one; without it the server's snap-back and stop act on the
    // player's creature directly.
    virtual void setPlayerMovementIntentHandler(
        std::shared_ptr<marok::input::TPlayerMovementIntentHandler> pMovementIntentHandler);
    virtual void handleTournamentInformationMessage(
        const marok::protobuf::protocol::GameserverMessageTournamentInformation& Message);

    // The player's own movement, as the movement intent handler asks for it.
    virtual void emitSendGoNorth();
    // The direction lies in the choice of method, so a single step or turn has no argument to
    // range check, unlike emitSendGoPath.
    virtual void emitSendGoEast();
    virtual void emitSendGoSouth();
    virtual void emitSendGoWest();
    // Stop and cancel are distinct messages with a signal each, so the caller has to pick the one
    // it means.
    virtual void emitSendStop();
    virtual void emitSendCancel();
    virtual void emitSendGoNorthEast();
    virtual void emitSendGoSouthEast();
    virtual void emitSendGoSouthWest();
    virtual void emitSendGoNorthWest();
    // Throws std::invalid_argument "Invalid direction" for a value outside 0..7; nothing is sent.
    virtual void emitSendGoPath(const std::vector<marok::creatures::ECreatureMoveDirection>& Path);
    // Turns exist for four directions while steps exist for eight; a diagonal has no turn of its
    // own.
    virtual void emitSendRotateNorth();
    virtual void emitSendRotateEast();
    virtual void emitSendRotateSouth();
    virtual void emitSendRotateWest();

Q_SIGNALS:
    // In a direct connection the reference is valid only during the emission, so a receiver that
    // needs the message later must copy it. A queued connection copies the arguments, which
    // requires a type known to Qt's meta-type system. Without a connected receiver the message
    // goes nowhere.
    void sendGoNorth(const marok::protobuf::protocol::GameclientMessageGoNorth& Message);
    void sendGoEast(const marok::protobuf::protocol::GameclientMessageGoEast& Message);
    void sendGoSouth(const marok::protobuf::protocol::GameclientMessageGoSouth& Message);
    void sendGoWest(const marok::protobuf::protocol::GameclientMessageGoWest& Message);
    void sendStop(const marok::protobuf::protocol::GameclientMessageStop& Message);
    void sendCancel(const marok::protobuf::protocol::GameclientMessageCancel& Message);
    void sendGoNorthEast(const marok::protobuf::protocol::GameclientMessageGoNorthEast& Message);
    void sendGoSouthEast(const marok::protobuf::protocol::GameclientMessageGoSouthEast& Message);
    void sendGoSouthWest(const marok::protobuf::protocol::GameclientMessageGoSouthWest& Message);
    void sendGoNorthWest(const marok::protobuf::protocol::GameclientMessageGoNorthWest& Message);
    // Carries the whole path in one message. For the path 0, 3, 8 it is not emitted: 8 is outside
    // 0..7, so emitSendGoPath throws and the two valid steps are not sent either.
    void sendGoPath(const marok::protobuf::protocol::GameclientMessageGoPath& Message);
    void sendRotateNorth(const marok::protobuf::protocol::GameclientMessageRotateNorth& Message);
    void sendRotateEast(const marok::protobuf::protocol::GameclientMessageRotateEast& Message);
    void sendRotateSouth(const marok::protobuf::protocol::GameclientMessageRotateSouth& Message);
    void sendRotateWest(const marok::protobuf::protocol::GameclientMessageRotateWest& Message);
    // Signals are not stored, so a receiver must be connected before the emission to notice it.
    void worldEntered();
    // The dialog data is in the outfit dialog storage.
    void showSelectOutfitDialog();
    // Has no arguments, so the storage must be filled before the emission: directly connected
    // receivers run inside it and read the data at once.
    void showConfigureBossPodiumDialog();
    // Passes both ids by value, so a receiver can keep them after the server message is gone.
    void showHirelingNameChangeConfiguration(marok::creatures::TCreatureID HirelingCreatureId,
                                             marok::appearances::TAppearanceInstanceUniqueID ObjectId);
    // All receivers get the same action object, which lives as long as one of them holds the
    // pointer.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // Members are initialised in the order declared here, which matches the constructor's
    // parameters; keep both in step when adding one.
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Has no default initialiser, so the constructor must set it before anything reads it.
    bool m_inspectPlayerAllowAllEnabled;
    // Null until setPlayerMovementIntentHandler supplies one, so test it before each use. It is an
    // owning pointer: if the handler in turn owned this object, neither would be freed until one
    // side let go.
    std::shared_ptr<marok::input::TPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

}  // namespace marok::game
