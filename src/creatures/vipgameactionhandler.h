#pragma once

#include <QObject>

#include <memory>

namespace marok::input {
class IGameAction;
}
namespace marok::protobuf::protocol {
class GameclientMessageAddBuddy;
class GameclientMessageBuddyGroup;
class GameclientMessageEditBuddy;
class GameclientMessageRemoveBuddy;
}  // namespace marok::protobuf::protocol

namespace marok::creatures {

class TVipStorage;

// Carries out the VIP list actions as client messages. Carrying them out is not modelled yet:
// every action is ignored.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TVipGameActionHandler(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage, QObject* pParent = nullptr);
    ~TVipGameActionHandler() override;

    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const { return m_pVipStorage; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void sendAddBuddy(const marok::protobuf::protocol::GameclientMessageAddBuddy& Message);
    void sendRemoveBuddy(const marok::protobuf::protocol::GameclientMessageRemoveBuddy& Message);
    void sendEditBuddy(const marok::protobuf::protocol::GameclientMessageEditBuddy& Message);
    void sendBuddyGroup(const marok::protobuf::protocol::GameclientMessageBuddyGroup& Message);

private:
    std::shared_ptr<marok::creatures::TVipStorage> m_pVipStorage;
};

}  // namespace marok::creatures
