#pragma once

#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservertcpconnection.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace marok::network {

// The packet layer on one TCP link. It tracks how far the login on this link has come and
// from that marks every packet received after the login was sent as ciphered.
class TGameserverNetworkPacketConnection
    : public QObject
    , private IGameserverNetworkPacketReceiver
{
    Q_OBJECT

public:
    // How far the login on this link has come.
    enum EState : int {
        Idle = 0,
        Connecting = 1,  // connecting or connected, no login sent yet
        LoginSent = 2,
        Ciphered = 3,
    };

    // The link owns its TCP connection.
    explicit TGameserverNetworkPacketConnection(std::unique_ptr<TGameserverTCPConnection> pTcpConnection);
    ~TGameserverNetworkPacketConnection() override;

    // A URL without a host or a port in 1..65535, or a world name with a control character,
    // is refused with error() and the link stays idle (getUrl() then names the refused URL).
    virtual void connectToUrl(const QUrl& url, const QString& name);
    virtual void disconnectFromHost();
    // Reads packets the socket has buffered even without a new readyRead.
    virtual void processPendingData();
    virtual int getState() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl getUrl() const;
    // Writes the frame; a plain packet (the login) moves the link to LoginSent.
    virtual void sendPacket(const TGameserverNetworkPacket& packet);
    // Drops the link at once: the link goes idle, error(ErrorDescription) is emitted, then the
    // socket is aborted (and disconnected follows if it was up).
    virtual void abortWithError(const QString& ErrorDescription);

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(marok::network::TGameserverNetworkPacket NetworkPacket);
    // The stream on this link could not be decoded; the link has been dropped already.
    void protocolError(QString ErrorDescription);

public Q_SLOTS:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    // The stream on this link can no longer be trusted: drop the link, then report it.
    void onProtocolError(QString ErrorDescription);

private:
    // Marks the packet's cipher mode from the login's progress and emits packetReceived.
    void receivePacket(TGameserverNetworkPacket& packet) override;

    std::unique_ptr<TGameserverTCPConnection> m_pTcpConnection;
    // Declared after the TCP connection: its reader and writer use the socket, so they go first.
    std::unique_ptr<TGameserverNetworkPacketProcessor> m_pPacketProcessor;
    int m_state = Idle;
};

}  // namespace marok::network
