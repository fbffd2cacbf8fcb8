#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"

#include <QtDebug>

namespace marok::gamewindow {

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                               std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                               QQuickItem* pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
    qRegisterMetaType<EWidgetType>("marok::gamewindow::EWidgetType");
    QQmlEngine* pEngine = m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr;
    addWidgetKind(
        WIDGET_BESTIARY_TRACKER,
        [this, pEngine] { return std::make_unique<TBestiaryTrackerWidgetController>(m_pGameWindowQuickItem, pEngine); },
        &TSidebarWidgetsManager::onBestiaryTrackerWidgetClosed);
    addWidgetKind(
        WIDGET_BOSS_TRACKER,
        [this, pEngine] {
            return std::make_unique<TBossTrackerWidgetController>(m_pGameWindowQuickItem, pEngine,
                                                                  m_pEventFilterManager);
        },
        &TSidebarWidgetsManager::onBossTrackerWidgetClosed);

    if (m_pSidebarManager) {
        m_Connections.addConnection(connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
                                            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    }
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // Newest kinds first, as they were added in the order of their types.
    for (auto it = m_Widgets.rbegin(); it != m_Widgets.rend(); ++it)
        it->second.pWidget.reset();
}

void TSidebarWidgetsManager::addWidgetKind(EWidgetType type,
                                           std::function<std::unique_ptr<TSidebarWidgetControllerBase>()> create,
                                           TCloseHandler closeHandler)
{
    TWidgetKind& kind = m_Widgets[type];
    kind.create = std::move(create);
    kind.closeHandler = closeHandler;
}

TSidebarWidgetControllerBase* TSidebarWidgetsManager::openWidget(EWidgetType type) const
{
    const auto it = m_Widgets.find(type);
    return it != m_Widgets.end() ? it->second.pWidget.get() : nullptr;
}

void TSidebarWidgetsManager::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Cleared first, so that closing the previous character's widgets saves nothing over its layout.
    m_pSidebarOptions.reset();
    m_DegradedRestore.reset();
    m_pGameSession = pGameSession;
    closeAllWidgets();
    if (!m_pGameSession)
        return;
    m_pSidebarOptions = m_pGameSession->getSidebarOptions();
    if (const auto pConfigurationManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_SessionConnections.addConnection(connect(
            pConfigurationManager.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter,
            this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
    }
    if (m_pSidebarOptions) {
        m_SessionConnections.addConnection(connect(m_pSidebarOptions.get(),
                                                   &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                                                   &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
    }
}

void TSidebarWidgetsManager::closeAllWidgets()
{
    closeEveryWidgetUnsaved();
    if (m_pSidebarManager) {
        m_pSidebarManager->setSidebarCount(TSidebarManager::RIGHT, 1);
        m_pSidebarManager->setSidebarCount(TSidebarManager::LEFT, 0);
    }
}

void TSidebarWidgetsManager::closeEveryWidgetUnsaved()
{
    for (auto& [type, kind] : m_Widgets)
        (this->*kind.closeHandler)(false);
}

void TSidebarWidgetsManager::onToggleBestiaryTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_BESTIARY_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleBossTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_BOSS_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onBestiaryTrackerWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(WIDGET_BESTIARY_TRACKER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::onBossTrackerWidgetClosed(bool SaveWidgetOptions)
{
    closeWidget(WIDGET_BOSS_TRACKER, SaveWidgetOptions);
}

void TSidebarWidgetsManager::toggleWidget(EWidgetType type, TSidebarID targetSidebarId)
{
    TWidgetKind& kind = m_Widgets.at(type);
    if (kind.pWidget) {
        (this->*kind.closeHandler)(true);
        return;
    }
    openWidget(type, kind, targetSidebarId);
}

void TSidebarWidgetsManager::openWidget(EWidgetType type, TWidgetKind& kind, TSidebarID targetSidebarId)
{
    // A view that fails to load throws from here, before anything is kept or told.
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget = kind.create();
    TSidebarWidgetControllerBase* pRawWidget = pWidget.get();
    const TCloseHandler closeHandler = kind.closeHandler;
    // Queued: the widget is deleted after its own signal has returned.
    connect(
        pRawWidget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, closeHandler] { (this->*closeHandler)(true); }, Qt::QueuedConnection);
    connect(pRawWidget, &TSidebarWidgetControllerBase::publishGameAction, this,
            &TSidebarWidgetsManager::publishGameAction);
    pRawWidget->connectToGameSession(m_pGameSession);
    // Widgets opened while the character logs in keep the size of their options.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRawWidget->maximize();
    kind.pWidget = std::move(pWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->addWidget(targetSidebarId, pRawWidget);
    Q_EMIT widgetVisible(type);
}

void TSidebarWidgetsManager::closeWidget(EWidgetType type, bool saveWidgetOptions)
{
    TWidgetKind& kind = m_Widgets.at(type);
    if (kind.pWidget) {
        if (saveWidgetOptions)
            kind.pWidget->saveWidgetOptions();
        kind.pWidget.reset();
    }
    saveCurrentOpenWidgets();
    Q_EMIT widgetHidden(type);
}

void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    static_cast<void>(CurrentTimestamp);
    auto* pBossTracker = static_cast<TBossTrackerWidgetController*>(openWidget(WIDGET_BOSS_TRACKER));
    if (pBossTracker != nullptr && m_pGameSession)
        pBossTracker->updateWithTimestamp(m_pGameSession->getCurrentTimestamp());
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != gameactions::TGameActionToggleWidget::TYPE_ID)
        return;
    const auto* pToggle = dynamic_cast<const gameactions::TGameActionToggleWidget*>(pGameAction.get());
    if (pToggle == nullptr)
        return;
    const auto it = m_Widgets.find(static_cast<EWidgetType>(pToggle->getWidgetType()));
    if (it == m_Widgets.end())
        return;
    const int sidebarId = pToggle->getSidebarId();
    const bool namesASidebar = sidebarId >= 0 && sidebarId <= NO_SIDEBAR_ID;
    toggleWidget(it->first, namesASidebar ? static_cast<TSidebarID>(sidebarId) : NO_SIDEBAR_ID);
}

}  // namespace marok::gamewindow
