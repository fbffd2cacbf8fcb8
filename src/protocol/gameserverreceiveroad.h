#pragma once

#include "appearances/appearancetypesets.h"
#include "network/gameservernetworkpacket.h"
#include "protocol/messagefifo.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

namespace shared {
class TXteaHelper;
}
namespace marok::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TUnencryptedRawMessageStream;
}  // namespace marok::network

namespace marok::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;
class TProtocolServerPacketProcessor;

// The road a session's server packets take, assembled in one place: the sequence flow merges
// what the links deliver into one ordered stream, the payload stage deciphers and inflates
// each packet, the packet processor reads its messages into the queue, and the queue's
// messages go back to the sequence flow, which answers pings per link.
//
// Every stage reports a stream it can no longer trust as a value or a signal at its source;
// this is the one place that acts on it: the first error stops every stage, so that no later
// packet is read, and is reported once with protocolError, which closes an attached dual
// connection with the error's text.
//
// Without a turn budget every packet is read, and its messages handled, inside the call that
// delivers it. With one, at most that many messages are read in one turn of the event loop: the
// packets behind them wait in the road's backlog, in order, and the next turn reads on, so that
// input, timers and frames are served between turns however much the server sends. A backlog
// beyond its limit ends the road with its own reason.
class TGameserverReceiveRoad : public QObject
{
    Q_OBJECT

public:
    // What one turn of the event loop reads at most: `messages` messages, or fewer once
    // `milliseconds` have passed (0: no time limit). At least one message is read per turn.
    struct TTurnBudget
    {
        int messages = 0;
        int milliseconds = 0;
    };

    // The queue is the session's and must outlive the road. pXteaHelper holds the session key
    // the login handler sets; without one, ciphered packets cannot be read.
    // rejectUnknownMessages is off only to replay a recorded session.
    TGameserverReceiveRoad(TProtocolMessageQueue& queue, std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
                           const marok::appearances::TAppearanceTypeSets& appearanceTypeSets = {},
                           bool rejectUnknownMessages = true, QObject* pParent = nullptr);
    ~TGameserverReceiveRoad() override;

    // Takes the connection's packets and route changes, and closes it on the road's error; a
    // link whose frames cannot be read ends the road too.
    void attach(marok::network::TGameserverDualConnection& connection);

    bool isStopped() const { return m_stopped; }
    // Starts over as a new road, even after an error: every stage forgets the packets, bytes and
    // position it has seen. Attached connections stay attached.
    void reset();

    // A budget of no messages reads everything at once, as the road does until it gets one.
    void setTurnBudget(const TTurnBudget& budget);
    // The most bytes the backlog may hold, packets waiting and the unread rest of the packet being
    // read; 0 is no limit.
    void setBacklogLimit(qint64 bytes);
    qint64 backlogBytes() const;
    // Packets waiting, not counting the one being read.
    std::size_t backlogPacketCount() const { return m_backlog.size(); }
    // Something received is still to be read: a packet waiting or the rest of the one being read.
    // Never once the road or its reader has stopped, as nothing more will be read then.
    bool hasUnreadData() const;

    marok::network::TGameserverNetworkPacketSequenceFlowProcessor& sequenceFlow() const;
    TProtocolServerPacketProcessor& packetProcessor() const;
    TProtobufServerMessageTranslator& translator() const;
    marok::network::TUnencryptedRawMessageStream& messageStream() const;

Q_SIGNALS:
    void protocolError(QString ErrorDescription);
    // A packet's body, deciphered and inflated, just before its messages are read.
    void packetDecoded(marok::network::TGameserverNetworkPacket NetworkPacket);
    // A packet of the server arrived and waits behind others: the server speaks although the
    // client has not read it yet.
    void packetQueued();

public Q_SLOTS:
    // A packet as a link delivers it: framed, tagged with its route, maybe ciphered and
    // compressed.
    void handleNetworkPacket(marok::network::TGameserverNetworkPacket NetworkPacket);

private:
    // A packet the sequence flow released, read now or queued behind the backlog.
    void takePacket(const marok::network::TGameserverNetworkPacket& NetworkPacket);
    // Reads the backlog until the turn's budget is spent, then leaves the rest to the next turn.
    void readBacklog();
    // True while the turn may read another message after `readThisTurn` of them.
    bool turnHasBudget(int readThisTurn) const;
    void dropBacklog();
    void decodePacket(const marok::network::TGameserverNetworkPacket& NetworkPacket);
    // Deciphers and inflates the packet into `decoded` and announces it; false when the road
    // failed on it.
    bool decodeInto(const marok::network::TGameserverNetworkPacket& NetworkPacket,
                    marok::network::TGameserverNetworkPacket& decoded);
    // The payload stage's reason for refusing the packet, empty when its body is ready in
    // `decoded`.
    QString decipherAndInflate(const marok::network::TGameserverNetworkPacket& NetworkPacket,
                               marok::network::TGameserverNetworkPacket& decoded);
    void fail(const QString& ErrorDescription);

    // Declared before the stages that read it, so that it outlives them.
    std::unique_ptr<marok::network::TUnencryptedRawMessageStream> m_pMessageStream;
    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::unique_ptr<marok::network::TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlow;
    std::unique_ptr<marok::network::TGameserverNetworkPacketRawDataProcessor> m_pPayloadStage;
    std::unique_ptr<TProtocolServerPacketProcessor> m_pPacketProcessor;
    // Every packet is decoded into this one, so that the payload stage trades memory with it
    // instead of sharing it; a packet decoded while another is being read takes one of its own.
    marok::network::TGameserverNetworkPacket m_decoded;
    bool m_decoding = false;
    bool m_stopped = false;

    TTurnBudget m_budget;
    qint64 m_backlogLimit = 0;
    TMessageFifo<marok::network::TGameserverNetworkPacket> m_backlog;
    qint64 m_backlogPayloadBytes = 0;
    // Fires once the event loop has come round: the next turn begins.
    QTimer m_nextTurn;
    QElapsedTimer m_turnClock;
    int m_readThisTurn = 0;
    bool m_reading = false;
};

}  // namespace marok::protocol
