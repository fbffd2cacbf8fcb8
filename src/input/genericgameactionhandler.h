/*
 * Declares a QObject that sits between a stream of game actions and the connection to the server.
 * Actions come in through one slot, and outgoing requests are declared as signals, one per client
 * message type, so the handler needs no reference to whoever sends them. The services it is built
 * with are shared with the caller and can be read back through the getters.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TCharacterConfigurationManager;
class TClientOptions;
}  // namespace marok::config
namespace marok::container {
class TContainerStorage;
}
namespace marok::protobuf::protocol {
// Forward declarations are enough here because the signals take these messages by const reference.
// Code that emits a signal or reads a message needs the full protobuf header.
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

namespace marok::input {

class IGameAction;

// Carries out the general object and session actions (use, look, turn, move, quit) as client
// messages. Carrying them out is not modelled yet: every action is ignored.
class TGenericGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // With a parent, QObject's tree deletes the handler, so such an instance must not also be
    // owned by a smart pointer. Without one, the creator is responsible for its lifetime.
    TGenericGameActionHandler(
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<marok::config::TClientOptions> pClientOptions,
        std::shared_ptr<marok::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<marok::shared::TMarokFileSystemHelper> pMarokFileSystemHelper, QObject* pParent = nullptr);
    ~TGenericGameActionHandler() override;

    // The getters return a copy of the handle, so a caller that keeps it extends the service's
    // life beyond this handler's.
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
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    // Has the same parameter list as the handleGameAction slot, so it can be connected directly to
    // slots of that shape.
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void showCharacterSelectionDialog();
    // A direct connection lets the receiver see the sender's own message, valid for the duration
    // of the call. A queued connection copies it, which requires the type to be known to Qt's
    // meta-type system.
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
    // Set in the constructor and without a setter, so these handles stay the same for the
    // handler's whole life. They are not checked for null there, so a getter may return an empty
    // one if that was passed in.
    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pMarokFileSystemHelper;
};

}  // namespace marok::input
