/*
 * Connects the boss tracker's view to the session's boss storage, the session clock and the saved
 * sidebar options. Changes in the storage refill the model, and each frame passes the session time
 * on to it. The sort key goes both ways: options set it on the proxy model, and a choice in the
 * menu is written back to the options. The name filter lives in the proxy model alone and is not
 * saved.
 */
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"

#include "bossbestiary/bosstrackerstorage.h"
#include "config/sidebaroptions.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/trackers/bosstrackermodel.h"

#include <QUrl>

namespace marok::gamewindow {

const char* const TBossTrackerWidgetController::WIDGET_URL = "qrc:/qml/BossTrackingWidget.qml";

TBossTrackerWidgetController::TBossTrackerWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                                std::move(pEventFilterManager))
    , m_pSortProxyModel(std::make_unique<TBossTrackerSortProxyModel>())
{
    // The proxy model must exist by now: bosses is a CONSTANT property, so a binding that read
    // null would not be told to read it again.
    publishControllerToItem();
}

// Defined here because the header only forward-declares the proxy model, and unique_ptr needs the
// full type to delete it.
TBossTrackerWidgetController::~TBossTrackerWidgetController()
{
    m_pSortProxyModel.reset();
}

QObject* TBossTrackerWidgetController::bosses() const
{
    return m_pSortProxyModel.get();
}

bool TBossTrackerWidgetController::hasUnlockedAnyBosses() const
{
    if (!m_pGameSession)
        return false;
    const auto pStorage = m_pGameSession->getBossTrackerStorage();
    return pStorage && !pStorage->getBossEntries().empty();
}

void TBossTrackerWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (!pGameSession) {
        // Without a session the rows stay as they are; the signal makes the view read
        // hasUnlockedAnyBosses again.
        Q_EMIT bossCountChanged();
        return;
    }
    if (const auto pStorage = pGameSession->getBossTrackerStorage())
        m_SessionConnections.addConnection(connect(pStorage.get(),
                                                   &bossbestiary::TBossTrackerStorage::bossEntriesChanged, this,
                                                   &TBossTrackerWidgetController::onBossTrackingEntriesChanged));
    // The clock is set before the rows arrive, so their cooldowns are counted against this
    // session's time from the start.
    m_pSortProxyModel->updateWithTimestamp(pGameSession->getCurrentTimestamp());
    onBossTrackingEntriesChanged();
    takeSidebarOptionsFollowing(&config::TSidebarOptions::bossTrackerWidgetOptionsChanged);
    // The connection reports later changes only, so the present options are applied once by hand.
    onWidgetOptionsChanged();
}

void TBossTrackerWidgetController::onBossTrackingEntriesChanged()
{
    if (m_pGameSession) {
        if (const auto pStorage = m_pGameSession->getBossTrackerStorage())
            m_pSortProxyModel->trackerModel().setEntries(pStorage->getBossEntries());
    }
    Q_EMIT bossCountChanged();
}

void TBossTrackerWidgetController::updateWithTimestamp(qint64 nowMilliseconds)
{
    m_pSortProxyModel->updateWithTimestamp(nowMilliseconds);
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TBossTrackerWidgetOptions& options = m_pSidebarOptions->getBossTrackerWidgetOptions();
    applyContentOptions(options.content);
    m_pSortProxyModel->setSortKey(options.sortKey);
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Works on a copy of the stored options, so fields not filled in below keep their values.
    config::TBossTrackerWidgetOptions options = m_pSidebarOptions->getBossTrackerWidgetOptions();
    fillContentOptions(options.content);
    options.sortKey = m_pSortProxyModel->sortKey();
    m_pSidebarOptions->setBossTrackerWidgetOptions(options);
}

void TBossTrackerWidgetController::requestFilterByBossName(const QString& Filter)
{
    m_pSortProxyModel->setFilterText(Filter);
}

void TBossTrackerWidgetController::requestOpenBosstiary(int BossRaceID)
{
    // The action takes a 16-bit race id, so only the low 16 bits are passed on: 65538 would become
    // 2.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        BOSSTIARY_CYCLOPEDIA_TAB, worldmap::TWorldMapCoordinate{}, static_cast<quint16>(BossRaceID & 0xffff)));
}

void TBossTrackerWidgetController::chooseSortKey(int sortKey)
{
    m_pSortProxyModel->setSortKey(sortKey);
    saveWidgetOptions();
}

void TBossTrackerWidgetController::requestWidgetConfigurationMenu()
{
    if (!m_pGameSession)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    using P = TBossTrackerSortProxyModel;
    // The check marks are fixed as the entries are added, so the menu is built anew from the
    // current key on each request.
    const int key = m_pSortProxyModel->sortKey();
    addCheckableMenuEntry(*pMenu, "bosstracker_sort_remaining_cooldown", key == P::SORT_BY_REMAINING_COOLDOWN, this,
                          [this] { chooseSortKey(P::SORT_BY_REMAINING_COOLDOWN); });
    addCheckableMenuEntry(*pMenu, "bosstracker_sort_name", key == P::SORT_BY_NAME, this,
                          [this] { chooseSortKey(P::SORT_BY_NAME); });
    pMenu->showContextMenu();
}

// Cheap to run on each frame, since the model returns at once until the session time reaches a
// later second.
void TBossTrackerWidgetController::updateEveryFrame(::shared::TMilliseconds)
{
    // The bosses' cooldowns run on the session's clock, not the frame's.
    if (m_pGameSession)
        updateWithTimestamp(m_pGameSession->getCurrentTimestamp());
}

}  // namespace marok::gamewindow
