/*
 * Routes each VIP action by its type id to a slot that builds one client message and emits it as a
 * signal. Removing an entry and editing one also change the shared VIP storage, before the message
 * goes out. Adding an entry and all group actions leave the storage alone, so those changes show
 * only once server data is written to it.
 */
#include "creatures/vipgameactionhandler.h"

#include "creatures/vipgameactions.h"
#include "creatures/vipstorage.h"
#include "gameactions/socialactions.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"

namespace marok::creatures {

namespace {

// Casts the action to the class its type id promises and calls the given member on it. The slots
// are virtual, so the call through the member pointer still reaches an override in a derived
// class.
template <typename TAction>
void handleAs(const marok::gameactions::IGameAction& action, TVipGameActionHandler& handler,
              void (TVipGameActionHandler::*handle)(const TAction&))
{
    // The type id names the class; a producer that broke that rule is ignored.
    if (const auto* pAction = dynamic_cast<const TAction*>(&action))
        (handler.*handle)(*pAction);
}

}  // namespace

TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage,
                                             QObject* pParent)
    : QObject(pParent)
    , m_pVipStorage(std::move(pVipStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The shared pointer was taken by value, so the action outlives this call even if a receiver
    // of a sent message drops its own reference.
    const marok::gameactions::IGameAction& action = *pGameAction;
    switch (action.getType()) {
    case marok::gameactions::TGameActionAddNewVip::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleAddNewVipGameAction);
        break;
    case marok::gameactions::TGameActionRemoveVip::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleRemoveVipGameAction);
        break;
    case marok::gameactions::TGameActionRequestVipDataUpdate::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleRequestVipDataUpdateGameAction);
        break;
    case marok::gameactions::TGameActionAddNewVipGroup::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleAddNewVipGroupGameAction);
        break;
    case marok::gameactions::TGameActionRemoveVipGroup::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleRemoveVipGroupGameAction);
        break;
    case marok::gameactions::TGameActionRequestVipGroupUpdate::TYPE_ID:
        handleAs(action, *this, &TVipGameActionHandler::handleRequestVipGroupUpdateGameAction);
        break;
    default:
        break;
    }
}

void TVipGameActionHandler::handleAddNewVipGameAction(const marok::gameactions::TGameActionAddNewVip& Action)
{
    // Only the name is sent. The storage is keyed by character id, and an entry appears there when
    // buddy data for the new character is handled.
    marok::protobuf::protocol::GameclientMessageAddBuddy message;
    message.set_name(Action.getName().toStdString());
    Q_EMIT sendAddBuddy(message);
}

void TVipGameActionHandler::handleRemoveVipGameAction(const marok::gameactions::TGameActionRemoveVip& Action)
{
    // A copy, not a reference into the storage: its character id is still needed for the message
    // after removeVip has erased the entry. The name must match in letter case too, so "anna" does
    // not remove "Anna".
    const TVipData vipData = m_pVipStorage->getVipDataByName(Action.getName());
    if (vipData.isNull())
        return;
    m_pVipStorage->removeVip(vipData.characterId);
    marok::protobuf::protocol::GameclientMessageRemoveBuddy message;
    message.set_character_id(vipData.characterId);
    Q_EMIT sendRemoveBuddy(message);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    const marok::gameactions::TGameActionRequestVipDataUpdate& Action)
{
    TVipData edited = Action.getVipData();
    // The dialog's record may hold a state from when it was opened. If the character has gone from
    // offline (0) to online (1) since, the stored 1 wins. Without a stored entry the record keeps
    // its own state and setVipData inserts it.
    const TVipData stored = m_pVipStorage->getVipData(edited.characterId);
    if (!stored.isNull())
        edited.state = stored.state;
    m_pVipStorage->setVipData(edited);

    // The online state and the name are not sent, only the fields set below.
    marok::protobuf::protocol::GameclientMessageEditBuddy message;
    auto* pBuddy = message.mutable_buddy();
    pBuddy->set_character_id(edited.characterId);
    pBuddy->set_description(edited.description.toStdString());
    pBuddy->set_icon(edited.icon);
    pBuddy->set_notify_at_login(edited.notifyOnLogin);
    // Repeated fields append; the message starts empty, so it ends up with exactly the record's
    // groups, in their order.
    for (const quint8 groupId : edited.groups)
        pBuddy->add_group_ids(groupId);
    Q_EMIT sendEditBuddy(message);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(const marok::gameactions::TGameActionAddNewVipGroup& Action)
{
    marok::protobuf::protocol::GameclientMessageBuddyGroup message;
    // Calling mutable_add() also marks the add part as present, as mutable_remove() and
    // mutable_edit() do in the two slots below. Each slot therefore touches just the part it
    // means.
    message.mutable_add()->set_name(Action.getName().toStdString());
    Q_EMIT sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(const marok::gameactions::TGameActionRemoveVipGroup& Action)
{
    marok::protobuf::protocol::GameclientMessageBuddyGroup message;
    message.mutable_remove()->set_group_id(m_pVipStorage->getVipGroupByName(Action.getName()).id);
    Q_EMIT sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    const marok::gameactions::TGameActionRequestVipGroupUpdate& Action)
{
    marok::protobuf::protocol::GameclientMessageBuddyGroup message;
    auto* pEdit = message.mutable_edit();
    // The id selects the group and the name is the new one.
    pEdit->set_group_id(Action.getVipGroup().id);
    pEdit->set_name(Action.getVipGroup().name.toStdString());
    Q_EMIT sendBuddyGroup(message);
}

}  // namespace marok::creatures
