/*
 * Shows each error text at once if the window is visible and queues it otherwise; showPendingTexts
 * and logTextsNotShown both empty that queue.
 */
#include "client/errorpopuppresenter.h"

#include <QtDebug>

#include <exception>
#include <utility>

namespace marok::client {

TErrorPopupPresenter::TErrorPopupPresenter(TShowPopup showPopup, QObject* parent)
    : QObject(parent)
    , m_showPopup(std::move(showPopup))
{
}

void TErrorPopupPresenter::setWindow(QWindow* window)
{
    m_pWindow = window;
}

void TErrorPopupPresenter::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    // The QPointer turns null when the window is destroyed, so later texts wait instead of
    // reaching a dead window.
    if (m_pWindow.isNull() || !m_pWindow->isVisible()) {
        m_pendingTexts.append(ErrorMessage);
        return;
    }
    try {
        m_showPopup(ErrorMessage);
        qCritical().noquote() << "Shown to the user:" << ErrorMessage;
    } catch (const std::exception& error) {
        // A text whose popup threw is logged here and not queued for another try.
        qCritical().noquote() << QStringLiteral("Could not show the error message (%1): %2")
                                     .arg(QString::fromUtf8(error.what()), ErrorMessage);
    }
}

void TErrorPopupPresenter::logTextsNotShown()
{
    for (const QString& text : std::exchange(m_pendingTexts, {}))
        qCritical().noquote() << "Not shown to the user:" << text;
}

void TErrorPopupPresenter::showPendingTexts()
{
    // The queue is emptied first because the call below may append to it again.
    const QStringList texts = std::exchange(m_pendingTexts, {});
    for (const QString& text : texts)
        showErrorAsPopupAndCriticalLog(text);
}

}  // namespace marok::client
