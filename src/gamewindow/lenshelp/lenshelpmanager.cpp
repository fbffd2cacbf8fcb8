#include "gamewindow/lenshelp/lenshelpmanager.h"

#include "gameactions/tutorialactions.h"
#include "gamewindow/mousecursorcontroller.h"

#include <QCoreApplication>

namespace marok::gamewindow {

TLenshelpManager::TLenshelpManager()
    : m_pFilter(new TNotMouseMoveEventFilter(this))
{
    connect(m_pFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this, &TLenshelpManager::disableLenshelp);
}

TLenshelpManager::~TLenshelpManager()
{
    disableLenshelp();
}

void TLenshelpManager::enableLenshelp()
{
    if (m_modeOn)
        return;
    setLensCursor(true);
    m_modeOn = true;
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pFilter);
    Q_EMIT lenshelpModeChanged(true);
}

void TLenshelpManager::disableLenshelp()
{
    if (!m_modeOn)
        return;
    setLensCursor(false);
    hide();
    m_modeOn = false;
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pFilter);
    Q_EMIT lenshelpModeChanged(false);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case ENABLE_LENSHELP_TYPE:
        enableLenshelp();
        break;
    case gameactions::TGameActionShowLenshelp::TYPE_ID:
        if (const auto* pShow = dynamic_cast<const gameactions::TGameActionShowLenshelp*>(pGameAction.get()))
            show(pShow->getLenshelp().topic, pShow->getLenshelp().triggerRect);
        break;
    case HIDE_LENSHELP_TYPE:
        hide();
        break;
    default:
        break;
    }
}

void TLenshelpManager::setLensCursor(bool on)
{
    if (!mouseCursorControllerInstance)
        return;
    mouseCursorControllerInstance->lensHelp = on;
    mouseCursorControllerInstance->updateCursor();
}

void TLenshelpManager::show(int kind, const QRectF& rect)
{
    // Kind 0 names no help; the same help at the same place changes nothing.
    if (kind == 0 || (kind == m_shownKind && rect == m_shownRect))
        return;
    m_shownKind = kind;
    m_shownRect = rect;
    Q_EMIT shownLenshelpChanged();
}

void TLenshelpManager::hide()
{
    m_shownKind = 0;
    m_shownRect = QRectF();
    Q_EMIT shownLenshelpChanged();
}

}  // namespace marok::gamewindow
