/*
 * Runs one battle list widget: its options, its menus and the mouse input on its creatures. A
 * change of options is written to m_options and saved to the session's sidebar options; their
 * change signal leads back to onThisWidgetOptionsChanged, which updates the proxy and tells QML.
 * Clicks and hovering go another way: the session's provider gives the candidate actions for a
 * creature, the mouse mapper picks one, and it is published, sets the cursor or opens the
 * creature's menu. Without a game session, creature input publishes nothing.
 */
#include "gamewindow/battlelist/battlelistcontroller.h"

#include "config/sidebaroptions.h"
#include "creatures/battlelistgameactionprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/premiumtimestorage.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/framework/gameactionsearch.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/mouseinputmapper.h"
#include "store/storegameactions.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The store category of premium time, where a secondary list leads a player without it.
constexpr int BATTLE_LIST_PREMIUM_STORE_CATEGORY = 0;
constexpr int BATTLE_LIST_STORE_SOURCE = 0;

// The upper bound is exclusive: the last enumerator only marks the end and is no filter itself.
bool isKnownBattleListFilterKey(int key)
{
    return key >= TBattleListController::HIDE_PLAYERS
        && key < TBattleListController::_EBattleListWidgetFilterKey_AfterLast;
}

}  // namespace

const char* const TBattleListController::WIDGET_URL = "qrc:/qml/battlelist.qml";

// Goes with a creature's candidate actions to arrangeContextMenuGameActions, which returns the
// menu entries. The value 1 occurs three times, so this must stay a sequence and can't become a
// set.
const std::vector<int> TBattleListController::CREATURE_MENU_TYPES = {
    70,  33,  34,  35, 36, 9,  10, 1,  44, 61,  123, 161, 162, 110, 111,
    112, 113, 109, 16, 14, 13, 15, 17, 1,  149, 150, 151, 1,   38,
};

// The index is the sort key that sortBy takes and the options store: 0 is age ascending, 3
// distance descending. Reordering the texts would give saved keys another meaning.
const char* const TBattleListController::SORT_MENU_TEXT_IDS[8] = {
    "battlelist_configure_menuentry_sortby_age_ascending",
    "battlelist_configure_menuentry_sortby_age_descending",
    "battlelist_configure_menuentry_sortby_distance_ascending",
    "battlelist_configure_menuentry_sortby_distance_descending",
    "battlelist_configure_menuentry_sortby_hitpoints_ascending",
    "battlelist_configure_menuentry_sortby_hitpoints_descending",
    "battlelist_configure_menuentry_sortby_name_ascending",
    "battlelist_configure_menuentry_sortby_name_descending",
};

TBattleListController::TBattleListController(TBattleListID battleListId,
                                             std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                             TBattleListDataModel* pDataModel, QQuickItem* pGameWindowQuickItem,
                                             QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_battleListId(battleListId)
    , m_pRenameDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("battlelist_rename"), qtTrId("battlelist_rename_text"), RENAME_MAX_LENGTH, pQmlEngine,
          dialogPlaceholderOf(pGameWindowQuickItem)))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_keyboardModifiers(&QGuiApplication::queryKeyboardModifiers)
{
    // The proxy has its source and the default options before the controller is published, so that
    // QML finds a usable model on its first read.
    m_proxy.setSourceModel(pDataModel);
    m_proxy.setOptions(m_options);
    publishControllerToItem();
    // These signals are declared in QML, so there is no C++ member to point to and they are
    // connected by their signature text. The argument types here must match the QML declarations,
    // or the connection fails at run time.
    if (QQuickItem* pItem = getWidgetQuickItem()) {
        m_Connections.addConnection(connect(pItem, SIGNAL(currentlyHoveredCreatureChanged(int)), this,
                                            SLOT(onCurrentlyHoveredCreatureChanged(int))));
        m_Connections.addConnection(
            connect(pItem, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int))));
        m_Connections.addConnection(
            connect(pItem, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int))));
    }
    m_Connections.addConnection(connect(m_pRenameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
                                        &TBattleListController::onNewNameEntered));
}

TBattleListController::~TBattleListController()
{
    // Cut here because QObject's own destructor would do it only after the members of this class
    // are gone.
    disconnect(m_premiumConnection);
    disconnect(m_menuClosedConnection);
    // The item goes later than the proxy: its rows must not read the proxy meanwhile.
    if (QQuickItem* pItem = getWidgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue(static_cast<QObject*>(nullptr)));
}

void TBattleListController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (pGameSession) {
        const auto pConfiguration = pGameSession->getCharacterConfigurationManager();
        m_pSidebarOptions = pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
        if (m_pSidebarOptions) {
            // Connected before the call below: for a list without a stored entry, that call saves
            // the defaults and relies on this signal to come back and apply them.
            m_SessionConnections.addConnection(connect(m_pSidebarOptions.get(),
                                                       &config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                                                       &TBattleListController::onThisWidgetOptionsChanged));
            onThisWidgetOptionsChanged(m_battleListId);
        }
    }
    // Comes after the stored options are applied, so that the proxy already has them when it gets
    // the session.
    m_proxy.setGameSession(pGameSession);
}

void TBattleListController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The old storage is cut off before it is replaced, or its later changes would still be
    // reported. The signal below is sent for a null storage as well, since the status then reads
    // as false.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TBattleListController::premiumTimeChanged);
    Q_EMIT premiumTimeChanged();
}

QVariantList TBattleListController::activeFilters() const
{
    QVariantList filters;
    for (const qint32 key : m_options.filters)
        filters << key;
    return filters;
}

bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QVariant TBattleListController::battleListModel() const
{
    // The getter is const but QVariant needs a plain QObject pointer, hence the cast. The proxy
    // remains a member of this controller, so the pointer is valid only as long as the controller
    // lives.
    return QVariant::fromValue(static_cast<QObject*>(const_cast<TBattleListDataModelSortFilterProxy*>(&m_proxy)));
}

void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_battleListId);
}

void TBattleListController::onThisWidgetOptionsChanged(TBattleListID BattleListID)
{
    // The signal comes for any battle list, so the id decides whether it concerns this one.
    if (!m_pSidebarOptions || BattleListID != m_battleListId)
        return;
    const config::TBattleListsOptions& stored = m_pSidebarOptions->getBattleListsOptions();
    const auto entry = stored.find(m_battleListId);
    if (entry == stored.end()) {
        // Storing the defaults announces them, which brings this back with an entry.
        m_options = config::TBattleListWidgetOptions();
        saveWidgetOptions();
        return;
    }
    m_options = entry->second;
    setInitialContentHeightAndMaximized(m_options.content.contentHeight, m_options.content.contentMaximized);
    // Compared with the proxy's options and not with the former m_options: toggleFilter, for one,
    // changes m_options before it saves, so by now the old value is lost and a comparison with it
    // would leave the rows as they were.
    if (m_proxy.options() != m_options) {
        m_proxy.setOptions(m_options);
        m_proxy.invalidate();
    }
    Q_EMIT optionsChanged();
}

void TBattleListController::saveWidgetOptions()
{
    // Without sidebar options a change stays in m_options alone; the proxy doesn't get it, and the
    // options of the next session replace it.
    if (!m_pSidebarOptions)
        return;
    fillContentOptions(m_options.content);
    m_pSidebarOptions->setBattleListWidgetOptions(m_battleListId, m_options);
}

void TBattleListController::onRequestClose()
{
    // The stored options are settled before the two signals go out, so their receivers already
    // find the new state.
    removeThisBattleListOptionsIfNotSpecialBattleList();
    Q_EMIT battleListClosed(m_battleListId);
    Q_EMIT widgetClosed();
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    if (!m_pSidebarOptions)
        return;
    // Removal must come first: if this list's id is itself one of the default ids, the other order
    // would delete the settings just kept. A list that is both primary and party view is kept as
    // primary.
    m_pSidebarOptions->removeBattleListWidgetOptions(m_battleListId);
    // The primary and the party list keep their settings until they open again.
    if (m_options.isPrimary)
        m_pSidebarOptions->setBattleListWidgetOptions(DEFAULT_PRIMARY_BATTLE_LIST_ID, m_options);
    else if (m_options.isPartyView)
        m_pSidebarOptions->setBattleListWidgetOptions(DEFAULT_PARTY_VIEW_BATTLE_LIST_ID, m_options);
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    m_options.showFilters = !m_options.showFilters;
    saveWidgetOptions();
}

bool TBattleListController::isFilterActive(EBattleListWidgetFilterKey FilterKey) const
{
    return std::find(m_options.filters.begin(), m_options.filters.end(), static_cast<qint32>(FilterKey))
        != m_options.filters.end();
}

void TBattleListController::toggleFilter(EBattleListWidgetFilterKey FilterKey)
{
    if (!isKnownBattleListFilterKey(FilterKey))
        return;
    // A key is added only when absent, so toggling adds no duplicates: with filters 1 and 2,
    // toggling 2 leaves 1, and toggling it again appends 2 at the end.
    const auto found = std::find(m_options.filters.begin(), m_options.filters.end(), static_cast<qint32>(FilterKey));
    if (found != m_options.filters.end())
        m_options.filters.erase(found);
    else
        m_options.filters.push_back(FilterKey);
    saveWidgetOptions();
}

void TBattleListController::sortBy(int SortKey)
{
    // Eight texts make 0 to 7 the valid keys; -1 or 8 is ignored and nothing is saved.
    if (SortKey < 0 || SortKey >= static_cast<int>(std::size(SORT_MENU_TEXT_IDS)))
        return;
    m_options.setSortOrder(SortKey);
    saveWidgetOptions();
}

void TBattleListController::requestOpenSecondaryBattleList()
{
    // The premium check is made on the click and not when the menu is built, as the menu offers
    // the entry to players without premium too and only adds a hint.
    if (hasPremiumStatus()) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
            NO_SIDEBAR_ID, NO_BATTLE_LIST_ID));
        return;
    }
    store::TStoreOpenParameters parameters = store::TStoreOpenParameters::openByCategoryType(
        BATTLE_LIST_STORE_SOURCE, BATTLE_LIST_PREMIUM_STORE_CATEGORY);
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(parameters));
}

void TBattleListController::requestEditName()
{
    m_pRenameDialog->showDialogWithText(m_options.name);
}

void TBattleListController::onNewNameEntered(const QString& EnteredName)
{
    // Cut to the same limit the dialog was given, so that the stored name keeps to it whatever the
    // signal delivers. An empty name is stored as it is.
    m_options.name = EnteredName.left(RENAME_MAX_LENGTH);
    saveWidgetOptions();
}

void TBattleListController::requestMakePrimary()
{
    // Only asks for the change; m_options.isPrimary stays as it is until changed options arrive
    // from the sidebar options.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionMakeBattleListPrimary>(m_battleListId));
}

void TBattleListController::onShowConfigurationMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = contextMenuControllerInstance;
    if (!pMenu)
        return;
    // The menu controller is shared, so entries left by an earlier menu have to go first. A party
    // view then offers renaming and sorting, the primary list also a secondary list, and other
    // lists in addition the step to primary.
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("battlelist_rename")), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestEditName);
    if (!m_options.isPartyView) {
        const QString premiumHint = hasPremiumStatus() ? QString() : qtTrId("context_premium_feature");
        connect(pMenu->addEntry(qtTrId("battlelist_open_secondary"), premiumHint), &TContextMenuEntryItem::triggered,
                this, &TBattleListController::requestOpenSecondaryBattleList);
    }
    if (!m_options.isPrimary && !m_options.isPartyView)
        connect(pMenu->addEntry(qtTrId("battlelist_make_primary")), &TContextMenuEntryItem::triggered, this,
                &TBattleListController::requestMakePrimary);
    pMenu->addSeparator();
    // The first key of the sort order is the one checked. With an empty order, -1 equals none of
    // the keys 0 to 7, so no entry is checked.
    const int firstKey = m_options.sortOrder.empty() ? -1 : m_options.sortOrder.front();
    for (int key = 0; key < static_cast<int>(std::size(SORT_MENU_TEXT_IDS)); ++key) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(SORT_MENU_TEXT_IDS[key]));
        pEntry->setCheckable(true);
        pEntry->setChecked(key == firstKey);
        // `key` is captured by value, since the loop is long over when the entry is triggered.
        // Passing `this` as context ends the connection with the controller.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, key] { sortBy(key); });
    }
    pMenu->showContextMenu();
}

int TBattleListController::mouseContext() const
{
    return m_options.isPartyView ? input::MOUSE_INPUT_AREA_PARTY_LIST : input::MOUSE_INPUT_AREA_BATTLE_LIST;
}

gameactions::TGameActions TBattleListController::candidatesFor(quint32 creatureId) const
{
    // Without a session or provider the list is empty, so callers can search it without checks of
    // their own.
    const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListGameActionProvider() : nullptr;
    return pProvider ? pProvider->getGameActions(creatureId) : gameactions::TGameActions();
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
        return;
    // QML's int carries the id's bits; ids from 0x80000000 on come back whole.
    const auto creatureId = static_cast<quint32>(CreatureID);
    const gameactions::TGameActions candidates = candidatesFor(creatureId);
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(mouseContext(), MouseButtonRaw,
                                                                    KeyboardModifiersRaw, candidates);
    if (!pAction)
        return;
    // A context menu action is not published: it only tells that this click opens the menu, which
    // is built here from the same candidates.
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates,
                                                                                         CREATURE_MENU_TYPES);
    if (entries.empty())
        return;
    // Pins the clicked creature while its menu is open. The hover call with an unchanged id then
    // only works out cursor and highlight again: with the menu on creature 7 and the pointer moved
    // to 9, 7 stays highlighted until the menu closes.
    m_contextMenuCreatureId = creatureId;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_hoveredCreatureId));
    showCreatureContextMenu(entries);
}

void TBattleListController::showCreatureContextMenu(const gameactions::TGameActions& entries)
{
    const std::shared_ptr<TContextMenuController> pMenu = contextMenuControllerInstance;
    if (!pMenu) {
        // With no menu there will be no closing signal, so the pin is taken back at once.
        onContextMenuControllerMenuClosed();
        return;
    }
    // A second click may come while the earlier connection still stands; without this the slot
    // would run twice for one closing.
    disconnect(m_menuClosedConnection);
    m_menuClosedConnection = connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
                                     &TBattleListController::onContextMenuControllerMenuClosed);
    // The menu's shortcut hints are those of the battle list also in the party view.
    pMenu->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_BATTLE_LIST, *m_pMouseMapper);
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    // The shared controller also reports the closing of other menus, so the connection lasts for
    // one menu only. The pin is cleared before the hover call, which then falls back to the
    // creature under the pointer.
    disconnect(m_menuClosedConnection);
    m_contextMenuCreatureId = 0;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_hoveredCreatureId));
}

void TBattleListController::setKeyboardModifiersSource(TKeyboardModifiersSource Source)
{
    // An empty source brings back the default, so m_keyboardModifiers can be called without a
    // check.
    m_keyboardModifiers = Source ? std::move(Source) : &QGuiApplication::queryKeyboardModifiers;
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    // Stored even without a session, and also while a menu pins another creature, so that the
    // closing of the menu finds the current one. An id of 0 means that no creature is hovered.
    m_hoveredCreatureId = static_cast<quint32>(CreatureID);
    if (!m_pGameSession)
        return;
    const quint32 shown = m_contextMenuCreatureId != 0 ? m_contextMenuCreatureId : m_hoveredCreatureId;
    const gameactions::TGameActions candidates = candidatesFor(shown);
    const auto pHighlight = findCreatureGameAction(candidates, HIGHLIGHT_CREATURE_GAME_ACTION_TYPE);
    if (const std::shared_ptr<TMouseCursorController> pCursor = mouseCursorControllerInstance) {
        // Asks what a left click with the keys now held would do and shows the cursor for that.
        // When the mapper finds no action, the region keeps its former cursor.
        const auto pAction = m_pMouseMapper ? m_pMouseMapper->getGameActionForMouseInput(
                                 mouseContext(), Qt::LeftButton, static_cast<int>(m_keyboardModifiers()), candidates)
                                            : nullptr;
        if (pAction)
            pCursor->setCursorForRegion(MOUSE_CURSOR_REGION_BATTLE_LIST, cursorTypeForGameAction(pAction));
        // Follows the hovered creature and not the pinned one: once the pointer has left the rows,
        // the region is left even if the menu is still open.
        if (m_hoveredCreatureId != 0)
            pCursor->onEnterRegion(MOUSE_CURSOR_REGION_BATTLE_LIST);
        else
            pCursor->onExitRegion(MOUSE_CURSOR_REGION_BATTLE_LIST);
    }
    if (pHighlight)
        Q_EMIT publishGameAction(pHighlight);
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    if (!m_pGameSession)
        return;
    // Searches the candidates directly and needs no mouse mapper; a creature without such an
    // action publishes nothing.
    if (auto pTarget = findTargetSelectedGameAction(candidatesFor(static_cast<quint32>(CreatureIDRaw)),
                                                    gameactions::TGameActionTargetSelected::TYPE_ID))
        Q_EMIT publishGameAction(pTarget);
}

}  // namespace marok::gamewindow
