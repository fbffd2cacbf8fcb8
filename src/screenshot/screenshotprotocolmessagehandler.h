#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::protobuf::protocol {
class GameserverMessageScreenshotEvent;
}

namespace marok::screenshot {

// Turns the server's screenshot events into game actions.
class TScreenshotProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TScreenshotProtocolMessageHandler(QObject* pParent = nullptr);
    ~TScreenshotProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleScreenshotEventMessage(
        const marok::protobuf::protocol::GameserverMessageScreenshotEvent& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
};

}  // namespace marok::screenshot
