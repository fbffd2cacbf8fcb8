/*
 * Keeps at most one widget per registered kind open in the sidebars and ties each to the current
 * session and premium state. A toggle, from a slot or a game action, must pass the registration,
 * permission and premium checks before a widget is created, hooked up, placed and announced
 * through `widgetVisible`. Closing goes through `onWidgetClosed`, which deletes the widget, saves
 * the arrangement and emits `widgetHidden`. Those two signals inform the open widgets and also
 * start and end what a kind asks of the session while it is visible.
 */
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/sidebar/instancedwidgetstorage.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <QColor>
#include <QPointer>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The order in which the widgets close when all of them do.
const EWidgetType WIDGETS_MANAGER_CLOSE_ORDER[] = {
    WIDGET_SKILLS,
    WIDGET_UNJUSTIFIED_POINTS,
    WIDGET_PREY,
    WIDGET_SPELL_LIST,
    WIDGET_LOOT_TRACKER,
    WIDGET_LOOT_ANALYSER,
    WIDGET_WASTE_ANALYSER,
    WIDGET_BESTIARY_TRACKER,
    WIDGET_BOSS_TRACKER,
    WIDGET_QUEST_TRACKER,
    WIDGET_IMPACT_ANALYSER,
    WIDGET_DAMAGE_INPUT_ANALYSER,
    WIDGET_PROGRESS_ANALYSER,
    WIDGET_HUNTING_SESSION_ANALYSER,
    WIDGET_ANALYTICS_SELECTOR,
    WIDGET_TOURNAMENT_LEADERBOARD,
    WIDGET_PARTY_HUNT_ANALYSER,
    WIDGET_VIP,
    WIDGET_IMBUEMENT_TRACKER,
};

const QColor WIDGETS_MANAGER_NEED_PREMIUM_COLOUR(24, 114, 195);

}  // namespace

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                               std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                               QQuickItem* pGameWindowQuickItem,
                                               std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                               game::TSpellInfoStorage* pSpellInfoStorage,
                                               std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
                                               std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
{
    // Registered under the fully qualified name the signals use, so that the type can be an
    // argument of queued connections.
    qRegisterMetaType<EWidgetType>("marok::gamewindow::EWidgetType");

    if (m_pSidebarManager) {
        m_Connections.addConnection(connect(m_pSidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
                                            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    }
    // Connected before any widget exists, so the manager's own slots run before those `openWidget`
    // adds: Qt calls slots in the order of their connection.
    m_Connections.addConnection(
        connect(this, &TSidebarWidgetsManager::widgetVisible, this, &TSidebarWidgetsManager::onWidgetVisible));
    m_Connections.addConnection(
        connect(this, &TSidebarWidgetsManager::widgetHidden, this, &TSidebarWidgetsManager::onWidgetHidden));
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // Disconnected before the widgets go: a `widgetConfigurationChanged` emitted during the
    // teardown would otherwise save a half-emptied arrangement.
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    disconnect(m_premiumConnection);
    // The pointers are reset but the entries stay, so a lookup during the teardown still finds the
    // kind, merely closed.
    for (auto it = m_widgets.rbegin(); it != m_widgets.rend(); ++it)
        it->second.pWidget.reset();
    for (auto it = m_serverWidgets.rbegin(); it != m_serverWidgets.rend(); ++it)
        it->second.pWidget.reset();
    // A storage someone else still holds keeps its instances, but hears nothing more of this manager.
    for (auto it = m_instancedKinds.rbegin(); it != m_instancedKinds.rend(); ++it)
        it->second.pStorage.reset();
}

void TSidebarWidgetsManager::closeInstancesOfArrangement()
{
    // Here `false` picks the storages whose instances end with the arrangement; the outliving ones
    // are left alone, also by `closeAllWidgets`.
    forEachInstancedStorage(false, [](TInstancedWidgetStorage& storage) { storage.closeAllInstances(false); });
}

TSidebarWidgetControllerBase* TSidebarWidgetsManager::openWidget(EWidgetType type) const
{
    const auto it = m_widgets.find(type);
    return it != m_widgets.end() ? it->second.pWidget.get() : nullptr;
}

void TSidebarWidgetsManager::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Cleared first, so that closing the previous character's widgets saves nothing over its layout.
    m_pSidebarOptions.reset();
    m_degradedRestore.reset();
    // Forgotten before the session is replaced: `closeAllWidgets` emits `widgetHidden` for closed
    // kinds too, and a flag left set would make `onWidgetHidden` call `whenHidden` on the new
    // session for something only the old one was asked.
    for (auto& [type, kind] : m_widgets)
        kind.sessionAsked = false;
    m_pGameSession = pGameSession;
    closeAllWidgets();
    if (m_pGameSession) {
        if (const auto pConfigurationManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_pSidebarOptions = pConfigurationManager->getSidebarOptions();
            m_SessionConnections.addConnection(
                connect(pConfigurationManager.get(),
                        &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this,
                        &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        // Connecting rebuilds nothing by itself. The saved arrangement comes back when the
        // configuration has loaded or the options change; both signals lead to the same restore.
        if (m_pSidebarOptions) {
            m_SessionConnections.addConnection(
                connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                        &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        connectServerDrivenWidgetRequests();
    }
    // Also runs with a null session, so that storages and widgets hear that the old one is gone.
    for (const auto& [type, kind] : m_instancedKinds)
        kind.pStorage->connectToGameSession(m_pGameSession);
    for (auto& [type, kind] : m_widgets) {
        if (kind.pWidget)
            kind.pWidget->connectToGameSession(m_pGameSession);
    }
}

// Leaves one sidebar on the right and none on the left. Each closed kind still goes through
// `saveCurrentOpenWidgets`, so a caller that must keep the stored arrangement has to drop
// `m_pSidebarOptions` first, as `connectToGameSession` does.
void TSidebarWidgetsManager::closeAllWidgets()
{
    closeServerDrivenWidgets();
    closeInstancesOfArrangement();
    closeEveryWidgetUnsaved();
    if (m_pSidebarManager) {
        m_pSidebarManager->setSidebarCount(TSidebarManager::RIGHT, 1);
        m_pSidebarManager->setSidebarCount(TSidebarManager::LEFT, 0);
    }
}

// Unsaved refers to each widget's own options; the arrangement is still offered for saving after
// each one. The fixed list decides what closes here, not the map, so a newly registered type must
// be added to that list to be included.
void TSidebarWidgetsManager::closeEveryWidgetUnsaved()
{
    for (const EWidgetType type : WIDGETS_MANAGER_CLOSE_ORDER)
        onWidgetClosed(type, false);
}

// Like the toggle slots below, this fixes only the type. All checks are in `toggleWidget`, where
// an unregistered type does nothing.
void TSidebarWidgetsManager::onToggleSkillsWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_SKILLS, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleUnjustifiedPointsWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_UNJUSTIFIED_POINTS, TargetSidebarId);
}

void TSidebarWidgetsManager::onTogglePreyWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_PREY, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleSpellListWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_SPELL_LIST, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleBestiaryTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_BESTIARY_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleBossTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_BOSS_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleQuestTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_QUEST_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleLootTrackerWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_LOOT_TRACKER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleLootAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_LOOT_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleWasteAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_WASTE_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleImpactAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_IMPACT_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleDamageInputAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_DAMAGE_INPUT_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleHuntingSessionAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_HUNTING_SESSION_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleProgressAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_PROGRESS_ANALYSER, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleAnalyticsSelectorWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_ANALYTICS_SELECTOR, TargetSidebarId);
}

void TSidebarWidgetsManager::onToggleTournamentLeaderboardWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_TOURNAMENT_LEADERBOARD, TargetSidebarId);
}

void TSidebarWidgetsManager::onTogglePartyHuntAnalyserWidget(TSidebarID TargetSidebarId)
{
    toggleWidget(WIDGET_PARTY_HUNT_ANALYSER, TargetSidebarId);
}

// Asks the kind's own condition, for closing as well as for opening. Without a condition or
// without a session the toggle is allowed. `at` throws for an unregistered type, so callers look
// the type up first.
bool TSidebarWidgetsManager::mayToggle(EWidgetType type) const
{
    const TSidebarWidgetKind& kind = m_widgets.at(type).registered;
    return !(kind.mayToggle && m_pGameSession && !kind.mayToggle(*m_pGameSession));
}

// Has a visible effect when it refuses: it publishes a status line. Ask it only when a widget is
// really about to open. The type must be registered, as for `mayToggle`.
bool TSidebarWidgetsManager::mayOpen(EWidgetType type)
{
    if (!m_widgets.at(type).registered.needsPremium || hasPremium())
        return true;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetStatusLine>(
        qtTrId("battlelist_need_premium"), WIDGETS_MANAGER_NEED_PREMIUM_COLOUR));
    return false;
}

void TSidebarWidgetsManager::toggleWidget(EWidgetType type, TSidebarID targetSidebarId)
{
    const auto it = m_widgets.find(type);
    if (it == m_widgets.end() || !it->second.registered.create || !mayToggle(type))
        return;
    TWidgetKind& kind = it->second;
    // Closing comes before the premium check, so an open widget can be closed without premium. The
    // target sidebar plays no part in it.
    if (kind.pWidget) {
        onWidgetClosed(type, true);
        return;
    }
    if (mayOpen(type))
        openWidget(type, kind, targetSidebarId);
}

void TSidebarWidgetsManager::prepareWidget(TSidebarWidgetControllerBase& widget, bool forwardsGameActions,
                                           const std::function<void()>& onCloseRequest)
{
    // Queued: the widget is deleted after its own signal has returned.
    connect(&widget, &TSidebarWidgetControllerBase::widgetClosed, this, onCloseRequest, Qt::QueuedConnection);
    if (forwardsGameActions)
        connect(&widget, &TSidebarWidgetControllerBase::publishGameAction, this,
                &TSidebarWidgetsManager::publishGameAction);
    // Handed over last, so that an action the widget publishes while taking the session is already
    // forwarded. The session may be null.
    widget.connectToGameSession(m_pGameSession);
}

// Expects a closed kind with a `create` function, which `toggleWidget` has checked. The widget is
// stored before it is placed, so whatever placing it sets off already finds the kind open.
void TSidebarWidgetsManager::openWidget(EWidgetType type, TWidgetKind& kind, TSidebarID targetSidebarId)
{
    // A view that fails to load throws from here, before anything is kept or told.
    std::unique_ptr<TSidebarWidgetControllerBase> pWidget = kind.registered.create(widgetContext());
    TSidebarWidgetControllerBase* pRawWidget = pWidget.get();
    // Becomes null when the widget is deleted, so a later widget at the same address is not taken
    // for the requester.
    const QPointer<TSidebarWidgetControllerBase> pRequester(pRawWidget);
    prepareWidget(*pRawWidget, kind.registered.forwardsGameActions, [this, type, pRequester] {
        // A late request of a widget already gone must not close its successor.
        const TSidebarWidgetControllerBase* pOpen = openWidget(type);
        // Example: widget A asks to close, but a toggle closes it and a second one opens B before
        // the event loop turns. The request then finds B open and a null requester, and B stays.
        // If nothing is open, the close handler runs anyway and just saves the arrangement and
        // tells the kind hidden.
        if (pOpen == nullptr || pOpen == pRequester.data())
            onWidgetClosed(type, true);
    });
    kind.pWidget = std::move(pWidget);
    // It hears of the other visible widgets from now on, through the manager's own signals.
    connect(this, &TSidebarWidgetsManager::widgetVisible, pRawWidget, &TSidebarWidgetControllerBase::onWidgetVisible);
    connect(this, &TSidebarWidgetsManager::widgetHidden, pRawWidget, &TSidebarWidgetControllerBase::onWidgetHidden);
    // The new widget is already in the map, so this loop tells it of its own type too, and the
    // signal at the end does so again. Its `onWidgetVisible` has to cope with hearing a type
    // twice.
    for (const auto& [openType, openKind] : m_widgets) {
        if (openKind.pWidget)
            pRawWidget->onWidgetVisible(openType);
    }
    pRawWidget->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Widgets opened while the character logs in keep the size of their options.
    if (m_pGameSession && m_pGameSession->isLoginRampUpFinished())
        pRawWidget->maximize();
    if (m_pSidebarManager)
        m_pSidebarManager->addWidget(targetSidebarId, pRawWidget);
    // Emitted last, when the widget is stored, set up and placed; `onWidgetVisible` may now ask
    // the session for the kind's data.
    Q_EMIT widgetVisible(type);
}

void TSidebarWidgetsManager::onWidgetClosed(EWidgetType Type, bool SaveWidgetOptions)
{
    const auto it = m_widgets.find(Type);
    if (it == m_widgets.end())
        return;
    // Taken out of the map first, so the kind already counts as closed while its widget saves and
    // is deleted. The deletion happens at the end of this block, before the arrangement is saved
    // and before `widgetHidden`, so the widget does not hear of its own closing.
    if (std::unique_ptr<TSidebarWidgetControllerBase> pWidget = std::move(it->second.pWidget)) {
        if (SaveWidgetOptions)
            pWidget->saveWidgetOptions();
    }
    saveCurrentOpenWidgets();
    Q_EMIT widgetHidden(Type);
}

// A missing storage counts as no premium.
bool TSidebarWidgetsManager::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// Accepts null, which closes the open widgets that need premium. They close before the new storage
// is handed round, so only the widgets that stay receive it.
void TSidebarWidgetsManager::connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // On the first call the handle is still empty, and disconnecting it does nothing.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TSidebarWidgetsManager::onPremiumTimeChanged);
    closeWidgetsLosingPremium();
    for (const auto& [type, kind] : m_instancedKinds)
        kind.pStorage->setPremiumTimeStorage(m_pPremiumTimeStorage);
    giveWidgetsThePremiumTimeStorage();
}

void TSidebarWidgetsManager::giveWidgetsThePremiumTimeStorage()
{
    for (const auto& [type, kind] : m_widgets) {
        if (kind.pWidget)
            kind.pWidget->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    closeWidgetsLosingPremium();
}

void TSidebarWidgetsManager::closeWidgetsLosingPremium()
{
    if (hasPremium())
        return;
    // `onWidgetClosed` empties an entry but does not erase it, so the iteration can go on. The
    // widget's own options are not saved.
    for (const auto& [type, kind] : m_widgets) {
        if (kind.registered.needsPremium && kind.pWidget)
            onWidgetClosed(type, false);
    }
}

void TSidebarWidgetsManager::onWidgetVisible(EWidgetType Type)
{
    const auto it = m_widgets.find(Type);
    if (it == m_widgets.end() || !it->second.registered.whenVisible || !m_pGameSession)
        return;
    // The flag is set only when the kind reports that it asked for something; otherwise hiding it
    // has nothing to take back.
    if (it->second.registered.whenVisible(*m_pGameSession))
        it->second.sessionAsked = true;
}

void TSidebarWidgetsManager::onWidgetHidden(EWidgetType Type)
{
    // Only what this session was asked for is taken back: the close handlers also tell a kind
    // hidden that was never open, as on every session change.
    const auto it = m_widgets.find(Type);
    if (it == m_widgets.end() || !it->second.sessionAsked || !m_pGameSession)
        return;
    // Cleared before the call, so that a repeated `widgetHidden` does not take the same request
    // back twice.
    it->second.sessionAsked = false;
    if (it->second.registered.whenHidden)
        it->second.registered.whenHidden(*m_pGameSession);
}

void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    for (const auto& [type, kind] : m_instancedKinds)
        kind.pStorage->updateEveryFrame(CurrentTimestamp);
    // A close request raised by one of these widgets during its update is queued, so it is handled
    // after the loop, not inside it.
    for (const auto& [type, kind] : m_widgets) {
        if (kind.pWidget)
            kind.pWidget->updateEveryFrame(CurrentTimestamp);
    }
    for (const auto& [widget, serverWidget] : m_serverWidgets) {
        if (serverWidget.pWidget)
            serverWidget.pWidget->updateEveryFrame(CurrentTimestamp);
    }
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == gameactions::TGameActionToggleWidget::TYPE_ID) {
        if (const auto* pToggle = dynamic_cast<const gameactions::TGameActionToggleWidget*>(pGameAction.get())) {
            const auto type = static_cast<EWidgetType>(pToggle->getWidgetType());
            const int sidebarId = pToggle->getSidebarId();
            // A number outside 0 to `NO_SIDEBAR_ID` names no sidebar: -1, for example, becomes
            // `NO_SIDEBAR_ID` instead of being cast to an invalid id.
            const bool namesASidebar = sidebarId >= 0 && sidebarId <= NO_SIDEBAR_ID;
            // The type comes from the action as a plain cast, so values without a registered kind
            // are dropped here.
            if (m_widgets.count(type) != 0)
                toggleWidget(type, namesASidebar ? static_cast<TSidebarID>(sidebarId) : NO_SIDEBAR_ID);
        }
    }
    // Every action, the toggle included, to every open widget of a kind.
    for (const auto& [type, kind] : m_widgets) {
        // The toggle has already run, so a widget it opened receives the very action that opened
        // it, and one it closed does not.
        if (kind.pWidget)
            kind.pWidget->handleGameAction(pGameAction);
    }
    for (const auto& [type, kind] : m_instancedKinds)
        kind.pStorage->handleGameAction(pGameAction);
}

}  // namespace marok::gamewindow
