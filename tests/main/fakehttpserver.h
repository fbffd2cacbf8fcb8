#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace marok::test {

// One HTTP request as the fake server received it. Header names are lower case.
struct TFakeHttpRequest
{
    QByteArray method;
    QByteArray path;  // path and query, as sent
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// How the fake server answers a request.
struct TFakeHttpResponse
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Answer only after this many milliseconds.
    int delayMilliseconds = 0;
    // Keep the request open until `releaseHeldRequests`; never released, the server stays silent.
    bool hold = false;
    // When not empty, the body goes out in these pieces (and `body` is ignored): the first with
    // the headers, which announce the whole length, each further one at `sendNextBodyChunk`.
    // The connection closes after the last.
    QList<QByteArray> bodyChunks = {};
};

// `data` as one gzip member, for an answer with "Content-Encoding: gzip".
QByteArray gzipCompressed(const QByteArray& data);

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port for tests of network clients.
// It records every request, answers with a configurable response per path (or the default
// one), and closes each connection after its answer. Everything runs in the test's event loop.
class TFakeHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit TFakeHttpServer(QObject* pParent = nullptr);
    ~TFakeHttpServer() override;

    // Listens on 127.0.0.1 with a port chosen by the system.
    bool listen();
    quint16 port() const;
    // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
    QUrl url(const QString& path) const;

    void setDefaultResponse(const TFakeHttpResponse& response);
    // `path` is compared with the request's path including its query.
    void setResponse(const QByteArray& path, const TFakeHttpResponse& response);

    const QList<TFakeHttpRequest>& requests() const { return m_requests; }
    QList<QByteArray> requestedPaths() const;
    // Posts a request of its own and waits until it came: the number of requests that came before
    // it, -1 when it did not come. The marker behind a client that must post nothing more: what
    // the client had set out to post before reaches the server first. The marker itself is
    // answered but not recorded among the requests.
    int requestsBeforeMarker();
    int heldRequestCount() const { return m_heldConnections.size(); }
    // Answers the held requests of `path` (all held requests when empty), oldest first.
    void releaseHeldRequests(const QByteArray& path = {});
    // Sends the next piece of the oldest answer still streaming; false when none is.
    bool sendNextBodyChunk();
    int streamingAnswerCount() const { return m_streams.size(); }

Q_SIGNALS:
    void requestReceived(const marok::test::TFakeHttpRequest& request);

private:
    struct TConnection
    {
        QByteArray buffer;
        bool answered = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* pSocket);
    bool parseRequest(const QByteArray& buffer, TFakeHttpRequest& request) const;
    void handleRequest(QTcpSocket* pSocket, const TFakeHttpRequest& request);
    void answer(QTcpSocket* pSocket, const TFakeHttpResponse& response);
    TFakeHttpResponse responseFor(const QByteArray& path) const;

    QTcpServer m_server;
    TFakeHttpResponse m_defaultResponse;
    QMap<QByteArray, TFakeHttpResponse> m_responsesByPath;
    QList<TFakeHttpRequest> m_requests;
    // The requests recorded when each marker came.
    QList<int> m_requestsBeforeMarkers;
    QMap<QTcpSocket*, TConnection> m_Connections;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_heldConnections;
    // Answers sent in pieces, with the pieces still to send.
    QList<QPair<QPointer<QTcpSocket>, QList<QByteArray>>> m_streams;
};

}  // namespace marok::test

Q_DECLARE_METATYPE(marok::test::TFakeHttpRequest)
