#include "gamewindow/widgets/npctradecontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/specialappearances.h"
#include "config/sidebaroptions.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/wordtext.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <exception>
#include <tuple>
#include <variant>

Q_LOGGING_CATEGORY(lcNpcTrade, "marok.gamewindow.npctrade")

namespace marok::gamewindow {

namespace {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

constexpr quint64 SHOPPING_BAG_PRICE = 20;
constexpr quint64 SLOTS_PER_SHOPPING_BAG = 20;
constexpr quint64 PIECES_PER_CUMULATIVE_SLOT = 100;
constexpr int LARGEST_NON_CUMULATIVE_SALE = 100;

// One good the NPC trades in the current direction, identified by its object's type.
struct TTradableGood
{
    QString name;
    quint32 price = 0;
    quint32 weight = 0;
    quint16 maximumTradeAmount = 0;
    quint16 appearanceTypeId = 0;
    quint8 liquidType = 0;
    quint8 hookDirection = 0;

    quint16 identifier() const { return appearanceTypeId; }
    bool operator==(const TTradableGood& other) const
    {
        return std::tie(name, price, weight, maximumTradeAmount, appearanceTypeId, liquidType, hookDirection)
               == std::tie(other.name, other.price, other.weight, other.maximumTradeAmount, other.appearanceTypeId,
                           other.liquidType, other.hookDirection);
    }
};

// The goods in ascending type order; a rebuild merges the new rows so that the view keeps its
// selection and scroll position.
class TTraderInventoryModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TTradableGood, ::shared::TRowIdentifier,
                                                             std::less<quint16>, std::equal_to<quint16>>
{
public:
    enum ERole : int {
        APPEARANCE_ID_ROLE = 257,
        LIQUID_TYPE_ROLE,
        HOOK_DIRECTION_ROLE,
        CAN_BE_TRADED_ROLE,
        MAXIMUM_TRADE_AMOUNT_ROLE,
        NAME_ROLE,
        PRICE_AND_WEIGHT_ROLE,
        TRADE_PRICE_ROLE,
        WEIGHT_ROLE,
    };

    QHash<int, QByteArray> roleNames() const override
    {
        return {{APPEARANCE_ID_ROLE, "appearanceID"},
                {LIQUID_TYPE_ROLE, "liquidType"},
                {HOOK_DIRECTION_ROLE, "hookDirection"},
                {CAN_BE_TRADED_ROLE, "canBeTraded"},
                {MAXIMUM_TRADE_AMOUNT_ROLE, "maximumTradeAmount"},
                {NAME_ROLE, "name"},
                {PRICE_AND_WEIGHT_ROLE, "priceAndWeight"},
                {TRADE_PRICE_ROLE, "tradePrice"},
                {WEIGHT_ROLE, "weight"}};
    }

protected:
    QVariant entryData(const TTradableGood& good, int role) const override
    {
        switch (role) {
            case APPEARANCE_ID_ROLE:
                return int(good.appearanceTypeId);
            case LIQUID_TYPE_ROLE:
                return int(good.liquidType);
            case HOOK_DIRECTION_ROLE:
                return int(good.hookDirection);
            case CAN_BE_TRADED_ROLE:
                return good.maximumTradeAmount > 0;
            case MAXIMUM_TRADE_AMOUNT_ROLE:
                return int(good.maximumTradeAmount);
            case NAME_ROLE:
                return good.name;
            case PRICE_AND_WEIGHT_ROLE:
                if (good.weight == 0)
                    return qtTrId("npc_trade_item_price").arg(good.price);
                return qtTrId("npc_trade_item_price_and_weight").arg(good.price).arg(good.weight / 100.0, 0, 'f', 2);
            case TRADE_PRICE_ROLE:
                return uint(good.price);
            case WEIGHT_ROLE:
                return uint(good.weight);
            default:
                return {};
        }
    }
};

// The goods sorted by the current direction's sort field and filtered by name.
class TTraderInventorySortFilterProxyModel : public QSortFilterProxyModel
{
public:
    TTraderInventorySortFilterProxyModel()
    {
        setSourceModel(&m_model);
        setDynamicSortFilter(true);
        sort(0, Qt::AscendingOrder);
    }

    TTraderInventoryModel& model() { return m_model; }

    void setSources(std::shared_ptr<config::TSidebarOptions> pOptions, std::shared_ptr<trade::TNPCTradeStorage> pStorage)
    {
        m_pOptions = std::move(pOptions);
        m_pStorage = std::move(pStorage);
        resort();
    }
    int direction() const { return m_direction; }
    void setDirection(int direction)
    {
        m_direction = direction;
        resort();
    }
    // False when the filter is the same.
    bool setNameFilter(const QString& nameFilter)
    {
        if (nameFilter == m_nameFilter)
            return false;
        m_nameFilter = nameFilter;
        invalidateFilter();
        return true;
    }
    void resort()
    {
        takeSellableCounts();
        invalidate();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const override
    {
        const QString trimmed = m_nameFilter.trimmed();
        if (trimmed.isEmpty())
            return true;
        return goodAt(sourceRow).name.contains(trimmed, Qt::CaseInsensitive);
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const TTradableGood& a = goodAt(left.row());
        const TTradableGood& b = goodAt(right.row());
        const auto byName = std::make_tuple(a.name.toLower(), a.appearanceTypeId);
        const auto byNameRight = std::make_tuple(b.name.toLower(), b.appearanceTypeId);
        switch (sortField()) {
            case config::NPC_TRADE_SORT_FIELD_PRICE:
                return std::tuple_cat(std::make_tuple(a.price), byName) < std::tuple_cat(std::make_tuple(b.price), byNameRight);
            case config::NPC_TRADE_SORT_FIELD_WEIGHT:
                return std::tuple_cat(std::make_tuple(a.weight), byName)
                       < std::tuple_cat(std::make_tuple(b.weight), byNameRight);
            case config::NPC_TRADE_SORT_FIELD_AMOUNT:
                if (m_pStorage) {
                    // More pieces first.
                    const quint16 amountA = sellableCount(a.appearanceTypeId);
                    const quint16 amountB = sellableCount(b.appearanceTypeId);
                    if (amountA != amountB)
                        return amountA > amountB;
                }
                return byName < byNameRight;
            default:
                return byName < byNameRight;
        }
    }

private:
    const TTradableGood& goodAt(int row) const { return m_model.entries().at(std::size_t(row)); }
    int sortField() const
    {
        if (!m_pOptions)
            return config::NPC_TRADE_SORT_FIELD_NAME;
        const config::TNpcTradeOptions& options = m_pOptions->getNpcTradeOptions();
        return m_direction == trade::TNPCTradeStorage::TRADE_DIRECTION_BUY ? options.sortFieldWhenBuying
                                                                            : options.sortFieldWhenSelling;
    }
    // One query per type and sort, rather than two per comparison.
    void takeSellableCounts()
    {
        m_sellableCounts.clear();
        if (!m_pStorage || sortField() != config::NPC_TRADE_SORT_FIELD_AMOUNT)
            return;
        for (const TTradableGood& good : m_model.entries())
            m_sellableCounts[good.appearanceTypeId] = m_pStorage->getSellableCount(good.appearanceTypeId);
    }
    quint16 sellableCount(quint16 typeId) const
    {
        const auto found = m_sellableCounts.find(typeId);
        return found == m_sellableCounts.end() ? 0 : found->second;
    }

    TTraderInventoryModel m_model;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::shared_ptr<trade::TNPCTradeStorage> m_pStorage;
    int m_direction = trade::TNPCTradeStorage::TRADE_DIRECTION_BUY;
    QString m_nameFilter;
    std::map<quint16, quint16> m_sellableCounts;
};

TTraderInventorySortFilterProxyModel& proxyOf(const std::unique_ptr<QSortFilterProxyModel>& pProxy)
{
    return static_cast<TTraderInventorySortFilterProxyModel&>(*pProxy);
}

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

}  // namespace

const char* const TNPCTradeController::WIDGET_URL = "qrc:/qml/npctrade.qml";

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::npcTradeOptionsChanged, &config::TSidebarOptions::getNpcTradeOptions,
                                     &config::TSidebarOptions::setNpcTradeOptions))
    , m_pProxy(std::make_unique<TTraderInventorySortFilterProxyModel>())
{
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &TNPCTradeController::rebuild);
    connect(this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    publishControllerToItem();
}

TNPCTradeController::~TNPCTradeController()
{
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

void TNPCTradeController::onGameSessionConnected()
{
    const auto pStorage = storage();
    if (pStorage) {
        m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::traderInventoryChanged,
                                                   this, &TNPCTradeController::onTraderInventoryChanged));
        m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::playerInventoryChanged,
                                                   this, &TNPCTradeController::onTraderInventoryChanged));
        m_SessionConnections.addConnection(connect(pStorage.get(), &trade::TNPCTradeStorage::tradeCurrencyChanged,
                                                   this, &TNPCTradeController::currencyChanged));
        m_SessionConnections.addConnection(connect(pStorage.get(),
                                                   &trade::TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                                                   &TNPCTradeController::currencyBalanceChanged));
        m_SessionConnections.addConnection(
            connect(pStorage.get(), &trade::TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                    &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
    }
    if (const auto pPlayer = playerData()) {
        m_SessionConnections.addConnection(connect(pPlayer.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TNPCTradeController::currencyBalanceChanged));
        m_SessionConnections.addConnection(connect(pPlayer.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
    }
    auto& proxy = proxyOf(m_pProxy);
    if (m_pSidebarOptions)
        m_SessionConnections.addConnection(connect(m_pSidebarOptions.get(),
                                                   &config::TSidebarOptions::npcTradeOptionsChanged, this,
                                                   [&proxy] { proxy.resort(); }));
    proxy.setSources(m_pSidebarOptions, pStorage);
    proxy.setNameFilter(QString());
    m_availableBalance = availableBalance();
    m_rebuildTimer.start();
    Q_EMIT currencyChanged();
    Q_EMIT currencyBalanceChanged();
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    TContentOptionsWidgetController::onWidgetOptionsChanged();
    Q_EMIT showNameFitlerChanged();
}

void TNPCTradeController::onTraderInventoryChanged()
{
    m_rebuildTimer.start();
}

void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    const quint64 balance = availableBalance();
    if (balance == m_availableBalance)
        return;
    m_availableBalance = balance;
    m_rebuildTimer.start();
}

void TNPCTradeController::rebuild()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    auto& proxy = proxyOf(m_pProxy);
    const int direction = pStorage->getTradeDirection();
    const bool buying = direction == trade::TNPCTradeStorage::TRADE_DIRECTION_BUY;
    std::vector<TTradableGood> goods;
    for (const trade::TNPCTradeOffer& offer : pStorage->getTradableOffers()) {
        TTradableGood good;
        good.name = offer.getName();
        good.price = quint32(buying ? offer.getBuyPrice() : offer.getSellPrice());
        good.weight = quint32(offer.getWeight());
        good.maximumTradeAmount = maximumTradeAmount(offer);
        if (offer.getObject()) {
            good.appearanceTypeId = offer.getObject()->getAppearanceType().m_id;
            good.liquidType = liquidTypeOf(offer.getObject());
            good.hookDirection = quint8(TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(offer.getObject()));
        }
        goods.push_back(std::move(good));
    }
    // The same type may come twice (a flask of two liquids); the first one is kept, as the
    // lookup finds it first.
    std::stable_sort(goods.begin(), goods.end(), [](const TTradableGood& a, const TTradableGood& b) {
        return a.appearanceTypeId < b.appearanceTypeId;
    });
    goods.erase(std::unique(goods.begin(), goods.end(),
                            [](const TTradableGood& a, const TTradableGood& b) {
                                return a.appearanceTypeId == b.appearanceTypeId;
                            }),
                goods.end());
    if (goods != proxy.model().entries()) {
        if (!buying)
            Q_EMIT requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
        proxy.model().setEntries(goods);
    }
    if (direction != proxy.direction())
        proxy.setDirection(direction);
    else
        proxy.resort();
    if (findOffer(m_selectedTypeId, m_selectedLiquidType)) {
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        recomputePreselection(false);
    } else if (m_selectedTypeId != 0 || m_selectedLiquidType != 0) {
        m_selectedTypeId = 0;
        m_selectedLiquidType = 0;
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        recomputePreselection(true);
    }
    Q_EMIT tradedirectionChanged();
}

std::optional<trade::TNPCTradeOffer> TNPCTradeController::findOffer(quint16 typeId, quint8 liquidType) const
{
    const auto pStorage = storage();
    if (!pStorage || typeId == 0)
        return std::nullopt;
    for (const trade::TNPCTradeOffer& offer : pStorage->getTradableOffers()) {
        const auto& pObject = offer.getObject();
        if (!pObject || pObject->getAppearanceType().m_id != typeId)
            continue;
        const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pObject.get());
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

bool TNPCTradeController::shoppingBagsApply() const
{
    const auto pStorage = storage();
    return pStorage && m_pSidebarOptions && !pStorage->hasTradeCurrency()
           && m_pSidebarOptions->getNpcTradeOptions().purchaseShoppingBagWhenBuying;
}

quint16 TNPCTradeController::maximumTradeAmount(const trade::TNPCTradeOffer& offer) const
{
    const auto pStorage = storage();
    if (!pStorage || !m_pSidebarOptions || !offer.getObject())
        return 0;
    const auto& type = offer.getObject()->getAppearanceType();
    if (pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_SELL) {
        const int cap = type.m_cumulative ? LARGEST_TRADE_AMOUNT : LARGEST_NON_CUMULATIVE_SALE;
        return quint16(std::min<int>(pStorage->getSellableCount(type.m_id), cap));
    }
    return offer.maximumBuyAmount(availableBalance(), quint32(std::max(0, pStorage->getFreeCapacity())),
                                  m_pSidebarOptions->getNpcTradeOptions().ignoreCapacityWhenBuying,
                                  shoppingBagsApply());
}

quint64 TNPCTradeController::availableBalance() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0;
    if (!pStorage->hasTradeCurrency()) {
        const auto pPlayer = playerData();
        return pPlayer ? pPlayer->getTotalGoldBalance() : 0;
    }
    // An object currency is counted in the character's containers, which this widget cannot
    // see yet; it reads as nothing.
    if (pStorage->isQuestFlagCurrency())
        return quint64(std::max(0, pStorage->getQuestFlagCurrencyBalance()));
    return 0;
}

quint64 TNPCTradeController::totalPrice() const
{
    const auto pStorage = storage();
    const auto offer = selectedOffer();
    if (!pStorage || !offer || m_amountPreselected < 1 || m_amountPreselected > LARGEST_TRADE_AMOUNT)
        return 0;
    const quint64 amount = quint64(m_amountPreselected);
    if (pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_SELL)
        return amount * quint32(offer->getSellPrice());
    quint64 price = amount * quint32(offer->getBuyPrice());
    if (shoppingBagsApply()) {
        const bool cumulative = offer->getObject()->getAppearanceType().m_cumulative;
        const quint64 slotCount = cumulative ? (amount + PIECES_PER_CUMULATIVE_SLOT - 1) / PIECES_PER_CUMULATIVE_SLOT : amount;
        price += SHOPPING_BAG_PRICE * ((slotCount + SLOTS_PER_SHOPPING_BAG - 1) / SLOTS_PER_SHOPPING_BAG);
    }
    return price;
}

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

bool TNPCTradeController::getNpcIsBuying() const
{
    const auto pStorage = storage();
    return !pStorage || pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_BUY;
}

QString TNPCTradeController::getBuyOrSellPrice() const
{
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(totalPrice());
}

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

void TNPCTradeController::recomputePreselection(bool selectionChanged)
{
    const auto offer = selectedOffer();
    const int maximum = offer ? maximumTradeAmount(*offer) : 0;
    int preselected = offer ? std::min(maximum, m_amountPreselected) : 0;
    if (!getNpcIsBuying()) {
        if (selectionChanged || maximum < m_amountPreselected)
            preselected = maximum;
    } else if (maximum > 0 && (m_amountPreselected == 0 || selectionChanged)) {
        preselected = 1;
    }
    setAmountPreselected(preselected);
}

void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    if (TypeId < 0 || TypeId > 0xffff || LiquidType > 0xff) {
        qCWarning(lcNpcTrade) << "refused a selection of type" << TypeId << "liquid" << LiquidType;
        return;
    }
    select(quint16(TypeId), quint8(LiquidType));
}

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

void TNPCTradeController::setAmountPreselected(int Count)
{
    const auto offer = selectedOffer();
    const int maximum = offer ? maximumTradeAmount(*offer) : 0;
    const int amount = std::max(0, std::min(maximum, Count));
    if (amount == m_amountPreselected)
        return;
    m_amountPreselected = amount;
    Q_EMIT amountPreselectedChanged();
}

void TNPCTradeController::requestFilterByName(const QString& NameFilter)
{
    if (proxyOf(m_pProxy).setNameFilter(NameFilter))
        Q_EMIT selectedTypeIdChanged();
}

void TNPCTradeController::lookSelectedGoods()
{
    const auto offer = selectedOffer();
    if (!m_pGameSession || !offer || !offer->getObject())
        return;
    if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
        pHandler->lookAtNPCTradeObject(offer->getObject());
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > LARGEST_TRADE_AMOUNT) {
        qCWarning(lcNpcTrade) << "refused a trade of" << Amount << "pieces";
        return;
    }
    setAmountPreselected(Amount);
    if (Amount > LARGE_TRADE_AMOUNT && m_pSidebarOptions
        && !m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning) {
        // The warning that would let the character confirm is not there yet: a large trade is
        // only made once the character allowed large trades.
        qCWarning(lcNpcTrade) << "a trade of" << Amount << "pieces waits for the large-trade warning";
        return;
    }
    tradeNow();
}

void TNPCTradeController::tradeNow()
{
    const auto pStorage = storage();
    const auto offer = selectedOffer();
    if (!m_pGameSession || !pStorage || !offer || m_amountPreselected < 1)
        return;
    const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler();
    if (!pHandler)
        return;
    const config::TNpcTradeOptions options =
        m_pSidebarOptions ? m_pSidebarOptions->getNpcTradeOptions() : config::TNpcTradeOptions{};
    const auto amount = quint16(m_amountPreselected);
    if (pStorage->getTradeDirection() == trade::TNPCTradeStorage::TRADE_DIRECTION_SELL)
        pHandler->sellObject(offer->getObject(), amount, !options.allowSellingEquippedItems);
    else
        pHandler->buyObject(offer->getObject(), amount, options.ignoreCapacityWhenBuying, shoppingBagsApply());
}

void TNPCTradeController::onRequestClose()
{
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler())
            pHandler->closeNPCTrade();
    }
    TContentOptionsWidgetController::onRequestClose();
}

}  // namespace marok::gamewindow
