#pragma once

#include "shared/crash/crashreportdata.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// Offers the crash report of an earlier run to the player: what the report holds, the log lines
// of its last moments, a comment field, and the choice between a full report (with the log
// lines) and a minimal one. Cancel sends the minimal report: the dialog cannot be left without
// sending. Building and posting the report is the game client's.
class TCrashReportDialogController : public QObject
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

    void setCrashReportData(const ::shared::TCrashReportData& data) { m_crashReportData = data; }
    // After sendReport it also holds "Comment" and "ReportType".
    const ::shared::TCrashReportData& getCrashReportData() const { return m_crashReportData; }

    QString getSubmittedInformation() const;
    QString getLogMessages() const;

    // Creates the dialog item over the placeholder; without an engine or a placeholder (no window)
    // the dialog only counts as shown. A QML failure is logged and nothing is shown.
    void showDialog();
    void closeDialog();
    bool isShown() const { return m_shown; }
    QQuickItem* dialogItem() const { return m_pDialogItem.data(); }

    // Keeps the comment and the report type in the data, closes the dialog and asks for sending.
    Q_INVOKABLE void sendReport(const QString& PlayerComment, bool FullReport);

Q_SIGNALS:
    void requestSendCrashReport(bool SendFullReport);

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    QPointer<QQuickItem> m_pDialogItem;
    ::shared::TCrashReportData m_crashReportData;
    bool m_shown = false;
};

}  // namespace marok::gamewindow
