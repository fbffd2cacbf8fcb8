/*
 * Drives one game-server link by joining a TCP connection to a packet processor that reads and
 * writes frames on the same socket. Incoming data goes from the socket's readyRead to the
 * processor, which hands each packet back through receivePacket, and from there it leaves as a
 * signal. Outgoing packets go straight to the processor. The login progress in m_state ties the
 * two directions together: sending a plain packet changes how later received packets are marked.
 * Every error or disconnect puts that progress back to Idle.
 */
#include "network/gameservernetworkpacketconnection.h"

#include "network/gameserverurl.h"
#include "shared/io/iodevicereader.h"
#include "shared/io/iodevicewriter.h"

#include <QtDebug>

namespace marok::network {

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::unique_ptr<TGameserverTCPConnection> pTcpConnection)
    : m_pTcpConnection(std::move(pTcpConnection))
{
    // Without a TCP connection there is no processor either, so calls that use the socket or the
    // processor need a link built with one.
    if (!m_pTcpConnection)
        return;
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::connected, this,
            &TGameserverNetworkPacketConnection::onConnected);
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::disconnected, this,
            &TGameserverNetworkPacketConnection::onDisconnected);
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::error, this,
            &TGameserverNetworkPacketConnection::onError);

    QAbstractSocket* const pSocket = m_pTcpConnection->getSocket();
    auto pDeviceReader = std::make_shared<marok::shared::TIODeviceReader>(QDataStream::LittleEndian, *pSocket);
    pDeviceReader->open(QIODevice::ReadOnly);
    auto pPacketReader = std::make_shared<TGameserverNetworkPacketReader>(pDeviceReader);
    auto pDeviceWriter = std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *pSocket);
    auto pPacketWriter = std::make_shared<TGameserverNetworkPacketWriter>(pDeviceWriter);
    m_pPacketProcessor = std::make_unique<TGameserverNetworkPacketProcessor>(pPacketReader, pPacketWriter);

    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::readyRead, m_pPacketProcessor.get(),
            &TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
    // The processor keeps a plain pointer to this link, which stays valid because the link owns
    // the processor.
    m_pPacketProcessor->setPacketReceiver(this);
    connect(m_pPacketProcessor.get(), &TGameserverNetworkPacketProcessor::protocolError, this,
            &TGameserverNetworkPacketConnection::onProtocolError);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection()
{
    // The reader closes the socket when the members go, after this body: the TCP connection's
    // signals must then reach neither this half-destroyed link nor the owner of the link.
    if (m_pTcpConnection)
        m_pTcpConnection->disconnect();
}

void TGameserverNetworkPacketConnection::connectToUrl(const QUrl& url, const QString& name)
{
    // Stored before the checks, so that a refusal is booked against the route it concerns.
    m_pTcpConnection->setUrl(url);
    QString problem = gameserverUrlProblem(url);
    if (problem.isEmpty())
        problem = worldNameProblem(name);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "Refused to connect to the game server:" << problem;
        m_state = Idle;
        Q_EMIT error(problem);
        return;
    }
    // Set before connectToHost, so that an error signalled during that call leaves Idle in place.
    // It also discards a Ciphered state from an earlier connection, whose marking would be wrong
    // before the new login.
    m_state = Connecting;
    m_pTcpConnection->setName(name);
    // A frame half read on an earlier connection must not bleed into this one.
    m_pPacketProcessor->reset();
    // The cast relies on the URL check above: a URL without a port yields -1, which would
    // otherwise turn into 65535.
    m_pTcpConnection->getSocket()->connectToHost(url.host(QUrl::FullyDecoded), static_cast<quint16>(url.port()),
                                                 QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void TGameserverNetworkPacketConnection::disconnectFromHost()
{
    m_pTcpConnection->getSocket()->disconnectFromHost();
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    m_pPacketProcessor->onNewPacketDataAvailable();
}

int TGameserverNetworkPacketConnection::getState() const
{
    return m_state;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    // While the socket is looking up the host, connecting or closing, both this and isUnconnected
    // return false.
    return m_pTcpConnection->getSocket()->state() == QAbstractSocket::ConnectedState;
}

bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return m_pTcpConnection->getSocket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::getUrl() const
{
    return m_pTcpConnection->getUrl();
}

void TGameserverNetworkPacketConnection::sendPacket(const TGameserverNetworkPacket& packet)
{
    m_pPacketProcessor->sendPacket(packet);
    if (packet.cipherMode == ECipherMode::Plain)
        m_state = LoginSent;
}

void TGameserverNetworkPacketConnection::onConnected()
{
    Q_EMIT connected();
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    m_state = Idle;
    Q_EMIT disconnected();
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    m_state = Idle;
    Q_EMIT error(ErrorDescription);
}

void TGameserverNetworkPacketConnection::receivePacket(TGameserverNetworkPacket& packet)
{
    // The two checks run in sequence on purpose: the first packet after the login moves LoginSent
    // to Ciphered and is itself marked as ciphered. A packet arriving in Connecting keeps the mode
    // it came with.
    if (m_state == LoginSent)
        m_state = Ciphered;
    if (m_state == Ciphered)
        packet.cipherMode = ECipherMode::Ciphered;
    Q_EMIT packetReceived(packet);
}

void TGameserverNetworkPacketConnection::abortWithError(const QString& ErrorDescription)
{
    onError(ErrorDescription);
    m_pTcpConnection->getSocket()->abort();
}

void TGameserverNetworkPacketConnection::onProtocolError(QString ErrorDescription)
{
    // For a link that was up, listeners connected directly see error, then disconnected, then
    // protocolError, with the state already Idle at the first of them.
    abortWithError(ErrorDescription);
    Q_EMIT protocolError(ErrorDescription);
}

}  // namespace marok::network
