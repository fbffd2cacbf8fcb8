/*
 * Drives a sidebar widget that lists either looted or wasted items, with their total value, hourly
 * rate, gauge and graph. The kind given at construction picks a table of storage member pointers,
 * and the methods reach the storage through that table, so both kinds share the same code. Item
 * changes are collected and merged into the list model after a short delay, while metric changes
 * redraw the graph at once. Menu choices and the target dialog write only to the storage, and the
 * view hears of them through the storage's configuration signal. The storage is fetched anew for
 * each use and may be null.
 */
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"

#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "shared/text/multilengthnumbertext.h"

#include <QLoggingCategory>

#include <algorithm>

namespace marok::gamewindow {

// What one analyser reads and writes of the gain and waste storage.
struct TGainWasteSide
{
    using TStorage = cyclopedia::TGainWasteStorage;
    // Carries the type of the changed item, or ALL_ITEMS when the whole list has to be read again.
    void (TStorage::*itemsChanged)(quint16);
    void (TStorage::*metricsChanged)();
    void (TStorage::*reset)();
    // Must cover the same items as the single lookup below: a full rebuild uses this one and a
    // partial merge the other, and the rows would differ by path if the two disagreed.
    std::vector<cyclopedia::TGainWasteItemSummary> (TStorage::*items)() const;
    std::optional<cyclopedia::TGainWasteItemSummary> (TStorage::*item)(quint16) const;
    cyclopedia::TGainWasteMetrics (TStorage::*metrics)() const;
    // Returns a reference, which is handed straight to calculateGraphValues without copying the
    // map.
    const TStorage::TItems& (TStorage::*itemMap)() const;
    bool (TStorage::*gaugeVisible)() const;
    void (TStorage::*setGaugeVisible)(bool);
    bool (TStorage::*graphVisible)() const;
    void (TStorage::*setGraphVisible)(bool);
    double (TStorage::*gaugeTarget)() const;
    void (TStorage::*setGaugeTarget)(double);
    // Ends in an underscore because suffixes are appended to it directly; the image prefix has
    // none.
    const char* textPrefix;
    const char* imagePrefix;
};

namespace {

Q_LOGGING_CATEGORY(lcLootAndWaste, "marok.gamewindow.lootandwaste")

using TGainWasteSideStorage = cyclopedia::TGainWasteStorage;

// Filled by position, so the order must follow the fields of TGainWasteSide. The gauge and graph
// members share their types, so swapping two of them would still compile and switch the wrong part
// of the widget.
const TGainWasteSide LOOT_SIDE{&TGainWasteSideStorage::lootedItemsChanged,
                               &TGainWasteSideStorage::lootedItemsMetricsChanged,
                               &TGainWasteSideStorage::resetLootedItems,
                               &TGainWasteSideStorage::getRecentLootedItems,
                               &TGainWasteSideStorage::getRecentLootedItem,
                               &TGainWasteSideStorage::getLootMetrics,
                               &TGainWasteSideStorage::getLootedItemMap,
                               &TGainWasteSideStorage::getGainGaugeVisible,
                               &TGainWasteSideStorage::setGainGaugeVisible,
                               &TGainWasteSideStorage::getGainGraphVisible,
                               &TGainWasteSideStorage::setGainGraphVisible,
                               &TGainWasteSideStorage::getGainGaugeTarget,
                               &TGainWasteSideStorage::setGainGaugeTarget,
                               "loot_",
                               "loot"};
const TGainWasteSide WASTE_SIDE{&TGainWasteSideStorage::wastedItemsChanged,
                                &TGainWasteSideStorage::wastedItemsMetricsChanged,
                                &TGainWasteSideStorage::resetWastedItems,
                                &TGainWasteSideStorage::getWastedItems,
                                &TGainWasteSideStorage::getWastedItem,
                                &TGainWasteSideStorage::getWasteMetrics,
                                &TGainWasteSideStorage::getWastedItemMap,
                                &TGainWasteSideStorage::getWasteGaugeVisible,
                                &TGainWasteSideStorage::setWasteGaugeVisible,
                                &TGainWasteSideStorage::getWasteGraphVisible,
                                &TGainWasteSideStorage::setWasteGraphVisible,
                                &TGainWasteSideStorage::getWasteGaugeTarget,
                                &TGainWasteSideStorage::setWasteGaugeTarget,
                                "waste_",
                                "waste"};

// Takes the kind as a parameter because it runs while the base class is being constructed, before
// m_kind has a value.
TWidgetContentOptionsAccess lootOrWasteOptionsAccess(TLootAndWasteWidgetController::EWidgetKind kind)
{
    using O = config::TSidebarOptions;
    if (kind == TLootAndWasteWidgetController::WASTE)
        return widgetContentOptionsAccess(&O::wasteAnalyserWidgetOptionsChanged, &O::getWasteAnalyserWidgetOptions,
                                          &O::setWasteAnalyserWidgetOptions);
    return widgetContentOptionsAccess(&O::lootAnalyserWidgetOptionsChanged, &O::getLootAnalyserWidgetOptions,
                                      &O::setLootAnalyserWidgetOptions);
}

// Handed to the target dialog. A number of nine digits is at most 999,999,999, which fits in the
// 32 bits that showTargetDialog() converts the stored target to.
constexpr int LOOT_AND_WASTE_TARGET_LENGTH = 9;
constexpr float LOOT_AND_WASTE_GRAPH_MINUTES = 60.0f;

}  // namespace

const char* const TLootAndWasteWidgetController::WIDGET_URL = "qrc:/qml/LootAndWasteWidget.qml";

// The dialog's texts are chosen from the kind parameter and not through text(), which reads m_kind
// and would tie this list to the order in which the members are declared.
TLootAndWasteWidgetController::TLootAndWasteWidgetController(EWidgetKind kind, QQuickItem* pGameWindowQuickItem,
                                                             QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      lootOrWasteOptionsAccess(kind))
    , m_kind(kind)
    , m_pTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId(kind == WASTE ? "waste_gaugetarget_caption" : "loot_gaugetarget_caption"),
          qtTrId(kind == WASTE ? "waste_gaugetarget_description" : "loot_gaugetarget_description"),
          LOOT_AND_WASTE_TARGET_LENGTH, pQmlEngine, dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_pItems(std::make_unique<TQmlGainWasteModel>())
{
    // Kept apart from the session's connections, since the dialog is made once here and serves
    // whichever session is current.
    m_dialogConnections.addConnection(connect(m_pTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
                                              this, &TLootAndWasteWidgetController::onGaugeTargetValueChanged));
    // Starting a running QTimer restarts it, so a burst of changes leads to one merge, made when
    // no further change has come for the length of the interval.
    m_itemsTimer.setSingleShot(true);
    m_itemsTimer.setInterval(ITEMS_MERGE_DELAY_MILLISECONDS);
    connect(&m_itemsTimer, &QTimer::timeout, this, &TLootAndWasteWidgetController::mergeChangedItems);
    // After the kind is known: the caption depends on it.
    publishControllerToItem();
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    // Done while the members still exist. Qt drops a receiver's connections by itself only in the
    // QObject destructor, after the members of this class are gone, and the dialog is held by a
    // shared pointer that may have other owners.
    m_dialogConnections.disconnectAll();
}

// Any kind but WASTE gives the loot table. Both tables are constants of this file, so the
// reference stays valid for the whole run.
const TGainWasteSide& TLootAndWasteWidgetController::side() const
{
    return m_kind == WASTE ? WASTE_SIDE : LOOT_SIDE;
}

QString TLootAndWasteWidgetController::text(const char* suffix) const
{
    // For waste, the suffix "reset" gives the id "waste_reset". The temporary byte array lives
    // until the full expression ends, so the pointer is valid throughout the call.
    return qtTrId((QByteArray(side().textPrefix) + suffix).constData());
}

// Callers keep the returned shared pointer in a local while they use it, and test it first, as
// there may be no session.
std::shared_ptr<cyclopedia::TGainWasteStorage> TLootAndWasteWidgetController::storage() const
{
    return characterStorage(m_pGameSession, &config::TCharacterConfigurationManager::getGainWasteStorage);
}

void TLootAndWasteWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // No menu of the previous session may stay usable.
    clearedSharedContextMenu();
    // Must come before the rest, which reads m_pGameSession and not the parameter.
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (const auto pStorage = storage()) {
        using TL = TLootAndWasteWidgetController;
        // The signal comes from the side's table, so a loot widget is not woken by wasted items,
        // nor a waste widget by loot.
        m_SessionConnections.addConnection(connect(pStorage.get(), side().itemsChanged, this, &TL::onSideItemsChanged));
        if (const auto pPrices = pManager->getItemPriceStorage())
            m_SessionConnections.addConnection(
                connect(pPrices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                        &TL::onItemsChanged));
        // Metrics bypass the merge timer: the graph and the value texts follow at once, while the
        // item rows may lag by the delay.
        m_SessionConnections.addConnection(
            connect(pStorage.get(), side().metricsChanged, this, &TL::onItemsMetricsChanged));
        m_SessionConnections.addConnection(connect(pStorage.get(),
                                                   &TGainWasteSideStorage::configurationChangedFromUserInput, this,
                                                   &TL::onCharacterBasedLootWasteOptionsChanged));
        // The slot stays silent until the configuration is loaded, so this connection is what
        // brings the options to the view when loading ends after the session was connected.
        m_SessionConnections.addConnection(
            connect(pManager.get(), &config::TCharacterConfigurationManagerBase::configurationLoadedForCharacter, this,
                    &TL::onCharacterBasedLootWasteOptionsChanged));
    }
    // The signals tell only of later changes, so the present state is read once here, without
    // waiting for the timer.
    rebuildItems();
    onItemsMetricsChanged();
    onCharacterBasedLootWasteOptionsChanged();
    Q_EMIT gainWasteValueChanged();
}

void TLootAndWasteWidgetController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The callback covers premium starting or ending within this storage, the emit below the
    // change of storage itself. Both matter because the visibility of gauge and graph depends on
    // premium.
    m_premium.set(std::move(pPremiumTimeStorage), this, [this] { Q_EMIT characterBasedWidgetOptionsChanged(); });
    Q_EMIT characterBasedWidgetOptionsChanged();
}

bool TLootAndWasteWidgetController::hasPremium() const
{
    return m_premium.hasPremium();
}

QString TLootAndWasteWidgetController::gainWasteValueString() const
{
    const auto pStorage = storage();
    // The outer parentheses are required: a call binds tighter than the member pointer operator,
    // while side().metrics is evaluated before it.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        pStorage ? ((*pStorage).*side().metrics)().totalValue : quint64(0));
}

double TLootAndWasteWidgetController::gainWastePerHour() const
{
    const auto pStorage = storage();
    return pStorage ? ((*pStorage).*side().metrics)().valuePerHour : 0.0;
}

QString TLootAndWasteWidgetController::gainWastePerHourString() const
{
    // The rate is a double, and plainly casting one that is negative or too large to an unsigned
    // integer is undefined, hence the clamp.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        clampedUnsigned64(gainWastePerHour()));
}

QString TLootAndWasteWidgetController::translationPrefix() const
{
    return QString::fromLatin1(side().textPrefix);
}

QString TLootAndWasteWidgetController::imagePrefix() const
{
    return QString::fromLatin1(side().imagePrefix);
}

// The stored switch is not altered when premium ends, so the gauge comes back as the player left
// it once premium returns.
bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    const auto pStorage = storage();
    return hasPremium() && pStorage && ((*pStorage).*side().gaugeVisible)();
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    const auto pStorage = storage();
    return hasPremium() && pStorage && ((*pStorage).*side().graphVisible)();
}

double TLootAndWasteWidgetController::gaugeTargetValue() const
{
    const auto pStorage = storage();
    return pStorage ? ((*pStorage).*side().gaugeTarget)() : 0.0;
}

QString TLootAndWasteWidgetController::gaugeTargetValueString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        clampedUnsigned64(gaugeTargetValue()));
}

QObject* TLootAndWasteWidgetController::displayedItems() const
{
    return m_pItems.get();
}

// Only sets a flag, which outranks the types collected so far: the next merge then reads the whole
// list. Price changes come here because one may affect many rows.
void TLootAndWasteWidgetController::onItemsChanged()
{
    m_allItemsChanged = true;
    m_itemsTimer.start();
}

void TLootAndWasteWidgetController::onSideItemsChanged(quint16 ChangedObjectType)
{
    if (ChangedObjectType == cyclopedia::TGainWasteStorage::ALL_ITEMS) {
        onItemsChanged();
        return;
    }
    // Keeps each type once, however often it changes before the timer fires. Changes to 7, 3 and 7
    // leave 7 and 3, which the merge sorts to 3 and 7.
    if (std::find(m_changedItems.begin(), m_changedItems.end(), ChangedObjectType) == m_changedItems.end())
        m_changedItems.push_back(ChangedObjectType);
    m_itemsTimer.start();
}

void TLootAndWasteWidgetController::mergeChangedItems()
{
    const auto pStorage = storage();
    // Without a storage this still goes to rebuildItems(), which drops the collected types, so
    // none is looked up later in another character's storage.
    if (!pStorage || m_allItemsChanged) {
        rebuildItems();
        return;
    }
    // A changed count touches its own row only: the list of the last hour is not built for it.
    std::sort(m_changedItems.begin(), m_changedItems.end());
    std::vector<TQmlGainWasteModel::TChangedEntry> changes;
    changes.reserve(m_changedItems.size());
    // Reads the values now and not when the signal came, so several changes to one type yield its
    // latest state. An empty optional is passed on too, telling the model that the storage has no
    // entry for that type.
    for (const quint16 type : m_changedItems)
        changes.push_back({type, ((*pStorage).*side().item)(type)});
    m_changedItems.clear();
    m_pItems->mergeChangedEntries(changes);
}

void TLootAndWasteWidgetController::rebuildItems()
{
    // A full read covers whatever was pending. The timer is not stopped, so if it is still
    // running, as it may be after a change of session, it finds an empty list and merges nothing.
    m_changedItems.clear();
    m_allItemsChanged = false;
    if (const auto pStorage = storage())
        m_pItems->mergeEntries(((*pStorage).*side().items)());
}

void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    if (const auto pStorage = storage()) {
        const std::vector<double> values = pStorage->calculateGraphValues(((*pStorage).*side().itemMap)(),
                                                                          m_graphMaximum);
        updateAnalyserGraphPoints(m_graphPoints, values, LOOT_AND_WASTE_GRAPH_MINUTES);
    } else {
        m_graphPoints.clear();
    }
    // Sent in both cases, so the view also learns that the points were cleared.
    Q_EMIT gainWasteValueChanged();
}

void TLootAndWasteWidgetController::onGaugeTargetValueChanged(const QString& TargetValueString)
{
    const auto pStorage = storage();
    if (!pStorage) {
        qCInfo(lcLootAndWaste) << "The gauge target is not stored without a game session";
        return;
    }
    // Text that yields no number leaves the stored target as it was.
    if (const std::optional<double> target = analyserGaugeTargetFromText(TargetValueString))
        ((*pStorage).*side().setGaugeTarget)(*target);
}

void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    // Until the configuration is loaded, the switches and target read from the storage need not be
    // the character's own, so the view is not told to read them.
    if (pManager && pManager->isConfigurationLoaded())
        Q_EMIT characterBasedWidgetOptionsChanged();
}

void TLootAndWasteWidgetController::reset()
{
    // Clears this side only; the other analyser's items stay. The rows and graph points are not
    // touched here, but follow when the storage's signals arrive.
    if (const auto pStorage = storage())
        ((*pStorage).*side().reset)();
    m_graphMaximum = 1.0;
}

void TLootAndWasteWidgetController::showTargetDialog()
{
    // The dialog shows the whole number the gauge is drawn against.
    m_pTargetDialog->showDialogWithText(QString::number(qint64(clampedUnsigned32(gaugeTargetValue()))));
}

// Emits nothing itself: the view is told by the storage's configuration signal. The storage is
// looked up again because a menu entry may be chosen after the session has gone.
void TLootAndWasteWidgetController::setGaugeVisible(bool visible)
{
    if (const auto pStorage = storage())
        ((*pStorage).*side().setGaugeVisible)(visible);
}

void TLootAndWasteWidgetController::setGraphVisible(bool visible)
{
    if (const auto pStorage = storage())
        ((*pStorage).*side().setGraphVisible)(visible);
}

void TLootAndWasteWidgetController::openPremiumStore()
{
    Q_EMIT publishGameAction(premiumStoreAction());
}

void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    const auto pStorage = storage();
    if (!pStorage || !m_premium.storage()) {
        qCInfo(lcLootAndWaste) << "No analyser menu without a game session and premium time storage";
        return;
    }
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // Read once, so that the target entry and both toggles of one menu agree.
    const bool premium = hasPremium();
    addMenuEntry(*pMenu, text("reset"), this, [this] { reset(); });
    pMenu->addSeparator();
    if (premium)
        addMenuEntry(*pMenu, text("set_gauge_target"), this, [this] { showTargetDialog(); });
    // The outer lambda may capture by reference, as it is used only within this call. The inner
    // ones run when an entry is chosen, after this function has returned, so they copy this and
    // the store pointer.
    auto addPremiumToggle = [&](const char* suffix, bool checked, void (TLootAndWasteWidgetController::*store)(bool)) {
        addPremiumToggleMenuEntry(
            *pMenu, text(suffix), checked, premium, this, [this, store](bool Checked) { (this->*store)(Checked); },
            [this] { openPremiumStore(); });
    };
    // Passes the stored switch and not isGaugeVisible(), which is false without premium whatever
    // the player chose.
    addPremiumToggle("show_gauge", ((*pStorage).*side().gaugeVisible)(),
                     &TLootAndWasteWidgetController::setGaugeVisible);
    addPremiumToggle("show_graph", ((*pStorage).*side().graphVisible)(),
                     &TLootAndWasteWidgetController::setGraphVisible);
    pMenu->showContextMenu();
}

// Builds the short menu opened on the gauge or the graph itself. The current state is read
// straight from the storage, but changes go through a method of this class, which looks the
// storage up again when the entry is chosen.
void TLootAndWasteWidgetController::showSwitchMenu(bool withTarget,
                                                   bool (cyclopedia::TGainWasteStorage::*visible)() const,
                                                   void (TLootAndWasteWidgetController::*store)(bool),
                                                   const char* suffix)
{
    const auto pStorage = storage();
    // The storage is tested first, so that without one the shared menu is not cleared.
    TContextMenuController* pMenu = pStorage ? clearedSharedContextMenu() : nullptr;
    if (pMenu == nullptr)
        return;
    if (withTarget)
        addMenuEntry(*pMenu, text("set_gauge_target"), this, [this] { showTargetDialog(); });
    // The gauge and the graph show only with premium, so their own menus switch without a test.
    addToggleMenuEntry(*pMenu, text(suffix), ((*pStorage).*visible)(), this,
                       [this, store](bool Checked) { (this->*store)(Checked); });
    pMenu->showContextMenu();
}

void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    showSwitchMenu(true, side().gaugeVisible, &TLootAndWasteWidgetController::setGaugeVisible, "show_gauge");
}

void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    // No target entry here, since the target belongs to the gauge.
    showSwitchMenu(false, side().graphVisible, &TLootAndWasteWidgetController::setGraphVisible, "show_graph");
}

}  // namespace marok::gamewindow
