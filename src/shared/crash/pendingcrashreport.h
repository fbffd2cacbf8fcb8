#pragma once

#include "shared/crash/crashreportdata.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TCrashReportSender;
}

namespace marok::shared {

class TMarokFileSystemHelper;

// The crash of an earlier run, offered to the player at start-up: the oldest dump of the
// crash-dump directory with its report fields. Sending it posts the report; only when the
// server accepted it are all crash files deleted, so that a failed upload is offered again.
class TPendingCrashReport : public QObject
{
    Q_OBJECT

public:
    static const QString REPORT_TYPE_FULL;
    static const QString REPORT_TYPE_MINIMAL;

    // The oldest dump with its report, or nullptr when the directory holds no dump.
    static std::unique_ptr<TPendingCrashReport> findOldest(std::shared_ptr<TMarokFileSystemHelper> pFileSystemHelper);

    TPendingCrashReport(std::shared_ptr<TMarokFileSystemHelper> pFileSystemHelper, const QString& dumpFilePath,
                        QObject* pParent = nullptr);
    ~TPendingCrashReport() override;

    QString dumpFilePath() const { return m_dumpFilePath; }
    // The fields to show in the crash-report dialog, as the report file holds them.
    ::shared::TCrashReportData reportData() const;
    // For the dialog: what a full report sends beyond a minimal one, so the player can choose.
    static QString fullReportContents();

    // Adds "Comment" and "ReportType" ("Full", or "Minimal" without "LogMessages") and posts the
    // report, with the dump and session files only when full. False when the upload could not
    // start (address refused, an upload already running).
    bool send(const QUrl& url, const QString& comment, bool fullReport);
    // The player declined the report: its files go as after an upload, so that the same crash
    // is not offered again.
    void discard();

Q_SIGNALS:
    // After a successful upload the crash files are already deleted.
    void finished(bool succeeded);

private:
    void onSendingFinished(bool succeeded);
    void deleteCrashFiles();

    const std::shared_ptr<TMarokFileSystemHelper> m_pFileSystemHelper;
    const QString m_dumpFilePath;
    // The fields as the report file holds them; every send starts again from these, so a
    // minimal attempt does not take the log lines away from a later full one.
    const ::shared::TCrashReportData m_fieldsAsRead;
    const std::shared_ptr<::shared::TCrashReportData> m_pReportData;
    std::unique_ptr<::shared::TCrashReportSender> m_pSender;
};

}  // namespace marok::shared
