// The widget kinds the features register with the widgets manager, what every kind's factory is
// handed, and the widgets the server opens and closes.
#include "game/igamesession.h"
#include "gamewindow/sidebar/instancedwidgetstorage.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <QPointer>

#include <algorithm>

namespace marok::gamewindow {

void TSidebarWidgetsManager::registerWidgetKind(EWidgetType type, TSidebarWidgetKind kind)
{
    // Only the description is replaced; a widget of this type that is already open stays in its
    // entry.
    m_widgets[type].registered = std::move(kind);
}

void TSidebarWidgetsManager::registerServerWidget(EServerWidget widget, TServerWidgetKind kind)
{
    m_serverWidgets[widget].registered = std::move(kind);
}

// Adds a kind or replaces the one registered for the type, then links its storage to the manager:
// game actions and visibility changes are passed on, and a removed instance leads to a save of the
// arrangement. A kind without a storage is ignored, so the other methods can dereference pStorage
// untested.
void TSidebarWidgetsManager::registerInstancedWidgetKind(EWidgetType type, TInstancedWidgetKind kind)
{
    if (!kind.pStorage)
        return;
    // Taken before the move below, after which `kind` no longer holds the storage.
    TInstancedWidgetStorage* pStorage = kind.pStorage.get();
    // A replaced kind keeps its place in the list, and that order decides how the default layout
    // lines up its instances.
    const auto registered = std::find_if(m_instancedKinds.begin(), m_instancedKinds.end(),
                                         [type](const auto& entry) { return entry.first == type; });
    if (registered != m_instancedKinds.end())
        registered->second = std::move(kind);
    else
        m_instancedKinds.emplace_back(type, std::move(kind));
    m_Connections.addConnection(connect(pStorage, &TInstancedWidgetStorage::publishGameAction, this,
                                        &TSidebarWidgetsManager::publishGameAction));
    m_Connections.addConnection(
        connect(pStorage, &TInstancedWidgetStorage::widgetVisible, this, &TSidebarWidgetsManager::widgetVisible));
    m_Connections.addConnection(
        connect(pStorage, &TInstancedWidgetStorage::widgetHidden, this, &TSidebarWidgetsManager::widgetHidden));
    m_Connections.addConnection(connect(pStorage, &TInstancedWidgetStorage::instanceRemoved, this,
                                        &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    // A kind registered late starts with the premium time and session the manager has at this
    // moment.
    pStorage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    pStorage->connectToGameSession(m_pGameSession);
}

// Null means that no instanced kind is registered for the type.
TInstancedWidgetStorage* TSidebarWidgetsManager::instancedWidgets(EWidgetType type) const
{
    for (const auto& [registeredType, kind] : m_instancedKinds) {
        if (registeredType == type)
            return kind.pStorage.get();
    }
    return nullptr;
}

// Visits the storages whose outlivesArrangements equals `outliving`: true picks the server's
// instances, false those that close with the arrangement. The visitor must not register kinds,
// since the list is being walked.
void TSidebarWidgetsManager::forEachInstancedStorage(bool outliving,
                                                     const std::function<void(TInstancedWidgetStorage&)>& visit) const
{
    for (const auto& [type, kind] : m_instancedKinds) {
        if (kind.outlivesArrangements == outliving)
            visit(*kind.pStorage);
    }
}

TSidebarWidgetContext TSidebarWidgetsManager::widgetContext() const
{
    TSidebarWidgetContext context;
    context.pGameWindowItem = m_pGameWindowQuickItem;
    context.pSidebarManager = m_pSidebarManager;
    // The engine comes from the sidebar manager, so without that manager a factory is handed a
    // null engine.
    context.pQmlEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    context.pMouseMapper = m_pMouseMapper;
    context.pSpellInfoStorage = m_pSpellInfoStorage;
    context.pEventFilterManager = m_pEventFilterManager;
    context.pFileSystemHelper = m_pFileSystemHelper;
    context.pClientOptions = m_pClientOptions;
    return context;
}

// Null covers both a widget that was never registered and one that is not open.
TSidebarWidgetControllerBase* TSidebarWidgetsManager::serverWidget(EServerWidget widget) const
{
    const auto it = m_serverWidgets.find(widget);
    return it != m_serverWidgets.end() ? it->second.pWidget.get() : nullptr;
}

// Needs a session, which it dereferences. The callbacks carry the widget's key and not its entry,
// so each request looks up the state of that moment. Their connections go to m_SessionConnections,
// apart from those the storages keep in m_Connections.
void TSidebarWidgetsManager::connectServerDrivenWidgetRequests()
{
    for (const auto& [widget, serverWidget] : m_serverWidgets) {
        if (!serverWidget.registered.followRequests)
            continue;
        TServerWidgetRequests requests;
        requests.pReceiver = this;
        requests.pConnections = &m_SessionConnections;
        requests.open = [this, widget = widget] { openServerWidget(widget); };
        requests.close = [this, widget = widget] { closeServerWidget(widget); };
        serverWidget.registered.followRequests(*m_pGameSession, requests);
    }
}

// Drops the open widgets without saving their options, even for kinds with savesOptionsOnClose;
// the registrations stay, so a later request can open them again.
void TSidebarWidgetsManager::closeServerDrivenWidgets()
{
    for (auto& [widget, serverWidget] : m_serverWidgets)
        serverWidget.pWidget.reset();
}

void TSidebarWidgetsManager::openServerWidget(EServerWidget Widget)
{
    const auto it = m_serverWidgets.find(Widget);
    if (it == m_serverWidgets.end() || !it->second.registered.create)
        return;
    std::unique_ptr<TSidebarWidgetControllerBase>& pWidget = it->second.pWidget;
    if (pWidget && it->second.registered.keepsOpenWidget)
        return;
    // The replaced widget goes before its successor takes its place.
    pWidget.reset();
    // The factory must return a widget, as it is used at once.
    std::unique_ptr<TSidebarWidgetControllerBase> pNewWidget = it->second.registered.create(widgetContext());
    const QPointer<TSidebarWidgetControllerBase> pRequester(pNewWidget.get());
    // A late request of a replaced widget must not close its successor.
    prepareWidget(*pNewWidget, true, [this, Widget, pRequester] {
        // Until the new widget is stored below, serverWidget gives null and a close request from
        // it is ignored. The null test on pRequester matters too: with the requester gone and no
        // widget open, the comparison alone would find null equal to null.
        if (!pRequester.isNull() && serverWidget(Widget) == pRequester.data())
            closeServerWidget(Widget);
    });
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pNewWidget->maximize();
    // Stored before it joins a sidebar, so that serverWidget already finds it while the sidebar
    // takes it in.
    pWidget = std::move(pNewWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->addWidgetToSidebarWithSpace(pWidget.get());
}

// Closing a widget that is not open, or not registered, does nothing, so repeated close requests
// do no harm.
void TSidebarWidgetsManager::closeServerWidget(EServerWidget Widget)
{
    const auto it = m_serverWidgets.find(Widget);
    if (it == m_serverWidgets.end())
        return;
    // Saving has to come before the reset, which destroys the widget.
    if (it->second.pWidget && it->second.registered.savesOptionsOnClose)
        it->second.pWidget->saveWidgetOptions();
    it->second.pWidget.reset();
}

}  // namespace marok::gamewindow
