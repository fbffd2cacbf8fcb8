/*
 * Connects the tracker widget to the session: it copies the worn imbued objects from the durations
 * storage into a filtered list, counts them down with each frame, and builds the menus for objects
 * and for the filter options. The list is a copy, so the countdown does not touch the storage, and
 * every report replaces it whole. Options travel in a circle: a menu entry writes them to the
 * sidebar options, whose change signal makes the proxy filter again.
 */
#include "gamewindow/imbuing/imbuementtrackerwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/gameaction.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/imbuing/imbuedobjectsmodel.h"
#include "imbuing/imbuementdurationsstorage.h"

namespace marok::gamewindow {

const char* const TImbuementTrackerWidgetController::WIDGET_URL = "qrc:/qml/ImbuementTrackerWidget.qml";
const std::vector<int> TImbuementTrackerWidgetController::OBJECT_MENU_TYPES = {9, 11, 246, 253};

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                     QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                                   &config::TSidebarOptions::getImbuementTrackerWidgetOptions,
                                   &config::TSidebarOptions::setImbuementTrackerWidgetOptions))
    , m_pImbuedObjects(std::make_unique<TImbuedObjectsSortFilterProxyModel>())
{
    // The list binds to the model only once the controller is complete.
    publishControllerToItem();
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    // Before the base hides the item: its list must not read a model that is gone.
    m_pImbuedObjects->imbuedObjects().setEntries({});
    m_pImbuedObjects.reset();
}

// The base call comes first, since the session and sidebar options used below are inherited
// members. With a null session nothing from it is connected, and the list ends up empty.
void TImbuementTrackerWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    m_pImbuedObjects->setSidebarOptions(m_pSidebarOptions);
    if (m_pGameSession) {
        if (const auto pDurations = m_pGameSession->getImbuementDurationsStorage())
            m_SessionConnections.addConnection(connect(pDurations.get(),
                                                       &imbuing::TImbuementDurationsStorage::imbuedObjectsChanged, this,
                                                       &TImbuementTrackerWidgetController::onImbuedObjectsChanged));
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
            m_SessionConnections.addConnection(
                connect(pConfiguration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                        this, &TImbuementTrackerWidgetController::onWidgetOptionsChanged));
    }
    // The receiver is the proxy itself, so this connection also ends when the proxy is destroyed.
    if (m_pSidebarOptions)
        m_SessionConnections.addConnection(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged,
                    m_pImbuedObjects.get(), &TImbuedObjectsSortFilterProxyModel::onOptionsChanged));
    // The signals report later changes only, so the current objects are fetched once here. The
    // second call is needed because setSidebarOptions alone leaves the old filter result in place.
    onImbuedObjectsChanged();
    m_pImbuedObjects->onOptionsChanged();
}

QObject* TImbuementTrackerWidgetController::imbuedObjectsModel() const
{
    return m_pImbuedObjects.get();
}

// The reference points into the proxy and is valid only as long as the controller lives.
TImbuedObjectsModel& TImbuementTrackerWidgetController::imbuedObjects() const
{
    return m_pImbuedObjects->imbuedObjects();
}

void TImbuementTrackerWidgetController::updateWithTimestamp(qint64 nowMilliseconds)
{
    m_pImbuedObjects->imbuedObjects().countDown(nowMilliseconds);
}

// Takes the actions the inventory slot offers and keeps those of OBJECT_MENU_TYPES. Without a
// session, a provider or the shared menu controller the click has no effect.
void TImbuementTrackerWidgetController::onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    static_cast<void>(MouseButtonRaw);
    static_cast<void>(KeyboardModifiersRaw);
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider || !contextMenuControllerInstance)
        return;
    const gameactions::TGameActions entries = gameactions::filterGameActionsByTypes(
        pProvider->getInventorySlotGameActions(SlotIDRaw), OBJECT_MENU_TYPES);
    contextMenuControllerInstance->showContextMenuForGameActions(entries, {}, {}, {});
}

// Fills the shared context menu with one checkable entry for each band, checked by the options as
// they are when the menu opens.
void TImbuementTrackerWidgetController::optionsContextMenu()
{
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr || !m_pSidebarOptions)
        return;
    using TOptions = config::TImbuementTrackerWidgetOptions;
    const TOptions& options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
    const auto addToggle = [&](const QString& text, bool TOptions::*flag) {
        // The entry's action runs after this function has returned, so it captures the flag by
        // value; the outer lambda may use references because it is called only within this
        // function.
        addCheckableMenuEntry(*pMenu, text, options.*flag, this, [this, flag] { toggleFilter(flag); });
    };
    // The numbers put into the texts are the hour limits of imbuementTimeIsShown, 1 and 3, and
    // must follow any change made there.
    addToggle(qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1), &TOptions::showAlmostGone);
    addToggle(qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3), &TOptions::showUsed);
    addToggle(qtTrId("imbuementtrackerwidget_show_almost_new").arg(3), &TOptions::showAlmostNew);
    addToggle(qtTrId("imbuementtrackerwidget_show_without_imbuements"), &TOptions::showEmptySlots);
    pMenu->showContextMenu();
}

// Replaces all entries with the storage's current ones, or with none when there is no session or
// storage, so rows of a former character do not remain.
void TImbuementTrackerWidgetController::onImbuedObjectsChanged()
{
    const auto pDurations = m_pGameSession ? m_pGameSession->getImbuementDurationsStorage() : nullptr;
    m_pImbuedObjects->imbuedObjects().setEntries(pDurations ? pDurations->getImbuedObjects()
                                                            : std::vector<imbuing::TImbuedObjectInformation>());
}

// Works on a copy of the options as they are at the click, not at the opening of the menu, flips
// the one flag and stores the whole set, which keeps the other bands unchanged.
void TImbuementTrackerWidgetController::toggleFilter(bool config::TImbuementTrackerWidgetOptions::*flag)
{
    if (!m_pSidebarOptions)
        return;
    config::TImbuementTrackerWidgetOptions options = m_pSidebarOptions->getImbuementTrackerWidgetOptions();
    options.*flag = !(options.*flag);
    m_pSidebarOptions->setImbuementTrackerWidgetOptions(options);
}

void TImbuementTrackerWidgetController::updateEveryFrame(::shared::TMilliseconds frameTimestamp)
{
    updateWithTimestamp(frameTimestamp);
}

}  // namespace marok::gamewindow
