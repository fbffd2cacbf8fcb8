/*
 * Works out what an object type is worth from three sources: NPC offers, the current world's
 * market averages and the player's own sale prices. getLootValue and getSupplyValue combine them
 * through preferredPrice, and the value tiers and coloured texts build on the loot value.
 * Throughout, a price of 0 means that there is none and lets the next source step in. Market
 * prices are held per world name and requested by signal when a lookup misses them, so even a
 * plain value query can emit. Only the Market choices and the custom prices are saved.
 */
#include "cyclopedia/itempricestorage.h"

#include "appearances/appearancesmanager.h"
#include "appearances/specialappearances.h"
#include "shared/player/premiumstatusprovider.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::cyclopedia {

namespace {

const QString ITEM_PRICES_SECTION_KEY = QStringLiteral("itemprices");
const QString ITEM_PRICES_SOURCES_KEY = QStringLiteral("primaryLootValueSources");
const QString ITEM_PRICES_CUSTOM_KEY = QStringLiteral("customSalePrices");
const QString ITEM_PRICES_MARKET_SOURCE = QStringLiteral("market");

// A member name of the file that names an object type; 0 when it is none.
quint16 itemPricesTypeFromKey(const QString& key)
{
    // Both "abc" and "70000" give 0, the latter because it does not fit 16 bits. The callers skip
    // type 0, so a key of "0" is dropped as well.
    bool ok = false;
    const uint type = key.toUInt(&ok, 10);
    return ok && type <= std::numeric_limits<quint16>::max() ? quint16(type) : 0;
}

}  // namespace

// Without an appearances manager the NPC offers count as 0, though getNpcBuyPrice still knows the
// coins.
TItemPriceStorage::TItemPriceStorage(QObject* pParent)
    : TItemPriceStorage(nullptr, nullptr, pParent)
{
}

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                                     std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
                                     QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_tierColors{{0, QColor(240, 240, 240)}, {1, QColor(170, 170, 170)}, {2, QColor(0, 240, 0)},
                   {3, QColor(32, 160, 255)},  {4, QColor(255, 104, 255)}, {5, QColor(240, 240, 0)}}
{
    qRegisterMetaType<ELootValueSource>("marok::cyclopedia::ELootValueSource");
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::getKey() const
{
    return ITEM_PRICES_SECTION_KEY;
}

QJsonObject TItemPriceStorage::toJson() const
{
    QJsonObject sources;
    // Npc is what getLootValueSource returns for a type without an entry, so only Market needs
    // saving.
    for (const auto& [type, source] : m_lootValueSources) {
        if (source == ELootValueSource::Market)
            sources.insert(QString::number(type), ITEM_PRICES_MARKET_SOURCE);
    }
    QJsonObject customPrices;
    for (auto it = m_customSalePrices.cbegin(); it != m_customSalePrices.cend(); ++it) {
        // A price set back to 0 stays in the map as an entry but is not written.
        if (it.value() != 0)
            customPrices.insert(QString::number(it.key()), qint64(it.value()));
    }
    return {{ITEM_PRICES_SOURCES_KEY, sources}, {ITEM_PRICES_CUSTOM_KEY, customPrices}};
}

void TItemPriceStorage::fromJson(const QJsonObject& section)
{
    // Loading replaces the choices rather than merging them, so those of a previously loaded
    // section do not linger.
    m_lootValueSources.clear();
    const QJsonObject sources = section.value(ITEM_PRICES_SOURCES_KEY).toObject();
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        const quint16 type = itemPricesTypeFromKey(it.key());
        if (type != 0 && it.value().toString() == ITEM_PRICES_MARKET_SOURCE)
            m_lootValueSources[type] = ELootValueSource::Market;
    }
    m_customSalePrices.clear();
    const QJsonObject customPrices = section.value(ITEM_PRICES_CUSTOM_KEY).toObject();
    for (auto it = customPrices.begin(); it != customPrices.end(); ++it) {
        const quint16 type = itemPricesTypeFromKey(it.key());
        // A price is stored as 32 bits; anything outside would wrap into another price.
        const double price = it.value().isDouble() ? it.value().toDouble() : 0.0;
        // The lower bound drops fractions such as 0.5, which the cast would cut to 0; 99.7 is kept
        // as 99.
        if (type != 0 && price >= 1.0 && price <= double(std::numeric_limits<quint32>::max()))
            m_customSalePrices.insert(type, quint64(price));
    }
}

quint32 TItemPriceStorage::bestGoldOffer(quint16 type, bool buyPrice) const
{
    if (!m_pAppearancesManager)
        return 0;
    try {
        const auto& appearanceType = m_pAppearancesManager->getAppearanceType(
            marok::appearances::APPEARANCE_CATEGORY_OBJECTS, type);
        quint32 best = 0;
        if (appearanceType.m_pNpcTradeData) {
            for (const auto& offer : *appearanceType.m_pNpcTradeData) {
                // An offer with a currency of its own is not priced in gold and cannot be
                // compared: of 30 and 45 in gold and 200 in another currency, the result is 45.
                if (!offer.m_currency.has_value())
                    best = std::max(best, buyPrice ? offer.m_buyPrice : offer.m_salePrice);
            }
        }
        return best;
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

quint32 TItemPriceStorage::getNpcBuyPrice(quint16 type) const
{
    const auto& coins = marok::appearances::getSpecialMeaningAppearanceTypeIDs();
    // Type 0 must not match a coin whose ID happens to be 0.
    if (type != 0) {
        if (type == coins.m_goldCoinID)
            return 1;
        if (type == coins.m_platinumCoinID)
            return 100;
        if (type == coins.m_crystalCoinID)
            return 10000;
    }
    return bestGoldOffer(type, true);
}

quint32 TItemPriceStorage::getNpcSellPrice(quint16 type) const
{
    return bestGoldOffer(type, false);
}

quint64 TItemPriceStorage::getMarketPrice(quint16 type)
{
    const auto world = m_marketPrices.find(m_worldName);
    // Only a world without any table triggers the request. A type that is absent from an existing
    // table simply has no price.
    if (world == m_marketPrices.end()) {
        requestMarketStatisticsOnce();
        return 0;
    }
    return world->second.value(type, 0);
}

bool TItemPriceStorage::setCustomSalePrice(quint16 type, quint32 price)
{
    const auto stored = m_customSalePrices.constFind(type);
    if (stored != m_customSalePrices.cend() && stored.value() == price)
        return false;
    m_customSalePrices.insert(type, price);
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

quint32 TItemPriceStorage::getCustomSalePrice(quint16 type) const
{
    // The cast loses nothing, as setCustomSalePrice takes 32 bits and fromJson rejects anything
    // larger.
    return quint32(m_customSalePrices.value(type, 0));
}

quint64 TItemPriceStorage::getLootValue(quint16 type)
{
    // Custom prices count only with premium: for a custom price of 500 and an NPC price of 300,
    // the Npc source gives 500 with premium and 300 without.
    if (isPremium()) {
        const quint64 custom = m_customSalePrices.value(type, 0);
        if (custom != 0)
            return custom;
    }
    return preferredPrice(type, getNpcBuyPrice(type));
}

quint64 TItemPriceStorage::getSupplyValue(quint16 type)
{
    // The source choice is shared with the loot value, but custom prices play no part here.
    return preferredPrice(type, getNpcSellPrice(type));
}

quint64 TItemPriceStorage::preferredPrice(quint16 type, quint64 npcPrice)
{
    // The market is only looked up when it counts: a lookup without the world's prices asks for them.
    if (getLootValueSource(type) == ELootValueSource::Market) {
        const quint64 market = getMarketPrice(type);
        return market != 0 ? market : npcPrice;
    }
    return npcPrice != 0 ? npcPrice : getMarketPrice(type);
}

int TItemPriceStorage::valueTier(quint64 value)
{
    // Each limit belongs to the tier above it: 999 is tier 1, 1000 is tier 2 and 1000000 is tier
    // 5. The results 0 to 5 are the keys of m_tierColors, so a new tier needs a colour there and a
    // higher VALUE_TIER_COUNT.
    if (value == 0)
        return 0;
    if (value < 1000)
        return 1;
    if (value < 10000)
        return 2;
    if (value < 100000)
        return 3;
    if (value < 1000000)
        return 4;
    return 5;
}

int TItemPriceStorage::getValueTier(quint16 type)
{
    return valueTier(getLootValue(type));
}

QColor TItemPriceStorage::getTierColor(int tier) const
{
    const auto color = m_tierColors.find(tier);
    return color != m_tierColors.end() ? color->second : QColor(Qt::black);
}

QString TItemPriceStorage::getColoredText(quint16 type, const QString& text)
{
    // A loot value of 2500 is tier 2, so "sword" becomes "{#00f000|sword}". Passing both arguments
    // in one call matters: a "%1" inside the text is not substituted again.
    return QStringLiteral("{%1|%2}").arg(getTierColor(getValueTier(type)).name(), plainTextForColorCoding(text));
}

bool TItemPriceStorage::setLootValueSource(quint16 type, ELootValueSource source)
{
    // Compared through the getter, so choosing Npc for a type without an entry is no change and
    // emits nothing.
    if (getLootValueSource(type) == source)
        return false;
    m_lootValueSources[type] = source;
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

ELootValueSource TItemPriceStorage::getLootValueSource(quint16 type) const
{
    const auto source = m_lootValueSources.find(type);
    return source != m_lootValueSources.end() ? source->second : ELootValueSource::Npc;
}

void TItemPriceStorage::setWorldName(const QString& worldName)
{
    if (worldName == m_worldName)
        return;
    m_worldName = worldName;
    // The flag covers one stay on a world, so the new world may ask once for itself. Tables of
    // earlier worlds are kept, and coming back to one announces its prices without a request.
    m_marketStatisticsRequested = false;
    if (hasMarketPrices())
        Q_EMIT marketPricesAvailable();
}

bool TItemPriceStorage::hasMarketPrices() const
{
    // An empty table counts as present too, which stops further requests for that world.
    return m_marketPrices.count(m_worldName) != 0;
}

void TItemPriceStorage::requestMarketPricesIfMissing()
{
    if (!hasMarketPrices())
        requestMarketStatisticsOnce();
}

void TItemPriceStorage::requestMarketStatisticsOnce()
{
    if (m_marketStatisticsRequested)
        return;
    // Set before the signal, so that a receiver looking up a price straight away does not cause a
    // second request.
    m_marketStatisticsRequested = true;
    Q_EMIT requestMarketStatistics();
}

void TItemPriceStorage::setMarketPrices(const TObjectPrices& prices)
{
    // Filed under the current name, so setWorldName has to come before the prices of that world.
    m_marketPrices[m_worldName] = prices;
    Q_EMIT marketPricesAvailable();
}

void TItemPriceStorage::setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TItemPriceStorage::onPremiumTimeChanged()
{
    // The state is cached here, and getLootValue reads the cached copy. Without a provider the
    // player counts as not premium.
    m_premium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QString plainTextForColorCoding(const QString& text)
{
    // A zero-width space after each opening brace: it still shows as a brace, but no longer
    // starts "{#rrggbb|" or "{digits|".
    QString plain = text;
    // Each opening brace makes the text one character longer, so the result suits display, not
    // comparison with the original name.
    plain.replace(QLatin1Char('{'), QStringLiteral("{\u200B"));
    return plain;
}

}  // namespace marok::cyclopedia
