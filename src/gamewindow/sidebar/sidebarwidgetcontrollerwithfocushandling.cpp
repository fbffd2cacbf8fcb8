/*
 * Ties the dialog focus of the event filter manager to the use of a sidebar widget. Showing the
 * widget takes the focus and installs an application-wide filter that reports clicks outside the
 * item. Hiding it or clicking outside merely asks the manager to end the focus; the manager's
 * signal then reaches onFocusTakenByEventFilterManager, which removes the filter, drops both
 * connections and clears the flag. Another party's request for the focus ends in that same slot.
 */
#include "gamewindow/sidebar/sidebarwidgetcontrollerwithfocushandling.h"

#include "gamewindow/sidebar/clickedoutsideeventfilter.h"
#include "input/eventfiltermanager.h"

#include <QCoreApplication>
#include <QTimer>

namespace marok::gamewindow {

TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling(
    const QUrl& widgetUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerBase(widgetUrl, pGameWindowQuickItem, pQmlEngine)
    , m_pClickedOutsideEventFilter(new TClickedOutsideEventFilter(this))
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    if (getWidgetQuickItem() != nullptr)
        m_pClickedOutsideEventFilter->setWatchedItem(getWidgetQuickItem());
    connect(m_pClickedOutsideEventFilter, &TClickedOutsideEventFilter::clickedOutside, this,
            &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
}

TSidebarWidgetControllerWithFocusHandling::~TSidebarWidgetControllerWithFocusHandling()
{
    // The connections go first, so that the manager's answer to setDialogFocus(false) cannot run
    // the slot and emit focusChanged from an object that is being destroyed.
    if (m_HasFocus && m_pEventFilterManager) {
        QObject::disconnect(m_focusRequestedConnection);
        QObject::disconnect(m_focusReleasedConnection);
        QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideEventFilter);
        m_pEventFilterManager->setDialogFocus(false);
    }
    m_pEventFilterManager.reset();
}

void TSidebarWidgetControllerWithFocusHandling::hideWidget()
{
    releaseFocus();
    TSidebarWidgetControllerBase::hideWidget();
}

void TSidebarWidgetControllerWithFocusHandling::showWidget()
{
    TSidebarWidgetControllerBase::showWidget();
    takeFocus();
    // Emitted from the event loop, after the caller of showWidget has returned. With this as the
    // context object, the call is dropped if the controller is destroyed before then.
    QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    // A second call while the focus is held must stop here: it would overwrite the stored
    // connections, and the earlier pair could no longer be disconnected through them.
    if (m_HasFocus)
        return;
    m_HasFocus = true;
    Q_EMIT focusChanged();
    if (!m_pEventFilterManager)
        return;
    m_pEventFilterManager->setDialogFocus(true);
    QCoreApplication::instance()->installEventFilter(m_pClickedOutsideEventFilter);
    // Only now: the manager's signal of this widget's own request must not release it. Another
    // party's request takes the focus over; switching the manager's focus off then would leave
    // that party typing into the game.
    m_focusRequestedConnection = connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus,
                                         this,
                                         &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager);
    m_focusReleasedConnection = connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus,
                                        this,
                                        &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager);
}

void TSidebarWidgetControllerWithFocusHandling::releaseFocus()
{
    // The flag is cleared when the manager tells that the focus went.
    if (m_HasFocus && m_pEventFilterManager)
        m_pEventFilterManager->setDialogFocus(false);
}

void TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget()
{
    releaseFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager()
{
    if (!m_HasFocus)
        return;
    QObject::disconnect(m_focusRequestedConnection);
    QObject::disconnect(m_focusReleasedConnection);
    QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideEventFilter);
    // Cleared before the signal, so that a listener reading hasFocus already gets false.
    m_HasFocus = false;
    Q_EMIT focusChanged();
}

}  // namespace marok::gamewindow
