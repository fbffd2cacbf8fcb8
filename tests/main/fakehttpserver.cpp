/*
 * Serves prepared HTTP answers on a loopback port and records what was asked. Bytes gather per
 * connection until parseRequest finds a whole request; handleRequest then records it and answers
 * at once, after a delay, or when the test releases it. An answer with several body chunks sends
 * the first with the headers and leaves the rest to sendNextBodyChunk. m_Connections holds the
 * live sockets, and the held, delayed and streamed paths consult it before writing. Requests
 * arrive through signals, so an event loop must run for them to be seen.
 */
#include "main/fakehttpserver.h"

#include "main/testwaits.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

#include <zlib.h>

namespace marok::test {

QByteArray gzipCompressed(const QByteArray& data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // An upper bound for this stream's settings, so the single deflate call below can finish
    // without running out of room.
    QByteArray compressed(int(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the bound down to the bytes really written.
    compressed.resize(int(stream.total_out));
    deflateEnd(&stream);
    return compressed;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

}  // namespace

TFakeHttpServer::TFakeHttpServer(QObject* pParent)
    : QObject(pParent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TFakeHttpServer::onNewConnection);
}

TFakeHttpServer::~TFakeHttpServer()
{
    // No new connection may come in while the existing ones are torn down.
    m_server.close();
    for (QTcpSocket* pSocket : m_Connections.keys()) {
        // Must come before abort, whose disconnected signal would otherwise run the handler that
        // removes the socket from m_Connections and schedules a second deletion.
        disconnect(pSocket, nullptr, this, nullptr);
        pSocket->abort();
        delete pSocket;
    }
}

bool TFakeHttpServer::listen()
{
    // Port 0 lets the system pick a free port, so port() and url() are of use only after this has
    // succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 TFakeHttpServer::port() const
{
    return m_server.serverPort();
}

QUrl TFakeHttpServer::url(const QString& path) const
{
    // The path is put in last, so a percent escape in it, such as %20, is not taken for a
    // placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void TFakeHttpServer::setDefaultResponse(const TFakeHttpResponse& response)
{
    m_defaultResponse = response;
}

void TFakeHttpServer::setResponse(const QByteArray& path, const TFakeHttpResponse& response)
{
    m_responsesByPath.insert(path, response);
}

QList<QByteArray> TFakeHttpServer::requestedPaths() const
{
    QList<QByteArray> paths;
    for (const TFakeHttpRequest& request : m_requests)
        paths.append(request.path);
    return paths;
}

// Answers the held requests for one path, or all of them when the path is empty; the others go
// back on the list in their old order.
void TFakeHttpServer::releaseHeldRequests(const QByteArray& path)
{
    auto held = m_heldConnections;
    m_heldConnections.clear();
    for (const auto& [pSocket, heldPath] : held) {
        if (!path.isEmpty() && heldPath != path) {
            m_heldConnections.append({pSocket, heldPath});
            continue;
        }
        if (!pSocket || !m_Connections.contains(pSocket))
            continue;  // the client went away meanwhile
        // Looked up anew, so a response set while the request was held is the one sent.
        TFakeHttpResponse response = responseFor(heldPath);
        response.hold = false;
        response.delayMilliseconds = 0;
        answer(pSocket, response);
    }
}

// Sends one chunk of the oldest unfinished answer and returns whether there was one to send. Later
// answers wait until the first is done or its client is gone.
bool TFakeHttpServer::sendNextBodyChunk()
{
    while (!m_streams.isEmpty()) {
        // References into the list's first entry, so they must not be used after removeFirst.
        auto& [pSocket, chunks] = m_streams.first();
        if (!pSocket || !m_Connections.contains(pSocket) || chunks.isEmpty()) {
            m_streams.removeFirst();  // the client went away meanwhile
            continue;
        }
        pSocket->write(chunks.takeFirst());
        if (chunks.isEmpty()) {
            pSocket->disconnectFromHost();
            m_streams.removeFirst();
        } else {
            // Pushes the chunk out now, so the client can receive it before the next one is asked
            // for.
            pSocket->flush();
        }
        return true;
    }
    return false;
}

void TFakeHttpServer::onNewConnection()
{
    while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
        pSocket->setParent(nullptr);  // owned through m_Connections
        m_Connections.insert(pSocket, TConnection{});
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { onReadyRead(pSocket); });
        connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
            m_Connections.remove(pSocket);
            // Deferred because this runs inside a signal of the socket itself.
            pSocket->deleteLater();
        });
    }
}

void TFakeHttpServer::onReadyRead(QTcpSocket* pSocket)
{
    auto it = m_Connections.find(pSocket);
    // One request per connection: bytes after the first whole request are ignored, in line with
    // the Connection: close header sent.
    if (it == m_Connections.end() || it->answered)
        return;
    it->buffer += pSocket->readAll();
    TFakeHttpRequest request;
    // An incomplete request stays in the buffer, and the next readyRead parses it again from the
    // start.
    if (!parseRequest(it->buffer, request))
        return;
    it->answered = true;
    handleRequest(pSocket, request);
}

bool TFakeHttpServer::parseRequest(const QByteArray& buffer, TFakeHttpRequest& request) const
{
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which the trimming
    // removes.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // Skips lines without a colon or without a name before it. Names are stored in lower case,
        // as HTTP ignores their case, and lookups must use that form.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // Without this header the length is 0, and the request is complete as soon as its headers are.
    const int contentLength = request.headers.value("content-length", "0").toInt();
    const QByteArray body = buffer.mid(headerEnd + 4);
    if (body.size() < contentLength)
        return false;
    request.body = body.left(contentLength);
    return true;
}

namespace {
const QByteArray MARKER_PATH = QByteArrayLiteral("/fake-http-server-marker");
}  // namespace

// Posts a marker request to this server and returns how many requests had been recorded when it
// arrived, or -1 if a wait ran out.
int TFakeHttpServer::requestsBeforeMarker()
{
    // What the client set out to post has gone from its event loop to its network layer first.
    if (!waitForEarlierEvents())
        return -1;
    // Also the index of the entry this marker will add: with two earlier markers, its count lands
    // at index 2.
    const int markersBefore = m_requestsBeforeMarkers.size();
    QNetworkAccessManager network;
    QNetworkRequest marker(url(QString::fromLatin1(MARKER_PATH)));
    marker.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    std::unique_ptr<QNetworkReply> pReply(network.post(marker, QByteArrayLiteral("marker")));
    if (!QTest::qWaitFor([&] { return m_requestsBeforeMarkers.size() > markersBefore; }, waitLimitMilliseconds()))
        return -1;
    return m_requestsBeforeMarkers.at(markersBefore);
}

void TFakeHttpServer::handleRequest(QTcpSocket* pSocket, const TFakeHttpRequest& request)
{
    // Markers are answered but not recorded, so they show up neither in requestedPaths nor in
    // later counts.
    if (request.path == MARKER_PATH) {
        m_requestsBeforeMarkers.append(m_requests.size());
        answer(pSocket, TFakeHttpResponse{});
        return;
    }
    m_requests.append(request);
    // Fetched before the signal, so a slot that sets another response changes only later requests.
    const TFakeHttpResponse response = responseFor(request.path);
    Q_EMIT requestReceived(request);
    // Holding takes precedence over a delay.
    if (response.hold) {
        m_heldConnections.append({pSocket, request.path});
    } else if (response.delayMilliseconds > 0) {
        // The client may leave before the timer fires, and the socket is then deleted; the guarded
        // pointer turns null instead of dangling.
        QPointer<QTcpSocket> pGuardedSocket(pSocket);
        QTimer::singleShot(response.delayMilliseconds, this, [this, pGuardedSocket, response] {
            if (pGuardedSocket && m_Connections.contains(pGuardedSocket))
                answer(pGuardedSocket, response);
        });
    } else {
        answer(pSocket, response);
    }
}

void TFakeHttpServer::answer(QTcpSocket* pSocket, const TFakeHttpResponse& response)
{
    // A plain body becomes a list of one chunk, so there is a first chunk to take even when the
    // body is empty.
    QList<QByteArray> chunks = response.bodyChunks.isEmpty() ? QList<QByteArray>{response.body} : response.bodyChunks;
    qint64 length = 0;
    // The header announces the whole body although only the first chunk goes out here: chunks of 3
    // and 4 bytes give 7.
    for (const QByteArray& chunk : chunks)
        length += chunk.size();
    QByteArray message = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\n";
    message += "Content-Length: " + QByteArray::number(length) + "\r\n";
    message += "Connection: close\r\n";
    for (const auto& [name, value] : response.headers)
        message += name + ": " + value + "\r\n";
    message += "\r\n" + chunks.takeFirst();
    pSocket->write(message);
    if (chunks.isEmpty()) {
        // Closes only after the pending bytes have been written.
        pSocket->disconnectFromHost();
        return;
    }
    pSocket->flush();
    m_streams.append({QPointer<QTcpSocket>(pSocket), chunks});
}

TFakeHttpResponse TFakeHttpServer::responseFor(const QByteArray& path) const
{
    return m_responsesByPath.value(path, m_defaultResponse);
}

}  // namespace marok::test
