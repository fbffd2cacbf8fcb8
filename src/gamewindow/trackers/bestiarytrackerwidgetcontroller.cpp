/*
 * Shows the tracked bestiary races in a sidebar widget, in the order the player chose. Storage
 * changes refill the model behind a sort proxy, and that proxy holds the live sort choice: options
 * are applied to it on loading and read back from it on saving. Requests to open the bestiary
 * leave as game actions, while the entry menu asks the protocol handler to stop tracking a race.
 */
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/trackers/bestiarytrackermodel.h"

#include <QUrl>

namespace marok::gamewindow {

const char* const TBestiaryTrackerWidgetController::WIDGET_URL = "qrc:/qml/BestiaryTrackerWidget.qml";

TBestiaryTrackerWidgetController::TBestiaryTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                   QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_pSortProxyModel(std::make_unique<TBestiaryTrackerSortProxyModel>())
{
    // The proxy is built in the initializer list, so it exists before QML can ask for it.
    publishControllerToItem();
}

TBestiaryTrackerWidgetController::~TBestiaryTrackerWidgetController()
{
    // Before the base hides the item: its list must not read a model that is gone.
    m_pSortProxyModel.reset();
}

QObject* TBestiaryTrackerWidgetController::trackedMonsters() const
{
    // The proxy is the same object until destruction; changed rows and order reach the view
    // through the model's own signals.
    return m_pSortProxyModel.get();
}

void TBestiaryTrackerWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (!pGameSession)
        return;
    if (const auto pStorage = pGameSession->getBestiaryTrackerStorage())
        m_SessionConnections.addConnection(connect(pStorage.get(),
                                                   &cyclopedia::TBestiaryTrackerStorage::trackedMonstersChanged, this,
                                                   &TBestiaryTrackerWidgetController::onTrackedMonstersChanged));
    // The signal reports later changes only, so what the storage already holds is fetched once
    // here.
    onTrackedMonstersChanged();
    takeSidebarOptionsFollowing(&config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged);
    // A character's configuration loaded again brings its sort choices back.
    if (const auto pConfiguration = pGameSession->getCharacterConfigurationManager())
        m_SessionConnections.addConnection(
            connect(pConfiguration.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter,
                    this, &TBestiaryTrackerWidgetController::onWidgetOptionsChanged));
    // Likewise applies the current options once, since the connections above fire only on a change
    // or a reload.
    onWidgetOptionsChanged();
}

void TBestiaryTrackerWidgetController::onTrackedMonstersChanged()
{
    if (!m_pGameSession)
        return;
    if (const auto pStorage = m_pGameSession->getBestiaryTrackerStorage())
        m_pSortProxyModel->trackerModel().setEntries(pStorage->getTrackedMonsters());
}

void TBestiaryTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TBestiaryTrackerWidgetOptions& options = m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
    applyContentOptions(options.content);
    // Both setters return at once when the value is unchanged, so applying the same options again
    // does not sort again.
    m_pSortProxyModel->setSortKey(options.sortKey);
    m_pSortProxyModel->setSortOrder(options.sortDirection);
}

void TBestiaryTrackerWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from a copy of the stored record, so that fields not filled in below keep their
    // stored values.
    config::TBestiaryTrackerWidgetOptions options = m_pSidebarOptions->getBestiaryTrackerWidgetOptions();
    fillContentOptions(options.content);
    options.sortKey = m_pSortProxyModel->sortKey();
    options.sortDirection = m_pSortProxyModel->sortOrder();
    m_pSidebarOptions->setBestiaryTrackerWidgetOptions(options);
}

void TBestiaryTrackerWidgetController::publishOpenBestiary(quint16 raceId)
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        BESTIARY_CYCLOPEDIA_TAB, worldmap::TWorldMapCoordinate{}, raceId));
}

void TBestiaryTrackerWidgetController::requestOpenBestiary()
{
    // No entry was chosen here, so 0 is passed in place of a race id.
    publishOpenBestiary(0);
}

void TBestiaryTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    // QML passes a 32-bit uint while race ids have 16 bits; the mask keeps the low half, so 65537
    // would become 1.
    publishOpenBestiary(static_cast<quint16>(RaceID & 0xffff));
}

void TBestiaryTrackerWidgetController::requestContextMenu(uint RaceID, const QString& RaceName)
{
    if (!m_pGameSession)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // Weakly: after a session change the old session's handler must not be called.
    std::weak_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> pHandler =
        m_pGameSession->getBestiaryTrackerProtocolMessageHandler();
    const auto raceId = static_cast<quint16>(RaceID & 0xffff);
    // The entry is chosen after this method has returned, so the lambda holds its own copies of
    // the weak pointer and the id. If the handler is gone by then, the choice does nothing.
    addMenuEntry(*pMenu, qtTrId("bestiary_tracker_stop_tracking").arg(RaceName), this, [pHandler, raceId] {
        if (const auto pLockedHandler = pHandler.lock())
            pLockedHandler->trackBestiaryRace(raceId, false);
    });
    pMenu->showContextMenu();
}

void TBestiaryTrackerWidgetController::chooseSorting(int sortKey, int sortOrder)
{
    // Both values go to the proxy before the single save, because saveWidgetOptions() reads them
    // from there. If the write is announced back, the proxy already holds the same values and is
    // not sorted again.
    m_pSortProxyModel->setSortKey(sortKey);
    m_pSortProxyModel->setSortOrder(sortOrder);
    saveWidgetOptions();
}

void TBestiaryTrackerWidgetController::requestWidgetConfigurationMenu()
{
    if (!m_pGameSession)
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    using P = TBestiaryTrackerSortProxyModel;
    // These copies only decide the check marks; the entries read the proxy again when they are
    // chosen.
    const int key = m_pSortProxyModel->sortKey();
    const int order = m_pSortProxyModel->sortOrder();
    const struct
    {
        const char* textId;
        int key;
    } keys[] = {{"bestiary_tracker_sort_name", P::SORT_BY_NAME},
                {"bestiary_tracker_sort_percentage", P::SORT_BY_COMPLETION},
                {"bestiary_tracker_sort_remaining", P::SORT_BY_REMAINING_KILLS}};
    for (const auto& entry : keys) {
        // Copied by value for the lambda, because the array is local and gone by the time the
        // entry is chosen.
        const int chosenKey = entry.key;
        // Changes the key and keeps the direction in force at that moment.
        addCheckableMenuEntry(*pMenu, entry.textId, key == chosenKey, this,
                              [this, chosenKey] { chooseSorting(chosenKey, m_pSortProxyModel->sortOrder()); });
    }
    pMenu->addSeparator();
    const struct
    {
        const char* textId;
        int order;
    } orders[] = {{"bestiary_tracker_sort_ascending", P::ASCENDING},
                  {"bestiary_tracker_sort_descending", P::DESCENDING}};
    for (const auto& entry : orders) {
        const int chosenOrder = entry.order;
        // The counterpart for the direction: with completion ascending, choosing descending calls
        // chooseSorting(1, 1), so the key stays.
        addCheckableMenuEntry(*pMenu, entry.textId, order == chosenOrder, this,
                              [this, chosenOrder] { chooseSorting(m_pSortProxyModel->sortKey(), chosenOrder); });
    }
    pMenu->showContextMenu();
}

}  // namespace marok::gamewindow
