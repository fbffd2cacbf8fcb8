/*
 * Holds the state of an NPC trade and signals listeners when a part of it changes. Setters store
 * the new value before they signal; those for goods, direction, currency and balance stay silent
 * when nothing differs, while setTraderOffers signals on every call. The player's goods are kept
 * twice, as a map for comparing and handing out and as a flat list for heldCount, and
 * setPlayerGoods renews both together. The free capacity is a cached copy, read at construction
 * and then only in onPlayerDataChanged.
 */
#include "trade/npctradestorage.h"

#include "config/sidebaroptions.h"
#include "container/inventorycontainer.h"
#include "shared/player/playerdataprovider.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace marok::trade {

namespace {

// The types the two maps hold with other counts or in one of them only, in ascending order: one
// walk over both, as both are ordered by type. Empty when the maps are equal.
std::vector<quint16> typesWithOtherCounts(const TNPCTradeStorage::TPlayerGoods& before,
                                          const TNPCTradeStorage::TPlayerGoods& after)
{
    // With before {3:1, 5:2} and after {5:4, 7:1} the walk yields 3 (gone), 5 (2 became 4) and 7
    // (new).
    std::vector<quint16> types;
    auto old = before.begin();
    auto now = after.begin();
    while (old != before.end() || now != after.end()) {
        // The end checks stand first in both conditions, so neither iterator is read at its end.
        // Once one map runs out, the rest of the other is taken whole.
        if (now == after.end() || (old != before.end() && old->first < now->first)) {
            types.push_back(old->first);
            ++old;
        } else if (old == before.end() || now->first < old->first) {
            types.push_back(now->first);
            ++now;
        } else {
            if (old->second != now->second)
                types.push_back(now->first);
            ++old;
            ++now;
        }
    }
    return types;
}

}  // namespace

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                                   std::shared_ptr<marok::container::TInventoryContainer> pInventoryContainer,
                                   std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerData(std::move(pPlayerData))
    , m_pInventoryContainer(std::move(pInventoryContainer))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_npcName(qtTrId("dummy_unknown"))
{
    // Queued connections need the registered type to copy the signal's argument.
    qRegisterMetaType<TPlayerGoodsChange>();
    // The container does not say which objects changed: every count may have.
    if (m_pInventoryContainer)
        connect(m_pInventoryContainer.get(), &marok::container::TInventoryContainer::inventoryChanged, this,
                [this] { Q_EMIT playerInventoryChanged(); });
    // The options decide whether worn pieces are held back, so a change can alter what
    // getSellableCount returns.
    if (m_pSidebarOptions)
        connect(m_pSidebarOptions.get(), &marok::config::TSidebarOptions::npcTradeOptionsChanged, this,
                &TNPCTradeStorage::traderInventoryChanged);
    m_freeCapacity = readFreeCapacity();
    Q_EMIT traderInventoryChanged();
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTraderOffers(const QString& npcName, std::vector<TNPCTradeOffer> offers)
{
    m_npcName = npcName;
    m_offers = std::move(offers);
    // Set directly and not through setTradeDirection, so that one signal announces the new offers
    // and the direction together.
    m_tradeDirection = TRADE_DIRECTION_BUY;
    Q_EMIT traderInventoryChanged();
}

std::vector<TNPCTradeOffer> TNPCTradeStorage::getTradableOffers() const
{
    std::vector<TNPCTradeOffer> tradable;
    std::copy_if(m_offers.begin(), m_offers.end(), std::back_inserter(tradable),
                 [this](const TNPCTradeOffer& offer) { return isTradable(offer); });
    return tradable;
}

bool TNPCTradeStorage::isTradable(const TNPCTradeOffer& offer) const
{
    // A price of 0 rules the offer out for that direction: with buy price 0 and sell price 25 it
    // is listed only while selling. A direction other than TRADE_DIRECTION_SELL is judged by the
    // buy price.
    return (m_tradeDirection == TRADE_DIRECTION_SELL ? offer.getSellPrice() : offer.getBuyPrice()) != 0;
}

qint32 TNPCTradeStorage::getFreeCapacity() const
{
    return m_freeCapacity;
}

void TNPCTradeStorage::setPlayerGoods(const TPlayerGoods& goods)
{
    TPlayerGoodsChange change;
    change.everyType = false;
    // Must run before m_playerGoods is overwritten, or there would be no difference left to find.
    change.typeIds = typesWithOtherCounts(m_playerGoods, goods);
    if (change.typeIds.empty())
        return;
    m_playerGoods = goods;
    // The map's order carries over, which heldCount's binary search relies on. Both copies are
    // renewed before the signal, as a listener may ask for counts at once.
    m_playerGoodsByType.assign(m_playerGoods.begin(), m_playerGoods.end());
    Q_EMIT playerInventoryChanged(change);
}

quint16 TNPCTradeStorage::getSellableCount(quint16 typeId) const
{
    if (!m_pSidebarOptions)
        return 0;
    const int goods = heldCount(typeId);
    int worn = 0;
    // The worn count is capped at 255 before the subtraction. With 5 goods and 2 worn, 3 can be
    // sold.
    if (!m_pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems && m_pInventoryContainer)
        worn = int(std::min<quint32>(m_pInventoryContainer->countObjects(typeId), std::numeric_limits<quint8>::max()));
    // More worn pieces than goods would wrap around; none of them can be sold then.
    return quint16(std::max(0, goods - worn));
}

// With types 10, 20, 30, 40 and the last search ended at index 1, asking for 30 takes one step to
// index 2. Asking for 10 next sees 20 in front of index 2, which is not below 10, and searches the
// part before it. The remembered start is only a hint, cut to the list's size and checked against
// its neighbour, so setPlayerGoods need not reset it.
quint16 TNPCTradeStorage::heldCount(quint16 typeId) const
{
    const auto before = [](const std::pair<quint16, quint16>& held, quint16 id) { return held.first < id; };
    const auto begin = m_playerGoodsByType.begin();
    const auto end = m_playerGoodsByType.end();
    // Lists of goods ask for their types in ascending order: the search goes on from where the
    // last one ended, where the type usually stands at once or a few entries on.
    auto found = begin + std::ptrdiff_t(std::min(m_heldSearchStart, m_playerGoodsByType.size()));
    if (found == begin || std::prev(found)->first < typeId) {
        for (int step = 0; step < 4 && found != end && found->first < typeId; ++step)
            ++found;
        // Reached when four steps were not enough: the binary search covers only what is left.
        if (found != end && found->first < typeId)
            found = std::lower_bound(found, end, typeId, before);
    } else
        found = std::lower_bound(begin, found, typeId, before);
    m_heldSearchStart = std::size_t(found - begin);
    return found != end && found->first == typeId ? found->second : 0;
}

int TNPCTradeStorage::getTradeDirection() const
{
    return m_tradeDirection;
}

void TNPCTradeStorage::setTradeDirection(int direction)
{
    if (direction == m_tradeDirection)
        return;
    m_tradeDirection = direction;
    Q_EMIT traderInventoryChanged();
}

void TNPCTradeStorage::setTradeCurrency(const TTradeCurrency& currency)
{
    if (currency == m_tradeCurrency)
        return;
    m_tradeCurrency = currency;
    Q_EMIT tradeCurrencyChanged();
}

TTradeCurrency TNPCTradeStorage::getTradeCurrency() const
{
    return m_tradeCurrency;
}

bool TNPCTradeStorage::hasTradeCurrency() const
{
    return m_tradeCurrency.has_value();
}

bool TNPCTradeStorage::isObjectTypeCurrency() const
{
    // The optional is tested first, since an empty one must not be dereferenced.
    return m_tradeCurrency && std::holds_alternative<TObjectTypeCurrency>(*m_tradeCurrency);
}

bool TNPCTradeStorage::isQuestFlagCurrency() const
{
    return m_tradeCurrency && std::holds_alternative<TQuestFlagCurrency>(*m_tradeCurrency);
}

void TNPCTradeStorage::setQuestFlagCurrencyBalance(int balance)
{
    if (balance == m_questFlagCurrencyBalance)
        return;
    m_questFlagCurrencyBalance = balance;
    Q_EMIT questFlagCurrencyBalanceChanged();
}

int TNPCTradeStorage::getQuestFlagCurrencyBalance() const
{
    return m_questFlagCurrencyBalance;
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    const qint32 capacity = readFreeCapacity();
    if (capacity == m_freeCapacity)
        return;
    // Stored while selling too, but without a signal; a later switch to buying signals through
    // setTradeDirection, and listeners then read the current value.
    m_freeCapacity = capacity;
    // The widget limits purchases by the capacity.
    if (m_tradeDirection == TRADE_DIRECTION_BUY)
        Q_EMIT traderInventoryChanged();
}

qint32 TNPCTradeStorage::readFreeCapacity() const
{
    return m_pPlayerData ? qint32(m_pPlayerData->getFreeCapacity()) : 0;
}

}  // namespace marok::trade
