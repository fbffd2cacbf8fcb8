/*
 * Controls a sidebar widget for finding objects in a player's depot, stash and inbox and
 * retrieving them. Session data fills a search list, and the category, name, classification, tier
 * and trader choices are combined into one filter for it. Choosing a row publishes a search
 * action; what comes back arrives through the detail list storage, whose change signal refills the
 * stash, depot and inbox lists and moves the keyboard focus. Clicks, drags and hovering are
 * resolved against the game actions a slot or type offers, and the result is published rather than
 * carried out here. Choices must be updated before a filter is built, because the filter is a
 * snapshot of them.
 */
#include "gamewindow/depotsearch/depotsearchwidgetcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/sidebaroptions.h"
#include "container/containergameactionprovider.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuorders.h"
#include "gamewindow/depotsearch/depotsearchslotgameactions.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/framework/gameactionsearch.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "input/mouseinputmapper.h"
#include "shared/text/multilengthnumbertext.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDepotSearch, "marok.gamewindow.depotsearch")

namespace marok::gamewindow {

namespace {

using gameactions::TGameActions;

// Used to recognise menu entries that dispatchClick leaves out when its caller asks for that.
constexpr int OPEN_ACTION_TYPE = 26;
constexpr int REQUEST_DEPOT_SEARCH_ACTION_TYPE = 30;
constexpr int DEPOT_SEARCH_CLOSED_ACTION_TYPE = 31;
constexpr quint32 STASH_RETRIEVE_SOURCE_DEPOT_SEARCH = 1;
constexpr int DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT = 1;
constexpr int DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX = 2;
// Doubles as a translation id and as entry 0 of the trader list, so index 0 stands for no trader
// in particular.
const char* const ALL_TRADERS_TEXT_ID = "All Traders";

// The getters that use this are const, while the variant has to hold a plain QObject pointer,
// hence the const_cast. Only the pointer is stored: the models are members of the controller and
// must outlive any use of the variant.
QVariant modelVariant(const QObject& model)
{
    return QVariant::fromValue(const_cast<QObject*>(&model));
}

}  // namespace

const char* const TDepotSearchWidgetController::WIDGET_URL = "qrc:/qml/DepotSearchWidget.qml";

// The combo box models are kept in step through signals, with the controller as the context object
// so that the connections end with it. What is sent to the item comes last, once the lists and the
// first texts are in place.
TDepotSearchWidgetController::TDepotSearchWidgetController(
    QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : TSidebarWidgetControllerWithFocusHandling(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                                std::move(pEventFilterManager))
    , m_pClientOptions(pClientOptions)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_categories(createObjectCategoryList())
    , m_searchList(true, true, false, pClientOptions)
    , m_stashList(false, true, false, pClientOptions)
    , m_depotList(pClientOptions, INSTANCE_LIST_MINIMUM_ROWS, false)
    , m_inboxList(pClientOptions, INSTANCE_LIST_MINIMUM_ROWS, false)
{
    // The controller passes the list's signal on under its own name, so its own property follows
    // the switch wherever it is changed.
    connect(&m_searchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::showLockerOnlyChanged);
    // Every change of the depot-only switch is the player's choice and is kept.
    connect(&m_searchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::saveWidgetOptions);
    // This controller puts no filter on the stash list, which holds just the types of the current
    // detail list.
    m_stashList.setShowAllWithoutFilter(true);
    connect(this, &TDepotSearchWidgetController::availableClassificationsChanged, this,
            [this] { m_pClassificationListModel->setTexts(m_choice.classifications()); });
    connect(this, &TDepotSearchWidgetController::availableTiersChanged, this,
            [this] { m_pTierListModel->setTexts(m_choice.tiers()); });
    connect(this, &TDepotSearchWidgetController::availableNPCsChanged, this,
            [this] { m_pTraderListModel->setTexts(m_availableNPCs); });
    // The connections above react to changes only, so the texts that exist already are set once by
    // hand. The trader texts follow from rebuildAvailableNPCs when a session is connected.
    m_pClassificationListModel->setTexts(m_choice.classifications());
    m_pTierListModel->setTexts(m_choice.tiers());
    publishControllerToItem();
    if (QQuickItem* pItem = getWidgetQuickItem())
        pItem->setVisible(true);
    // The search field has the keys as soon as the widget opens.
    showWidget();
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    // A slot is still hovered if the widget goes away under the pointer, and slotExited may then
    // not come. Leaving the region here keeps its cursor from outliving the widget.
    if (m_hoveredSlot >= 0 && mouseCursorControllerInstance) {
        mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP);
        mouseCursorControllerInstance->updateCursor();
    }
}

QVariant TDepotSearchWidgetController::appearanceTypeListModel() const
{
    return modelVariant(m_searchList);
}

QVariant TDepotSearchWidgetController::stashAppearanceTypeListModel() const
{
    return modelVariant(m_stashList);
}

QVariant TDepotSearchWidgetController::depotAppearanceTypeListModel() const
{
    return modelVariant(m_depotList);
}

QVariant TDepotSearchWidgetController::inboxAppearanceTypeListModel() const
{
    return modelVariant(m_inboxList);
}

// Null without a session as well as without a storage, so one null check in the callers covers
// both.
std::shared_ptr<container::TDepotSearchDetailListStorage> TDepotSearchWidgetController::detailListStorage() const
{
    return m_pGameSession ? m_pDetailListStorage : nullptr;
}

// Called with a session to attach to it, or with null to detach. The order matters: old storages
// are dropped first, then traders and stored options are taken over, then storages and rows go in,
// and the detail list is evaluated last, when its lists can take data.
void TDepotSearchWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // A reconnect to the same session keeps what the player chose; another session starts anew.
    const bool sessionChanged = pGameSession != m_pGameSession;
    // The comparison above has to come before this call, since afterwards the member already
    // stands for the new session and a change could no longer be seen.
    resetGameSession(pGameSession);
    m_pDetailListStorage.reset();
    // The rows wait for the next session, which most often has the same catalogue.
    if (!m_pGameSession)
        m_catalogue.keepRows(m_searchList.sourceListModel().takeEntries());
    // All four lists let go of the earlier session's data before anything of the new one is read,
    // so none of them mixes the two.
    m_searchList.clearStorages();
    m_stashList.clearStorages();
    m_depotList.clearStorages();
    m_inboxList.clearStorages();
    rebuildAvailableNPCs();
    if (m_pGameSession) {
        takeSidebarOptionsFollowing(&config::TSidebarOptions::depotSearchWidgetOptionsChanged);
        // The connection reports later changes only; the options already stored are applied by
        // this direct call.
        onWidgetOptionsChanged();
        const auto pPlayerData = m_pGameSession->getPlayerData();
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        // Tracking is optional: without a character configuration the search list is given null
        // for it.
        const auto pTracking = pConfiguration ? pConfiguration->getItemTrackingStorage() : nullptr;
        // Before the rows: rows that come in are filtered with the session's data once, rather
        // than filtered without it and then all reported changed.
        m_searchList.setStorages(pPlayerData, pPrices, pTracking, m_pGameSession->getObjectCountStorage());
        fillSearchList();
        if (const auto pForge = m_pGameSession->getExaltationStorage())
            m_SessionConnections.addConnection(connect(pForge.get(), &exaltation::TExaltationStorage::baseDataChanged,
                                                       this, &TDepotSearchWidgetController::onUpgradeTiersChanged));
        // The member was emptied above, so until this line detailListStorage returns null and the
        // widget behaves as if nothing had been searched.
        m_pDetailListStorage = m_pGameSession->getDepotSearchDetailListStorage();
        if (m_pDetailListStorage)
            m_SessionConnections.addConnection(connect(m_pDetailListStorage.get(),
                                                       &container::TDepotSearchDetailListStorage::detailListChanged,
                                                       this, &TDepotSearchWidgetController::onDetailListChanged));
        // The counts differ by list: the search list uses the session's own count storage, the
        // stash list the one that belongs to the detail list.
        m_stashList.setStorages(pPlayerData, pPrices, pTracking,
                                m_pDetailListStorage ? m_pDetailListStorage->getObjectCountStorage() : nullptr);
        m_depotList.setStorages(pPrices, nullptr);
        m_inboxList.setStorages(pPrices, nullptr);
    } else {
        m_depotList.setEntries({});
        m_inboxList.setEntries({});
    }
    // For another session the category, the name and the combo box choices are forgotten. For the
    // same one they are kept, but the classification selection is switched off until a category
    // with classified entries or a name search switches it on again.
    if (sessionChanged) {
        m_currentCategoryId = NO_CATEGORY;
        m_nameFilter.clear();
        m_choice.forget();
    } else {
        m_choice.setSelectionEnabled(false);
        m_choice.announceLists();
    }
    // Called directly, because a storage that was filled before the connection sends no signal for
    // what it already holds. Without a storage the same call empties the lists and gives the
    // search page the focus.
    onDetailListChanged();
}

// Carries the chosen trader over by name, not by position. With entries 0 to 2 being all, A and B
// and index 2 chosen, a new list of all and B gives index 1; a list without B gives -1, which
// means no trader filter.
void TDepotSearchWidgetController::rebuildAvailableNPCs()
{
    // Entry 0 is present even without a session, so real traders start at index 1 and an index
    // above 0 always means one of them.
    QStringList npcs{QString::fromLatin1(ALL_TRADERS_TEXT_ID)};
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (pAppearances)
        npcs.append(m_catalogue.traderNames(*pAppearances));
    if (npcs == m_availableNPCs)
        return;
    // The trader chosen stays chosen where the new list has it; else every trader is.
    const QString chosen = m_indexOfSelectedNPC > 0 && m_indexOfSelectedNPC < m_availableNPCs.size()
        ? m_availableNPCs.at(m_indexOfSelectedNPC)
        : QString();
    // List and index are both replaced before any signal goes out, because the receivers read them
    // back from this object.
    m_availableNPCs = npcs;
    // The search starts at 1 to leave entry 0 out, and a result of -1 or an empty former choice
    // both end as -1.
    const int found = chosen.isEmpty() ? -1 : int(m_availableNPCs.indexOf(chosen, 1));
    const int index = found > 0 ? found : -1;
    const bool indexChanged = index != m_indexOfSelectedNPC;
    m_indexOfSelectedNPC = index;
    Q_EMIT availableNPCsChanged();
    // The combo box went back to its first entry, every trader, with its new model.
    if (indexChanged || index > 0)
        Q_EMIT indexOfSelectedNPCChanged();
}

// Handles three cases: no appearances, an empty list, and a list that already has rows. Rows that
// still match the catalogue are kept and only filtered again, which spares building and inserting
// them anew.
void TDepotSearchWidgetController::fillSearchList()
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    TAppearanceTypeListModel& rows = m_searchList.sourceListModel();
    // An empty list is left untouched here, so disconnecting twice does not reset it twice.
    if (!pAppearances) {
        if (rows.rowCount() > 0)
            m_searchList.setUpgradeableAppearanceTypes({});
        return;
    }
    // Dereferencing the session is allowed at this point, since pAppearances would have been null
    // without one.
    const appearances::TSessionUpgradeTierSource<game::IGameSession> upgradeData(*m_pGameSession);
    if (rows.rowCount() == 0) {
        // All in one insertion, which the list filters and sorts as they come.
        rows.setEntries(m_catalogue.buildRows(*pAppearances, upgradeData));
        return;
    }
    // Rows that stay are filtered again: another character's level and vocation may pass others.
    if (m_catalogue.rowsAreCurrent(rows.entries(), *pAppearances, upgradeData))
        m_searchList.invalidate();
    else
        m_searchList.setUpgradeableAppearanceTypes(m_catalogue.buildRows(*pAppearances, upgradeData));
}

// Brings the stored options into the widget; saveWidgetOptions is the way back. The two call each
// other through signals, and the comparison of the depot-only switch is what ends the circle.
void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TDepotSearchWidgetOptions& options = m_pSidebarOptions->getDepotSearchWidgetOptions();
    // The content options go first: the signal sent below reaches saveWidgetOptions, which copies
    // the widget's content options back and would otherwise store the old ones over the new.
    applyContentOptions(options.content);
    // Example: stored true and list false sets the list to true and signals, which saves true. If
    // that save reports a change, this method runs again, finds both equal and stops here.
    if (options.showLockerOnly == m_searchList.showLockerOnly())
        return;
    m_searchList.setShowLockerOnly(options.showLockerOnly);
    // Sent on the list's behalf, after the new value is set, so that receivers reading
    // showLockerOnly get the value just stored.
    Q_EMIT m_searchList.showLockerOnlyChanged();
    m_searchList.invalidate();
}

void TDepotSearchWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from the stored options instead of blank ones, so that fields this widget does not
    // fill keep their values.
    config::TDepotSearchWidgetOptions options = m_pSidebarOptions->getDepotSearchWidgetOptions();
    fillContentOptions(options.content);
    options.showLockerOnly = m_searchList.showLockerOnly();
    m_pSidebarOptions->setDepotSearchWidgetOptions(options);
}

void TDepotSearchWidgetController::onUpgradeTiersChanged()
{
    // The rows of the tiered types and the tier box follow the new tiers, and the list is
    // filtered again by the tier its box shows now.
    fillSearchList();
    m_choice.announceLists();
    // The controller does not keep the four check box states itself; they come back from the
    // filter in force. They are copied into the flags before the call, so replacing the list's
    // filter does not disturb them.
    const TAppearanceTypeFilter& shown = m_searchList.objectCategoryFilter();
    applyFilterChoice(
        m_nameFilter,
        {shown.m_filterByLevel, shown.m_filterByVocation, shown.m_onlyOneHandWeapons, shown.m_onlyTwoHandWeapons},
        m_searchList.showLockerOnly());
}

// The detail list

bool TDepotSearchWidgetController::showDetailList() const
{
    // Object type id 0 means that no object has been looked up, and then the search page is shown
    // instead of the details.
    const auto pStorage = detailListStorage();
    return pStorage && pStorage->getObjectTypeId() != 0;
}

// Returns an empty name if there is no session, nothing is looked up, or the appearances do not
// know the type. The check for the type comes before the fetch for that last case.
QString TDepotSearchWidgetController::detailListObjectName() const
{
    const auto pStorage = detailListStorage();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pStorage || !pAppearances || pStorage->getObjectTypeId() == 0
        || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, pStorage->getObjectTypeId()))
        return QString();
    return pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, pStorage->getObjectTypeId())
        .m_name;
}

uint TDepotSearchWidgetController::totalCountDepot() const
{
    const auto pStorage = detailListStorage();
    return pStorage ? pStorage->getDepotCount() : 0;
}

uint TDepotSearchWidgetController::totalCountStash() const
{
    // Entries, not objects: one stash entry of 500 counts once.
    const auto pStorage = detailListStorage();
    // The count is signed, and -1 turned into an unsigned number would read 4294967295, so
    // negative values are raised to 0 before the conversion.
    return pStorage ? uint(std::max(pStorage->getObjectCountEntries(), 0)) : 0;
}

uint TDepotSearchWidgetController::totalCountInbox() const
{
    const auto pStorage = detailListStorage();
    return pStorage ? pStorage->getInboxCount() : 0;
}

QString TDepotSearchWidgetController::totalCountDepotString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32(totalCountDepot()));
}

QString TDepotSearchWidgetController::totalCountStashString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32(totalCountStash()));
}

QString TDepotSearchWidgetController::totalCountInboxString() const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32(totalCountInbox()));
}

// Containers are refused, and so is a type that cannot be looked up: the answer is true only for a
// known type that is not a container.
bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    const auto pStorage = detailListStorage();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pStorage || !pAppearances || pStorage->getObjectTypeId() == 0
        || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, pStorage->getObjectTypeId()))
        return false;
    return !pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, pStorage->getObjectTypeId())
                .m_container;
}

// Rebuilds the three lists from the storage and then decides between search page and details. It
// runs on the storage's signal and at the end of connectToGameSession, so it must cope with a
// missing storage or session.
void TDepotSearchWidgetController::onDetailListChanged()
{
    const auto pStorage = detailListStorage();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    std::vector<appearances::TAppearanceType> stashTypes;
    std::vector<TAppearanceInstanceListModel::TObjectPtr> depotObjects;
    std::vector<TAppearanceInstanceListModel::TObjectPtr> inboxObjects;
    if (pStorage) {
        if (pAppearances) {
            for (const auto& [key, count] : pStorage->getObjectCounts()) {
                Q_UNUSED(count);
                // Types the appearances do not know are left out of the stash list, though
                // totalCountStash still takes its number from the storage.
                if (pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, key.typeId))
                    stashTypes.push_back(
                        pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, key.typeId));
            }
        }
        depotObjects = pStorage->getDepotObjects();
        inboxObjects = pStorage->getInboxObjects();
    }
    // Without a storage the three vectors are empty, so these calls clear the lists rather than
    // leave old objects in them.
    m_stashList.setAppearanceTypes(stashTypes);
    m_depotList.setEntries(depotObjects);
    m_inboxList.setEntries(inboxObjects);
    // Comes after the lists are set, so that whoever reads the names, totals and lists on this
    // signal finds them matching.
    Q_EMIT detailListDataChanged();
    // The search page needs the keys for its search field, so the focus is taken when nothing is
    // looked up. Once details are shown, a focus still held is given back.
    if (!pStorage || pStorage->getObjectTypeId() == 0) {
        takeFocus();
        Q_EMIT requestWidgetControlToTakeFocus();
    } else if (hasFocus()) {
        releaseFocus();
    }
}

// Filter selection

void TDepotSearchWidgetController::setEnableTierSelection(bool enable)
{
    m_choice.setTierEnabled(enable);
}

// Changes the choice alone and does not filter the list; onTierFilterWasSelected does both.
void TDepotSearchWidgetController::setIndexOfSelectedTier(int index)
{
    m_choice.setTierIndex(index);
}

void TDepotSearchWidgetController::setIndexOfSelectedClassification(int index)
{
    m_choice.setClassificationIndex(index);
}

// Takes the index unchecked and signals even when it stays the same. npcSelection is where zero,
// negative and too large values are dealt with.
void TDepotSearchWidgetController::setIndexOfSelectedNPC(int index)
{
    m_indexOfSelectedNPC = index;
    Q_EMIT indexOfSelectedNPCChanged();
}

// The session pointer handed on is null while no session is connected; the same holds for the
// captions and selections below.
QStringList TDepotSearchWidgetController::classificationCaptions() const
{
    return appearances::makeClassificationFilterCaptions(m_choice.selectionEnabled(), m_pGameSession.get());
}

QStringList TDepotSearchWidgetController::tierCaptions() const
{
    return appearances::makeTierFilterCaptions(m_choice.tierEnabled(), m_pGameSession.get(), classificationSelection());
}

appearances::TObjectFilterSelection TDepotSearchWidgetController::classificationSelection() const
{
    return appearances::makeClassificationFilterFromIndex(m_choice.selectionEnabled(), m_pGameSession.get(),
                                                          m_choice.classificationIndex());
}

// A tier index has meaning only together with a classification, so the classification chosen is
// handed in along with it.
appearances::TObjectFilterSelection TDepotSearchWidgetController::tierSelection() const
{
    return appearances::makeTierFilterFromIndex(m_choice.tierEnabled(), m_pGameSession.get(), classificationSelection(),
                                                m_choice.tierIndex());
}

// Index 0 and negative indexes give a default selection, which carries no trader. With the entries
// all, A and B, index 2 gives the value 2 and the text B.
appearances::TObjectFilterSelection TDepotSearchWidgetController::npcSelection() const
{
    appearances::TObjectFilterSelection selection;
    if (m_indexOfSelectedNPC <= 0)
        return selection;
    selection.m_kind = appearances::OBJECT_FILTER_VALUE;
    selection.m_value = m_indexOfSelectedNPC;
    // The list may have become shorter than the index, so the bound is checked before reading;
    // beyond it the text of the first entry stands in.
    selection.m_text = m_indexOfSelectedNPC < m_availableNPCs.size() ? m_availableNPCs.at(m_indexOfSelectedNPC)
                                                                     : qtTrId(ALL_TRADERS_TEXT_ID);
    return selection;
}

// Reads the classification, tier and trader as they are now, while the flags come from the caller.
// Update the choices first and build the filter afterwards, or the list is filtered by the
// previous ones.
TAppearanceTypeFilter TDepotSearchWidgetController::buildFilter(const TFilterFlags& flags) const
{
    return TAppearanceTypeFilter(flags.byLevel, flags.byVocation, flags.oneHanded, flags.twoHanded,
                                 classificationSelection(), tierSelection(), npcSelection());
}

// Sets the combo boxes to suit a category. If the list has classified entries there, the selection
// is enabled and starts at the first entry; otherwise it is disabled with index -1. The filter
// itself is not applied here.
void TDepotSearchWidgetController::selectCategory(int category)
{
    if (m_searchList.hasClassifiedEntryInMarketCategory(category)) {
        m_choice.setSelectionEnabled(true);
        m_choice.announceLists();
        // The same category again keeps what the player chose in its combo boxes.
        if (category == m_currentCategoryId)
            return;
        m_choice.choose(true, 0);
    } else {
        m_choice.choose(false, -1);
    }
    m_currentCategoryId = category;
}

// Replaces a name search or another category by this one. If nothing differs, it returns before
// touching the list, because filtering all rows again is needless work.
void TDepotSearchWidgetController::applyCategoryFilter(int category, const TAppearanceTypeFilter& filter,
                                                       bool showLockerOnly)
{
    // Has to be read before the setters below, after which old and new value are the same.
    const bool lockerOnlyChanged = m_searchList.showLockerOnly() != showLockerOnly;
    // A leftover name filter counts as a difference even when category and filter match, since it
    // would still hide rows.
    if (m_searchList.selectedMarketCategory() == category && m_searchList.nameFilter().isEmpty()
        && m_searchList.objectCategoryFilter() == filter && !lockerOnlyChanged)
        return;
    // The reset comes before the setters, as it would undo them afterwards; one invalidate then
    // applies all of them together.
    m_searchList.resetFilter();
    m_searchList.setSelectedMarketCategory(category);
    m_searchList.setObjectCategoryFilter(filter);
    m_searchList.setShowLockerOnly(showLockerOnly);
    m_searchList.invalidate();
    // Sent last, since it leads to saveWidgetOptions, which reads the switch from the list.
    if (lockerOnlyChanged)
        Q_EMIT m_searchList.showLockerOnlyChanged();
}

// The name decides the kind of search: with text in it the category plays no part, and without it
// the list goes by the current category.
void TDepotSearchWidgetController::applyFilterChoice(const QString& nameFilter, const TFilterFlags& flags,
                                                     bool showLockerOnly)
{
    if (nameFilter.isEmpty()) {
        applyCategoryFilter(m_currentCategoryId, buildFilter(flags), showLockerOnly);
        return;
    }
    applyNameFilter(nameFilter, buildFilter(flags), showLockerOnly);
}

void TDepotSearchWidgetController::applyNameFilter(const QString& nameFilter, const TAppearanceTypeFilter& filter,
                                                   bool showLockerOnly)
{
    // The list announces a change of the depot-only switch itself only when nothing else changed.
    const bool refilters = nameFilter != m_searchList.nameFilter() || filter != m_searchList.objectCategoryFilter();
    const bool lockerOnlyChanged = m_searchList.showLockerOnly() != showLockerOnly;
    m_searchList.setFilter(nameFilter, filter, showLockerOnly);
    // Name and switch changed together signals here. With the switch alone changed, refilters is
    // false and the list's own signal is the one that counts; sending another would save the
    // options twice.
    if (refilters && lockerOnlyChanged)
        Q_EMIT m_searchList.showLockerOnlyChanged();
}

// The category is selected first, because that may reset the classification and tier that
// buildFilter reads. The kept name is cleared so that a later change of the upgrade tiers filters
// by category again.
void TDepotSearchWidgetController::requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel,
                                                         bool FilterByVocation, bool OnlyOneHanWeapons,
                                                         bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    selectCategory(ClassificationIdentifier);
    m_nameFilter.clear();
    applyCategoryFilter(ClassificationIdentifier,
                        buildFilter({FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons}),
                        ShowLockerOnly);
}

// Keeps the name for onUpgradeTiersChanged, which has to repeat the search without being told the
// text.
void TDepotSearchWidgetController::requestNameSelect(const QString& NameFilter, bool FilterByLevel,
                                                     bool FilterByVocation, bool OnlyOneHanWeapons,
                                                     bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_nameFilter = NameFilter;
    // Giving up the category also means that picking the former one again counts as a new choice
    // in selectCategory, so its combo boxes start over.
    m_currentCategoryId = NO_CATEGORY;
    // An index below 0 is left behind by a category without classified entries. A name search can
    // find classified objects, so the selection is opened at its first entry; a choice already
    // made stays.
    if (m_choice.classificationIndex() < 0)
        m_choice.choose(true, 0);
    // A new name resets the list's category: a name search spans every category.
    applyNameFilter(NameFilter, buildFilter({FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons}),
                    ShowLockerOnly);
}

void TDepotSearchWidgetController::onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter,
                                                                     bool FilterByLevel, bool FilterByVocation,
                                                                     bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                     bool ShowLockerOnly)
{
    // Must precede applyFilterChoice, whose filter is built from the choice made here.
    m_choice.chooseClassification(SelectedIndex);
    applyFilterChoice(NameFilter, {FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons},
                      ShowLockerOnly);
}

void TDepotSearchWidgetController::onTierFilterWasSelected(int SelectedIndex, const QString& NameFilter,
                                                           bool FilterByLevel, bool FilterByVocation,
                                                           bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                           bool ShowLockerOnly)
{
    setIndexOfSelectedTier(SelectedIndex);
    applyFilterChoice(NameFilter, {FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons},
                      ShowLockerOnly);
}

void TDepotSearchWidgetController::onNpcFilterWasSelected(int SelectedIndex, const QString& NameFilter,
                                                          bool FilterByLevel, bool FilterByVocation,
                                                          bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                          bool ShowLockerOnly)
{
    // Stored before anything else, since the filter built at the end takes its trader from this
    // index.
    setIndexOfSelectedNPC(SelectedIndex);
    // With neither category nor name there would be nothing to narrow down by trader. After
    // selectCategory the current category is ALL_CATEGORIES, and applyFilterChoice below uses it.
    if (m_currentCategoryId == NO_CATEGORY && NameFilter.isEmpty()) {
        // A trader alone still shows something: every category of that trader.
        selectCategory(ALL_CATEGORIES);
        const auto found = std::find_if(m_categories.cbegin(), m_categories.cend(), [](const QObject* pCategory) {
            const auto* pObjectCategory = qobject_cast<const TQmlObjectCategory*>(pCategory);
            return pObjectCategory != nullptr && pObjectCategory->categoryIdentifier() == ALL_CATEGORIES;
        });
        // The view is addressed by row, not by category identifier, so the position in
        // m_categories is sent: a match in the third place gives 2.
        Q_EMIT categoryListSelectionRequest(int(std::distance(m_categories.cbegin(), found)));
    }
    applyFilterChoice(NameFilter, {FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons},
                      ShowLockerOnly);
}

// Selecting, searching and retrieving

bool TDepotSearchWidgetController::acceptsTypeAndTier(int typeId, int tier, const char* what)
{
    // The values arrive as int and are later narrowed to 16 and 8 bits. Without this check type
    // 65537 would turn into type 1 and tier 256 into tier 0. Type 0 is refused because it stands
    // for no selection.
    if (typeId >= 1 && typeId <= 0xffff && tier >= 0 && tier <= 0xff)
        return true;
    qCWarning(lcDepotSearch) << "refused" << what << "of object type" << typeId << "with tier" << tier;
    return false;
}

// Also false when there is no session or the type is unknown, in which case callers treat the
// object as one without a tier.
bool TDepotSearchWidgetController::hasUpgradeClassification(quint16 typeId) const
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    return pAppearances && pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)
        && pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)
               .m_upgradeClassification.has_value();
}

void TDepotSearchWidgetController::requestItemSelect(int AppearanceId, int UpgradeTier)
{
    if (!acceptsTypeAndTier(AppearanceId, UpgradeTier, "a selection"))
        return;
    m_selectedTypeId = quint16(AppearanceId);
    // Cleared first, so that a type without classification does not inherit the tier of the object
    // selected before it. An unset tier is different from tier 0, which a classified type can
    // have.
    m_selectedTier.reset();
    if (hasUpgradeClassification(m_selectedTypeId))
        m_selectedTier = quint8(UpgradeTier);
}

// Selecting and searching in one step; requestSearch works from the stored selection, so the order
// cannot be swapped.
void TDepotSearchWidgetController::requestItemChosen(int AppearanceId, int UpgradeTier)
{
    requestItemSelect(AppearanceId, UpgradeTier);
    requestSearch();
}

void TDepotSearchWidgetController::requestSearch()
{
    // 0 is the state before a first selection, and then there is nothing to ask for.
    if (m_selectedTypeId == 0)
        return;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionRequestSearchTypeInDepot>(m_selectedTypeId, m_selectedTier));
}

void TDepotSearchWidgetController::requestRefresh()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(REQUEST_DEPOT_SEARCH_ACTION_TYPE));
}

// Publishes an action that opens a dialog and carries the retrieve action inside it, with the full
// count of the stash entry. Nothing is published if the stash has no entry for the type.
void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeID)
{
    const auto pStorage = detailListStorage();
    if (!pStorage || !acceptsTypeAndTier(TypeID, 0, "a stash retrieval"))
        return;
    // Held in a local variable because the iterator from find is used until the end of the method
    // and needs its container to stay alive.
    const container::TObjectCountStorage::TObjectCounts counts = pStorage->getObjectCounts();
    const auto found = counts.find(container::TObjectCountKey{quint16(TypeID), 0});
    if (found == counts.end())
        return;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionStashOpenRetrieveDialog>(
        std::make_shared<gameactions::TGameActionStashRetrieve>(quint32(TypeID), found->second,
                                                                STASH_RETRIEVE_SOURCE_DEPOT_SEARCH)));
}

// The caller says only where to retrieve from; which object and which tier are taken from the
// detail list. The widget's location numbers are translated into those of the action: the inbox
// becomes 2, any other accepted location 1.
void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    const auto pStorage = detailListStorage();
    if (!pStorage || StorageLocation < LOCATION_DEPOT || StorageLocation > LOCATION_INBOX)
        return;
    const int source = StorageLocation == LOCATION_INBOX ? DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX
                                                         : DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionDepotSearchRetrieve>(
        pStorage->getObjectTypeId(), container::unpackOptionalTier(pStorage->getTier()), source));
}

// Mouse handling

TGameActions TDepotSearchWidgetController::slotActions(int storageLocation, int slotId) const
{
    // A negative id means no slot and would become a huge number when cast to unsigned. The empty
    // result lets callers carry on and simply find no action.
    if (!m_pGameSession || slotId < 0)
        return {};
    return gameActionsForDepotSearchSlot(storageLocation, quint32(slotId),
                                         m_pGameSession->getContainerGameActionProvider());
}

// Lets the mouse bindings pick one of the candidates. An ordinary action is published at once; the
// context menu action instead opens a menu made from the same candidates. Callers must have
// checked m_pMouseMapper, which is dereferenced here without a test.
void TDepotSearchWidgetController::dispatchClick(const TGameActions& candidates, int bindingKind, int button,
                                                 int modifiers, const std::vector<int>& menuOrder, bool dropOpenEntries,
                                                 bool releaseFocusForMenu)
{
    const auto pAction = m_pMouseMapper->getGameActionForMouseInput(bindingKind, button, modifiers, candidates);
    if (!pAction)
        return;
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    // Arranging works on a separate list, so that dropping entries leaves the caller's candidates
    // as they were.
    TGameActions entries = gameactions::arrangeContextMenuGameActions(candidates, menuOrder);
    if (dropOpenEntries)
        entries.erase(
            std::remove_if(entries.begin(), entries.end(),
                           [](const auto& pEntry) { return pEntry && pEntry->getType() == OPEN_ACTION_TYPE; }),
            entries.end());
    if (entries.empty() || !contextMenuControllerInstance)
        return;
    // Done only now, when it is certain that a menu will appear; a click that leads to no menu
    // keeps the focus where it is.
    if (releaseFocusForMenu)
        releaseFocus();
    contextMenuControllerInstance->showContextMenuForObject(entries, bindingKind, *m_pMouseMapper);
}

void TDepotSearchWidgetController::slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper || StorageLocation < LOCATION_DEPOT || StorageLocation > LOCATION_INBOX)
        return;
    // A stash entry is not a slot with an object of its own, so the slot id is ignored and the
    // actions come from the object type of the detail list.
    if (StorageLocation == LOCATION_STASH) {
        const auto pProvider = m_pGameSession->getContainerGameActionProvider();
        const auto pStorage = detailListStorage();
        if (!pProvider || !pStorage)
            return;
        dispatchClick(
            pProvider->getObjectTypeGameActions(pStorage->getObjectTypeId(), int(STASH_RETRIEVE_SOURCE_DEPOT_SEARCH)),
            input::MOUSE_INPUT_AREA_STASH, MouseButtonRaw, KeyboardModifiersRaw, STASH_CONTEXT_MENU_ORDER, false,
            false);
        return;
    }
    // Depot and inbox objects get the ordinary object menu without its open entries, and the focus
    // is left alone.
    dispatchClick(slotActions(StorageLocation, SlotIDRaw), input::MOUSE_INPUT_AREA_ITEM_SLOT, MouseButtonRaw,
                  KeyboardModifiersRaw, OBJECT_CONTEXT_MENU_ORDER, true, false);
}

void TDepotSearchWidgetController::onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw,
                                                         int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper || !acceptsTypeAndTier(AppearanceId, UpgradeTier, "a click"))
        return;
    const auto pProvider = m_pGameSession->getContainerGameActionProvider();
    if (!pProvider)
        return;
    // The record the provider reads: the type id, then the tier-present byte and the tier.
    quint32 record = quint32(AppearanceId);
    // The accepted ranges keep the fields apart. A classified type 3000 with tier 2 gives 3000 +
    // 65536 + 33554432 = 33622968. Tier 0 still sets the bit at 16, which tells it from a type
    // that has no tier at all.
    if (hasUpgradeClassification(quint16(AppearanceId)))
        record |= (1u << 16) | (quint32(UpgradeTier) << 24);
    dispatchClick(pProvider->getObjectTypeWithTierGameActions(record), input::MOUSE_INPUT_AREA_DEPOT_SEARCH_RESULT,
                  MouseButtonRaw, KeyboardModifiersRaw, STASH_CONTEXT_MENU_ORDER, false, true);
}

// The slot is stored and the region entered before updateHoveredSlot, which reads the one and sets
// the cursor for the other.
void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotIDRaw)
{
    m_hoveredLocation = StorageLocation;
    m_hoveredSlot = SlotIDRaw;
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onEnterRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP);
    updateHoveredSlot();
}

// Moving from slot 3 to slot 4 may report the entry first; the late exit of 3 then finds 4 stored
// and leaves it alone.
void TDepotSearchWidgetController::slotExited(int StorageLocation, int SlotIDRaw)
{
    Q_UNUSED(StorageLocation);
    // The slot id alone decides: leaving one grid's cell for the same cell of another may arrive
    // after the entry.
    if (m_hoveredSlot == SlotIDRaw) {
        m_hoveredLocation = -1;
        m_hoveredSlot = -1;
    }
    emptySlotAreaExited();
}

void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onEnterRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP);
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (!mouseCursorControllerInstance)
        return;
    mouseCursorControllerInstance->onExitRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP);
    mouseCursorControllerInstance->updateCursor();
}

// Shows in advance what a left click on the hovered slot would do with the keys held now. No
// matching action, or no mouse mapper, gives the cursor for no action.
void TDepotSearchWidgetController::updateHoveredSlot()
{
    if (m_hoveredSlot < 0 || !m_pGameSession)
        return;
    // The modifiers are queried directly from the system, as the state from the last event may be
    // out of date when this runs from the frame update.
    const auto pAction = m_pMouseMapper
        ? m_pMouseMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_ITEM_SLOT, Qt::LeftButton,
                                                     int(QGuiApplication::queryKeyboardModifiers()),
                                                     slotActions(m_hoveredLocation, m_hoveredSlot))
        : nullptr;
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->setCursorForRegion(
            MOUSE_CURSOR_REGION_CONTAINER_NO_DROP, pAction ? cursorTypeForGameAction(pAction) : NO_ACTION_CURSOR);
}

// A drag begins only if the slot offers a move action, which is handed over with the source so
// that the drop can complete it.
void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource)
{
    if (!m_pGameSession)
        return;
    const auto pMove = findMoveObjectGameAction(slotActions(StorageLocation, SlotIDRaw),
                                                gameactions::TGameActionMoveObject::TYPE_ID);
    if (!pMove)
        return;
    TDragAndDropController* pDragAndDrop = TDragAndDropController::fromQmlContext(
        m_pQmlEngine != nullptr ? m_pQmlEngine->rootContext() : nullptr);
    if (pDragAndDrop != nullptr)
        pDragAndDrop->startDrag(pSource, pMove);
}

// Answers the choice of a slot as a target; a slot that offers no such action is passed over
// silently.
void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotIDRaw)
{
    if (!m_pGameSession)
        return;
    if (auto pTarget = findTargetSelectedGameAction(slotActions(StorageLocation, SlotIDRaw),
                                                    gameactions::TGameActionTargetSelected::TYPE_ID))
        Q_EMIT publishGameAction(pTarget);
}

// Closing and going up

void TDepotSearchWidgetController::onRequestClose()
{
    // Announced before the base class handles the closing. The controller must still exist when
    // that call returns, because the session is read right after it.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(DEPOT_SEARCH_CLOSED_ACTION_TYPE));
    TSidebarWidgetControllerWithFocusHandling::onRequestClose();
    if (m_pGameSession) {
        // These are the counts the search list was given in connectToGameSession, so the results
        // of this search do not stay behind in the session.
        if (const auto pCounts = m_pGameSession->getObjectCountStorage())
            pCounts->clear();
    }
}

// Sends the same request as requestRefresh and empties the detail storage at once, without waiting
// for a reply.
void TDepotSearchWidgetController::onLevelUpClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(REQUEST_DEPOT_SEARCH_ACTION_TYPE));
    if (const auto pStorage = detailListStorage())
        pStorage->clear();
}

// The modifier keys can change while the pointer rests on a slot, and no slot event reports that,
// so the cursor is worked out again each frame. It costs next to nothing when no slot is hovered.
void TDepotSearchWidgetController::updateEveryFrame(::shared::TMilliseconds)
{
    updateHoveredSlot();
}

}  // namespace marok::gamewindow
