/*
 * Converts the server's buddy messages into VIP storage calls, turning protobuf numbers and UTF-8
 * text into the storage's own types. Full buddy data replaces an entry, a status change touches
 * only the state, and group data replaces the whole group list.
 */
#include "creatures/vipprotocolmessagehandler.h"

#include "creatures/vipstorage.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protocol/protocolenumconversions.h"

namespace marok::creatures {

namespace {

EVipState vipStateOf(const marok::protobuf::protocol::BuddyInfo& buddy)
{
    // The cast checks nothing, so the numbers convertBuddyStatus returns must stay equal to those
    // of EVipState.
    return static_cast<EVipState>(marok::protocol::convertBuddyStatus(buddy.status()));
}

QString textOf(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage, QObject* pParent)
    : QObject(pParent)
    , m_pVipStorage(std::move(pVipStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(const marok::protobuf::protocol::GameserverMessageBuddyData& Message)
{
    const auto& buddy = Message.buddy();
    const EVipState state = vipStateOf(buddy);
    std::vector<quint8> groups;
    groups.reserve(static_cast<std::size_t>(buddy.group_ids_size()));
    // Group ids are stored in one byte: 257 would become 1.
    for (const quint32 groupId : buddy.group_ids())
        groups.push_back(static_cast<quint8>(groupId));
    m_pVipStorage->addOrUpdateVip(buddy.character_id(), textOf(buddy.name()), textOf(buddy.description()), buddy.icon(),
                                  buddy.notify_at_login(), state, groups);
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const marok::protobuf::protocol::GameserverMessageBuddyStatusChange& Message)
{
    // Goes through setVipState rather than addOrUpdateVip, since only setVipState compares old and
    // new state and can publish a login notice.
    m_pVipStorage->setVipState(Message.buddy().character_id(), vipStateOf(Message.buddy()));
}

void TVipProtocolMessageHandler::handleBuddyGroupData(
    const marok::protobuf::protocol::GameserverMessageBuddyGroupData& Message)
{
    std::vector<TVipGroup> groups;
    groups.reserve(static_cast<std::size_t>(Message.groups_size()));
    for (const auto& group : Message.groups())
        groups.push_back(TVipGroup{static_cast<quint8>(group.group_id()), textOf(group.name()), group.editable()});
    // The value stored as the group limit is the message's remaining_groups.
    m_pVipStorage->setVipGroups(groups, static_cast<qint32>(Message.remaining_groups()));
}

}  // namespace marok::creatures
