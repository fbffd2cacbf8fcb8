#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageUseOnCreature;
class GameclientMessageUseTwoObjects;
}  // namespace marok::protobuf::protocol

namespace marok::input {

class IGameAction;

// Carries out using one object on another or on a creature. Carrying it out is not modelled
// yet: every action is ignored.
class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(QObject* pParent = nullptr);
    ~TUseWithGameActionHandler() override;

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void sendUseTwoObjects(const marok::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    void sendUseOnCreature(const marok::protobuf::protocol::GameclientMessageUseOnCreature& Message);
};

}  // namespace marok::input
