#pragma once

#include <QObject>

#include <memory>

namespace marok::trade {
class TCharacterTradeStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageCharacterTradeConfigurationAction;
class GameserverMessageCharacterTradeConfiguration;
}  // namespace marok::protobuf::protocol

namespace marok::trade {

// Keeps the character trade settings in step with the server.
class TCharacterTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage,
                                                   QObject* pParent = nullptr);
    ~TCharacterTradeProtocolMessageHandler() override;

    std::shared_ptr<TCharacterTradeStorage> getCharacterTradeStorage() const { return m_pCharacterTradeStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleCharacterTradeConfigurationMessage(
        const marok::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message);

Q_SIGNALS:
    void sendCharacterTradeConfigurationAction(
        const marok::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& Message);

private:
    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

}  // namespace marok::trade
