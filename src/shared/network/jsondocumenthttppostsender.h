#pragma once

#include "shared/network/networkurlpolicy.h"

#include <QAuthenticator>
#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {

// Why `url` is refused as a service address; `origin` ("the setting URLS/x in '<file>'") is named
// when known, so that the user knows what to mend.
QString serviceAddressRefusalReason(const QUrl& url, const QString& origin);
// Logs the refusal of `url` once per process: every post of every sender of a bad address is
// refused, and one line says what to mend. A reason that names its origin is logged once itself;
// one without is left out once any refusal of that address was logged. GUI thread.
void logServiceAddressRefusal(const QUrl& url, const QString& origin);

// Posts one JSON document per request and reports the raw outcome by `finished`. Addresses
// that are not https (plain http only to loopback hosts) are refused without a request; the
// refusal arrives by `finished` from the event loop like any other outcome. TLS errors are
// never ignored, a request that moves no data for the transfer timeout fails, and so does one
// whose answer is not whole by the answer deadline. An answer whose status is not 200 (a
// redirect, which is never followed, included) is logged with its status and `Location`;
// `finished` carries the status (0 when no answer came) so that its user reads no such body.
// An answer larger than the answer limit, inflated or not, or one that cannot be inflated, is
// aborted while it comes and ends with ProtocolFailure and a text that names the limit.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    explicit TJsonDocumentHttpPostSender(QObject* pParent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    virtual void post(const QUrl& url, const QJsonDocument& document);

    void setTransferTimeout(int milliseconds) { m_transferTimeoutMilliseconds = milliseconds; }
    void setAnswerDeadline(int milliseconds) { m_answerDeadlineMilliseconds = milliseconds; }
    // `origin` names where the limit comes from ("the setting NETWORK/x in '<file>'"), if not the
    // program.
    void setAnswerLimit(qint64 bytes, const QString& origin = {})
    {
        m_answerLimitBytes = bytes;
        m_answerLimitOrigin = origin;
    }
    qint64 answerLimit() const { return m_answerLimitBytes; }
    // Where the address comes from ("the setting URLS/x in '<file>'"): a refusal names it, so
    // that the user knows what to mend.
    void setAddressOrigin(const QString& origin) { m_addressOrigin = origin; }

Q_SIGNALS:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer,
                  int HttpStatus);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public Q_SLOTS:
    void onFinished(QNetworkReply* Reply);

private:
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    int m_transferTimeoutMilliseconds = DEFAULT_NETWORK_TRANSFER_TIMEOUT_MILLISECONDS;
    int m_answerDeadlineMilliseconds = DEFAULT_NETWORK_ANSWER_DEADLINE_MILLISECONDS;
    qint64 m_answerLimitBytes = DEFAULT_POST_ANSWER_LIMIT_BYTES;
    QString m_answerLimitOrigin;
    QString m_addressOrigin;
};

}  // namespace shared
