#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/crash/crashreportdata.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace marok::gamewindow {

// Offers the crash report of an earlier run to the player: what the report holds, the log lines
// of its last moments, a comment field, and the choice between a full report (with the log
// lines) and a minimal one. The dialog edits the report data in place; building and posting the
// report is the game client's. Cancel and Escape send nothing: the player said no.
class TCrashReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    // One line "key: value" per field but the log lines, in key order.
    Q_PROPERTY(QString submittedInformation READ getSubmittedInformation CONSTANT)
    // One line "yyyy-MM-dd, HH:mm:ss: message" per log line, in local time.
    Q_PROPERTY(QString logMessages READ getLogMessages CONSTANT)

public:
    static const QUrl DIALOG_URL;

    TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, QObject* pParent = nullptr);
    ~TCrashReportDialogController() override;

    // After sendReport it also holds "Comment" and "ReportType"; null before the first showing.
    const std::shared_ptr<::shared::TCrashReportData>& getCrashReportData() const { return m_pCrashReportData; }

    QString getSubmittedInformation() const;
    QString getLogMessages() const;

    void createDialogItem() override;
    using TDialogControllerBase::showDialog;

public Q_SLOTS:
    // Keeps the data and shows it; null data shows an empty report.
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);
    // Keeps the comment and the report type in the data, closes the dialog and asks for sending.
    void sendReport(const QString& PlayerComment, bool FullReport);
    // Closes the dialog without sending anything.
    void declineReport();

Q_SIGNALS:
    void requestSendCrashReport(bool SendFullReport);
    void crashReportDeclined();

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
};

}  // namespace marok::gamewindow
