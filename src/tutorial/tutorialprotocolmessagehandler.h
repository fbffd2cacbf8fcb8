#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameserverMessageTutorialHint;
}

namespace marok::tutorial {

// Turns the server's tutorial hints into game actions.
class TTutorialProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TTutorialProtocolMessageHandler(QObject* pParent = nullptr);
    ~TTutorialProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleTutorialHintMessage(const marok::protobuf::protocol::GameserverMessageTutorialHint& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
};

}  // namespace marok::tutorial
