#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionAddNewVip;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVip;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipDataUpdate;
class TGameActionRequestVipGroupUpdate;
}  // namespace marok::gameactions

namespace marok::input {
}  // namespace marok::input
namespace marok::protobuf::protocol {
class GameclientMessageAddBuddy;
class GameclientMessageBuddyGroup;
class GameclientMessageEditBuddy;
class GameclientMessageRemoveBuddy;
}  // namespace marok::protobuf::protocol

namespace marok::creatures {

class TVipStorage;

// Turns the VIP list actions of the widget and its dialogs into client messages.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TVipGameActionHandler(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage, QObject* pParent = nullptr);
    ~TVipGameActionHandler() override;

    std::shared_ptr<marok::creatures::TVipStorage> getVipStorage() const { return m_pVipStorage; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleAddNewVipGameAction(const marok::gameactions::TGameActionAddNewVip& Action);
    // Removes the entry at once, before the server confirms; an unknown name sends nothing.
    virtual void handleRemoveVipGameAction(const marok::gameactions::TGameActionRemoveVip& Action);
    // The dialog does not change online states: a stored entry keeps its own.
    virtual void handleRequestVipDataUpdateGameAction(
        const marok::gameactions::TGameActionRequestVipDataUpdate& Action);
    virtual void handleAddNewVipGroupGameAction(const marok::gameactions::TGameActionAddNewVipGroup& Action);
    // An unknown group name sends the not-found id 255.
    virtual void handleRemoveVipGroupGameAction(const marok::gameactions::TGameActionRemoveVipGroup& Action);
    virtual void handleRequestVipGroupUpdateGameAction(
        const marok::gameactions::TGameActionRequestVipGroupUpdate& Action);

Q_SIGNALS:
    void sendAddBuddy(const marok::protobuf::protocol::GameclientMessageAddBuddy& Message);
    void sendRemoveBuddy(const marok::protobuf::protocol::GameclientMessageRemoveBuddy& Message);
    void sendEditBuddy(const marok::protobuf::protocol::GameclientMessageEditBuddy& Message);
    void sendBuddyGroup(const marok::protobuf::protocol::GameclientMessageBuddyGroup& Message);

private:
    std::shared_ptr<marok::creatures::TVipStorage> m_pVipStorage;
};

}  // namespace marok::creatures
