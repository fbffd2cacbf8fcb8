/*
 * Drives the item information page: a picker list, the chosen item's server description, NPC
 * offers, loot values, tracking and the quick loot list. The selected type id is the shared state;
 * 0 means nothing is chosen, and setSelection announces what depends on it. A choice fills the NPC
 * lists at once but asks the server through a delayed timer, and the answer is checked against the
 * current choice when it arrives. Values are read from the session's storages on demand, and each
 * change of the list or selection is copied into a context, from which the page can be restored.
 */
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancemarketdata.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "exaltation/exaltationstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/inspectobjectdata.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "protocol/storeopenparameters.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/clock/clockservice.h"
#include "shared/images/imageurls.h"
#include "shared/text/wordtext.h"
#include "store/storegameactions.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::gamewindow {

namespace iteminfo {

// Party flags 3 to 10: a member or the leader of a party, sharing experience or not.
constexpr quint8 FIRST_PARTY_MEMBER_FLAG = 3;
constexpr quint8 LAST_PARTY_MEMBER_FLAG = 10;

// Fixed to English whatever the system's locale is, so 1234567 reads "1,234,567" on each machine.
QString englishNumber(quint64 value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value);
}

// One table cell: the view splits a line at its tabs, so a cell never carries one.
QString npcCell(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// A trade without a currency entry uses the common one. Otherwise the entry holds either a ready
// name, taken as it is, or the id of an object type whose name is looked up and capitalized.
QString currencyText(const std::shared_ptr<appearances::TAppearancesManager>& pAppearancesManager,
                     const appearances::TNpcCurrency& currency)
{
    if (!currency)
        return qtTrId("iteminfo_npcdata_common_currency");
    QString name;
    if (const auto* pQuestName = std::get_if<QString>(&*currency)) {
        name = *pQuestName;
    } else {
        const quint16 typeId = std::get<quint16>(*currency);
        // The lookup throws for an id the appearances do not know. Catching it here costs that
        // line its currency name only; uncaught, it would end the building of both NPC lists.
        try {
            name = uihelpers::capitalizeWords(
                pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId).m_name);
        } catch (const std::invalid_argument&) {
            qWarning() << "The item information knows no currency object type" << typeId;
            name = qtTrId("dummy_unknown");
        }
    }
    return qtTrId("iteminfo_npcdata_other_currency").arg(name);
}

QString npcLine(const std::shared_ptr<appearances::TAppearancesManager>& pAppearancesManager,
                const appearances::TNpcTradeData& offer, quint32 price)
{
    // A place is named only when the offer has exactly one; any other number gets the collective
    // text.
    const QString location = offer.m_locations.size() == 1 ? offer.m_locations.front()
                                                           : qtTrId("iteminfo_npc_multiple_locations");
    // All four values go into a single arg call, which replaces the placeholders in one pass. With
    // chained calls, a name that contains something like "%1" would be filled in by the next
    // value.
    return qtTrId("iteminfo_npcdata")
        .arg(npcCell(englishNumber(price)), npcCell(currencyText(pAppearancesManager, offer.m_currency)),
             npcCell(offer.m_npcName), npcCell(location));
}

// Locations compared list by list, then the NPC's name, both case-sensitively.
bool offerPlaceAndNameBefore(const appearances::TNpcTradeData& left, const appearances::TNpcTradeData& right)
{
    if (left.m_locations != right.m_locations)
        return std::lexicographical_compare(left.m_locations.begin(), left.m_locations.end(), right.m_locations.begin(),
                                            right.m_locations.end());
    return left.m_npcName < right.m_npcName;
}

// "12", "0" and "" are values of the field; "-5", "1e3", "x" and values above what the storage
// keeps are not, and count as 0: the storage keeps 32 unsigned bits, where "-5" would wrap.
quint32 customValueFromText(const QString& text, bool* pValid)
{
    *pValid = true;
    // An emptied field is a valid way to say 0, so it leaves *pValid true and causes no warning.
    if (text.isEmpty())
        return 0;
    static const QRegularExpression DIGITS(QStringLiteral("^[0-9]+$"));
    bool ok = DIGITS.match(text).hasMatch();
    // The digit check has removed signs and exponents, but a long row of digits can still overflow
    // 64 bits, which clears ok. The next test handles the 32-bit limit: "4294967295" is kept,
    // "4294967296" returns 0 with *pValid false.
    const qulonglong value = ok ? text.toULongLong(&ok) : 0;
    if (!ok || value > std::numeric_limits<quint32>::max()) {
        *pValid = false;
        return 0;
    }
    return quint32(value);
}

}  // namespace iteminfo

// The list model takes a copy of pClientOptions before the parameter is moved into
// m_pClientOptions. Members are initialized in the order the class declares them, so the model has
// to stay declared before that pointer, or it would receive an empty one.
TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_appearanceTypeListModel(false, true, true, pClientOptions)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::make_shared<::shared::TClockService>())
{
    // Counts construction as a request, so an item chosen right afterwards also waits for the full
    // interval between requests.
    m_lastInspectRequestTime = m_pClockService->currentTimestampMilliseconds();
    // One start gives one request, and starting again while it runs begins the wait anew.
    m_inspectRequestTimer.setSingleShot(true);
    connect(&m_inspectRequestTimer, &QTimer::timeout, this, &TItemInfoDialogController::onInspectRequestTimeoutReached);
    // How many items may be tracked depends on premium.
    connect(this, &TItemInfoDialogController::premiumTimeChanged, this, &TItemInfoDialogController::trackingChanged);
    fillItemList();
}

// Deletes at once instead of through the event loop, as the controller that announces the object
// is going away. Deleting null is fine when no data is held.
TItemInfoDialogController::~TItemInfoDialogController()
{
    delete m_pInspectData.data();
}

// The old storage's connections go before the pointer changes. A hidden page is left unconnected,
// as showDialogTab connects to whichever storage is set by then. The signal goes out in both cases
// because isPremium now answers from another storage, or answers false when there is none.
void TItemInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_premiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_shown && m_pPremiumTimeStorage) {
        m_premiumConnections.addConnection(connect(m_pPremiumTimeStorage.get(),
                                                   &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                                   &TItemInfoDialogController::premiumTimeChanged));
    }
    Q_EMIT premiumTimeChanged();
}

void TItemInfoDialogController::setClockService(std::shared_ptr<::shared::IClockService> pClockService)
{
    // A null clock is ignored, so m_pClockService can be used elsewhere without a check.
    if (!pClockService)
        return;
    m_pClockService = std::move(pClockService);
    // The time of the last request was measured by the previous clock, and a difference between
    // two clocks would mean nothing.
    m_lastInspectRequestTime = m_pClockService->currentTimestampMilliseconds();
}

QVariant TItemInfoDialogController::appearanceTypeListModel() const
{
    // The variant carries a plain QObject pointer, which needs the const removed. The list model
    // remains a member of the controller, so a receiver must not delete it.
    return QVariant::fromValue<QObject*>(
        const_cast<TAppearanceTypeListModelSortFilterProxy*>(&m_appearanceTypeListModel));
}

// The object types the picker offers: every named object type the appearances know.
void TItemInfoDialogController::fillItemList()
{
    std::vector<appearances::TAppearanceType> types;
    if (m_pAppearancesManager) {
        m_pAppearancesManager->forEachAppearanceType([&types](const appearances::TAppearanceType& type) {
            if (type.m_category == appearances::APPEARANCE_CATEGORY_OBJECTS && !type.m_name.isEmpty())
                types.push_back(type);
            return true;
        });
    }
    m_appearanceTypeListModel.setAppearanceTypes(types);
}

// Borrowed from the session for use within one call and null without a session. Callers test for
// null each time instead of keeping the pointer, since connectToGameSession can replace the
// session.
marok::cyclopedia::TItemPriceStorage* TItemInfoDialogController::itemPriceStorage() const
{
    return m_pGameSession ? m_pGameSession->getItemPriceStorage().get() : nullptr;
}

marok::cyclopedia::TItemTrackingStorage* TItemInfoDialogController::itemTrackingStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getItemTrackingStorage().get() : nullptr;
}

marok::quickloot::TQuickLootBlackWhitelistStorage* TItemInfoDialogController::blackWhitelistStorage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getQuickLootBlackWhitelistStorage().get() : nullptr;
}

// False as well when there is no session or no configuration manager, so callers need no separate
// check for those.
bool TItemInfoDialogController::isConfigurationLoaded() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager && pManager->isConfigurationLoaded();
}

// Needs a session: m_pGameSession is used without a test, and both callers check it first. It runs
// on connecting and again on showing, because hideDialogTab takes the storages away from the list.
void TItemInfoDialogController::giveItemListItsStorages()
{
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_appearanceTypeListModel.setStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
                                          pManager ? pManager->getItemTrackingStorage() : nullptr, nullptr);
}

void TItemInfoDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Hides while the old session is still held, so the connections to its objects, the pending
    // inspect request and the selection are gone before the pointer changes.
    hideDialogTab();
    m_appearanceTypeListModel.clearStorages();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        fillItemList();
        giveItemListItsStorages();
    }
    m_enableTierAndClassificationSelection = false;
    Q_EMIT enableTierAndClassificationSelectionChanged();
}

// Hiding first makes a repeated call harmless: without it, a second show would add each connection
// again and handle the same server answer twice.
void TItemInfoDialogController::showDialogTab()
{
    hideDialogTab();
    // Has to be set before clearItemData, which creates the loading text only for a shown page.
    m_shown = true;
    clearItemData();
    // The categories are made on the first show and reused afterwards. restoreContext searches
    // this list, so a kept category can be found only once the page has been shown.
    if (!m_categoriesFilled) {
        m_categories = createObjectCategoryList();
        m_categoriesFilled = true;
    }
    if (m_pGameSession) {
        if (const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler()) {
            m_shownTabConnections.addConnection(
                connect(pGameHandler.get(), &marok::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                        &TItemInfoDialogController::onInspectObjectDataReceived));
        }
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            m_shownTabConnections.addConnection(connect(
                pManager.get(), &marok::config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                &TItemInfoDialogController::onCharacterConfigurationChanged));
        }
        if (const auto pPrices = m_pGameSession->getItemPriceStorage()) {
            m_shownTabConnections.addConnection(connect(pPrices.get(),
                                                        &marok::cyclopedia::TItemPriceStorage::marketPricesAvailable,
                                                        this, &TItemInfoDialogController::lootValueChanged));
        }
        // The configuration may have been loaded before the page connected, in which case no
        // signal is due; this call brings the values up to date. It does nothing while the
        // configuration is not loaded.
        onCharacterConfigurationChanged();
        giveItemListItsStorages();
    }
    if (m_pPremiumTimeStorage) {
        m_premiumConnections.addConnection(connect(m_pPremiumTimeStorage.get(),
                                                   &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                                   &TItemInfoDialogController::premiumTimeChanged));
        Q_EMIT premiumTimeChanged();
    }
    // The page starts with no classification chosen, and so with no category that keeps one: the
    // category chosen next, even the one of the last page or session, starts at its first entry.
    m_enableTierAndClassificationSelection = false;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    m_indexOfSelectedClassification = -1;
    m_selectedCategory = -1;
    Q_EMIT indexOfSelectedClassificationChanged();
}

// Doubles as the general reset, called before each show and each change of session. It also clears
// the item kept in m_context through setSelection(0), so a page worth returning to has to be
// captured before it is hidden.
void TItemInfoDialogController::hideDialogTab()
{
    Q_EMIT disconnectFromControllerRequest();
    m_shownTabConnections.disconnectAll();
    m_premiumConnections.disconnectAll();
    // Comes before clearItemData, so that the inspect data becomes null here and no loading text
    // is made.
    m_shown = false;
    m_appearanceTypeListModel.resetFilter();
    m_appearanceTypeListModel.clearStorages();
    setSelection(0);
    // setSelection is silent when nothing was selected; this makes sure that the view hears of the
    // empty selection in that case too.
    Q_EMIT itemSelectedChanged();
    clearItemData();
    m_inspectRequestTimer.stop();
}

// The new pointer is announced while the old object still exists, so the view can let go of it
// first. deleteLater then removes it from the event loop; deleting it before the signal would
// leave the view with a dead object. Passing null shows no data.
void TItemInfoDialogController::replaceInspectData(TInspectObjectQMLData* pNewData)
{
    TInspectObjectQMLData* pOld = m_pInspectData.data();
    m_pInspectData = pNewData;
    Q_EMIT inspectDataChanged();
    if (pOld)
        pOld->deleteLater();
}

void TItemInfoDialogController::clearItemData()
{
    // The loading text is made for a shown page only: a hidden one has nothing to read, and the
    // client makes the tab before its texts are loaded.
    TInspectObjectQMLData* pPlaceholder = nullptr;
    if (m_shown) {
        TInspectObjectData placeholder;
        placeholder.details = {{qtTrId("status"), qtTrId("iteminfo_loading_second_column")}};
        pPlaceholder = new TInspectObjectQMLData(placeholder);
    }
    replaceInspectData(pPlaceholder);
    m_npcBuyData.clear();
    m_npcSellData.clear();
    Q_EMIT npcDataChanged();
    // Because the selection passes through 0, choosing the item that is already shown counts as a
    // change in requestItemSelect and sends all the signals again.
    setSelection(0);
    // A request still waiting belongs to the item that was just cleared.
    m_inspectRequestTimer.stop();
}

// Writes the selection and its copy in m_context together, then announces everything whose getter
// reads the selection. An unchanged id returns early without signals. It starts no server request
// and fills no NPC list; requestItemSelect does that.
void TItemInfoDialogController::setSelection(marok::appearances::TAppearanceTypeID AppearanceTypeId)
{
    if (AppearanceTypeId == m_selectedAppearanceTypeId)
        return;
    m_selectedAppearanceTypeId = AppearanceTypeId;
    m_context.selectedAppearanceTypeId = AppearanceTypeId;
    Q_EMIT lootValueChanged();
    Q_EMIT trackingChanged();
    Q_EMIT itemSelectedChanged();
    Q_EMIT lootBlackWhitelistChanged();
}

void TItemInfoDialogController::selectSingleAppearanceType(marok::appearances::TAppearanceTypeID AppearanceTypeID)
{
    // The list is rebuilt only when it is not yet narrowed to this type. All other filters are
    // dropped first, since a category or name left over could hide the wanted item.
    if (AppearanceTypeID != m_appearanceTypeListModel.displayTypeIdFilter()) {
        m_appearanceTypeListModel.resetFilter();
        m_appearanceTypeListModel.setDisplayTypeIdFilter(AppearanceTypeID);
        m_appearanceTypeListModel.invalidate();
        rememberListState();
    }
    requestItemSelect(AppearanceTypeID);
    // With the list narrowed to one type, its entry is the first row.
    Q_EMIT itemListSelectionRequest(0);
}

// Refreshes the cached source from the storage. True, along with the signal, only when it differs
// from the cached one; without a storage or an item the last value stays and the result is false.
bool TItemInfoDialogController::readPrimaryLootValueSource()
{
    const auto* pPrices = itemPriceStorage();
    if (!pPrices || m_selectedAppearanceTypeId == 0)
        return false;
    const int source = int(pPrices->getLootValueSource(m_selectedAppearanceTypeId));
    if (source == m_primaryLootValueSource)
        return false;
    m_primaryLootValueSource = source;
    Q_EMIT primaryLootValueSourceChanged();
    return true;
}

void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    // The id arrives as an int from the view, while type ids have 16 bits. Checked after the cast,
    // 65537 would have turned into 1 and selected another item.
    if (AppearanceId < 1 || AppearanceId > std::numeric_limits<quint16>::max()) {
        qWarning() << "The item information cannot select object type" << AppearanceId;
        return;
    }
    const auto typeId = marok::appearances::TAppearanceTypeID(AppearanceId);
    // Clears the previous item's description, offers and pending request, so they are not shown
    // under the new name while the answer is on its way.
    clearItemData();
    setSelection(typeId);
    if (m_pGameSession) {
        const qint64 sinceLastRequest = m_pClockService->currentTimestampMilliseconds() - m_lastInspectRequestTime;
        // Waits at least the selection delay, and longer if the last request was too recent. Were
        // the delays 200 and 1000 ms, a choice 300 ms after a request would wait 700 ms, and one
        // after 5000 ms would wait 200. Each choice restarts the timer, so clicking quickly
        // through items asks for the last one only.
        const qint64 interval = std::max(INSPECT_DELAY_AFTER_SELECTION_MILLISECONDS,
                                         INSPECT_DELAY_AFTER_REQUEST_MILLISECONDS - sinceLastRequest);
        // The upper bound matters when the clock has been set back: the time since the last
        // request is then negative and would stretch the wait far beyond the normal interval.
        m_inspectRequestTimer.start(int(std::min<qint64>(interval, INSPECT_DELAY_AFTER_REQUEST_MILLISECONDS)));
        readPrimaryLootValueSource();
    }
    if (!m_pAppearancesManager)
        return;
    try {
        const appearances::TAppearanceType& type = m_pAppearancesManager->getAppearanceType(
            appearances::APPEARANCE_CATEGORY_OBJECTS, typeId);
        if (type.m_pNpcTradeData)
            buildNpcLists(type);
    } catch (const std::invalid_argument&) {
        // An unknown type stays selected with empty NPC lists; the inspect request started above
        // still goes out.
        qWarning() << "The item information knows no object type" << AppearanceId;
    }
}

// Needs type.m_pNpcTradeData to be set, which the caller checks. A price of 0 means the offer does
// not exist in that direction, so one NPC can appear in both lists, in one or in neither.
void TItemInfoDialogController::buildNpcLists(const appearances::TAppearanceType& type)
{
    std::vector<appearances::TNpcTradeData> buyers;
    std::vector<appearances::TNpcTradeData> sellers;
    for (const appearances::TNpcTradeData& offer : *type.m_pNpcTradeData) {
        if (offer.m_buyPrice != 0)
            buyers.push_back(offer);
        if (offer.m_salePrice != 0)
            sellers.push_back(offer);
    }
    // Highest buy price first: 50, 80 and 80 become 80, 80, 50, the two equal ones ordered by
    // location and name. Offers equal in all of these keep their order from the appearance data.
    std::stable_sort(buyers.begin(), buyers.end(), [](const auto& left, const auto& right) {
        if (left.m_buyPrice != right.m_buyPrice)
            return left.m_buyPrice > right.m_buyPrice;
        return iteminfo::offerPlaceAndNameBefore(left, right);
    });
    // The other direction starts with the lowest price, so both lists open with the best deal for
    // the player.
    std::stable_sort(sellers.begin(), sellers.end(), [](const auto& left, const auto& right) {
        if (left.m_salePrice != right.m_salePrice)
            return left.m_salePrice < right.m_salePrice;
        return iteminfo::offerPlaceAndNameBefore(left, right);
    });
    m_npcBuyData.clear();
    m_npcSellData.clear();
    for (const auto& offer : buyers)
        m_npcBuyData.append(iteminfo::npcLine(m_pAppearancesManager, offer, offer.m_buyPrice));
    for (const auto& offer : sellers)
        m_npcSellData.append(iteminfo::npcLine(m_pAppearancesManager, offer, offer.m_salePrice));
    Q_EMIT npcDataChanged();
}

void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    // Checked again when the timer fires, since the wait began in an earlier call.
    if (!m_pGameSession || m_selectedAppearanceTypeId == 0)
        return;
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    if (!pHandler)
        return;
    // Stamped just before a request is really sent; a timeout that ends early above does not
    // lengthen the next wait.
    m_lastInspectRequestTime = m_pClockService->currentTimestampMilliseconds();
    pHandler->requestInspectObject(m_selectedAppearanceTypeId);
}

void TItemInfoDialogController::onInspectObjectDataReceived(
    std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList,
    marok::game::EInspectionListWindow ClientWindow)
{
    // Inspections made for other windows arrive through the same signal and must not replace this
    // page's data.
    if (ClientWindow != marok::game::InspectionListWindowCyclopediaItemInfo)
        return;
    // An answer to the request of an item chosen before arrives after the next choice when the
    // server is slow: it would describe the wrong item until the next answer.
    const auto& pAnswered = InspectObjectList.empty() ? nullptr : InspectObjectList.front().appearanceInstance;
    // An answer without an appearance instance cannot be compared and is accepted. A dropped one
    // leaves the loading text in place until the right answer comes.
    if (pAnswered && pAnswered->getAppearanceType().m_id != m_selectedAppearanceTypeId) {
        qDebug() << "The item information dropped a late inspection of object type"
                 << pAnswered->getAppearanceType().m_id << "while showing" << m_selectedAppearanceTypeId;
        return;
    }
    TInspectObjectQMLData* pOld = m_pInspectData.data();
    m_pInspectData = nullptr;
    // The empty state is announced first, so an empty answer ends with no data instead of a
    // lasting loading text. Otherwise a second signal follows with the first entry of the list;
    // further entries are not used. The old object is deleted later, after the view has let go of
    // it.
    Q_EMIT inspectDataChanged();
    if (!InspectObjectList.empty()) {
        m_pInspectData = new TInspectObjectQMLData(InspectObjectList.front());
        Q_EMIT inspectDataChanged();
    }
    if (pOld)
        pOld->deleteLater();
}

// Serves both the user's changes and the first fill in showDialogTab. The source is read before
// the signals, so listeners already find the new one.
void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    if (!isConfigurationLoaded())
        return;
    readPrimaryLootValueSource();
    Q_EMIT lootValueChanged();
    Q_EMIT trackingChanged();
    Q_EMIT lootBlackWhitelistChanged();
}

bool TItemInfoDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QObject* TItemInfoDialogController::inspectData() const
{
    return m_pInspectData.data();
}

// Plain digits, unlike the other values, because this text fills a field that is read back by
// customValueFromText: a grouped "1,000" would be rejected there and stored as 0.
QString TItemInfoDialogController::userDefinedValueString() const
{
    const auto* pPrices = itemPriceStorage();
    if (!pPrices || m_selectedAppearanceTypeId == 0)
        return QStringLiteral("0");
    return QString::number(pPrices->getCustomSalePrice(m_selectedAppearanceTypeId));
}

QString TItemInfoDialogController::marketValueString() const
{
    auto* pPrices = itemPriceStorage();
    if (!pPrices || m_selectedAppearanceTypeId == 0)
        return QStringLiteral("0");
    return iteminfo::englishNumber(pPrices->getMarketPrice(m_selectedAppearanceTypeId));
}

QString TItemInfoDialogController::lootValueString() const
{
    auto* pPrices = itemPriceStorage();
    if (!pPrices || m_selectedAppearanceTypeId == 0)
        return QStringLiteral("0");
    return iteminfo::englishNumber(pPrices->getLootValue(m_selectedAppearanceTypeId));
}

// An empty address means no border: without an item, prices or options, when the colorizing style
// is 0, or when the item's tier is 0.
QString TItemInfoDialogController::lootValueBackgroundUrlSource() const
{
    auto* pPrices = itemPriceStorage();
    if (!pPrices || m_selectedAppearanceTypeId == 0 || !m_pClientOptions
        || m_pClientOptions->getIntOption(config::EClientOption::ColorizeLootStyle) == 0)
        return QString();
    const int level = pPrices->getValueTier(m_selectedAppearanceTypeId);
    return level != 0 ? marok::shared::glowingBorderImageUrl(level) : QString();
}

bool TItemInfoDialogController::isTracked() const
{
    const auto* pTracking = itemTrackingStorage();
    return pTracking && m_selectedAppearanceTypeId != 0 && pTracking->isItemTracked(m_selectedAppearanceTypeId);
}

bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto* pTracking = itemTrackingStorage();
    if (!pTracking)
        return false;
    // The comparison is strict, so a list that has reached the limit takes no more. If premium
    // ends with more items tracked than the free limit, this is false until enough are removed.
    const std::size_t limit = std::size_t(isPremium() ? PREMIUM_TRACKING_LIMIT : FREE_TRACKING_LIMIT);
    return pTracking->getTrackedItems().size() < limit;
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto* pList = blackWhitelistStorage();
    return pList && m_selectedAppearanceTypeId != 0 && pList->containsObjectType(m_selectedAppearanceTypeId);
}

bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto* pList = blackWhitelistStorage();
    return pList && pList->getSelectedList().size() <= std::size_t(BLACK_WHITE_LIST_LIMIT);
}

int TItemInfoDialogController::blackWhiteListType() const
{
    const auto* pList = blackWhitelistStorage();
    // Without a storage the page presents itself as a blacklist.
    return pList ? pList->getListType() : marok::quickloot::TQuickLootBlackWhitelistStorage::LOOT_LIST_BLACKLIST;
}

// Stores and announces the index but leaves the list as it is; onClassificationFilterWasSelected
// filters afterwards.
void TItemInfoDialogController::setIndexOfSelectedClassification(int Index)
{
    m_indexOfSelectedClassification = Index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

// Built anew on each reading from the enable flag and the session, so the flag has to be set
// before availableClassificationsChanged is sent.
QStringList TItemInfoDialogController::availableClassifications() const
{
    return appearances::makeClassificationFilterCaptions(m_enableTierAndClassificationSelection, m_pGameSession.get());
}

// Sends the selected item to the party hunt, provided the player leads the party and the hunt has
// a loot type set. Any missing piece ends it quietly, since changing a price is just as valid
// outside a party.
void TItemInfoDialogController::updatePartyLootPrice()
{
    if (!m_pGameSession || m_selectedAppearanceTypeId == 0)
        return;
    // The creature is held weakly by the session; the lock keeps it alive for this call and gives
    // null if it is gone.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    const auto pPartyHunt = m_pGameSession->getPartyHuntStorage();
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    if (!pPlayer || !pPartyHunt || !pHandler)
        return;
    const quint8 partyFlag = pPlayer->getPartyFlag();
    if (partyFlag < iteminfo::FIRST_PARTY_MEMBER_FLAG || partyFlag > iteminfo::LAST_PARTY_MEMBER_FLAG)
        return;
    if (pPlayer->getId() != pPartyHunt->getPartyLeaderID() || !pPartyHunt->getLootType())
        return;
    pHandler->requestUpdatePartyHuntPrices({m_selectedAppearanceTypeId});
}

void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    // Tested as an int before the cast to the enum, so a number from the view that names neither
    // source never reaches the storage.
    if (PrimaryLootValueSource != int(marok::cyclopedia::ELootValueSource::Npc)
        && PrimaryLootValueSource != int(marok::cyclopedia::ELootValueSource::Market)) {
        qWarning() << "The item information knows no loot value source" << PrimaryLootValueSource;
        return;
    }
    auto* pPrices = itemPriceStorage();
    if (!pPrices || !isConfigurationLoaded())
        return;
    if (m_selectedAppearanceTypeId != 0
        && pPrices->setLootValueSource(m_selectedAppearanceTypeId,
                                       marok::cyclopedia::ELootValueSource(PrimaryLootValueSource))) {
        readPrimaryLootValueSource();
        updatePartyLootPrice();
    }
    // Sent even when the storage did not take the change, so that a control already switched by
    // the user reads the real state again.
    Q_EMIT lootValueChanged();
}

void TItemInfoDialogController::requestCustomSaleValue(const QString& CustomSaleValueText)
{
    bool valid = true;
    // Surrounding spaces are allowed: " 12 " is 12. Text that is not a number is not refused but
    // goes on as 0, and so replaces the stored price.
    const quint32 value = iteminfo::customValueFromText(CustomSaleValueText.trimmed(), &valid);
    if (!valid)
        qWarning() << "The item information takes the custom value" << CustomSaleValueText << "as 0";
    auto* pPrices = itemPriceStorage();
    if (!pPrices)
        return;
    // An equal value is neither stored nor sent to the party.
    if (m_selectedAppearanceTypeId != 0 && value != pPrices->getCustomSalePrice(m_selectedAppearanceTypeId)
        && pPrices->setCustomSalePrice(m_selectedAppearanceTypeId, value))
        updatePartyLootPrice();
    // Also sent for an unchanged value: after typing "x" over a stored 0, the field has to read
    // "0" again.
    Q_EMIT lootValueChanged();
}

void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    // The store is opened by whoever handles the published action; the page itself does not
    // change.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByCategoryType(0, 0)));
}

void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    auto* pTracking = itemTrackingStorage();
    if (!pTracking || m_selectedAppearanceTypeId == 0)
        return;
    if (TrackItem)
        pTracking->addTrackedItem(m_selectedAppearanceTypeId, false, true);
    else
        pTracking->removeTrackedItem(m_selectedAppearanceTypeId);
    Q_EMIT trackingChanged();
}

// Sends no signal of its own; lootBlackWhitelistChanged comes from setSelection and
// onCharacterConfigurationChanged.
void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    auto* pList = blackWhitelistStorage();
    if (!pList || m_selectedAppearanceTypeId == 0)
        return;
    if (BlackWhitelistItem)
        pList->addObjectType(m_selectedAppearanceTypeId);
    else
        pList->removeObjectType(m_selectedAppearanceTypeId);
}

// Reads the current classification flag and index besides its arguments, so callers must update
// both before they build the filter.
TObjectCategoryFilter TItemInfoDialogController::categoryFilter(bool FilterByLevel, bool FilterByVocation,
                                                                bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const
{
    return TObjectCategoryFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons,
                                 appearances::makeClassificationFilterFromIndex(m_enableTierAndClassificationSelection,
                                                                                m_pGameSession.get(),
                                                                                m_indexOfSelectedClassification),
                                 TObjectFilterSelection());
}

void TItemInfoDialogController::showCategory(int category, const TObjectCategoryFilter& filter, bool showLockerOnly)
{
    // Nothing is rebuilt when category, filter and locker option are all as before. Otherwise the
    // list is reset, given all three and invalidated once at the end.
    if (m_appearanceTypeListModel.selectedMarketCategory() == category
        && m_appearanceTypeListModel.objectCategoryFilter() == filter
        && m_appearanceTypeListModel.showLockerOnly() == showLockerOnly)
        return;
    m_appearanceTypeListModel.resetFilter();
    m_appearanceTypeListModel.setSelectedMarketCategory(category);
    m_appearanceTypeListModel.setObjectCategoryFilter(filter);
    m_appearanceTypeListModel.setShowLockerOnly(showLockerOnly);
    m_appearanceTypeListModel.invalidate();
}

// The order matters to the view: the captions depend on the flag, and the index points into the
// captions, so it is announced last. An index of -1 stands for no classification.
void TItemInfoDialogController::setClassificationChoice(bool enable, int index)
{
    m_enableTierAndClassificationSelection = enable;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    m_indexOfSelectedClassification = index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

void TItemInfoDialogController::requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                      bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    if (m_appearanceTypeListModel.hasClassifiedEntryInMarketCategory(CategoryIdentifier)) {
        m_enableTierAndClassificationSelection = true;
        Q_EMIT enableTierAndClassificationSelectionChanged();
        // Compared before m_selectedCategory is updated below. With index 2 chosen, asking for the
        // same category again, for example after switching the level filter, keeps 2; another
        // category starts at 0.
        if (CategoryIdentifier != m_selectedCategory) {
            m_indexOfSelectedClassification = 0;
            Q_EMIT indexOfSelectedClassificationChanged();
        }
        Q_EMIT availableClassificationsChanged();
    } else {
        // A category without classified entries offers no choice, and the -1 lets a later name
        // search notice that.
        setClassificationChoice(false, -1);
    }
    m_selectedCategory = CategoryIdentifier;
    m_nameFilter.clear();
    showCategory(CategoryIdentifier,
                 categoryFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
    rememberListState();
}

void TItemInfoDialogController::requestNameSelect(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                  bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    m_nameFilter = NameFilter;
    // A name search belongs to no category, so the next category chosen counts as new and starts
    // at its first classification.
    m_selectedCategory = -1;
    // Offers the classifications from the first entry if none was chosen, as after a category
    // without them. An index already chosen is kept and narrows the search as well.
    if (m_indexOfSelectedClassification < 0)
        setClassificationChoice(true, 0);
    m_appearanceTypeListModel.setFilter(
        NameFilter, categoryFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
    rememberListState();
}

void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter,
                                                                  bool FilterByLevel, bool FilterByVocation,
                                                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                  bool ShowLockerOnly)
{
    // The index has to be in place before categoryFilter reads it on the next line.
    setIndexOfSelectedClassification(SelectedIndex);
    const TObjectCategoryFilter filter = categoryFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons,
                                                        OnlyTwoHandWeapons);
    // The name passed by the view decides which kind of list is filtered again: a name searches,
    // an empty one shows the last category. This is also the one place that passes on the locker
    // option; the category and name requests above switch it off.
    if (!NameFilter.isEmpty())
        m_appearanceTypeListModel.setFilter(NameFilter, filter, ShowLockerOnly);
    else
        showCategory(m_selectedCategory, filter, ShowLockerOnly);
    rememberListState();
}

// The page as the list shows it; kept after every change of the list, so that a page restored
// before its view drives the list again is still the page.
void TItemInfoDialogController::rememberListState()
{
    // Read back from the list instead of from the caller's arguments, so the context matches what
    // is shown. The selected item is not touched here, as setSelection keeps it.
    m_context.categoryId = m_appearanceTypeListModel.selectedMarketCategory();
    m_context.nameFilter = m_appearanceTypeListModel.nameFilter();
    const TObjectCategoryFilter& filter = m_appearanceTypeListModel.objectCategoryFilter();
    m_context.filterByLevel = filter.m_filterByLevel;
    m_context.filterByVocation = filter.m_filterByVocation;
    m_context.onlyOneHandedWeapons = filter.m_onlyOneHandWeapons;
    m_context.onlyTwoHandedWeapons = filter.m_onlyTwoHandWeapons;
}

TCyclopediaDialogContext TItemInfoDialogController::captureContext()
{
    return m_context;
}

// Counts rows of the list as currently filtered, so the result is good only until the list
// changes; -1 when the filter hides the item.
int TItemInfoDialogController::itemListRowOf(marok::appearances::TAppearanceTypeID AppearanceTypeId) const
{
    for (int row = 0; row < m_appearanceTypeListModel.rowCount(); ++row) {
        if (m_appearanceTypeListModel.displayTypeIdAt(row) == AppearanceTypeId)
            return row;
    }
    return -1;
}

// Rebuilds a captured page mostly by asking the view, whose answers come back through the request
// methods. A context of another page's type throws std::invalid_argument before anything is
// changed.
void TItemInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = boost::get<TItemInfoBacklogContext>(&CyclopediaContext);
    if (pContext == nullptr)
        throw std::invalid_argument("Invalid cyclopedia context type.");
    const TItemInfoBacklogContext context = *pContext;
    // The steps below read the local copy, because requestItemSelect and rememberListState
    // overwrite m_context while the page is being restored.
    m_context = context;
    // Sent first, since the category and name requests take these four options as arguments and
    // should find them restored.
    Q_EMIT filterOptionsUpdateRequest(context.filterByLevel, context.filterByVocation, context.onlyOneHandedWeapons,
                                      context.onlyTwoHandedWeapons);
    // A category of -1 leaves two kinds of page: a name search, or a list narrowed to one item.
    // With neither a name nor an item, the list stays as it is.
    if (context.categoryId == -1) {
        if (!context.nameFilter.isEmpty()) {
            Q_EMIT setNameFilterRequest(context.nameFilter);
        } else if (context.selectedAppearanceTypeId != 0) {
            selectSingleAppearanceType(context.selectedAppearanceTypeId);
        }
    } else {
        // The view wants the position in the category list, not the identifier. If no category
        // matches, no request is sent.
        for (int index = 0; index < m_categories.size(); ++index) {
            const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(m_categories.at(index));
            if (pCategory && pCategory->categoryIdentifier() == context.categoryId) {
                Q_EMIT categoryListSelectionRequest(index);
                break;
            }
        }
    }
    // Runs after the list requests because the row depends on the filtered list. A page narrowed
    // to one item has already selected it in selectSingleAppearanceType, so it is not requested a
    // second time.
    if (context.selectedAppearanceTypeId != 0) {
        // The kept item shows again, not only its row.
        if (context.categoryId != -1 || !context.nameFilter.isEmpty())
            requestItemSelect(context.selectedAppearanceTypeId);
        // An item that the restored filter hides has no row; its details are still shown, just
        // without a marked entry.
        const int row = itemListRowOf(context.selectedAppearanceTypeId);
        if (row >= 0)
            Q_EMIT itemListSelectionRequest(row);
    }
}

}  // namespace marok::gamewindow
