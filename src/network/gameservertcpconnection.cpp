#include "network/gameservertcpconnection.h"

namespace marok::network {

TGameserverTCPConnection::TGameserverTCPConnection(std::unique_ptr<QAbstractSocket> pSocket)
    : m_pSocket(std::move(pSocket))
{
    connect(m_pSocket.get(), &QAbstractSocket::connected, this, &TGameserverTCPConnection::onConnected);
    connect(m_pSocket.get(), &QAbstractSocket::disconnected, this, &TGameserverTCPConnection::disconnected);
    connect(m_pSocket.get(), &QAbstractSocket::errorOccurred, this, &TGameserverTCPConnection::onError);
    connect(m_pSocket.get(), &QAbstractSocket::readyRead, this, &TGameserverTCPConnection::onReadyRead);
}

TGameserverTCPConnection::~TGameserverTCPConnection()
{
    // A connected socket emits disconnected() while it is deleted, after this body: it must not
    // reach this half-destroyed connection, nor through it the link that owns it.
    m_pSocket->disconnect(this);
}

QAbstractSocket* TGameserverTCPConnection::getSocket() const
{
    return m_pSocket.get();
}

QString TGameserverTCPConnection::getName() const
{
    return m_name;
}

void TGameserverTCPConnection::setName(const QString& name)
{
    m_name = name;
}

QUrl TGameserverTCPConnection::getUrl() const
{
    return m_url;
}

void TGameserverTCPConnection::setUrl(const QUrl& url)
{
    m_url = url;
}

void TGameserverTCPConnection::onConnected()
{
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    Q_EMIT connected();
    // The server expects the world's name as the first line, before any packet.
    m_pSocket->write(m_name.toLocal8Bit() + '\n');
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError)
{
    Q_EMIT error(m_pSocket->errorString());
}

void TGameserverTCPConnection::onReadyRead()
{
    Q_EMIT readyRead();
}

}  // namespace marok::network
