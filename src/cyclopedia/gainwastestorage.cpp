/*
 * Keeps the looted and the wasted items, one entry per object type, and derives their total value,
 * value per hour and graph points. An added item updates the metrics of its own side and emits at
 * once. A price change only stores the new unit values and sets a flag, which the next update
 * turns into new metrics and signals. update also starts a new minute in every item's buffer when
 * the rotation time is reached. Prices and names come from two storages that may each be null, in
 * which case new items get the value 0 and names are not looked up.
 */
#include "cyclopedia/gainwastestorage.h"

#include "container/objectappearanceinstanceinfostorage.h"
#include "cyclopedia/analysersampling.h"
#include "cyclopedia/analysersetting.h"
#include "cyclopedia/itempricestorage.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <limits>

namespace marok::cyclopedia {

namespace {

const QString GAIN_WASTE_GAIN_GAUGE_VISIBLE = QStringLiteral("gainGaugeVisible");
const QString GAIN_WASTE_GAIN_GRAPH_VISIBLE = QStringLiteral("gainGraphVisible");
const QString GAIN_WASTE_WASTE_GAUGE_VISIBLE = QStringLiteral("wasteGaugeVisible");
const QString GAIN_WASTE_WASTE_GRAPH_VISIBLE = QStringLiteral("wasteGraphVisible");
const QString GAIN_WASTE_GAIN_GAUGE_TARGET = QStringLiteral("gainGaugeTarget");
const QString GAIN_WASTE_WASTE_GAUGE_TARGET = QStringLiteral("wasteGaugeTarget");
constexpr double GAIN_WASTE_MAXIMUM_TARGET = 2147483647.0;
constexpr std::size_t GAIN_WASTE_WINDOW = TGainWasteItem::METRICS_WINDOW;

// Projects one minute's count to an hour: 3 items at a price of 50 give 3 * 60 * 50 = 9000. The
// count is widened first, because a 32-bit product with 60 would wrap above 71582788 items.
double hourlyValue(quint32 countInMinute, quint64 price)
{
    return double(quint64(countInMinute) * 60u * price);
}

quint32 listedCount(const TGainWasteItem& item, bool recentOnly)
{
    return recentOnly ? item.getRecentCount() : item.m_totalCount;
}

// An item whose last counted minute has left the recent range is skipped here but stays in the
// map, so its total count still enters the total value.
std::vector<TGainWasteItemSummary> summariesOf(const TGainWasteStorage::TItems& items, bool recentOnly)
{
    std::vector<TGainWasteItemSummary> summaries;
    summaries.reserve(items.size());
    for (const auto& [type, item] : items) {
        const quint32 count = listedCount(item, recentOnly);
        if (count > 0)
            summaries.push_back({type, item.m_name, count, item.m_unitValue, item.m_pAppearanceInstance});
    }
    return summaries;
}

// Returns nothing both for a type that was never added and for one whose count is zero, matching
// what summariesOf would list.
std::optional<TGainWasteItemSummary> summaryOf(const TGainWasteStorage::TItems& items, quint16 type, bool recentOnly)
{
    const auto found = items.find(type);
    if (found == items.end())
        return std::nullopt;
    const TGainWasteItem& item = found->second;
    const quint32 count = listedCount(item, recentOnly);
    if (count == 0)
        return std::nullopt;
    return TGainWasteItemSummary{type, item.m_name, count, item.m_unitValue, item.m_pAppearanceInstance};
}

}  // namespace

TGainWasteStorage::TGainWasteStorage(
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_weights(createLinearWeights(GAIN_WASTE_WINDOW))
{
    // Registers the argument type of requestGetObjectInfo, which Qt needs to deliver it through a
    // queued connection.
    qRegisterMetaType<marok::appearances::TObjectAppearanceInstanceTypeID>();
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
    if (m_pObjectAppearanceInstanceInfoStorage) {
        connect(m_pObjectAppearanceInstanceInfoStorage.get(),
                &marok::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                &TGainWasteStorage::onObjectInfosChanged);
    }
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::getKey() const
{
    return QStringLiteral("gainandwaste");
}

QJsonObject TGainWasteStorage::toJson() const
{
    return {
        {GAIN_WASTE_GAIN_GAUGE_VISIBLE, m_gainGaugeVisible},   {GAIN_WASTE_GAIN_GRAPH_VISIBLE, m_gainGraphVisible},
        {GAIN_WASTE_WASTE_GAUGE_VISIBLE, m_wasteGaugeVisible}, {GAIN_WASTE_WASTE_GRAPH_VISIBLE, m_wasteGraphVisible},
        {GAIN_WASTE_GAIN_GAUGE_TARGET, m_gainGaugeTarget},     {GAIN_WASTE_WASTE_GAUGE_TARGET, m_wasteGaugeTarget}};
}

// Writes the fields directly, so loading a configuration does not emit the signal that reports a
// change by the user.
void TGainWasteStorage::fromJson(const QJsonObject& section)
{
    m_gainGaugeVisible = ::shared::readJsonBool(section, GAIN_WASTE_GAIN_GAUGE_VISIBLE, false);
    m_gainGraphVisible = ::shared::readJsonBool(section, GAIN_WASTE_GAIN_GRAPH_VISIBLE, false);
    m_wasteGaugeVisible = ::shared::readJsonBool(section, GAIN_WASTE_WASTE_GAUGE_VISIBLE, false);
    m_wasteGraphVisible = ::shared::readJsonBool(section, GAIN_WASTE_WASTE_GRAPH_VISIBLE, false);
    m_gainGaugeTarget = ::shared::readJsonDouble(section, GAIN_WASTE_GAIN_GAUGE_TARGET, 0.0, GAIN_WASTE_MAXIMUM_TARGET,
                                                 0.0);
    m_wasteGaugeTarget = ::shared::readJsonDouble(section, GAIN_WASTE_WASTE_GAUGE_TARGET, 0.0,
                                                  GAIN_WASTE_MAXIMUM_TARGET, 0.0);
}

void TGainWasteStorage::update(const ::shared::TMilliseconds& now)
{
    // A price change gets through before the minute is over, but then only the metrics are redone
    // and no new minute starts.
    if (now < m_nextRotationTime && !m_pricesChanged)
        return;
    // Runs before the rotation below, so the minute just ending is still the newest sample. After
    // the rotation the newest sample would be an empty minute.
    recalculateMetrics();
    Q_EMIT lootedItemsMetricsChanged();
    Q_EMIT lootedItemsChanged(ALL_ITEMS);
    Q_EMIT wastedItemsMetricsChanged();
    Q_EMIT wastedItemsChanged(ALL_ITEMS);
    m_pricesChanged = false;
    if (now >= m_nextRotationTime) {
        // Counted from now and not from the missed time, so a late call starts one new minute
        // rather than several.
        m_nextRotationTime = now + MINUTE_MILLISECONDS;
        for (auto& entry : m_lootedItems)
            entry.second.startNewMinute();
        for (auto& entry : m_wastedItems)
            entry.second.startNewMinute();
    }
}

// The first report of a type is stored whole, as its buffer already holds the count in the newest
// minute. Later reports only add their count: 3 and then 2 give 5 in total, and the name and
// appearance of the first report remain.
void TGainWasteStorage::addLootedItem(TGainWasteItem item)
{
    const quint16 type = item.m_appearanceTypeId;
    auto stored = m_lootedItems.find(type);
    if (stored == m_lootedItems.end()) {
        item.m_unitValue = m_pItemPriceStorage ? m_pItemPriceStorage->getLootValue(type) : 0;
        // Passes the name from the loot report on to the info storage, where addWastedItem and
        // fillMissingNames look names up.
        if (!item.m_name.isEmpty() && m_pObjectAppearanceInstanceInfoStorage) {
            m_pObjectAppearanceInstanceInfoStorage->setName(
                marok::appearances::TObjectAppearanceInstanceTypeID(item.m_pAppearanceInstance), item.m_name);
        }
        m_lootedItems.emplace(type, std::move(item));
    } else {
        stored->second.addAmount(item.m_totalCount);
    }
    m_lootMetrics = calculateMetrics(m_lootedItems);
    Q_EMIT lootedItemsMetricsChanged();
    Q_EMIT lootedItemsChanged(type);
}

// Differs from addLootedItem in using the supply value and in taking the name from the info
// storage instead of supplying it.
void TGainWasteStorage::addWastedItem(TGainWasteItem item)
{
    const quint16 type = item.m_appearanceTypeId;
    auto stored = m_wastedItems.find(type);
    if (stored == m_wastedItems.end()) {
        item.m_unitValue = m_pItemPriceStorage ? m_pItemPriceStorage->getSupplyValue(type) : 0;
        // Both the identity and the check for a missing name are taken before the item is moved
        // into the map, since the signal needs them afterwards.
        const marok::appearances::TObjectAppearanceInstanceTypeID identity(item.m_pAppearanceInstance);
        if (m_pObjectAppearanceInstanceInfoStorage)
            item.m_name = m_pObjectAppearanceInstanceInfoStorage->getName(identity);
        const bool nameMissing = item.m_name.isEmpty();
        m_wastedItems.emplace(type, std::move(item));
        if (nameMissing)
            Q_EMIT requestGetObjectInfo(identity);
    } else {
        stored->second.addAmount(item.m_totalCount);
    }
    m_wasteMetrics = calculateMetrics(m_wastedItems);
    Q_EMIT wastedItemsMetricsChanged();
    Q_EMIT wastedItemsChanged(type);
}

std::vector<TGainWasteItemSummary> TGainWasteStorage::getLootedItems() const
{
    return summariesOf(m_lootedItems, false);
}

std::vector<TGainWasteItemSummary> TGainWasteStorage::getRecentLootedItems() const
{
    return summariesOf(m_lootedItems, true);
}

// Wasted items are listed by their recent count only, while looted items can also be listed by
// their count since the last reset.
std::vector<TGainWasteItemSummary> TGainWasteStorage::getWastedItems() const
{
    return summariesOf(m_wastedItems, true);
}

std::optional<TGainWasteItemSummary> TGainWasteStorage::getLootedItem(quint16 objectType) const
{
    return summaryOf(m_lootedItems, objectType, false);
}

std::optional<TGainWasteItemSummary> TGainWasteStorage::getRecentLootedItem(quint16 objectType) const
{
    return summaryOf(m_lootedItems, objectType, true);
}

std::optional<TGainWasteItemSummary> TGainWasteStorage::getWastedItem(quint16 objectType) const
{
    return summaryOf(m_wastedItems, objectType, true);
}

// The total value covers everything since the last reset, including minutes that have left the
// buffers; the value per hour reads only the newest 15 minutes. Both use the current unit value,
// so a new price also revalues earlier items.
TGainWasteMetrics TGainWasteStorage::calculateMetrics(const TItems& items) const
{
    TGainWasteMetrics metrics;
    std::array<double, GAIN_WASTE_WINDOW> samples{};
    for (const auto& entry : items) {
        const TGainWasteItem& item = entry.second;
        metrics.totalValue += quint64(item.m_totalCount) * item.m_unitValue;
        // Every buffer holds at least the window, so its newest minutes line up at the end.
        const std::size_t offset = item.m_countsPerMinute.size() - GAIN_WASTE_WINDOW;
        // Adds minute by minute across all items. A new item's buffer has 16 entries, so its
        // offset is 1 and entries 1 to 15 are read.
        for (std::size_t i = 0; i < GAIN_WASTE_WINDOW; ++i)
            samples[i] += hourlyValue(item.m_countsPerMinute[offset + i], item.m_unitValue);
    }
    metrics.valuePerHour = weightedSum(m_weights, samples.data(), samples.size());
    return metrics;
}

void TGainWasteStorage::recalculateMetrics()
{
    m_lootMetrics = calculateMetrics(m_lootedItems);
    m_wasteMetrics = calculateMetrics(m_wastedItems);
}

// chartMaximum is read as well as written: the caller passes the previous maximum, and the
// adjusted one replaces it.
std::vector<double> TGainWasteStorage::calculateGraphValues(const TItems& items, double& chartMaximum) const
{
    constexpr std::size_t SAMPLES = TGainWasteItem::CAPACITY;
    std::array<double, SAMPLES> samples{};
    for (const auto& entry : items) {
        const TGainWasteItem& item = entry.second;
        // Aligns the buffers at their newest minute, because items added later have shorter ones.
        // A buffer of 16 entries fills slots 59 to 74 of the 75, and the older slots get nothing
        // from it.
        const std::size_t offset = SAMPLES - item.m_countsPerMinute.size();
        for (std::size_t i = 0; i < item.m_countsPerMinute.size(); ++i)
            samples[offset + i] += hourlyValue(item.m_countsPerMinute[i], item.m_unitValue);
    }
    std::vector<double> points(GRAPH_POINTS, 0.0);
    double largest = 0.0;
    for (std::size_t i = 0; i < GRAPH_POINTS; ++i) {
        // Point i covers the samples i + 1 to i + 15, so point 0 reads 1 to 15. The last point
        // stays inside the 75 samples only while GRAPH_POINTS is at most 60.
        points[i] = weightedSum(m_weights, samples.data() + i + 1, GAIN_WASTE_WINDOW);
        largest = std::max(largest, points[i]);
    }
    chartMaximum = adjustAnalyserChartMaximum(chartMaximum, largest);
    return points;
}

// Clears one side only; the wasted items and the rotation time are untouched. The metrics are
// zeroed before the signals, so a view that reads them in its handler sees the empty state.
void TGainWasteStorage::resetLootedItems()
{
    m_lootedItems.clear();
    m_lootMetrics = {};
    Q_EMIT lootedItemsChanged(ALL_ITEMS);
    Q_EMIT lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    m_wastedItems.clear();
    m_wasteMetrics = {};
    Q_EMIT wastedItemsChanged(ALL_ITEMS);
    Q_EMIT wastedItemsMetricsChanged();
}

// Handles both signals of the price storage. The item lists return the new unit values at once,
// but the metrics follow with the next update or added item. Several changes between two updates
// thus cost one recalculation there.
void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    if (m_pItemPriceStorage) {
        for (auto& [type, item] : m_lootedItems)
            item.m_unitValue = m_pItemPriceStorage->getLootValue(type);
        for (auto& [type, item] : m_wastedItems)
            item.m_unitValue = m_pItemPriceStorage->getSupplyValue(type);
    }
    m_pricesChanged = true;
}

// The info storage must not be null; onObjectInfosChanged checks it first. Items that already have
// a name are left alone, and those still without one are tried again at the next change. Returns
// true if at least one name was found.
bool TGainWasteStorage::fillMissingNames(TItems& items) const
{
    bool filled = false;
    for (auto& entry : items) {
        TGainWasteItem& item = entry.second;
        if (!item.m_name.isEmpty())
            continue;
        item.m_name = m_pObjectAppearanceInstanceInfoStorage->getName(
            marok::appearances::TObjectAppearanceInstanceTypeID(item.m_pAppearanceInstance));
        filled = filled || !item.m_name.isEmpty();
    }
    return filled;
}

// Emits only for a side that gained a name. No metrics signal is needed, because names do not
// enter the values.
void TGainWasteStorage::onObjectInfosChanged()
{
    if (!m_pObjectAppearanceInstanceInfoStorage)
        return;
    if (fillMissingNames(m_wastedItems))
        Q_EMIT wastedItemsChanged(ALL_ITEMS);
    if (fillMissingNames(m_lootedItems))
        Q_EMIT lootedItemsChanged(ALL_ITEMS);
}

// TValue is deduced from both arguments, so the setting and the new value must have exactly the
// same type, here bool or double.
template <typename TValue>
void TGainWasteStorage::setSetting(TValue& setting, TValue value)
{
    if (changeAnalyserSetting(setting, value))
        Q_EMIT configurationChangedFromUserInput();
}

void TGainWasteStorage::setGainGaugeVisible(bool visible)
{
    setSetting(m_gainGaugeVisible, visible);
}

void TGainWasteStorage::setGainGraphVisible(bool visible)
{
    setSetting(m_gainGraphVisible, visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool visible)
{
    setSetting(m_wasteGaugeVisible, visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool visible)
{
    setSetting(m_wasteGraphVisible, visible);
}

void TGainWasteStorage::setGainGaugeTarget(double target)
{
    setSetting(m_gainGaugeTarget, target);
}

void TGainWasteStorage::setWasteGaugeTarget(double target)
{
    setSetting(m_wasteGaugeTarget, target);
}

}  // namespace marok::cyclopedia
