/*
 * Runs the links of one game session as a single connection. A link that ends is only noted at
 * first; checkForStateChange later settles it and starts at most one link on a due route, so
 * retries depend on repeated calls, as no timer runs here. Outgoing packets need preparePacket,
 * which fixes target and sequence number, before sendPacket hands them to the matching links. Once
 * m_stopped is set, no further link is started.
 */
#include "network/gameserverdualconnection.h"

#include <QtDebug>

namespace marok::network {

TGameserverDualConnection::TGameserverDualConnection(std::unique_ptr<TDualConnectionInfo> pInfo,
                                                     std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
    , m_pInfo(std::move(pInfo))
{
    qRegisterMetaType<marok::network::TGameserverNetworkPacket>();
    qRegisterMetaType<marok::network::EConnectionsUsed>();
    for (const auto& pConnection : m_pInfo->connections())
        connectLink(pConnection.get());
}

TGameserverDualConnection::~TGameserverDualConnection()
{
    // The links die with the info, after this body: nothing they report while they go may
    // reach this half-destroyed connection.
    for (const auto& pConnection : m_pInfo->connections())
        pConnection->disconnect(this);
}

void TGameserverDualConnection::connectLink(const TConnectionPointer& pConnection)
{
    // The lambdas hold the link itself, so that the slots know which link spoke.
    auto* pLink = pConnection;
    connect(pLink, &TGameserverNetworkPacketConnection::connected, this,
            [this, pConnection] { onGameserverNetworkPacketConnectionConnected(pConnection); });
    connect(pLink, &TGameserverNetworkPacketConnection::disconnected, this,
            [this, pConnection] { onGameserverNetworkPacketConnectionDisconnected(pConnection); });
    connect(pLink, &TGameserverNetworkPacketConnection::error, this,
            [this, pConnection](const QString& text) { onGameserverNetworkPacketConnectionError(pConnection, text); });
    connect(pLink, &TGameserverNetworkPacketConnection::packetReceived, this,
            [this, pConnection](const TGameserverNetworkPacket& packet) {
                onGameserverNetworkPacketReceived(pConnection, packet);
            });
    connect(pLink, &TGameserverNetworkPacketConnection::protocolError, this, &TGameserverDualConnection::protocolError);
}

qint64 TGameserverDualConnection::now() const
{
    return m_pClock->currentTimestampMilliseconds();
}

bool TGameserverDualConnection::isProtectedLink(const TConnectionPointer& pConnection) const
{
    // A link counts as unprotected while there are no routes yet or its URL is not one of them.
    return m_pUrlInfo && m_pUrlInfo->isProtected(pConnection->getUrl());
}

void TGameserverDualConnection::requestConnection(std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo,
                                                  const QString& worldName)
{
    // This does not lift m_stopped: after a stop the new routes are stored, but no link is
    // started.
    m_pUrlInfo = std::move(pUrlInfo);
    m_worldName = worldName;
    m_pUrlInfo->resetAttemptTimes(now());
    requestConnectionIfNeeded();
}

void TGameserverDualConnection::disconnectAll()
{
    // Set before the links close, so that no reconnect follows and an end without an error text is
    // logged as the client's own.
    m_stopped = true;
    for (const auto& pConnection : m_pInfo->connections())
        pConnection->disconnectFromHost();
}

void TGameserverDualConnection::processPendingData()
{
    for (const auto& pConnection : m_pInfo->connections())
        pConnection->processPendingData();
}

void TGameserverDualConnection::requestConnectionIfNeeded()
{
    if (m_stopped || !m_pUrlInfo)
        return;
    // A second link needs both the optimisation and the request; otherwise one route in use is
    // enough to return.
    if (!(m_stabilityOptimised && m_secondaryRequested) && connectionsUsed() != EConnectionsUsed::None)
        return;
    // Covers a link that is connected though no route is marked in use, as after requestConnection
    // has put in a new pUrlInfo.
    if (!m_stabilityOptimised && m_pInfo->connectedCount() == 1)
        return;
    const QUrl url = m_pUrlInfo->nextUrl(now());
    if (url.isEmpty())
        return;
    // There may be no free link while an earlier one logs in; the route then stays due and a later
    // check asks again.
    const auto pConnection = m_pInfo->takeIdleConnection();
    if (!pConnection)
        return;
    qInfo().noquote() << QStringLiteral("Request connection to gameserver %1 %2").arg(url.toString(), m_worldName);
    pConnection->connectToUrl(url, m_worldName);
}

bool TGameserverDualConnection::isStopped() const
{
    return m_stopped;
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(TConnectionPointer pConnection)
{
    m_everConnected = true;
    const QUrl url = pConnection->getUrl();
    if (m_pUrlInfo)
        m_pUrlInfo->markInUse(url);
    // The count has to include the link that reports. With two links, 1 gives `connected` and 2
    // gives `secondaryConnected`, whichever route they took, so a link that returns beside a
    // working one is announced as secondary again.
    const int connectedCount = m_pInfo->connectedCount();
    if (connectedCount == 1)
        Q_EMIT connected(url);
    else if (connectedCount == static_cast<int>(m_pInfo->connections().size()))
        Q_EMIT secondaryConnected(url);
    Q_EMIT connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(TConnectionPointer pConnection)
{
    // try_emplace keeps an error text that came first, and the error slot overwrites an empty one,
    // so either order leaves one event, and one counted failure, per link until the next check.
    m_disconnectEvents.try_emplace(pConnection, QString());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(TConnectionPointer pConnection,
                                                                         QString ErrorDescription)
{
    m_disconnectEvents[pConnection] = ErrorDescription;
}

void TGameserverDualConnection::processDisconnectEvents()
{
    if (m_disconnectEvents.empty())
        return;
    QString reason;
    for (const auto& [pConnection, text] : m_disconnectEvents) {
        if (!text.isEmpty())
            reason = text;
        // A link the client closed (after a silent server's ping timeout, at a logout) ends
        // without an error text; the server's close comes with one.
        const QString description = !text.isEmpty() ? text
            : m_stopped                             ? QStringLiteral("closed by the client")
                                                    : QStringLiteral("closed without an error");
        qInfo().noquote() << QStringLiteral("Connection to gameserver %1 %2 was disconnected (%3)")
                                 .arg(pConnection->getUrl().toString(), m_worldName, description);
        // The route is read from the link itself, so this has to run before the link is given a
        // new URL.
        if (m_pUrlInfo)
            m_pUrlInfo->markDisconnected(pConnection->getUrl(), now(), true);
    }
    // Read after the loop, so that the failures just noted are included. A session that never
    // connected survives a first failure, which leaves the other route a try, and ends at the
    // second; one that did connect ends as soon as no link is left.
    const int failures = m_pUrlInfo ? m_pUrlInfo->totalFailures() : 0;
    if (m_pInfo->connectedCount() == 0 && (failures > 1 || m_everConnected)) {
        // Set before the signals, so a slot that asks isStopped gets true.
        m_stopped = true;
        if (!reason.isEmpty())
            Q_EMIT error(reason);
        Q_EMIT disconnected();
    }
    m_disconnectEvents.clear();
    Q_EMIT connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::checkForStateChange()
{
    // Ended links come first: this frees their routes, sets their waits and may set m_stopped, and
    // the request below depends on all three.
    processDisconnectEvents();
    if (!m_stopped)
        requestConnectionIfNeeded();
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(TConnectionPointer pConnection,
                                                                  TGameserverNetworkPacket NetworkPacket)
{
    // A plain packet leaves the failure count alone, so a route that never gets past plain traffic
    // keeps its backoff.
    if (NetworkPacket.cipherMode == ECipherMode::Ciphered && m_pUrlInfo)
        m_pUrlInfo->markTraffic(pConnection->getUrl(), now());
    NetworkPacket.connectionType = isProtectedLink(pConnection) ? EConnectionType::Protected
                                                                : EConnectionType::Unprotected;
    Q_EMIT packetReceived(NetworkPacket);
}

void TGameserverDualConnection::preparePacket(TGameserverNetworkPacket& packet)
{
    if (packet.cipherMode != ECipherMode::Ciphered) {
        // The login goes to the one link that waits for it.
        for (const auto& pConnection : m_pInfo->connections()) {
            if (pConnection->isConnected()
                && pConnection->getState() == TGameserverNetworkPacketConnection::Connecting) {
                packet.targetConnections = isProtectedLink(pConnection.get()) ? ETargetConnections::ProtectedOnly
                                                                              : ETargetConnections::UnprotectedOnly;
                break;
            }
        }
    }
    // The copies on several links share one number. If the next is 5, a packet for all links takes
    // 5 and leaves 6, while one for a single route gets 0 and uses none up.
    if (packet.targetConnections == ETargetConnections::AllLoggedIn)
        packet.sequenceNumber = m_outgoingSequenceNumber++;
    else
        packet.sequenceNumber = 0;
}

void TGameserverDualConnection::sendPacket(const TGameserverNetworkPacket& packet)
{
    const bool plain = packet.cipherMode != ECipherMode::Ciphered;
    for (const auto& pConnection : m_pInfo->connections()) {
        const bool isProtected = isProtectedLink(pConnection.get());
        // A ciphered packet skips a link that is still logging in and is not queued for it: with
        // one link at Ciphered and one at LoginSent, AllLoggedIn reaches just the first.
        const bool allowed = plain || pConnection->getState() == TGameserverNetworkPacketConnection::Ciphered;
        const bool targeted = packet.targetConnections == ETargetConnections::AllLoggedIn
            || (packet.targetConnections == ETargetConnections::ProtectedOnly && isProtected)
            || (packet.targetConnections == ETargetConnections::UnprotectedOnly && !isProtected);
        if (pConnection->isConnected() && allowed && targeted)
            pConnection->sendPacket(packet);
    }
}

void TGameserverDualConnection::requestSecondaryConnection()
{
    // The request is remembered: with the optimisation off no second link opens now, but a check
    // after it is enabled can open one.
    m_secondaryRequested = true;
    requestConnectionIfNeeded();
}

EConnectionsUsed TGameserverDualConnection::connectionsUsed() const
{
    return m_pUrlInfo ? m_pUrlInfo->connectionsUsed() : EConnectionsUsed::None;
}

void TGameserverDualConnection::setConnectionStabilityOptimizationEnabled(bool enabled)
{
    m_stabilityOptimised = enabled;
    // Enabling opens nothing by itself; that is left to the next check. Disabling closes a link
    // only when both routes are in use.
    if (m_stabilityOptimised || connectionsUsed() != EConnectionsUsed::Both)
        return;
    const auto& connections = m_pInfo->connections();
    if (connections.empty())
        return;
    // The first link is the fallback if none counts as unprotected.
    TConnectionPointer pUnprotected = connections.front().get();
    for (const auto& pConnection : connections) {
        if (!isProtectedLink(pConnection.get())) {
            pUnprotected = pConnection.get();
            break;
        }
    }
    if (pUnprotected->isConnected())
        pUnprotected->disconnectFromHost();
}

void TGameserverDualConnection::onProtocolError(QString ErrorDescription)
{
    // The flag goes first so that aborted links are not replaced. Links still connecting are
    // aborted too, as only unconnected ones are skipped.
    m_stopped = true;
    for (const auto& pConnection : m_pInfo->connections())
        if (!pConnection->isUnconnected())
            pConnection->abortWithError(ErrorDescription);
}

}  // namespace marok::network
