/*
 * Keeps the engine and the dialog placeholder for the controller without taking ownership of
 * either.
 */
#include "gamewindow/crashreportdialogcontroller.h"

#include <QQuickItem>

namespace marok::gamewindow {

// The placeholder's QPointer turns null when the item is destroyed; the engine is a raw pointer
// and gives no such notice.
TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder,
                                                           QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pDialogPlaceholder(pDialogPlaceholder)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

}  // namespace marok::gamewindow
