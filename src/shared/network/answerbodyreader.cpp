#include "shared/network/answerbodyreader.h"

#include "shared/network/networkurlpolicy.h"

#include <QDebug>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace shared {

void TAnswerBodyReader::prepareRequest(QNetworkRequest& request)
{
    requestVerifiedRedirects(request);
    requestUndecodedAnswer(request);
}

TAnswerBodyReader::TAnswerBodyReader(QNetworkReply* pReply, qint64 limitBytes, QString limitOrigin)
    : QObject(pReply)
    , m_pReply(pReply)
    , m_limitBytes(limitBytes)
    , m_limitOrigin(std::move(limitOrigin))
{
    // Without a bound Qt takes in whatever the socket gives, read or not. The bound reaches Qt's
    // network thread only once the request has started there, which a post does later, after
    // its data were taken in: it is given again then.
    m_pReply->setReadBufferSize(ANSWER_READ_BUFFER_BYTES);
    QMetaObject::invokeMethod(
        this, [this] { m_pReply->setReadBufferSize(ANSWER_READ_BUFFER_BYTES); }, Qt::QueuedConnection);
    followAllowedRedirectsOnly(m_pReply, [this](const QString& reason) { fail(EFailure::RefusedRedirect, reason); });
    connect(m_pReply, &QNetworkReply::metaDataChanged, this, &TAnswerBodyReader::onMetaDataChanged);
    connect(m_pReply, &QNetworkReply::readyRead, this, &TAnswerBodyReader::readAvailable);
}

TAnswerBodyReader* TAnswerBodyReader::of(const QNetworkReply* pReply)
{
    return pReply ? pReply->findChild<TAnswerBodyReader*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TAnswerBodyReader::finish()
{
    readAvailable();
    if (!hasFailed() && m_pReply->error() == QNetworkReply::NoError && !m_decoder.isComplete())
        fail(EFailure::Unreadable,
             QStringLiteral("The answer of '%1' cannot be read: its compressed data end before their end")
                 .arg(m_pReply->url().toDisplayString()));
}

void TAnswerBodyReader::onMetaDataChanged()
{
    if (hasFailed())
        return;
    // Every answer of a redirect chain starts a document of its own.
    m_document.clear();
    const QByteArray encoding = m_pReply->rawHeader("Content-Encoding");
    if (!m_decoder.start(encoding)) {
        fail(EFailure::Unreadable,
             QStringLiteral("The answer of '%1' cannot be read: %2")
                 .arg(m_pReply->url().toDisplayString(), m_decoder.error()));
        return;
    }
    // A document announced larger than the limit need not come first.
    const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
    if (encoding.isEmpty() && length.isValid() && length.toLongLong() > m_limitBytes)
        fail(EFailure::Unreadable, tooLargeText());
}

void TAnswerBodyReader::readAvailable()
{
    // An aborted reply is closed: nothing is left to read.
    while (!hasFailed() && m_pReply->isOpen() && m_pReply->bytesAvailable() > 0) {
        const QByteArray data = m_pReply->read(ANSWER_READ_BUFFER_BYTES);
        const bool fed = m_decoder.feed(data, [this](const char* pData, int size) {
            if (m_document.size() + qint64(size) > m_limitBytes)
                return false;
            m_document.append(pData, size);
            return true;
        });
        if (!fed && !m_decoder.error().isEmpty())
            fail(EFailure::Unreadable,
                 QStringLiteral("The answer of '%1' cannot be read: %2")
                     .arg(m_pReply->url().toDisplayString(), m_decoder.error()));
        else if (!fed)
            fail(EFailure::Unreadable, tooLargeText());
    }
}

QString TAnswerBodyReader::tooLargeText() const
{
    const QString limit = QLocale(QLocale::English, QLocale::UnitedStates).toString(m_limitBytes);
    const QString text = QStringLiteral("The answer of '%1' is larger than the %2 bytes the client reads of it")
                             .arg(m_pReply->url().toDisplayString(), limit);
    return m_limitOrigin.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, m_limitOrigin);
}

void TAnswerBodyReader::fail(EFailure kind, const QString& reason)
{
    if (hasFailed())
        return;
    m_failureKind = kind;
    m_failure = reason;
    m_document.clear();
    m_document.squeeze();
    if (kind == EFailure::Unreadable)
        qWarning().noquote() << reason;
    // Aborted, the reply reports OperationCanceledError and its end; its owner asks this reader
    // first why it ended.
    if (m_pReply->isRunning())
        m_pReply->abort();
}

}  // namespace shared
