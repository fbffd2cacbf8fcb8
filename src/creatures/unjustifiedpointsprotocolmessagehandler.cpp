/*
 * Translates two server messages into setter calls on the shared unjustified points storage. It
 * keeps no values of its own; the storage holds the result and signals the change.
 */
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"

#include "creatures/unjustifiedpointsstorage.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"

namespace marok::creatures {

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pUnjustifiedPointsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pUnjustifiedPointsStorage(std::move(pUnjustifiedPointsStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

// The wire carries each value in one byte; a wider value keeps its low 8 bits.
void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const marok::protobuf::protocol::GameserverMessageUnjustifiedPoints& Message)
{
    // Each cast is modulo 256: a progress of 300 is stored as 44, and 256 as 0.
    const auto low8 = [](quint32 value) { return static_cast<quint8>(value); };
    // All seven arguments have the same type, so the compiler cannot catch a swap; keep the order
    // day, week, month, each with progress before kills, then the skull duration.
    m_pUnjustifiedPointsStorage->setUnjustifiedPoints(
        low8(Message.day().progress()), low8(Message.day().kills_to_next_skull()), low8(Message.week().progress()),
        low8(Message.week().kills_to_next_skull()), low8(Message.month().progress()),
        low8(Message.month().kills_to_next_skull()), low8(Message.skull_duration()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const marok::protobuf::protocol::GameserverMessagePvpSituations& Message)
{
    m_pUnjustifiedPointsStorage->setOpenPvpSituations(static_cast<quint8>(Message.open_pvp_situations()));
}

}  // namespace marok::creatures
