#pragma once

#include "shared/network/answerdecoder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;
class QNetworkRequest;

namespace shared {

// The most of an answer that Qt holds for a reader before it reads on from the socket.
inline constexpr qint64 ANSWER_READ_BUFFER_BYTES = 256 * 1024;

// Reads the document of one web answer while it arrives, inflating it where it came compressed,
// and never holds more of it than its limit: past the limit, or when the data cannot be read,
// the reply is aborted and `failure` says why, naming the limit. It also follows redirects only
// to allowed addresses (`followAllowedRedirectsOnly`), where its request lets it follow any. A
// child of its reply, made right after the request went out; the request must have asked for an
// undecoded answer (`requestUndecodedAnswer`, or `prepareRequest` for one that follows redirects).
class TAnswerBodyReader : public QObject
{
    Q_OBJECT

public:
    enum class EFailure { None, Unreadable, RefusedRedirect };

    // An undecoded answer, and redirects only where the rule of a first address allows them.
    static void prepareRequest(QNetworkRequest& request);

    // `limitOrigin` says where the limit comes from ("the setting NETWORK/x in '<file>'"), empty
    // for one of the program's own.
    TAnswerBodyReader(QNetworkReply* pReply, qint64 limitBytes, QString limitOrigin = {});
    // The reader of a reply, none when it has none.
    static TAnswerBodyReader* of(const QNetworkReply* pReply);

    // Reads what is left; for the reply's finished, before the document is taken.
    void finish();
    EFailure failureKind() const { return m_failureKind; }
    bool hasFailed() const { return m_failureKind != EFailure::None; }
    const QString& failure() const { return m_failure; }
    qint64 limitBytes() const { return m_limitBytes; }
    QByteArray takeDocument() { return std::move(m_document); }

private:
    void onMetaDataChanged();
    void readAvailable();
    void fail(EFailure kind, const QString& reason);
    QString tooLargeText() const;

    QNetworkReply* m_pReply;
    qint64 m_limitBytes;
    QString m_limitOrigin;
    TAnswerDecoder m_decoder;
    QByteArray m_document;
    EFailure m_failureKind = EFailure::None;
    QString m_failure;
};

}  // namespace shared
