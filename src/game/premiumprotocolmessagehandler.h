#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
class GameserverMessagePremiumTrigger;
}

namespace marok::game {

// Keeps the premium state and the premium features in step with the server.
class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPremiumProtocolMessageHandler(QObject* pParent = nullptr);
    ~TPremiumProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handlePlayerDataBasicMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    virtual void handlePremiumTriggerMessage(const marok::protobuf::protocol::GameserverMessagePremiumTrigger& Message);
};

}  // namespace marok::game
