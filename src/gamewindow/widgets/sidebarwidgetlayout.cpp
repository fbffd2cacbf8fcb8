// How the widgets manager captures the arrangement of the open widgets, stores it in the
// character's options, and rebuilds a stored one through the same game actions as the player's.
#include "config/sidebaroptions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/sidebar/instancedwidgetstorage.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <QQuickItem>

#include <algorithm>
#include <map>
#include <vector>

namespace marok::gamewindow {

namespace {

// One open widget as the capture finds it, before sorting. Only type and instance reach the
// layout; the position just decides the order and whether the widget is saved.
struct TCapturedWidget
{
    qint32 type = 0;
    qint32 instance = 0;
    int position = 0;
};

}  // namespace

// Puts the default instance of each kind that names one into the first sidebar, in order of
// registration. It also stands in for the captured layout while none can be saved.
config::TSidebarWidgetLayout TSidebarWidgetsManager::defaultWidgetLayout() const
{
    config::TSidebarWidgetLayout layout;
    for (const auto& [type, kind] : m_instancedKinds) {
        if (kind.defaultInstance)
            layout.appendToFirstSidebar(type, *kind.defaultInstance);
    }
    return layout;
}

void TSidebarWidgetsManager::appendRestoreActions(
    std::vector<std::shared_ptr<gameactions::IGameAction>>& actions, TSidebarID sidebarId,
    const std::vector<config::TSidebarWidgetLayout::TEntry>& savedSidebar) const
{
    for (const auto& [type, instance] : savedSidebar) {
        // A type without an instanced kind is restored by a toggle, which ignores the saved
        // instance number. As a toggle would close an open widget, the caller has to close them
        // all beforehand. An instanced kind without `reopen` is left out.
        const auto instanced = std::find_if(m_instancedKinds.begin(), m_instancedKinds.end(),
                                            [type = type](const auto& entry) { return entry.first == type; });
        if (instanced == m_instancedKinds.end())
            actions.push_back(std::make_shared<gameactions::TGameActionToggleWidget>(type, sidebarId));
        else if (instanced->second.reopen)
            actions.push_back(instanced->second.reopen(sidebarId, static_cast<quint8>(instance)));
    }
}

// False during a restore, when the half-built arrangement would otherwise overwrite the saved one.
bool TSidebarWidgetsManager::canSaveLayout() const
{
    return !m_Restoring && m_pSidebarOptions != nullptr && m_pSidebarManager != nullptr;
}

config::TSidebarWidgetLayout TSidebarWidgetsManager::captureCurrentWidgetLayout() const
{
    if (!canSaveLayout())
        return defaultWidgetLayout();
    // Each sidebar gets a group even when it holds nothing, so the layout counts empty ones too.
    // The map sorts by id, and the restore relies on the order of the entries: it takes the last
    // leftSidebarCount of them as the left ones.
    std::map<TSidebarID, std::vector<TCapturedWidget>> groups;
    for (const auto& [sidebarId, pSidebar] : m_pSidebarManager->sidebars())
        groups[sidebarId];
    // A container window that waits for its place is in no sidebar yet.
    const auto addInstances = [&groups](qint32 type, const TInstancedWidgetStorage::TWidgets& widgets) {
        for (const auto& [instance, pWidget] : widgets) {
            const auto group = groups.find(pWidget->getParentSidebarId());
            if (group != groups.end())
                group->second.push_back({type, instance, pWidget->getIdentifier()});
        }
    };
    for (const auto& [type, kind] : m_instancedKinds)
        addInstances(type, kind.pStorage->openWidgets());
    for (const auto& [type, kind] : m_widgets) {
        // A toggled widget exists once per type, so its instance is saved as 0.
        if (kind.pWidget)
            groups[kind.pWidget->getParentSidebarId()].push_back({type, 0, kind.pWidget->getIdentifier()});
    }
    config::TSidebarWidgetLayout layout;
    for (auto& [sidebarId, captured] : groups) {
        // Widgets at the positions 2, 0 and 1 are sorted to 0, 1, 2; the one at 0 is then skipped
        // and the other two are saved from top to bottom.
        std::sort(captured.begin(), captured.end(),
                  [](const TCapturedWidget& a, const TCapturedWidget& b) { return a.position < b.position; });
        auto& entries = layout.sidebars.emplace_back();
        for (const TCapturedWidget& widget : captured) {
            if (widget.position > 0)
                entries.emplace_back(widget.type, widget.instance);
        }
    }
    layout.leftSidebarCount = static_cast<quint8>(m_pSidebarManager->sidebarCount(TSidebarManager::LEFT));
    return layout;
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    if (!canSaveLayout())
        return;
    const config::TSidebarWidgetLayout layout = captureCurrentWidgetLayout();
    // After a restore that had to drop sidebars, the fuller saved layout is kept for as long as
    // the arrangement equals what that restore produced. The first difference ends this, and from
    // then on the current arrangement is saved.
    if (m_degradedRestore) {
        if (layout == *m_degradedRestore)
            return;
        m_degradedRestore.reset();
    }
    m_pSidebarOptions->setSidebarWidgetsManagerOptions(layout);
}

void TSidebarWidgetsManager::detachOutlivingInstances()
{
    forEachInstancedStorage(true, [this](TInstancedWidgetStorage& storage) {
        for (const auto& [instance, pWidget] : storage.openWidgets()) {
            // An instance in no known sidebar yields null here and has nothing to leave.
            if (TSidebarController* pSidebar = m_pSidebarManager->sidebar(pWidget->getParentSidebarId()))
                pSidebar->removeWidget(pWidget.get());
        }
    });
}

// Runs after the restore, when the sidebar counts are final: an instance whose former sidebar is
// gone is handed to NO_SIDEBAR_ID and stays open.
void TSidebarWidgetsManager::placeOutlivingInstancesWithoutSidebar()
{
    forEachInstancedStorage(true, [this](TInstancedWidgetStorage& storage) {
        for (const auto& [instance, pWidget] : storage.openWidgets()) {
            if (!m_pSidebarManager->isSidebarOpen(pWidget->getParentSidebarId()))
                m_pSidebarManager->addWidget(NO_SIDEBAR_ID, pWidget.get());
        }
    });
}

// Rebuilds the saved arrangement in a fixed order: close what belongs to the arrangement, detach
// the server's instances, publish the restore actions, then place what found no sidebar. An
// arrangement that already matches is left alone, so its widgets are not closed and reopened.
void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager)
        return;
    // A copy: the options may change while the actions run.
    const config::TSidebarWidgetLayout saved = m_pSidebarOptions->getSidebarWidgetsManagerOptions();
    if (saved == captureCurrentWidgetLayout())
        return;
    // Set before anything closes, because each removal may ask for a save, which would replace the
    // stored layout with an emptier one.
    m_Restoring = true;
    // The player's sizes hold; the world entry's fit makes them fit the window. The default
    // layout's widgets are fitted as they come, so that its battle list takes the free room.
    m_pSidebarManager->setFitsArrivingWidgets(!m_pSidebarOptions->hasPlayersWidgetLayout());
    closeInstancesOfArrangement();
    closeEveryWidgetUnsaved();
    // The server's instances stay open: they leave their sidebars, and the restore or their
    // storage's queued updates put them back.
    detachOutlivingInstances();
    publishRestoreActions(saved);
    placeOutlivingInstancesWithoutSidebar();
    m_pSidebarManager->setFitsArrivingWidgets(true);
    m_Restoring = false;
}

void TSidebarWidgetsManager::publishRestoreActions(const config::TSidebarWidgetLayout& saved)
{
    // An emptied sidebar is not brought back: it would only narrow the game window. The first
    // right one holds the panels and always stays.
    const int savedCount = static_cast<int>(saved.sidebars.size());
    // At least one sidebar must remain on the right. Of 3 saved sidebars, a left count of 1 is
    // taken as it is, while a count of 3 is treated as 0 and all go to the right.
    const int savedLeft = saved.leftSidebarCount < std::max(savedCount, 1) ? saved.leftSidebarCount : 0;
    std::vector<const std::vector<config::TSidebarWidgetLayout::TEntry>*> rightSaved;
    std::vector<const std::vector<config::TSidebarWidgetLayout::TEntry>*> leftSaved;
    // With 4 saved and 1 of them left, the indices 0 to 2 are right and 3 is left. If index 1 is
    // empty, the right side keeps 0 and 2, and `kept` becomes 3. Index 0 stays even when empty.
    for (int i = 0; i < savedCount; ++i) {
        if (i > 0 && saved.sidebars[i].empty())
            continue;
        (i < savedCount - savedLeft ? rightSaved : leftSaved).push_back(&saved.sidebars[i]);
    }
    const int kept = static_cast<int>(rightSaved.size() + leftSaved.size());
    int total = std::max(kept, 1);
    const qreal windowWidth = m_pGameWindowQuickItem != nullptr ? m_pGameWindowQuickItem->width() : 0;
    // A window too narrow for all kept sidebars falls back to a single one, with no step in
    // between. A width of 0, or no item, skips the test.
    if (windowWidth > 0 && windowWidth < total * TSidebarManager::SIDEBAR_WIDTH + GAME_WINDOW_MIN_WIDTH)
        total = 1;
    const int left = total == kept ? static_cast<int>(leftSaved.size()) : 0;
    const int right = total - left;
    // The sidebars must exist before the actions run, since these name them by id.
    m_pSidebarManager->setSidebarCount(TSidebarManager::RIGHT, right);
    m_pSidebarManager->setSidebarCount(TSidebarManager::LEFT, left);

    std::vector<std::shared_ptr<gameactions::IGameAction>> actions;
    // In the fallback `right` is 1, so only the widgets of the first right sidebar come back.
    for (int i = 0; i < std::min(static_cast<int>(rightSaved.size()), right); ++i)
        appendRestoreActions(actions, static_cast<TSidebarID>(FIRST_RIGHT_SIDEBAR_ID + i), *rightSaved[i]);
    for (int j = 0; j < left; ++j)
        appendRestoreActions(actions, static_cast<TSidebarID>(FIRST_LEFT_SIDEBAR_ID + j), *leftSaved[j]);
    // The actions are gathered first and published afterwards, so the registered kinds are not
    // being walked while they run.
    for (const auto& pAction : actions)
        Q_EMIT publishGameAction(pAction);

    // Cleared before the capture: while it is set, captureCurrentWidgetLayout returns the default
    // layout, and saveCurrentOpenWidgets would later compare against the wrong one. With 3 kept
    // and 1 shown, the layout of that one sidebar is remembered.
    m_Restoring = false;
    if (total < kept)
        m_degradedRestore = captureCurrentWidgetLayout();
}

}  // namespace marok::gamewindow
