#pragma once

#include "network/connectiontypes.h"
#include "network/dualconnectioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameservernetworkpacket.h"
#include "shared/clock/clockservice.h"

#include <QObject>
#include <QUrl>

#include <map>
#include <memory>

namespace marok::network {

// Keeps a session's game-server link alive over the protected and the unprotected route:
// chooses the route and when to try it (with back-off after failures), opens a second,
// parallel link when the server invites one and the stability option allows it, tags each
// received packet with its route, routes and numbers client packets, and reports the session
// as disconnected only when no link is left and it has given up.
//
// Link failures are collected and acted on in processDisconnectEvents, which the session's
// network tick runs together with processPendingData and requestConnectionIfNeeded.
class TGameserverDualConnection : public QObject
{
    Q_OBJECT

public:
    // A link of the info, which this dual connection owns.
    using TConnectionPointer = TGameserverNetworkPacketConnection*;

    // The dual connection owns the info and with it the links.
    TGameserverDualConnection(std::unique_ptr<TDualConnectionInfo> pInfo,
                              std::shared_ptr<::shared::IClockService> pClock);
    ~TGameserverDualConnection() override;

    virtual void requestConnection(std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString& worldName);
    virtual void disconnectAll();
    virtual void processPendingData();
    virtual void sendPacket(const TGameserverNetworkPacket& packet);
    virtual void preparePacket(TGameserverNetworkPacket& packet);
    virtual void requestSecondaryConnection();
    virtual EConnectionsUsed connectionsUsed() const;
    virtual void requestConnectionIfNeeded();
    virtual bool isStopped() const;

Q_SIGNALS:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(marok::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    void packetReceived(marok::network::TGameserverNetworkPacket NetworkPacket);
    // A link's frames could not be read; that link has been dropped already. Whether the whole
    // session ends is up to the receive road, which answers with onProtocolError.
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    void checkForStateChange();
    void onGameserverNetworkPacketConnectionConnected(TConnectionPointer pConnection);
    void onGameserverNetworkPacketConnectionDisconnected(TConnectionPointer pConnection);
    void onGameserverNetworkPacketConnectionError(TConnectionPointer pConnection, QString ErrorDescription);
    void onGameserverNetworkPacketReceived(TConnectionPointer pConnection, TGameserverNetworkPacket NetworkPacket);
    void processDisconnectEvents();
    // Mirrors the client option of the same name; its owner sets it and keeps it current. Off
    // (the value until set) drops an unprotected second link that is up.
    void setConnectionStabilityOptimizationEnabled(bool enabled);
    // The session's packet stream can no longer be trusted (a link's frames, the ordering, the
    // payload stage or a message failed): every link is dropped and nothing is retried; the
    // next processDisconnectEvents reports error(ErrorDescription) and disconnected.
    void onProtocolError(QString ErrorDescription);

private:
    void connectLink(const TConnectionPointer& pConnection);
    qint64 now() const;
    bool isProtectedLink(const TConnectionPointer& pConnection) const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    QString m_worldName;
    bool m_stabilityOptimised = false;
    bool m_stopped = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrlInfo;
    std::unique_ptr<TDualConnectionInfo> m_pInfo;
    bool m_secondaryRequested = false;
    quint32 m_outgoingSequenceNumber = 1;
    bool m_everConnected = false;
    std::map<TConnectionPointer, QString> m_disconnectEvents;
};

}  // namespace marok::network
