/*
 * Owns widgets in a map keyed by instance number and ties them to a sidebar, the current session
 * and this storage's signals. Opening builds a widget through the caller's factory, hooks it up
 * and then places it; the widget's close signal comes back through the event loop, erases the
 * entry and is reported as a removal. Erasing destroys the widget, so a raw pointer handed out
 * here is good only while its instance is open.
 */
#include "gamewindow/sidebar/instancedwidgetstorage.h"

#include "game/igamesession.h"
#include "gamewindow/sidebar/sidebarmanager.h"

namespace marok::gamewindow {

TInstancedWidgetStorage::TInstancedWidgetStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
                                                 QQuickItem* pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
}

TInstancedWidgetStorage::~TInstancedWidgetStorage() = default;

void TInstancedWidgetStorage::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Kept for instances created later; a null session is passed on to the open widgets too.
    m_pGameSession = pGameSession;
    for (const auto& [instance, pWidget] : m_widgets)
        pWidget->connectToGameSession(m_pGameSession);
}

void TInstancedWidgetStorage::closeAllInstances(bool saveFirst)
{
    // Walks a copy of the ids, since each close erases from `m_widgets` and would invalidate an
    // iterator into it.
    for (const TInstance instance : openInstanceIds()) {
        if (saveFirst)
            m_widgets.at(instance)->saveWidgetOptions();
        closeInstanceQuietly(instance);
    }
}

void TInstancedWidgetStorage::updateEveryFrame(::shared::TMilliseconds) { }

void TInstancedWidgetStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage>) { }

void TInstancedWidgetStorage::handleGameAction(std::shared_ptr<gameactions::IGameAction>) { }

std::vector<TInstancedWidgetStorage::TInstance> TInstancedWidgetStorage::openInstanceIds() const
{
    std::vector<TInstance> instances;
    instances.reserve(m_widgets.size());
    for (const auto& [instance, pWidget] : m_widgets)
        instances.push_back(instance);
    return instances;
}

TSidebarWidgetControllerBase* TInstancedWidgetStorage::openWidget(TInstance instance) const
{
    const auto it = m_widgets.find(instance);
    return it != m_widgets.end() ? it->second.get() : nullptr;
}

TSidebarWidgetControllerBase* TInstancedWidgetStorage::createInstance(
    TInstance instance, const std::function<std::unique_ptr<TSidebarWidgetControllerBase>()>& create)
{
    // Tested before the factory runs, so a duplicate request builds nothing and leaves the open
    // widget alone.
    if (m_widgets.count(instance) != 0)
        return nullptr;
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget = create();
    TSidebarWidgetControllerBase* pRawWidget = pWidget.get();
    // Queued: the widget is deleted after its own signal has returned.
    connect(
        pRawWidget, &TSidebarWidgetControllerBase::widgetClosed, this, [this, instance] { closeInstance(instance); },
        Qt::QueuedConnection);
    connect(pRawWidget, &TSidebarWidgetControllerBase::publishGameAction, this,
            &TInstancedWidgetStorage::publishGameAction);
    pRawWidget->connectToGameSession(m_pGameSession);
    // Comes after the connect, which may apply a stored maximised flag, so that a widget opened
    // after the login ramp-up ends up maximised regardless.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRawWidget->maximize();
    // Entered last: while the factory and the connect run, openWidget still returns null for this
    // instance.
    m_widgets[instance] = std::move(pWidget);
    return pRawWidget;
}

TSidebarWidgetControllerBase* TInstancedWidgetStorage::adoptInstance(
    TInstance instance, TSidebarID sidebarId, std::unique_ptr<TSidebarWidgetControllerBase> pWidget)
{
    TSidebarWidgetControllerBase* pRawWidget = pWidget.get();
    // Assigning over an existing entry would destroy the widget held there, hence the rule that
    // the instance must not be open.
    m_widgets[instance] = std::move(pWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->addWidget(sidebarId, pRawWidget);
    return pRawWidget;
}

TSidebarWidgetControllerBase* TInstancedWidgetStorage::openInstance(
    TInstance instance, TSidebarID sidebarId,
    const std::function<std::unique_ptr<TSidebarWidgetControllerBase>()>& create)
{
    TSidebarWidgetControllerBase* pRawWidget = createInstance(instance, create);
    if (pRawWidget != nullptr && m_pSidebarManager)
        m_pSidebarManager->addWidget(sidebarId, pRawWidget);
    return pRawWidget;
}

bool TInstancedWidgetStorage::closeInstanceQuietly(TInstance instance)
{
    return m_widgets.erase(instance) != 0;
}

void TInstancedWidgetStorage::closeInstance(TInstance instance)
{
    // If a widget asks to close twice before the event loop turns, the second call erases nothing
    // and emits nothing.
    if (closeInstanceQuietly(instance))
        Q_EMIT instanceRemoved(instance);
}

}  // namespace marok::gamewindow
