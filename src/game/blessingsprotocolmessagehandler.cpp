/*
 * Turns the server's blessings message into a TBlessingDialogData and emits it for display, and
 * emits the client's request for that data. The handler stores nothing between messages.
 */
#include "game/blessingsprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"

#include <algorithm>

namespace marok::game {

namespace {

// Figures above a byte show as full rather than wrapping, so 256 charges never read as 0.
quint8 clampedToByte(quint32 value)
{
    // The clamp comes before the narrowing cast: 200 stays 200, and 300 becomes 255 instead of 44.
    return static_cast<quint8>(std::min<quint32>(value, 255));
}

}  // namespace

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TBlessingsProtocolMessageHandler::~TBlessingsProtocolMessageHandler() = default;

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    const marok::protobuf::protocol::GameserverMessageBlessingsDialog& Message)
{
    // Everything is collected in a local first. If toBlessing or toBlessingUsage throws on an
    // unknown number, the signal is never emitted and no partly filled dialog data gets out.
    TBlessingDialogData data;
    data.m_blessings.reserve(static_cast<std::size_t>(Message.blessing_counts_size()));
    for (const auto& count : Message.blessing_counts())
        data.m_blessings.push_back({toBlessing(static_cast<quint32>(count.blessing())), clampedToByte(count.charges()),
                                    clampedToByte(count.charges_from_store())});
    data.m_history.reserve(static_cast<std::size_t>(Message.history_size()));
    for (const auto& entry : Message.history())
        data.m_history.push_back(
            {entry.timestamp(), toBlessingUsage(entry.usage()), QString::fromStdString(entry.description())});
    data.m_promotionLossReduction = clampedToByte(Message.promotion_loss_reduction_percent());
    data.m_pvpDeathFirst = clampedToByte(Message.pvp_death_penalty_from_percent());
    data.m_pvpDeathSecond = clampedToByte(Message.pvp_death_penalty_to_percent());
    data.m_pveDeath = clampedToByte(Message.pve_death_penalty_percent());
    // First and Second change meaning here: for the PvP death penalty they are the lower and upper
    // figures, from and to, while for backpack and item losses First is PvP and Second is PvE.
    data.m_backpackLossFirst = clampedToByte(Message.pvp_backpack_loss_percent());
    data.m_backpackLossSecond = clampedToByte(Message.pve_backpack_loss_percent());
    data.m_itemsLossFirst = clampedToByte(Message.pvp_item_loss_percent());
    data.m_itemsLossSecond = clampedToByte(Message.pve_item_loss_percent());
    data.m_isPromoted = Message.is_promoted();
    data.m_hasSkull = Message.has_skull();
    data.m_hasAmuletOfLoss = Message.has_amulet_of_loss();
    // Passes a reference to the local data, so a directly connected slot has to copy what it wants
    // to keep.
    Q_EMIT requestBlessingsDialog(data);
}

// The request has no parameters; the empty message itself is the whole request.
void TBlessingsProtocolMessageHandler::sendBlessingsDialogRequest()
{
    Q_EMIT sendBlessingsDialog(marok::protobuf::protocol::GameclientMessageBlessingsDialog());
}

}  // namespace marok::game
