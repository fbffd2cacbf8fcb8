/*
 * Keeps the sidebar's tracked item rows in step with the character's item tracking storage.
 * Connecting to a session subscribes to the storage, the character configuration and the prices. A
 * changed configuration or price rebuilds the whole list, while a drop or a change in the recent
 * drops updates the existing row objects in place. The row objects live in m_trackedItems and are
 * also read by m_rows, so the two have to change together. The menu and the value dialog write to
 * the storage and leave the list itself alone.
 */
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"

#include "cyclopedia/droppedloot.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/trackeditem.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/framework/qmlobjectlist.h"
#include "shared/player/premiumstatusprovider.h"

#include <QLoggingCategory>
#include <QQuickItem>

#include <algorithm>
#include <limits>
#include <utility>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcLootTracker, "marok.gamewindow.loottracker")

constexpr int LOOT_TRACKER_VALUE_LENGTH = 9;

}  // namespace

const char* const TLootTrackingWidgetController::WIDGET_URL = "qrc:/qml/LootTrackingWidget.qml";

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::lootTrackerWidgetOptionsChanged,
                                   &config::TSidebarOptions::getLootTrackerWidgetOptions,
                                   &config::TSidebarOptions::setLootTrackerWidgetOptions))
    , m_pValueDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("loottracker_valueinput_caption"), qtTrId("loottracker_valueinput_description"),
          LOOT_TRACKER_VALUE_LENGTH, pQmlEngine, dialogPlaceholderOf(pGameWindowQuickItem)))
{
    // The slot below still parses and checks the text, so it does not rely on this filter.
    m_pValueDialog->m_digitsOnly = true;
    // Kept apart from m_SessionConnections because the dialog outlives a single session: dropping
    // a session's connections must not silence it.
    m_dialogConnections.addConnection(connect(m_pValueDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                              this, &TLootTrackingWidgetController::onAutoTrackLootValueChanged));
    publishControllerToItem();
}

// Session signals are cut first, since one arriving during teardown could rebuild the list that is
// being emptied.
TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    m_SessionConnections.disconnectAll();
    // The list is emptied and both the model and the property's readers are told before the
    // objects are deleted. Deleting first would leave QML bindings and rows with dangling
    // pointers.
    const QList<QObject*> items = std::exchange(m_trackedItems, {});
    m_rows.setTrackedItems(m_trackedItems);
    Q_EMIT trackedItemsChanged();
    qDeleteAll(items);
    m_pValueDialog->closeDialog();
    m_dialogConnections.disconnectAll();
}

// Looked up from the current session on each call instead of cached, so that a menu entry or
// dialog answered after a session change acts on the storage in force then. Callers have to check
// for null.
std::shared_ptr<cyclopedia::TItemTrackingStorage> TLootTrackingWidgetController::storage() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getItemTrackingStorage);
}

void TLootTrackingWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // An open dialog holds the value of the character being left; closing it first keeps that text
    // out of the next character's storage.
    m_pValueDialog->closeDialog();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    const auto pStorage = storage();
    if (!pStorage)
        return;
    using TL = TLootTrackingWidgetController;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_SessionConnections.addConnection(
        connect(pManager.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this,
                &TL::onCharacterConfigurationLoaded));
    // An edit by the user takes the same path as a finished load, because it may change which
    // items are listed, and the in-place updates cannot add or remove rows.
    m_SessionConnections.addConnection(connect(pStorage.get(),
                                               &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput,
                                               this, &TL::onCharacterConfigurationLoaded));
    m_SessionConnections.addConnection(
        connect(pStorage.get(), &cyclopedia::TItemTrackingStorage::itemDropTracked, this, &TL::onItemDropTracked));
    m_SessionConnections.addConnection(connect(pStorage.get(),
                                               &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved, this,
                                               &TL::onRecentLootDropsChanged));
    // Prices are optional here. A changed price affects the value on the rows, which the rebuild
    // reads again through getLootValue.
    if (const auto pPrices = pManager->getItemPriceStorage())
        m_SessionConnections.addConnection(connect(pPrices.get(),
                                                   &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput,
                                                   this, &TL::onCharacterConfigurationLoaded));
    // The configuration may have been loaded before these connections existed, and then its signal
    // will not come again. This call fills the list in that case and does nothing while loading is
    // unfinished.
    onCharacterConfigurationLoaded();
}

void TLootTrackingWidgetController::onCharacterConfigurationLoaded()
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pManager && pManager->isConfigurationLoaded())
        rebuildTrackedItems();
}

void TLootTrackingWidgetController::setTrackedItems(QList<QObject*> items)
{
    // The callback reads m_trackedItems rather than the argument, which has been moved from, so
    // the model and the property both show the list that is now stored.
    replaceQmlObjectList(m_trackedItems, std::move(items), [this] {
        m_rows.setTrackedItems(m_trackedItems);
        Q_EMIT trackedItemsChanged();
    });
}

void TLootTrackingWidgetController::rebuildTrackedItems()
{
    const auto pStorage = storage();
    QList<QObject*> items;
    if (pStorage) {
        const auto pPremium = pStorage->getPremiumTimeStorage();
        // Without a premium storage the character gets the free limit. The limit is read at each
        // rebuild, not when the premium status changes.
        const int limit = pPremium && pPremium->isPremium() ? cyclopedia::TItemTrackingStorage::PREMIUM_TRACKED_LIMIT
                                                            : cyclopedia::TItemTrackingStorage::FREE_TRACKED_LIMIT;
        const auto pPrices = pStorage->getItemPriceStorage();
        for (const cyclopedia::TTrackedItem& tracked : pStorage->getTrackedItems()) {
            // Items past the limit stay in the storage but get no row; the listed ones are the
            // first in the storage's order.
            if (items.size() >= limit)
                break;
            auto* pItem = new TQmlTrackedItem(tracked);
            // The scratch vector is refilled for the next item, so its content has to reach the
            // row before the loop goes on.
            pStorage->getRecentDrops(tracked.m_appearanceTypeId, m_dropsOfAnItem);
            pItem->setLootDrops(m_dropsOfAnItem);
            if (pPrices)
                pItem->setItemValue(pPrices->getLootValue(tracked.m_appearanceTypeId));
            items.append(pItem);
        }
    }
    setTrackedItems(std::move(items));
}

void TLootTrackingWidgetController::onItemDropTracked(const cyclopedia::TTrackedItem& TrackedItem,
                                                      const cyclopedia::TDroppedLoot& /*DroppedLoot*/)
{
    for (QObject* pObject : std::as_const(m_trackedItems)) {
        // The cast needs no check because rebuildTrackedItems is what fills the list, and it
        // appends TQmlTrackedItem objects.
        auto* pItem = static_cast<TQmlTrackedItem*>(pObject);
        if (pItem->objectType() == TrackedItem.m_appearanceTypeId) {
            // The storage counts in unsigned 32 bits and the row in int. A count of 3000000000
            // would turn negative in a plain cast, so it is shown as 2147483647 instead.
            pItem->setDropCount(
                int(std::min<quint32>(TrackedItem.m_dropCount, quint32(std::numeric_limits<int>::max()))));
            break;
        }
    }
    // Also for a type beyond the listed ones: a tracked item dropped.
    if (QQuickItem* pWidgetItem = getWidgetQuickItem())
        QMetaObject::invokeMethod(pWidgetItem, "highlightFlash");
}

void TLootTrackingWidgetController::onRecentLootDropsChanged()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // The slot is not told which type changed, so the drops of each listed row are read again.
    // Drop counts are left to onItemDropTracked.
    for (QObject* pObject : std::as_const(m_trackedItems)) {
        auto* pItem = static_cast<TQmlTrackedItem*>(pObject);
        pStorage->getRecentDrops(pItem->objectType(), m_dropsOfAnItem);
        pItem->setLootDrops(m_dropsOfAnItem);
    }
}

// The argument is used as an object type, not as a position in the list: it goes to
// removeTrackedItem unchanged apart from the narrowing to 16 bits.
void TLootTrackingWidgetController::requestContextMenu(int TrackedItemIndex)
{
    if (!storage()) {
        qCInfo(lcLootTracker) << "No loot tracker menu without a game session";
        return;
    }
    // Checked before the cast to quint16, where 65537 would wrap to 1 and the menu would remove a
    // different item.
    if (TrackedItemIndex < 0 || TrackedItemIndex > 0xFFFF) {
        qCWarning(lcLootTracker) << "No loot tracker menu for the object type" << TrackedItemIndex;
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    const auto type = quint16(TrackedItemIndex);
    // The type is captured by value and the storage is looked up again at the click, since the
    // session can change while the menu is open.
    addMenuEntry(*pMenu, qtTrId("loottracker_remove_tracked"), this, [this, type] {
        const auto pCurrent = storage();
        if (pCurrent && !pCurrent->removeTrackedItem(type))
            qCInfo(lcLootTracker) << "The object type" << type << "is not tracked";
    });
    addMenuEntry(*pMenu, qtTrId("loottracker_remove_all_tracked"), this, [this] {
        if (const auto pCurrent = storage())
            pCurrent->removeAllTrackedItems();
    });
    pMenu->showContextMenu();
}

void TLootTrackingWidgetController::requestConfigurationMenu()
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcLootTracker) << "No automatic tracking value without a game session";
        return;
    }
    // The answer comes back later through textEntered, so nothing is stored here and a cancelled
    // dialog leaves the value as it was.
    m_pValueDialog->showDialogWithText(QString::number(pStorage->getAutoTrackThreshold(), 10));
}

void TLootTrackingWidgetController::onAutoTrackLootValueChanged(const QString& LootValueInputString)
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcLootTracker) << "The automatic tracking value is not stored without a game session";
        return;
    }
    bool ok = false;
    // Empty text, other characters or a number beyond int leave ok false. Nine digits reach at
    // most 999999999, which fits. Zero is accepted and stored.
    const int value = LootValueInputString.trimmed().toInt(&ok, 10);
    if (!ok || value < 0) {
        // The storage keeps an unsigned value: a negative one would read back as a huge one.
        qCWarning(lcLootTracker) << "Refused the automatic tracking value" << LootValueInputString.left(40);
        return;
    }
    pStorage->setAutoTrackThreshold(quint32(value));
}

void TLootTrackingWidgetController::requestOpenItemInfoDialog()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(ITEM_INFO_CYCLOPEDIA_TAB));
}

}  // namespace marok::gamewindow
