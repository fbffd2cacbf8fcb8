#pragma once

#include "shared/crash/crashreportdata.h"

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// Offers the crash report of an earlier run to the player and reports the choice. It holds the
// report fields to show; its dialog item comes with the game window's dialogs, so until then
// showing it only marks it shown.
class TCrashReportDialogController : public QObject
{
    Q_OBJECT

public:
    TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, QObject* pParent = nullptr);
    ~TCrashReportDialogController() override;

    void setCrashReportData(const ::shared::TCrashReportData& data) { m_crashReportData = data; }
    const ::shared::TCrashReportData& getCrashReportData() const { return m_crashReportData; }

    void showDialog() { m_shown = true; }
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void requestSendCrashReport(bool SendFullReport);

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pDialogPlaceholder;
    ::shared::TCrashReportData m_crashReportData;
    bool m_shown = false;
};

}  // namespace marok::gamewindow
