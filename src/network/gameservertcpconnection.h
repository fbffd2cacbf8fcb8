#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QUrl>

#include <memory>

namespace marok::network {

// One TCP link to a game server: tunes the socket once it is up, announces the game world with
// a single text line before any packet, and passes the socket's events on.
class TGameserverTCPConnection : public QObject
{
    Q_OBJECT

public:
    // The connection owns the socket.
    explicit TGameserverTCPConnection(std::unique_ptr<QAbstractSocket> pSocket);
    ~TGameserverTCPConnection() override;

    QAbstractSocket* getSocket() const;
    QString getName() const;
    void setName(const QString& name);
    QUrl getUrl() const;
    void setUrl(const QUrl& url);

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

public Q_SLOTS:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();

private:
    std::unique_ptr<QAbstractSocket> m_pSocket;
    QString m_name;
    QUrl m_url;
};

}  // namespace marok::network
