#pragma once

#include <QObject>

#include <memory>

namespace marok::exivaoptions {
class TExivaOptionsStorage;
struct TExivaOptionsSettings;
struct TExivaWhitelistChanges;
}  // namespace marok::exivaoptions
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageUpdateExivaOptions;
class GameserverMessageExivaSuppressed;
class GameserverMessageUpdateExivaOptions;
}  // namespace marok::protobuf::protocol

namespace marok::exivaoptions {

// Keeps the exiva options in step with the server.
class TExivaOptionsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pExivaOptionsStorage,
                                                 QObject* pParent = nullptr);
    ~TExivaOptionsProtocolMessageHandler() override;

    std::shared_ptr<TExivaOptionsStorage> getExivaOptionsStorage() const { return m_pExivaOptionsStorage; }

    // Sends all six settings, even the false ones, with the four lists in their order.
    virtual void setExivaOptions(const TExivaOptionsSettings& settings, const TExivaWhitelistChanges& changes);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleExivaSuppressedMessage(
        const marok::protobuf::protocol::GameserverMessageExivaSuppressed& Message);
    virtual void handleUpdateExivaOptionsMessage(
        const marok::protobuf::protocol::GameserverMessageUpdateExivaOptions& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendSetExivaOptions(const marok::protobuf::protocol::GameclientMessageUpdateExivaOptions& Message);

private:
    std::shared_ptr<TExivaOptionsStorage> m_pExivaOptionsStorage;
};

}  // namespace marok::exivaoptions
