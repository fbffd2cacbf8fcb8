#pragma once

#include "network/connectiontypes.h"
#include "network/gameservernetworkpacket.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocolmessagepointers.h"

#include <QObject>

#include <deque>
#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace marok::network {

// Keeps the game connection's liveness and latency in view: answers the server's pings, sends
// its own on a schedule, measures or estimates the round trip, signals a ping timeout and its
// recovery, and turns the sequence flow's requests into connection ping-backs. The session's
// network tick drives `updatePingSchedule` once the game login has succeeded.
//
// The timeout counts the server's silence: bytes that arrived and wait unread behind the
// client's own backlog may hold the answer, so the warning waits until the server has sent
// nothing for the timeout's length as well.
class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 NEVER = std::numeric_limits<qint64>::max();
    static constexpr qint64 PING_SPACING_MILLISECONDS = 5000;
    static constexpr qint64 PING_INTERVAL_MILLISECONDS = 15000;
    static constexpr qint64 PING_TIMEOUT_MILLISECONDS = 15000;
    static constexpr int MAXIMUM_UNANSWERED_PINGS = 3;
    static constexpr qint64 ESTIMATE_AFTER_MILLISECONDS = 1000;
    static constexpr qint64 ESTIMATE_STEP_MILLISECONDS = 500;

    struct TLatency
    {
        qint64 latency = 0;
        bool measured = false;
    };

    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClock,
                                                   QObject* pParent = nullptr);
    ~TNetworkQualityProtocolMessageHandler() override;

    TLatency latency() const { return {m_latency, m_latencyMeasured}; }
    bool isTimedOut() const { return m_timedOut; }

    // The 50 ms step of the session's network tick.
    virtual void updatePingSchedule();

Q_SIGNALS:
    void sendPingBackMessage(marok::protobuf::protocol::GameclientMessagePingBack Message);
    void sendPingMessage(marok::protobuf::protocol::GameclientMessagePing Message);
    void sendConnectionPingBackMessage(marok::protobuf::protocol::GameclientMessageConnectionPingBack Message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(marok::network::TPacketSequenceNumber SequenceNumber,
                             marok::network::EConnectionType ConnectionType);

public Q_SLOTS:
    virtual void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pMessage);
    virtual void handleLoginSuccessMessage(marok::protobuf::protocol::GameserverMessageLoginSuccess Message);
    virtual void handlePingMessage(marok::protobuf::protocol::GameserverMessagePing Message);
    virtual void handlePingBackMessage(marok::protobuf::protocol::GameserverMessagePingBack Message);
    // The server's bytes arrived that the client has not read yet.
    virtual void handleUnreadTraffic();
    virtual void sendPing();
    virtual void sendPingBack();
    virtual void sendConnectionPing(marok::network::EConnectionType ConnectionType);

private:
    qint64 now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_latency = 0;
    bool m_latencyMeasured = false;
    int m_unansweredPings = 0;
    qint64 m_nextPingTime = NEVER;
    qint64 m_pingTimeoutTime = NEVER;
    bool m_timedOut = false;
    qint64 m_lastUnreadTrafficTime = 0;
    bool m_unreadTrafficSeen = false;
    std::deque<qint64> m_pingSendTimes;
};

}  // namespace marok::network
