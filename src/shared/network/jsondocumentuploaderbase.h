#pragma once

#include "shared/network/jsondocumenthttppostsender.h"

#include <QAuthenticator>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {

// Base of every JSON upload: posts a document through its sender and judges the reply.
// The reply succeeds when the network call succeeded with the status 200, the body is JSON, and the root
// object's "errorCode" is absent or the number 0. A failed upload leaves the reason in
// `getLastErrorText` and `getLastErrorCode`.
class TJsonDocumentUploaderBase : public QObject
{
    Q_OBJECT

public:
    // Body that is not JSON.
    static constexpr int JSON_PARSE_ERROR_CODE = -100;
    // "errorCode" present but not a whole number: a malformed reply is no success.
    static constexpr int MALFORMED_ERROR_CODE = -101;

    // The uploader owns its sender; without one, uploads are dropped with a warning.
    TJsonDocumentUploaderBase(QObject* pParent, std::unique_ptr<TJsonDocumentHttpPostSender> pSender);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl& url, const QJsonDocument& document);

    TJsonDocumentHttpPostSender* getSender() const { return m_pSender.get(); }

    QString getLastErrorText() const { return m_lastErrorText; }
    int getLastErrorCode() const { return m_lastErrorCode; }
    // The network layer's code of the last failure, NoError when the call itself succeeded.
    QNetworkReply::NetworkError getLastNetworkError() const { return m_lastNetworkError; }
    // The sender refused the address without a request; it logged why, once per address.
    bool lastFailureWasRefusedAddress() const { return m_lastNetworkError == QNetworkReply::ProtocolUnknownError; }
    // The HTTP status of the last answer, 0 when none came.
    int getLastHttpStatus() const { return m_lastHttpStatus; }
    bool lastAnswerWasRedirect() const { return m_lastHttpStatus >= 300 && m_lastHttpStatus < 400; }

Q_SIGNALS:
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public Q_SLOTS:
    void onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                    QByteArray ReplyFromServer, int HttpStatus = HTTP_STATUS_OK);

protected:
    std::unique_ptr<TJsonDocumentHttpPostSender> m_pSender;
    QString m_lastErrorText;
    int m_lastErrorCode = 0;
    QNetworkReply::NetworkError m_lastNetworkError = QNetworkReply::NoError;
    int m_lastHttpStatus = 0;

private:
    // Reads the reply's "errorCode"; false when it is present but no whole number.
    static bool readErrorCode(const QJsonObject& root, int& errorCode);
};

}  // namespace shared
