#pragma once

#include "shared/crash/crashreportdata.h"
#include "shared/network/networkurlpolicy.h"

#include <QByteArray>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace shared {

// Posts one crash report as multipart form data: for a full report the dump and the session
// recording, then every report field as a text part. What a full report carries: the dump
// (signal, faulting address, backtrace, memory map), the session recording when there is one,
// and all report fields including the log lines of the last minute; a minimal report carries
// the fields without "LogMessages".
//
// Usage: create it for the dump of the previous run, `send` it, and delete the crash files
// when `sendingFinished(true)` arrives, so that a failed upload is offered again next time.
class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    TCrashReportSender(QString dumpFilePath, QString sessionFilePath, std::shared_ptr<TCrashReportData> pReportData,
                       QObject* pParent = nullptr);
    ~TCrashReportSender() override;

    std::shared_ptr<TCrashReportData> reportData() const { return m_pReportData; }

    // The body: "minidump" and (when not empty) "sessiondump" only for a full report, then one
    // text part per field in name order.
    std::unique_ptr<QHttpMultiPart> createMultiPart(const QByteArray& dumpBytes, const QByteArray& sessionBytes,
                                                    bool fullReport) const;

    // Reads the files (for a full report; missing files give empty parts), builds the body and
    // posts it to `url`. Refuses, with a critical log line and false, an address that is not
    // https (plain http only to this machine) or an upload that is still running.
    bool send(const QUrl& url, bool fullReport);
    // Posts `pMultiPart` through the sender's own manager, keeping it until the reply is done.
    // A request without a transfer timeout gets the sender's, so a silent receiver cannot keep
    // the sender busy for the rest of the run.
    void post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> pMultiPart);

    void setTransferTimeout(int milliseconds) { m_transferTimeoutMilliseconds = milliseconds; }

    bool isSending() const { return m_pMultiPart != nullptr; }

    static bool isAllowedUploadUrl(const QUrl& url);

Q_SIGNALS:
    // The server answered the upload with a 2xx status (true), or the upload failed (false).
    void sendingFinished(bool succeeded);

private Q_SLOTS:
    void onCrashReportSendingFinished(QNetworkReply* pServerReply);

private:
    QNetworkAccessManager m_networkAccessManager;
    const QString m_dumpFilePath;
    const QString m_sessionFilePath;
    const std::shared_ptr<TCrashReportData> m_pReportData;
    std::unique_ptr<QHttpMultiPart> m_pMultiPart;
    int m_transferTimeoutMilliseconds = DEFAULT_NETWORK_TRANSFER_TIMEOUT_MILLISECONDS;
};

}  // namespace shared
