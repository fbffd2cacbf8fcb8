#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace marok::config {
class TCharacterConfigurationManager;
class TClientOptions;
}  // namespace marok::config
namespace marok::container {
class TContainerStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageBrowseField;
class GameclientMessageConfigureShowOffSocket;
class GameclientMessageLook;
class GameclientMessageMoveObject;
class GameclientMessageQuitGame;
class GameclientMessageRequestResourceBalance;
class GameclientMessageTeleport;
class GameclientMessageThankYou;
class GameclientMessageToggleWrapState;
class GameclientMessageTurnObject;
class GameclientMessageUseObject;
}  // namespace marok::protobuf::protocol
namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gameactions {
class IGameAction;
class IGameActionContext;
class TGameActionBrowseField;
class TGameActionChangeCharacter;
class TGameActionConfigureShowOffSocket;
class TGameActionLook;
class TGameActionMoveUp;
class TGameActionQuitGame;
class TGameActionRequestResourceBalance;
class TGameActionRotate;
class TGameActionSaveJsonDocumentToFile;
class TGameActionSaveTextToFile;
struct TSavedFileConfirmation;
class TGameActionTeleportToCoordinate;
class TGameActionThankYou;
class TGameActionUse;
}  // namespace marok::gameactions

namespace marok::input {

// Carries out the everyday object commands (use, open, look, rotate, wrap, browse a field, move
// up, teleport) as client messages, and the client-side commands that need no server: toggles,
// the hunting-session reset and saving texts and documents to files.
class TGenericGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TGenericGameActionHandler(
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<marok::config::TClientOptions> pClientOptions,
        std::shared_ptr<marok::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<marok::shared::TMarokFileSystemHelper> pMarokFileSystemHelper, QObject* pParent = nullptr);
    ~TGenericGameActionHandler() override;

    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const
    {
        return m_pCharacterConfigurationManager;
    }
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> getMarokFileSystemHelper() const
    {
        return m_pMarokFileSystemHelper;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<marok::gameactions::TGameActionLook> pGameAction);
    virtual void handleUseAction(std::shared_ptr<marok::gameactions::TGameActionUse> pGameAction);
    virtual void handleBrowseFieldAction(std::shared_ptr<marok::gameactions::TGameActionBrowseField> pGameAction);
    virtual void handleMoveUpAction(std::shared_ptr<marok::gameactions::TGameActionMoveUp> pGameAction);
    // Wrap and unwrap send the same message: the server toggles.
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<marok::gameactions::TGameActionUse> pGameAction);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<marok::gameactions::TGameActionConfigureShowOffSocket> pGameAction);
    virtual void handleRotateAction(std::shared_ptr<marok::gameactions::TGameActionRotate> pGameAction);
    virtual void handleQuitGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleChangeCharacterAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleThankYouAction(std::shared_ptr<marok::gameactions::TGameActionThankYou> pGameAction);
    virtual void handleToggleFullscreenAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<marok::gameactions::TGameActionRequestResourceBalance> pGameAction);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<marok::gameactions::TGameActionTeleportToCoordinate> pGameAction);
    // Every analyser starts over: gain and waste, impact, damage input, the hunting session,
    // experience and the recent loot drops, in that order.
    virtual void handleResetHuntingSessionAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleToggleCreatureHudsVisibleGameAction(
        std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleToggleDailyRemainingTournamentPlaytimeIndicator(
        std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Both write atomically; a failed write is logged with the file name and the reason.
    virtual void handleSaveTextToFile(std::shared_ptr<marok::gameactions::TGameActionSaveTextToFile> pGameAction);
    virtual void handleSaveJsonDocumentToFile(
        std::shared_ptr<marok::gameactions::TGameActionSaveJsonDocumentToFile> pGameAction);
    virtual void handleToggleSoundGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showCharacterSelectionDialog();
    void sendToggleWrapState(const marok::protobuf::protocol::GameclientMessageToggleWrapState& Message);
    void sendTurnObject(const marok::protobuf::protocol::GameclientMessageTurnObject& Message);
    void sendConfigureShowOffSocket(const marok::protobuf::protocol::GameclientMessageConfigureShowOffSocket& Message);
    void sendUseObject(const marok::protobuf::protocol::GameclientMessageUseObject& Message);
    void sendLook(const marok::protobuf::protocol::GameclientMessageLook& Message);
    void sendBrowseField(const marok::protobuf::protocol::GameclientMessageBrowseField& Message);
    void sendMoveObject(const marok::protobuf::protocol::GameclientMessageMoveObject& Message);
    void sendQuitGame(const marok::protobuf::protocol::GameclientMessageQuitGame& Message);
    void sendThankYou(const marok::protobuf::protocol::GameclientMessageThankYou& Message);
    void sendRequestResourceBalance(const marok::protobuf::protocol::GameclientMessageRequestResourceBalance& Message);
    void sendTeleport(const marok::protobuf::protocol::GameclientMessageTeleport& Message);

private:
    // False (logged) when the file could not be written.
    bool saveFile(const QString& fileName, const std::function<void()>& write) const;
    // Tells the player the file is saved, or that it is not, when the action asks for it.
    void confirmSave(const std::optional<gameactions::TSavedFileConfirmation>& confirmation, const QString& fileName,
                     bool saved);

    // Ids whose actions carry nothing but the id.
    static constexpr int TOGGLE_TOURNAMENT_INDICATOR_TYPE_ID = 165;
    static constexpr int TOGGLE_FULLSCREEN_TYPE_ID = 193;
    static constexpr int TOGGLE_SOUND_TYPE_ID = 303;
    static constexpr int RESET_HUNTING_SESSION_TYPE_ID = 252;

    // A message of the kind that carries only an object's position and identifier.
    template <class TMessage>
    TMessage objectMessage(const std::shared_ptr<gameactions::IGameActionContext>& pLocation,
                           const std::shared_ptr<gameactions::IGameActionContext>& pObject) const;

    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pMarokFileSystemHelper;
};

}  // namespace marok::input
