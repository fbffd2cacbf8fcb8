#include "shared/network/jsondocumentuploaderbase.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonObject>
#include <QJsonParseError>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(QObject* pParent,
                                                     std::unique_ptr<TJsonDocumentHttpPostSender> pSender)
    : QObject(pParent)
    , m_pSender(std::move(pSender))
{
    if (!m_pSender)
        return;
    connect(m_pSender.get(), &TJsonDocumentHttpPostSender::finished, this, &TJsonDocumentUploaderBase::onFinished);
    connect(m_pSender.get(), &TJsonDocumentHttpPostSender::authenticationRequired, this,
            &TJsonDocumentUploaderBase::authenticationRequired);
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase()
{
    // The sender dies with the members, after the derived uploader is gone: whatever it reports
    // then must not reach this object.
    if (m_pSender)
        m_pSender->disconnect(this);
}

void TJsonDocumentUploaderBase::upload(const QUrl& url, const QJsonDocument& document)
{
    if (!m_pSender) {
        qWarning() << "JSON upload to" << url.toDisplayString() << "dropped: the uploader has no sender";
        return;
    }
    m_pSender->post(url, document);
}

bool TJsonDocumentUploaderBase::readErrorCode(const QJsonObject& root, int& errorCode)
{
    const QString errorCodeKey = QStringLiteral("errorCode");
    errorCode = 0;
    if (!root.contains(errorCodeKey))
        return true;
    TJsonObjectValidator rootValidator(root);
    if (!rootValidator.value(errorCodeKey).isInteger().isValid())
        return false;
    errorCode = root.value(errorCodeKey).toInt();
    return true;
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                                           QByteArray ReplyFromServer, int HttpStatus)
{
    m_lastErrorText.clear();
    m_lastErrorCode = 0;
    m_lastNetworkError = NetworkErrorCode;
    m_lastHttpStatus = HttpStatus;
    bool uploadSuccessful = false;
    QJsonDocument reply;

    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_lastErrorText = NetworkErrorString;
    } else if (HttpStatus != HTTP_STATUS_OK) {
        // A redirect's body, however good it looks, is no answer of the service asked; the
        // sender logged the status and where it pointed.
        m_lastErrorText = QStringLiteral("The answer has the HTTP status %1").arg(HttpStatus);
    } else {
        QJsonParseError parseError;
        reply = QJsonDocument::fromJson(ReplyFromServer, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            reply = QJsonDocument();
            m_lastErrorText = parseError.errorString();
            m_lastErrorCode = JSON_PARSE_ERROR_CODE;
        } else {
            const QJsonObject root = reply.object();
            int errorCode = 0;
            if (!readErrorCode(root, errorCode)) {
                m_lastErrorCode = MALFORMED_ERROR_CODE;
                m_lastErrorText = readJsonString(root, QStringLiteral("errorMessage"));
                if (m_lastErrorText.isEmpty())
                    m_lastErrorText = QStringLiteral("The reply's errorCode is not a number");
            } else if (errorCode != 0) {
                m_lastErrorCode = errorCode;
                m_lastErrorText = root.value(QStringLiteral("errorMessage")).toString();
            } else {
                uploadSuccessful = true;
            }
        }
    }
    Q_EMIT finished(uploadSuccessful, reply);
}

}  // namespace shared
