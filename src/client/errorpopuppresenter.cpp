#include "client/errorpopuppresenter.h"

#include <QtDebug>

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
    qCritical().noquote() << ErrorMessage;
    if (m_pWindow.isNull() || !m_pWindow->isVisible()) {
        m_pendingTexts.append(ErrorMessage);
        return;
    }
    try {
        m_showPopup(ErrorMessage);
    } catch (const std::exception& error) {
        qCritical().noquote() << "Could not show the error message:" << error.what();
    }
}

void TErrorPopupPresenter::showPendingTexts()
{
    const QStringList texts = std::exchange(m_pendingTexts, {});
    for (const QString& text : texts)
        showErrorAsPopupAndCriticalLog(text);
}

}  // namespace marok::client
