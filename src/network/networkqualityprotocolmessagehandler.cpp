/*
 * Decides when to ping the server, works out the latency and reports when the server falls silent
 * and when it is heard again. It has no timer: updatePingSchedule must be called regularly and
 * compares the clock with the next ping time and the timeout time, which the message handlers
 * move. Send times wait in a queue, oldest first, and each ping back takes one from the front.
 * Messages leave as signals.
 */
#include "network/networkqualityprotocolmessagehandler.h"

#include "shared/clock/clockservice.h"

#include <QtDebug>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace marok::network {

namespace {

// Compares before it adds, so that a sum past NEVER becomes NEVER instead of overflowing. This
// holds for deltas of zero or more.
constexpr qint64 addSaturated(qint64 time, qint64 delta)
{
    return time > TNetworkQualityProtocolMessageHandler::NEVER - delta ? TNetworkQualityProtocolMessageHandler::NEVER
                                                                       : time + delta;
}

// The protocol's CONNECTION_TYPE and the network layer's route carry the same numbers; any
// other value is refused.
EConnectionType connectionTypeFromProtocol(int protocolValue)
{
    switch (protocolValue) {
    case marok::protobuf::protocol::CONNECTION_TYPE_PROTECTED:
        return EConnectionType::Protected;
    case marok::protobuf::protocol::CONNECTION_TYPE_UNPROTECTED:
        return EConnectionType::Unprotected;
    default:
        // handleAnyMessage catches this and logs the route, so it does not pass through the signal
        // that brought the message.
        throw std::runtime_error("unhandled enum value");
    }
}

marok::protobuf::protocol::CONNECTION_TYPE connectionTypeToProtocol(EConnectionType connectionType)
{
    switch (connectionType) {
    case EConnectionType::Protected:
        return marok::protobuf::protocol::CONNECTION_TYPE_PROTECTED;
    case EConnectionType::Unprotected:
        return marok::protobuf::protocol::CONNECTION_TYPE_UNPROTECTED;
    }
    throw std::runtime_error("unhandled enum value");
}

}  // namespace

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<marok::network::EConnectionType>();
    qRegisterMetaType<marok::network::TPacketSequenceNumber>("marok::network::TPacketSequenceNumber");
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

qint64 TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->currentTimestampMilliseconds();
}

void TNetworkQualityProtocolMessageHandler::updatePingSchedule()
{
    const qint64 currentTime = now();
    // Each unanswered ping puts the next one off by one more spacing, counted from m_nextPingTime:
    // with 2 unanswered, the third is due two spacings after it. One call sends at most one ping.
    if (m_unansweredPings < MAXIMUM_UNANSWERED_PINGS
        && currentTime >= addSaturated(m_nextPingTime, m_unansweredPings * PING_SPACING_MILLISECONDS)) {
        // Measured from the scheduled time, which sending does not change, so repeated pings do
        // not push the timeout back.
        m_pingTimeoutTime = addSaturated(m_nextPingTime, PING_TIMEOUT_MILLISECONDS);
        m_pingSendTimes.push_back(currentTime);
        ++m_unansweredPings;
        sendPing();
    }
    if (!m_pingSendTimes.empty()) {
        const qint64 age = currentTime - m_pingSendTimes.front();
        // While the oldest ping goes unanswered for long, its age stands in for the latency.
        // Rounding down to whole steps keeps the value from changing on every call, and the next
        // ping back replaces it with a measured one.
        if (age > ESTIMATE_AFTER_MILLISECONDS) {
            m_latencyMeasured = false;
            m_latency = age - age % ESTIMATE_STEP_MILLISECONDS;
        }
    }
    // Bytes that have arrived but were not yet handled as messages also show that the server is
    // alive. The flag is needed because the time means nothing before the first such traffic.
    const bool serverSpokeLately = m_unreadTrafficSeen
        && currentTime - m_lastUnreadTrafficTime < PING_TIMEOUT_MILLISECONDS;
    // m_timedOut lets the signal out once per silence; a message or a login arms it again.
    if (currentTime >= m_pingTimeoutTime && !m_timedOut && !serverSpokeLately) {
        m_timedOut = true;
        Q_EMIT pingTimeoutOccurred();
    }
}

void TNetworkQualityProtocolMessageHandler::handleAnyMessage(marok::protobuf::TGameserverMessagePointer pMessage)
{
    if (!pMessage)
        return;
    using namespace marok::protobuf::protocol;
    const bool isPing = pMessage->HasExtension(GameserverMessagePing::extension);
    const bool isPingBack = pMessage->HasExtension(GameserverMessagePingBack::extension);
    if (isPing) {
        // This runs inside the queue's signal: a route outside the table is logged and not
        // reported, so that nothing is thrown through the signal; the rest still applies.
        const GameserverMessageMetaData& metaData = pMessage->meta_data();
        std::optional<EConnectionType> connectionType;
        if (!metaData.has_connection_type()) {
            // A route the schema does not know arrives as no route at all, not as the default.
            qWarning() << "Ping with sequence number" << metaData.sequence_number()
                       << "on an unknown route not reported";
        } else {
            try {
                connectionType = connectionTypeFromProtocol(metaData.connection_type());
            } catch (const std::runtime_error& exception) {
                qWarning() << "Ping with sequence number" << metaData.sequence_number() << "on route"
                           << int(metaData.connection_type()) << "not reported:" << exception.what();
            }
        }
        if (connectionType)
            Q_EMIT pingMessageReceived(metaData.sequence_number(), *connectionType);
    }
    const qint64 currentTime = now();
    // Ordinary traffic brings the next ping to at most one spacing away, and the minimum keeps
    // further messages from moving it later again. Once the ping is due nothing changes, so a
    // steady flow of messages cannot hold it off.
    if (!isPing && !isPingBack && currentTime < m_nextPingTime) {
        m_nextPingTime = std::min(currentTime + PING_SPACING_MILLISECONDS, m_nextPingTime);
        // Only the count starts over. The send times stay queued for ping backs still under way,
        // so the count and the queue length may differ.
        m_unansweredPings = 0;
        m_pingTimeoutTime = addSaturated(m_nextPingTime, PING_TIMEOUT_MILLISECONDS);
    }
    // Any message ends a timeout, pings and ping backs included.
    if (m_timedOut) {
        m_timedOut = false;
        Q_EMIT pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(
    marok::protobuf::protocol::GameserverMessageLoginSuccess)
{
    const qint64 currentTime = now();
    m_latency = 0;
    m_latencyMeasured = false;
    m_unansweredPings = 0;
    // Makes the first ping due at the next updatePingSchedule call.
    m_nextPingTime = currentTime;
    m_pingTimeoutTime = addSaturated(currentTime, PING_TIMEOUT_MILLISECONDS);
    m_timedOut = false;
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage(marok::protobuf::protocol::GameserverMessagePing)
{
    sendPingBack();
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage(marok::protobuf::protocol::GameserverMessagePingBack)
{
    const qint64 currentTime = now();
    m_nextPingTime = currentTime + PING_INTERVAL_MILLISECONDS;
    m_pingTimeoutTime = addSaturated(m_nextPingTime, PING_TIMEOUT_MILLISECONDS);
    // A ping back takes the count from 3 to 2 but leaves 1 as it is; handleAnyMessage and a login
    // set it to 0.
    if (m_unansweredPings > 1)
        --m_unansweredPings;
    if (!m_pingSendTimes.empty()) {
        // Ping backs carry no number here and are matched in order of sending. With pings sent at
        // 1000 and 3000, a ping back at 3200 gives 2200, and the next one is measured from 3000.
        // Without a queued send time the latency stays as it is.
        const qint64 sentAt = m_pingSendTimes.front();
        m_pingSendTimes.pop_front();
        m_latencyMeasured = true;
        m_latency = currentTime - sentAt;
    }
}

void TNetworkQualityProtocolMessageHandler::handleUnreadTraffic()
{
    // Holds off the timeout only; the ping schedule and the latency are left alone.
    m_lastUnreadTrafficTime = now();
    m_unreadTrafficSeen = true;
}

void TNetworkQualityProtocolMessageHandler::sendPing()
{
    Q_EMIT sendPingMessage(marok::protobuf::protocol::GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::sendPingBack()
{
    Q_EMIT sendPingBackMessage(marok::protobuf::protocol::GameclientMessagePingBack());
}

void TNetworkQualityProtocolMessageHandler::sendConnectionPing(marok::network::EConnectionType ConnectionType)
{
    marok::protobuf::protocol::GameclientMessageConnectionPingBack message;
    // An unknown route throws here, before anything is emitted.
    message.set_connection_type(connectionTypeToProtocol(ConnectionType));
    Q_EMIT sendConnectionPingBackMessage(message);
}

}  // namespace marok::network
