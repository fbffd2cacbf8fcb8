/*
 * Runs the sidebar widget in which the player buys from and sells to an NPC. Storage signals mark
 * what has changed and start a timer, whose timeout rebuilds the rows or refreshes a few of them
 * and hands them to the proxy model that the view shows. The selection is a type id with a liquid
 * type, looked up anew among the storage's offers whenever a price, a limit or a trade needs it.
 * Amounts are clamped to what balance, capacity or sellable count allow, and trades, looks and
 * closing go through the session's protocol message handler.
 */
#include "gamewindow/npctrade/npctradecontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/specialappearances.h"
#include "config/sidebaroptions.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/objectactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/npctrade/npctrademodels.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/wordtext.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"

#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <numeric>
#include <typeinfo>
#include <variant>

Q_LOGGING_CATEGORY(lcNpcTrade, "marok.gamewindow.npctrade")

namespace marok::gamewindow {

namespace {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

constexpr quint64 SHOPPING_BAG_PRICE = 20;
constexpr quint64 SLOTS_PER_SHOPPING_BAG = 20;
// One slot holds up to this many pieces of a cumulative type; totalPrice() rounds up, so 101
// pieces take two slots.
constexpr quint64 PIECES_PER_CUMULATIVE_SLOT = 100;
// The cap on one sale of a type that does not stack; cumulative types are capped by
// LARGEST_TRADE_AMOUNT instead.
constexpr int LARGEST_NON_CUMULATIVE_SALE = 100;

// The locale is fixed, so digits are grouped with commas whatever the system's language: 1234567
// gives "1,234,567".
QString englishNumber(quint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

bool isLiquidType(const appearances::TAppearanceType& type)
{
    return type.m_liquidContainer || type.m_liquidPool;
}

quint8 liquidTypeOf(const std::shared_ptr<appearances::TAppearanceInstance>& pObject)
{
    return quint8(TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(pObject));
}

// Whether an object carries a liquid or hangs follows from its class alone. A failed
// dynamic_cast across our libraries compares type names, so a rebuild asks once per class of
// object (the offers are mostly of one or two) instead of twice per offer.
class TObjectLooks
{
public:
    // Needs a non-null object, as typeid reads its dynamic class. Only the answers of the two
    // casts are remembered between calls; the liquid and the hook direction themselves are read
    // from each object, since two objects of one class can differ in them.
    void fill(const std::shared_ptr<appearances::TAppearanceInstance>& pObject, TTradableGood& good)
    {
        const std::type_info& objectClass = typeid(*pObject);
        // Type infos are compared by value, not by address, because one class may have several of
        // them across libraries. Keeping the pointer is fine, as a type_info lives until the
        // program ends.
        if (m_pClass == nullptr || *m_pClass != objectClass) {
            m_pClass = &objectClass;
            m_liquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pObject.get()) != nullptr;
            m_hangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pObject.get()) != nullptr;
        }
        good.liquidType = m_liquid ? liquidTypeOf(pObject) : quint8(TObjectAppearanceInstanceInfoQmlType::EMPTY);
        good.hookDirection = m_hangable ? quint8(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(pObject))
                                        : quint8(TObjectAppearanceInstanceInfoQmlType::NONE);
    }

private:
    const std::type_info* m_pClass = nullptr;
    bool m_liquid = false;
    bool m_hangable = false;
};

// Empties a row of the last rebuild for the offer named `name`. A name of the same text stays: it
// is the one the shown row holds, which then finds its name unchanged without reading the texts,
// and the rebuild neither copies nor frees a name per row.
void resetRowKeepingItsName(TTradableGood& good, const QString& name)
{
    // The name is moved out before the row is overwritten with defaults and then moved back, so
    // that takeName() can compare it with the new one. The other fields start from their defaults,
    // so nothing of the offer that used this row before shows through.
    QString kept = std::move(good.name);
    good = TTradableGood();
    good.name = std::move(kept);
    good.takeName(name);
}

// Orders the rows by type and keeps the first of a type that comes twice (a flask of two liquids),
// as the lookup finds it first; `offerIndexes` are the rows' offers and follow them.
void orderByTypeOnce(std::vector<TTradableGood>& goods, std::vector<std::size_t>& offerIndexes)
{
    const auto byType = [](const TTradableGood& a, const TTradableGood& b) {
        return a.appearanceTypeId < b.appearanceTypeId;
    };
    // Offers usually come in type order already.
    if (!std::is_sorted(goods.begin(), goods.end(), byType)) {
        // Sorts positions instead of rows, so that one order can be applied to both vectors and
        // they stay parallel. The sort has to be stable: of two rows with the same type, the
        // earlier offer must stay in front for the step below to keep it.
        std::vector<std::size_t> order(goods.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(),
                         [&goods, &byType](std::size_t a, std::size_t b) { return byType(goods[a], goods[b]); });
        std::vector<TTradableGood> sortedGoods;
        std::vector<std::size_t> sortedOffers;
        sortedGoods.reserve(goods.size());
        sortedOffers.reserve(goods.size());
        for (const std::size_t i : order) {
            sortedGoods.push_back(std::move(goods[i]));
            sortedOffers.push_back(offerIndexes[i]);
        }
        goods.swap(sortedGoods);
        offerIndexes.swap(sortedOffers);
    }
    // Compacts in place: `kept` counts the rows accepted so far, and each later row moves down
    // over the dropped ones. Types 3, 5, 5, 8 with offers 0, 1, 2, 3 become types 3, 5, 8 with
    // offers 0, 1, 3. Equal types are neighbours here, so comparing with the last kept row is
    // enough.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (kept > 0 && goods[kept - 1].appearanceTypeId == goods[i].appearanceTypeId)
            continue;
        if (kept != i) {
            goods[kept] = std::move(goods[i]);
            offerIndexes[kept] = offerIndexes[i];
        }
        ++kept;
    }
    goods.resize(kept);
    offerIndexes.resize(kept);
}

// Guards the narrowing casts of the callers, which take plain numbers from the view. Without it a
// type id of 65536 would wrap to 0, the value that stands for no selection.
bool fitsObjectAndLiquidType(int typeId, uint liquidType)
{
    if (typeId >= 0 && typeId <= 0xffff && liquidType <= 0xff)
        return true;
    qCWarning(lcNpcTrade) << "refused the object type" << typeId << "with liquid" << liquidType;
    return false;
}

}  // namespace

const char* const TNPCTradeController::WIDGET_URL = "qrc:/qml/npctrade.qml";

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                         std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerWithFocusHandling(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                                std::move(pEventFilterManager))
    , m_pProxy(std::make_unique<TTraderInventorySortFilterProxyModel>())
    , m_pLargeTradeWarning(std::make_unique<TMessageDialogController>(pQmlEngine, pGameWindowQuickItem))
{
    m_pLargeTradeWarning->m_CloseDialogOnButtonClick = true;
    // A single-shot timer of zero milliseconds fires once control is back in the event loop, so a
    // burst of storage signals ends in one rebuild instead of one per signal.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    publishControllerToItem();
    connect(m_pProxy.get(), &TTraderInventorySortFilterProxyModel::filterOrSortingChanged, this,
            &TNPCTradeController::selectedTypeIdChanged);
    // The price text depends on the selected type, its liquid and the amount, so a change of any
    // of them announces the price too. A change of the proxy's filter or sorting arrives here as
    // well, through selectedTypeIdChanged.
    connect(this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &TNPCTradeController::rebuild);
    connect(m_pLargeTradeWarning.get(), &TMessageDialogController::acceptClicked, this,
            &TNPCTradeController::onLargeTradeConfirmed);
    connect(m_pProxy.get(), &TTraderInventorySortFilterProxyModel::goodsAboutToChange, this,
            &TNPCTradeController::onGoodsAboutToChange);
    // Only notes that rows came or went; rebuild() reads the flag to decide whether the view has
    // to restore its scroll position.
    const auto noteRowsAddedOrRemoved = [this] { m_rowsAddedOrRemoved = true; };
    connect(m_pProxy.get(), &QAbstractItemModel::rowsInserted, this, noteRowsAddedOrRemoved);
    connect(m_pProxy.get(), &QAbstractItemModel::rowsRemoved, this, noteRowsAddedOrRemoved);
    connect(m_pProxy.get(), &QAbstractItemModel::modelReset, this, noteRowsAddedOrRemoved);
}

TNPCTradeController::~TNPCTradeController()
{
    // Clearing the selection emits signals and looks up offers, so it happens here, while the
    // members are still alive. The timer is stopped afterwards so that no rebuild is left waiting.
    select(0, 0);
    m_rebuildTimer.stop();
}

std::shared_ptr<trade::TNPCTradeStorage> TNPCTradeController::storage() const
{
    return m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
}

std::shared_ptr<game::TPlayerData> TNPCTradeController::playerData() const
{
    return m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

// Takes the new session, or none. The connections made here are kept in m_SessionConnections,
// apart from the permanent ones of the constructor. With no session, storage() is null, so the
// proxy gets no storage and the remembered balance becomes 0.
void TNPCTradeController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    const auto pStorage = storage();
    if (pGameSession) {
        if (pStorage) {
            m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::traderInventoryChanged,
                                                       this, &TNPCTradeController::onTraderInventoryChanged));
            m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::playerInventoryChanged,
                                                       this, &TNPCTradeController::onPlayerInventoryChanged));
            m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::tradeCurrencyChanged,
                                                       this, &TNPCTradeController::currencyChanged));
            m_SessionConnections.addConnection(connect(pStorage.get(),
                                                       &trade::TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                                                       &TNPCTradeController::currencyBalanceChanged));
            // The balance signals are connected twice for two purposes: one connection refreshes
            // the displayed balance, the other rebuilds the rows if the amount that can be spent
            // has really changed.
            m_SessionConnections.addConnection(
                connect(pStorage.get(), &trade::TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                        &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        if (const auto pPlayer = playerData()) {
            m_SessionConnections.addConnection(connect(pPlayer.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &TNPCTradeController::currencyBalanceChanged));
            m_SessionConnections.addConnection(
                connect(pPlayer.get(), &game::TPlayerData::playerDataChanged, this,
                        &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        takeSidebarOptionsFollowing(&config::TSidebarOptions::npcTradeOptionsChanged);
        if (const auto pObjectInfos = pGameSession->getObjectAppearanceInstanceInfoStorage())
            m_SessionConnections.addConnection(
                connect(pObjectInfos.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                        &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        onWidgetOptionsChanged();
        // Only schedules the rebuild. It runs from the event loop, after this method has given the
        // proxy its sources below.
        onTraderInventoryChanged();
        Q_EMIT currencyChanged();
        Q_EMIT currencyBalanceChanged();
    }
    m_pProxy->setSources(m_pSidebarOptions, pStorage);
    if (m_pSidebarOptions)
        m_SessionConnections.addConnection(connect(m_pSidebarOptions.get(),
                                                   &config::TSidebarOptions::npcTradeOptionsChanged, m_pProxy.get(),
                                                   &TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged));
    // A name typed during the previous session must not hide goods in this one.
    m_pProxy->setNameFilter(QString());
    // The starting value for onAvailableCurrencyBalanceMightHaveChagned(), which rebuilds only
    // when the balance differs from the remembered one.
    m_availableBalance = availableBalance();
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    applyContentOptions(m_pSidebarOptions->getNpcTradeOptions().content);
    Q_EMIT showNameFitlerChanged();
}

// Starts from the stored options and replaces only their content part, so that the trade settings,
// such as sorting and the warning switch, survive the save.
void TNPCTradeController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TNpcTradeOptions options = m_pSidebarOptions->getNpcTradeOptions();
    fillContentOptions(options.content);
    m_pSidebarOptions->setNpcTradeOptions(options);
}

// Reads the options, lets `change` edit the copy and writes the whole back. Without sidebar
// options `change` is not called at all.
void TNPCTradeController::changeNpcTradeOptions(const std::function<void(config::TNpcTradeOptions&)>& change)
{
    if (!m_pSidebarOptions)
        return;
    config::TNpcTradeOptions options = m_pSidebarOptions->getNpcTradeOptions();
    change(options);
    m_pSidebarOptions->setNpcTradeOptions(options);
}

// Marks every row as outdated. The collected type ids are dropped because a full rebuild covers
// them, and onPlayerInventoryChanged() collects no more while the mark is set.
void TNPCTradeController::onTraderInventoryChanged()
{
    m_everythingChanged = true;
    m_countChangedTypes.clear();
    m_rebuildTimer.start();
}

void TNPCTradeController::onPlayerInventoryChanged(const trade::TPlayerGoodsChange& change)
{
    if (change.everyType) {
        onTraderInventoryChanged();
        return;
    }
    if (!m_everythingChanged) {
        const auto middle = std::ptrdiff_t(m_countChangedTypes.size());
        m_countChangedTypes.insert(m_countChangedTypes.end(), change.typeIds.begin(), change.typeIds.end());
        // Merges the new ids into the held ones and then drops duplicates: 3, 9 held and 5, 9
        // arriving give 3, 5, 9, 9 and then 3, 5, 9. The merge needs both ranges sorted, so the
        // change must bring its ids in ascending order; refreshSellableCounts() relies on that
        // order too.
        std::inplace_merge(m_countChangedTypes.begin(), m_countChangedTypes.begin() + middle,
                           m_countChangedTypes.end());
        m_countChangedTypes.erase(std::unique(m_countChangedTypes.begin(), m_countChangedTypes.end()),
                                  m_countChangedTypes.end());
    }
    m_rebuildTimer.start();
}

// Player data and object counts change for many reasons that do not touch the money. Only a
// different balance is worth a rebuild, and then a full one, because the maximum amount of every
// offer being bought depends on it.
void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const quint64 balance = availableBalance();
    if (balance == m_availableBalance)
        return;
    m_availableBalance = balance;
    onTraderInventoryChanged();
}

bool TNPCTradeController::isSelling() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_SELL;
}

// Builds one row per tradable offer, then brings rows, offer indexes and sellable counts into type
// order and hands the rows to the proxy. m_rowOffers stays parallel to the rows, so that
// refreshSellableCounts() can later get from a shown row to its offer. Limits are worked out once
// up front, as they are the same for all offers.
void TNPCTradeController::rebuildAll(const trade::TNPCTradeStorage& npcTrade)
{
    const int direction = npcTrade.getTradeDirection();
    const TTradeLimits limits = tradeLimits();
    // Each type's sellable count is asked once and shared by the maximum amounts and the sort.
    // Both vectors keep their storage from one rebuild to the next.
    TTraderInventorySortFilterProxyModel::TSellableCounts& sellableCounts = m_rebuiltSellableCounts;
    std::vector<TTradableGood>& goods = m_rebuiltGoods;
    const std::vector<trade::TNPCTradeOffer>& offers = npcTrade.getOffers();
    goods.reserve(offers.size());
    m_rowOffers.clear();
    TObjectLooks looks;
    std::size_t rows = 0;
    for (std::size_t offerIndex = 0; offerIndex < offers.size(); ++offerIndex) {
        const trade::TNPCTradeOffer& offer = offers[offerIndex];
        if (!npcTrade.isTradable(offer))
            continue;
        m_rowOffers.push_back(offerIndex);
        // Reuses a row of the last rebuild while there are any and appends after that. `rows`
        // counts the rows in use, which can be fewer than the vector holds.
        TTradableGood& good = rows < goods.size() ? goods[rows] : goods.emplace_back();
        ++rows;
        resetRowKeepingItsName(good, offer.getName());
        good.price = quint32(limits.selling ? offer.getSellPrice() : offer.getBuyPrice());
        good.weight = quint32(offer.getWeight());
        // An offer without an object still gets a row, with the default type, looks and maximum
        // amount. It adds no sellable count.
        if (const auto& pObject = offer.getObject()) {
            good.appearanceTypeId = pObject->getAppearanceType().m_id;
            looks.fill(pObject, good);
            quint16 sellable = 0;
            if (limits.selling) {
                sellable = npcTrade.getSellableCount(good.appearanceTypeId);
                sellableCounts.emplace_back(good.appearanceTypeId, sellable);
            }
            good.maximumTradeAmount = maximumTradeAmount(offer, limits, sellable);
        }
    }
    // The same type may come twice (a flask of two liquids); the first one is kept, as the
    // lookup finds it first.
    // Offers usually come in type order already.
    const auto countsByType = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(sellableCounts.begin(), sellableCounts.end(), countsByType))
        std::stable_sort(sellableCounts.begin(), sellableCounts.end(), countsByType);
    sellableCounts.erase(std::unique(sellableCounts.begin(), sellableCounts.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         sellableCounts.end());
    // Cuts off rows left over from a longer previous list before sorting, so that `goods` and
    // m_rowOffers have the same length.
    goods.resize(rows);
    orderByTypeOnce(goods, m_rowOffers);
    m_pProxy->setGoods(goods, direction, sellableCounts);
    // The rows stay until the next rebuild: their names are the ones the shown rows hold, which
    // the next rebuild keeps where an offer brings the same text.
    sellableCounts.clear();
}

// The cheap path for a change of counts: copies only the shown rows of the changed types,
// recomputes their maximum amounts and passes them to the proxy. Returns false when the shown rows
// no longer match the storage's offers or the proxy does not take the update; rebuild() then
// builds everything anew.
bool TNPCTradeController::refreshSellableCounts(const trade::TNPCTradeStorage& npcTrade)
{
    const std::vector<TTradableGood>& shown = m_pProxy->goods();
    // After a switch of direction the rows carry the wrong prices, and with unequal sizes a row's
    // position no longer leads to its offer.
    if (npcTrade.getTradeDirection() != m_pProxy->direction() || m_rowOffers.size() != shown.size())
        return false;
    const TTradeLimits limits = tradeLimits();
    const std::vector<trade::TNPCTradeOffer>& offers = npcTrade.getOffers();
    std::vector<TTradableGood>& goods = m_refreshedGoods;
    TTraderInventorySortFilterProxyModel::TSellableCounts& sellableCounts = m_rebuiltSellableCounts;
    bool known = true;
    auto row = shown.begin();
    for (const quint16 typeId : m_countChangedTypes) {
        // Both the changed ids and the shown rows ascend by type, so each search starts where the
        // last one ended. With rows 3, 5, 8 and changed ids 4, 8, the search for 4 stops at 5,
        // which does not match, and the search for 8 goes on from there.
        row = std::lower_bound(row, shown.end(), typeId,
                               [](const TTradableGood& good, quint16 id) { return good.appearanceTypeId < id; });
        if (row == shown.end())
            break;
        // A type the NPC does not trade in shows no row.
        if (row->appearanceTypeId != typeId)
            continue;
        const std::size_t offerIndex = m_rowOffers[std::size_t(row - shown.begin())];
        // The stored index may be out of date if the offers have changed since the last full
        // rebuild, so the offer has to prove that it still has this type before its limits are
        // used.
        if (offerIndex >= offers.size() || !offers[offerIndex].getObject()
            || offers[offerIndex].getObject()->getAppearanceType().m_id != typeId) {
            known = false;
            break;
        }
        const quint16 sellable = limits.selling ? npcTrade.getSellableCount(typeId) : 0;
        if (limits.selling)
            sellableCounts.emplace_back(typeId, sellable);
        TTradableGood& good = goods.emplace_back(*row);
        good.maximumTradeAmount = maximumTradeAmount(offers[offerIndex], limits, sellable);
    }
    known = known && m_pProxy->updateGoods(goods, sellableCounts);
    // Both vectors are members kept for their storage and must be left empty, on failure too:
    // rebuildAll() appends to the same sellable counts right after a false result.
    goods.clear();
    sellableCounts.clear();
    return known;
}

// Runs on the timer's timeout. Tries the count refresh if nothing else has changed and falls back
// to a full rebuild, then settles the scroll position and the selection. Without a storage it
// returns early and leaves the marks as they are.
void TNPCTradeController::rebuild()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    const bool countsOnly = !m_everythingChanged;
    // Cleared before the work, so that a full change reported while the rows are being replaced
    // stays marked for the next timeout.
    m_everythingChanged = false;
    if (!countsOnly || !refreshSellableCounts(*pStorage))
        rebuildAll(*pStorage);
    m_countChangedTypes.clear();
    // The view is told to restore its position only if it was asked to save one and rows were in
    // fact added or removed. Both flags are then cleared, so that the next rebuild starts afresh.
    if (m_scrollPositionSaved && m_rowsAddedOrRemoved)
        Q_EMIT tradableGoodsListUpdated();
    m_scrollPositionSaved = false;
    m_rowsAddedOrRemoved = false;
    // The selection outlives a rebuild if its offer is still there. The signals are sent although
    // the ids are the same, because the offer's price may have changed and buyOrSellPriceChanged
    // follows from them. The amount is kept as far as the new maximum allows.
    if (findOffer(m_selectedTypeId, m_selectedLiquidType)) {
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        recomputePreselection(false);
    } else if (m_selectedTypeId != 0 || m_selectedLiquidType != 0) {
        // The selected offer is gone: the selection falls back to 0, and with no offer the amount
        // becomes 0 as well.
        m_selectedTypeId = 0;
        m_selectedLiquidType = 0;
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        recomputePreselection(true);
    }
    Q_EMIT tradedirectionChanged();
}

void TNPCTradeController::onGoodsAboutToChange()
{
    // Selling changes the counts and with them the order; the view keeps its place.
    if (isSelling()) {
        m_scrollPositionSaved = true;
        // Forgets row changes from before this point, so that rebuild() reacts only to those of
        // the update now starting.
        m_rowsAddedOrRemoved = false;
        Q_EMIT requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
    }
}

// Returns a copy of the first tradable offer that fits, or nothing. Type id 0 means no selection
// and matches nothing, even if an offer had it.
std::optional<trade::TNPCTradeOffer> TNPCTradeController::findOffer(quint16 typeId, quint8 liquidType) const
{
    const auto pStorage = storage();
    if (!pStorage || typeId == 0)
        return std::nullopt;
    for (const trade::TNPCTradeOffer& offer : pStorage->getOffers()) {
        const auto& pObject = offer.getObject();
        if (!pObject || pObject->getAppearanceType().m_id != typeId || !pStorage->isTradable(offer))
            continue;
        const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pObject.get());
        // The liquid decides only for types that hold a liquid: a flask of another liquid is
        // passed over, while for other types the given liquid is ignored.
        if (isLiquidType(pObject->getAppearanceType()) && pLiquid != nullptr
            && quint8(pLiquid->getLiquidType()) != liquidType)
            continue;
        return offer;
    }
    return std::nullopt;
}

std::optional<trade::TNPCTradeOffer> TNPCTradeController::selectedOffer() const
{
    return findOffer(m_selectedTypeId, m_selectedLiquidType);
}

// Bags are added only when paying with gold and with the option switched on; a trade in another
// currency ignores the option.
bool TNPCTradeController::shoppingBagsApply() const
{
    const auto pStorage = storage();
    return pStorage && m_pSidebarOptions && !pStorage->hasTradeCurrency()
        && m_pSidebarOptions->getNpcTradeOptions().purchaseShoppingBagWhenBuying;
}

// Collects what bounds a trade apart from the offer itself, so that a rebuild reads it once for
// all rows. Without storage or options `known` keeps its default, and maximumTradeAmount() answers
// 0 for limits that are not known.
TNPCTradeController::TTradeLimits TNPCTradeController::tradeLimits() const
{
    TTradeLimits limits;
    const auto pStorage = storage();
    if (!pStorage || !m_pSidebarOptions)
        return limits;
    limits.known = true;
    limits.selling = pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_SELL;
    // A sale is bounded by the counts alone.
    if (limits.selling)
        return limits;
    limits.balance = availableBalance();
    // A negative free capacity counts as none; cast to unsigned as it is, it would turn into a
    // huge one.
    limits.capacity = quint32(std::max(0, pStorage->getFreeCapacity()));
    limits.ignoreCapacity = m_pSidebarOptions->getNpcTradeOptions().ignoreCapacityWhenBuying;
    limits.shoppingBags = shoppingBagsApply();
    return limits;
}

// For a single offer: gathers the limits and the sellable count itself. Loops over many rows use
// the overload below and gather the limits once.
quint16 TNPCTradeController::maximumTradeAmount(const trade::TNPCTradeOffer& offer) const
{
    const auto pStorage = storage();
    if (!pStorage || !offer.getObject())
        return 0;
    const TTradeLimits limits = tradeLimits();
    const quint16 sellable = limits.selling ? pStorage->getSellableCount(offer.getObject()->getAppearanceType().m_id)
                                            : 0;
    return maximumTradeAmount(offer, limits, sellable);
}

quint16 TNPCTradeController::maximumTradeAmount(const trade::TNPCTradeOffer& offer, const TTradeLimits& limits,
                                                quint16 sellableCount)
{
    if (!limits.known || !offer.getObject())
        return 0;
    // A sale is limited by what the player can sell and by the cap of the type: 250 sellable
    // pieces of a type that does not stack give 100. The balance plays no part, and tradeLimits()
    // does not fill it in for a sale.
    if (limits.selling) {
        const int cap = offer.getObject()->getAppearanceType().m_cumulative ? LARGEST_TRADE_AMOUNT
                                                                            : LARGEST_NON_CUMULATIVE_SALE;
        return quint16(std::min<int>(sellableCount, cap));
    }
    return offer.maximumBuyAmount(limits.balance, limits.capacity, limits.ignoreCapacity, limits.shoppingBags);
}

// What the player can spend in the currency of this trade: gold when no special currency is set,
// otherwise the quest flag balance or the number of currency objects in the inventory. Anything
// that cannot be found out counts as 0, so that nothing can be bought with it.
quint64 TNPCTradeController::availableBalance() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0;
    if (!pStorage->hasTradeCurrency()) {
        const auto pPlayer = playerData();
        return pPlayer ? pPlayer->getTotalGoldBalance() : 0;
    }
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const auto pObjectInfos = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
    if (!pAppearances || !pObjectInfos)
        return 0;
    // This has to come before std::get below, which throws if the currency is not an object type.
    // Negative balances become 0, as the cast to unsigned would make them enormous.
    if (pStorage->isQuestFlagCurrency())
        return quint64(std::max(0, pStorage->getQuestFlagCurrencyBalance()));
    const quint16 typeId = std::get<trade::TObjectTypeCurrency>(*pStorage->getTradeCurrency()).appearanceTypeId;
    try {
        // A liquid is counted per liquid, not per vessel: such a currency reads nothing.
        if (isLiquidType(pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)))
            return 0;
    } catch (const std::exception& error) {
        qCWarning(lcNpcTrade) << "the trade currency" << typeId << "is unknown:" << error.what();
        return 0;
    }
    container::TObjectAppearanceInstanceInfoStorage::TIdentity identity;
    identity.typeId = typeId;
    return quint64(std::max(0, pObjectInfos->getInventoryCount(identity)));
}

// The price of the held amount, or 0 without a valid selection or amount. The amount is widened to
// 64 bits first, so that a large amount times a high price does not overflow 32 bits.
quint64 TNPCTradeController::totalPrice() const
{
    const auto pStorage = storage();
    const auto offer = selectedOffer();
    if (!pStorage || !offer || m_amountPreselected < 1 || m_amountPreselected > LARGEST_TRADE_AMOUNT)
        return 0;
    const quint64 amount = quint64(m_amountPreselected);
    if (isSelling())
        return amount * quint32(offer->getSellPrice());
    quint64 price = amount * quint32(offer->getBuyPrice());
    if (shoppingBagsApply()) {
        const bool cumulative = offer->getObject()->getAppearanceType().m_cumulative;
        // Both divisions round up. 250 cumulative pieces take (250 + 99) / 100 = 3 slots, which
        // need (3 + 19) / 20 = 1 bag and add 20. 45 pieces that do not stack take 45 slots, hence
        // (45 + 19) / 20 = 3 bags, and add 60.
        const quint64 slotCount = cumulative ? (amount + PIECES_PER_CUMULATIVE_SLOT - 1) / PIECES_PER_CUMULATIVE_SLOT
                                             : amount;
        price += SHOPPING_BAG_PRICE * ((slotCount + SLOTS_PER_SHOPPING_BAG - 1) / SLOTS_PER_SHOPPING_BAG);
    }
    return price;
}

// A dash stands for an unknown balance, so that it is not mistaken for an empty account.
QString TNPCTradeController::getBankBalance() const
{
    const auto pPlayer = playerData();
    return pPlayer ? englishNumber(pPlayer->getBankGoldBalance()) : QStringLiteral("-");
}

QString TNPCTradeController::getInventoryBalance() const
{
    const auto pPlayer = playerData();
    return pPlayer ? englishNumber(pPlayer->getInventoryGoldBalance()) : QStringLiteral("-");
}

QString TNPCTradeController::getTotalBalance() const
{
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(availableBalance());
}

QObject* TNPCTradeController::getTraderInventoryModel() const
{
    return m_pProxy.get();
}

// True whenever the direction is not selling, including when there is no storage.
// showLargeTradeWarning() uses it to choose the word "buy".
bool TNPCTradeController::getNpcIsBuying() const
{
    return !isSelling();
}

QString TNPCTradeController::getBuyOrSellPrice() const
{
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(totalPrice());
}

// The object type whose picture can stand for the currency: the gold coin by default, or the
// currency's own type. 0 means there is none, as with a quest flag currency or without a storage.
int TNPCTradeController::getCurrencyTypeId() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0;
    if (!pStorage->hasTradeCurrency())
        return appearances::getSpecialMeaningAppearanceTypeIDs().m_goldCoinID;
    if (pStorage->isObjectTypeCurrency())
        return std::get<trade::TObjectTypeCurrency>(*pStorage->getTradeCurrency()).appearanceTypeId;
    return 0;
}

// A quest flag currency brings its own name, which is used as it is. Other currencies are named
// after their object type, with the words capitalized; the gold coin takes this way too.
QString TNPCTradeController::getCurrencyName() const
{
    const auto pStorage = storage();
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pStorage || !pAppearances)
        return QString();
    if (pStorage->isQuestFlagCurrency())
        return std::get<trade::TQuestFlagCurrency>(*pStorage->getTradeCurrency()).name;
    const auto typeId = quint16(getCurrencyTypeId());
    if (typeId == 0)
        return QString();
    try {
        return uihelpers::capitalizeWords(
            pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId).m_name);
    } catch (const std::exception& error) {
        // A currency the appearances do not know is shown without a name.
        qCWarning(lcNpcTrade) << "no name for the trade currency" << typeId << ":" << error.what();
        return QString();
    }
}

bool TNPCTradeController::getCurrencyIsGold() const
{
    const auto pStorage = storage();
    return pStorage && !pStorage->hasTradeCurrency();
}

bool TNPCTradeController::getShowNameFilter() const
{
    return m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().showNameFilter;
}

// The one way to change the selection from outside a rebuild. Both ids are set before either
// signal goes out, so a listener never sees the new type with the old liquid. The amount is
// recomputed last, because it depends on the selected offer.
void TNPCTradeController::select(quint16 typeId, quint8 liquidType)
{
    if (typeId == m_selectedTypeId && liquidType == m_selectedLiquidType)
        return;
    m_selectedTypeId = typeId;
    m_selectedLiquidType = liquidType;
    Q_EMIT selectedTypeIdChanged();
    Q_EMIT selectedLiquidTypeChanged();
    recomputePreselection(true);
}

// Chooses the amount after the selection or the limits have changed. When selling, a new selection
// starts at the whole sellable count, and otherwise the held amount is only lowered: 50 held with
// a maximum of 30 gives 30. When buying, a new selection or a held 0 starts at 1 if at least one
// piece can be bought, so an amount that fell to 0 for lack of money returns as 1.
void TNPCTradeController::recomputePreselection(bool selectionChanged)
{
    const auto offer = selectedOffer();
    const int maximum = offer ? maximumTradeAmount(*offer) : 0;
    int preselected = offer ? std::min(maximum, m_amountPreselected) : 0;
    if (isSelling()) {
        if (selectionChanged || maximum < m_amountPreselected)
            preselected = maximum;
    } else if (maximum > 0 && (m_amountPreselected == 0 || selectionChanged)) {
        preselected = 1;
    }
    setAmountPreselected(preselected);
}

void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    if (fitsObjectAndLiquidType(TypeId, LiquidType))
        select(quint16(TypeId), quint8(LiquidType));
}

// The selection is cleared while the old direction still holds, so that an amount chosen for
// buying is not carried into selling or the other way round.
void TNPCTradeController::switchDirection(int direction)
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    select(0, 0);
    pStorage->setTradeDirection(direction);
}

void TNPCTradeController::switchToBuyItems()
{
    switchDirection(trade::TNPCTradeStorage::TRADE_DIRECTION_BUY);
}

void TNPCTradeController::switchToSellItems()
{
    switchDirection(trade::TNPCTradeStorage::TRADE_DIRECTION_SELL);
}

// Keeps the held amount between 0 and the current maximum of the selected offer; without a
// selection it is 0. With a maximum of 30, a request for 80 is held as 30.
void TNPCTradeController::setAmountPreselected(int Count)
{
    const auto offer = selectedOffer();
    const int maximum = offer ? maximumTradeAmount(*offer) : 0;
    const int amount = std::max(0, std::min(maximum, Count));
    if (amount == m_amountPreselected) {
        // A view that shows the refused count (a typed number) is told to show the held one.
        if (Count != amount)
            Q_EMIT amountPreselectedChanged();
        return;
    }
    m_amountPreselected = amount;
    Q_EMIT amountPreselectedChanged();
}

void TNPCTradeController::requestFilterByName(const QString& NameFilter)
{
    m_pProxy->setNameFilter(NameFilter);
}

void TNPCTradeController::lookSelectedGoods()
{
    const auto offer = selectedOffer();
    if (!m_pGameSession || !offer || !offer->getObject())
        return;
    if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
        pHandler->lookAtNPCTradeObject(offer->getObject());
}

void TNPCTradeController::inspect(const trade::TNPCTradeOffer& offer)
{
    // The inspection dialog answers the action; the context carries the offered object.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionInspectObject>(
        std::make_shared<gameactions::TLocationNpcTradeGameActionContext>(offer.getObject())));
}

// Numbers outside the tradable range are refused outright, whereas those within it are cut to the
// maximum. What is traded in the end is the held amount, not `Amount` itself. A large request
// waits for the player's answer in the warning dialog unless the options allow it without asking.
void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > LARGEST_TRADE_AMOUNT) {
        qCWarning(lcNpcTrade) << "refused a trade of" << Amount << "pieces";
        return;
    }
    setAmountPreselected(Amount);
    if (Amount > LARGE_TRADE_AMOUNT && m_pSidebarOptions
        && !m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning) {
        showLargeTradeWarning();
        return;
    }
    tradeNow();
}

void TNPCTradeController::showLargeTradeWarning()
{
    const QString direction = qtTrId(getNpcIsBuying() ? "buy" : "sell").toLower();
    const bool allowed = m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning;
    try {
        m_pLargeTradeWarning->createDialogItem();
        m_pLargeTradeWarning->setCheckBox(qtTrId("confirmation_do_not_show_again"), allowed);
        // The text names the held amount, which is the one tradeNow() would send, rather than the
        // amount first asked for.
        m_pLargeTradeWarning->showMessage(
            qtTrId("warning"),
            qtTrId("npc_trade_allow_large_trades_without_warning").arg(direction).arg(m_amountPreselected),
            createYesNoButtons());
    } catch (const std::exception& error) {
        // Without its dialog the large trade is not made: nothing goes unasked.
        qCWarning(lcNpcTrade) << "the large-trade warning cannot be shown:" << error.what();
    }
}

// Runs only when the dialog is accepted. The box's state is stored either way, so accepting with
// the box unticked keeps the warning for the next large trade.
void TNPCTradeController::onLargeTradeConfirmed(bool DoNotShowDialogAgain)
{
    tradeNow();
    changeNpcTradeOptions([DoNotShowDialogAgain](config::TNpcTradeOptions& options) {
        options.allowLargeTradesWithoutWarning = DoNotShowDialogAgain;
    });
}

// Hands the held selection and amount to the protocol handler. It looks everything up again,
// because time may have passed since the request while the warning was open, and does nothing if
// the session, the offer or the amount is gone.
void TNPCTradeController::tradeNow()
{
    const auto pStorage = storage();
    const auto offer = selectedOffer();
    if (!m_pGameSession || !pStorage || !offer || m_amountPreselected < 1)
        return;
    const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler();
    if (!pHandler)
        return;
    const config::TNpcTradeOptions options = m_pSidebarOptions ? m_pSidebarOptions->getNpcTradeOptions()
                                                               : config::TNpcTradeOptions{};
    // The cast loses nothing: setAmountPreselected() has limited the amount to a maximum that is
    // itself a quint16.
    const auto amount = quint16(m_amountPreselected);
    if (isSelling())
        pHandler->sellObject(offer->getObject(), amount, !options.allowSellingEquippedItems);
    else
        pHandler->buyObject(offer->getObject(), amount, options.ignoreCapacityWhenBuying, shoppingBagsApply());
}

// Fills the shared context menu and shows it. An object that matches no offer still gets the
// sorting and option entries, only without those for looking and inspecting.
void TNPCTradeController::contextMenuForObject(int TypeId, uint LiquidType)
{
    if (!fitsObjectAndLiquidType(TypeId, LiquidType))
        return;
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    // Sent right after clearing, so that the view drops the old entries even if the method returns
    // before adding new ones.
    Q_EMIT pMenu->entriesChanged();
    if (!storage() || !m_pSidebarOptions)
        return;
    if (const auto offer = findOffer(quint16(TypeId), quint8(LiquidType)))
        addOfferEntries(*offer);
    addSortAndOptionEntries();
    pMenu->showContextMenu();
}

void TNPCTradeController::addOfferEntries(const trade::TNPCTradeOffer& offer)
{
    TContextMenuController& menu = *contextMenuControllerInstance;
    // The entry's action runs later, when `offer` may no longer exist, so it holds its own shared
    // pointer to the object. The session is checked again at that time, as it may have ended while
    // the menu was open.
    addMenuEntry(menu, qtTrId("context_look"), this, [this, pObject = offer.getObject()] {
        if (!m_pGameSession || !pObject)
            return;
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
            pHandler->lookAtNPCTradeObject(pObject);
    });
    // The appearances carry no flag that forbids inspecting, so every offered object may be
    // inspected; the server answers for what it cannot show.
    if (offer.getObject())
        addMenuEntry(menu, qtTrId("context_inspect_object"), this, [this, offer] { inspect(offer); });
    menu.addSeparator();
}

// Adds the sort fields and switches that apply to the current direction. It needs sidebar options
// and the shared menu, both of which contextMenuForObject() has checked.
void TNPCTradeController::addSortAndOptionEntries()
{
    TContextMenuController& menu = *contextMenuControllerInstance;
    const bool selling = isSelling();
    const config::TNpcTradeOptions options = m_pSidebarOptions->getNpcTradeOptions();
    const int sortField = selling ? options.sortFieldWhenSelling : options.sortFieldWhenBuying;
    // Buying and selling keep separate sort fields. The action captures by value the direction for
    // which the menu was built, so the choice goes to that direction's field even if the direction
    // changes before the click.
    const auto addSortEntry = [&](const char* textId, int field) {
        addCheckableMenuEntry(menu, textId, sortField == field, this, [this, selling, field] {
            changeNpcTradeOptions([selling, field](config::TNpcTradeOptions& changed) {
                (selling ? changed.sortFieldWhenSelling : changed.sortFieldWhenBuying) = field;
            });
        });
    };
    // The tick shows the option as it was when the menu was built, while the click flips the value
    // stored at that moment. The flag is passed as a pointer to member, so one helper serves all
    // the switches.
    const auto addToggle = [&](const char* textId, bool config::TNpcTradeOptions::*flag) {
        addCheckableMenuEntry(menu, textId, options.*flag, this, [this, flag] {
            changeNpcTradeOptions([flag](config::TNpcTradeOptions& changed) { changed.*flag = !(changed.*flag); });
        });
    };
    addSortEntry("npc_trade_sort_name", config::NPC_TRADE_SORT_FIELD_NAME);
    addSortEntry("npc_trade_sort_price", config::NPC_TRADE_SORT_FIELD_PRICE);
    if (selling)
        addSortEntry("npc_trade_sort_amount", config::NPC_TRADE_SORT_FIELD_AMOUNT);
    else
        addSortEntry("npc_trade_sort_weight", config::NPC_TRADE_SORT_FIELD_WEIGHT);
    menu.addSeparator();
    if (selling) {
        addToggle("npc_trade_sell_equipped", &config::TNpcTradeOptions::allowSellingEquippedItems);
    } else {
        // Shopping bags are offered only for trades in gold, in line with shoppingBagsApply(),
        // which ignores the option for any other currency.
        if (getCurrencyIsGold())
            addToggle("npc_trade_buy_backpacks", &config::TNpcTradeOptions::purchaseShoppingBagWhenBuying);
        addToggle("npc_trade_ignore_capacity", &config::TNpcTradeOptions::ignoreCapacityWhenBuying);
    }
    menu.addSeparator();
    addToggle("npc_trade_show_name_filter", &config::TNpcTradeOptions::showNameFilter);
    addToggle("npc_trade_allow_large_trades_without_warning_context_menue",
              &config::TNpcTradeOptions::allowLargeTradesWithoutWarning);
}

// The protocol handler is told first that the trade ends, then the base class handles the close
// request. Without a session only the second step takes place.
void TNPCTradeController::onRequestClose()
{
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
            pHandler->closeNPCTrade();
    }
    TSidebarWidgetControllerWithFocusHandling::onRequestClose();
}

}  // namespace marok::gamewindow
