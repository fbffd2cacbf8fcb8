#include "gamewindow/waitdialog/waitdialogcontroller.h"

#include "shared/text/waitdurationtext.h"

#include <algorithm>

namespace marok::gamewindow {

const QUrl TWaitDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/WaitDialog.qml"));

TWaitDialogController::TWaitDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(STEP_MS);
    connect(&m_timer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

TWaitDialogController::~TWaitDialogController() = default;

void TWaitDialogController::startWait(const QString& caption, const QString& text,
                                      const QString& remainingTimeTextTemplate, qint64 seconds)
{
    m_dialogCaption = caption;
    m_dialogText = text;
    m_remainingTimeTextTemplate = remainingTimeTextTemplate;
    // Clamped so that the product can neither wrap nor go negative and count forever.
    constexpr qint64 LONGEST_WAIT_SECONDS = qint64(1) << 40;
    m_totalWaitDurationMs = std::clamp<qint64>(seconds, 0, LONGEST_WAIT_SECONDS) * 1000;
    m_remainingWaitDurationMs = m_totalWaitDurationMs;
    m_waitRunning = true;
    createDialogItem();
    showDialog();
    Q_EMIT remainingWaitDurationChanged();
    m_timer.start();
}

void TWaitDialogController::closeDialog()
{
    m_waitRunning = false;
    TDialogControllerBase::closeDialog();
    m_timer.stop();
}

void TWaitDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

double TWaitDialogController::fillPercentage() const
{
    if (m_totalWaitDurationMs <= 0)
        return 0.0;
    return double(m_totalWaitDurationMs - m_remainingWaitDurationMs) / double(m_totalWaitDurationMs);
}

QString TWaitDialogController::waitTextWithRemainingDuration() const
{
    return m_remainingTimeTextTemplate.arg(marok::shared::formatWaitDuration(m_remainingWaitDurationMs));
}

void TWaitDialogController::abortWait()
{
    m_timer.stop();
    closeDialog();
    Q_EMIT waitAborted();
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    if (!m_waitRunning)
        return;
    if (m_remainingWaitDurationMs > 0)
        m_remainingWaitDurationMs = std::max<qint64>(0, m_remainingWaitDurationMs - STEP_MS);
    if (m_remainingWaitDurationMs == 0) {
        finishWait();
        return;
    }
    m_timer.start();
    Q_EMIT remainingWaitDurationChanged();
}

void TWaitDialogController::finishWait()
{
    closeDialog();
    Q_EMIT waitTimeElapsed();
}

}  // namespace marok::gamewindow
