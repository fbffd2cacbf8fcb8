/*
 * Turns the loot of a kill into drop counts, a list of recent drops, a notification text and a few
 * delayed signals. Drops enter through processLootDrops, which may first add automatic entries by
 * loot value and then keeps the drops whose type is tracked; update later lets expired drops and
 * the automatic entries without drops go. Both set pending flags and start m_signalTimer, whose
 * expiry emits the matching signals, while changes such as removing an entry are announced at
 * once. Drops that need market prices wait in m_pendingDrops until onMarketPricesAvailable plays
 * them back. The saved section holds the threshold and the entries that are not automatic.
 */
#include "cyclopedia/itemtrackingstorage.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/specialappearances.h"
#include "config/clientoptions.h"
#include "cyclopedia/itempricestorage.h"
#include "gameactions/interfaceactions.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/player/premiumstatusprovider.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace marok::cyclopedia {

namespace {

const QString ITEM_TRACKING_TRACKED_ITEMS = QStringLiteral("trackedItems");
const QString ITEM_TRACKING_OBJECT_TYPE = QStringLiteral("objectType");
const QString ITEM_TRACKING_RECORD_START = QStringLiteral("recordStartTimestamp");
const QString ITEM_TRACKING_DROP_COUNT = QStringLiteral("dropCount");
const QString ITEM_TRACKING_THRESHOLD = QStringLiteral("autoTrackAboveValue");

// A whole number of the file, clamped into the type it is kept in.
template <typename TNumber>
TNumber itemTrackingNumber(const QJsonValue& value)
{
    // Anything that is not a number reads as 0, and clamping comes before the cast because
    // converting an out-of-range double to an integer is undefined. For a quint16, 70000 becomes
    // 65535 and -5 becomes 0; a fraction is cut off.
    const double number = value.toDouble(0.0);
    return TNumber(
        std::clamp(number, double(std::numeric_limits<TNumber>::min()), double(std::numeric_limits<TNumber>::max())));
}

}  // namespace

TItemTrackingStorage::TItemTrackingStorage(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
    // A queued connection can only carry the pointer of publishGameAction once its type is
    // registered.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
    // Starting a running timer restarts it, so the signals go out 100 ms after the last change of
    // a burst, once for all of them.
    m_signalTimer.setSingleShot(true);
    m_signalTimer.setInterval(SIGNAL_COALESCING_MILLISECONDS);
    connect(&m_signalTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
    if (m_pItemPriceStorage) {
        connect(m_pItemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
                &TItemTrackingStorage::onMarketPricesAvailable);
    }
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &marok::config::TClientOptions::itemTrackingStorageOptionsChanged, this,
                &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    }
    // The signal reports later changes only, so the current option value is read once here.
    onItemTrackingStorageOptionsChanged();
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::getKey() const
{
    return QStringLiteral("itemtracking");
}

QJsonObject TItemTrackingStorage::toJson() const
{
    QJsonArray tracked;
    for (const TTrackedItem& item : m_trackedItems) {
        // Automatic entries last only as long as their recent drops, so they are not written and
        // do not come back after a load.
        if (item.m_automatic)
            continue;
        tracked.append(QJsonObject{{ITEM_TRACKING_OBJECT_TYPE, int(item.m_appearanceTypeId)},
                                   {ITEM_TRACKING_RECORD_START, qint64(item.m_trackedSince)},
                                   {ITEM_TRACKING_DROP_COUNT, qint64(item.m_dropCount)}});
    }
    return {{ITEM_TRACKING_TRACKED_ITEMS, tracked}, {ITEM_TRACKING_THRESHOLD, qint64(m_autoTrackThreshold)}};
}

void TItemTrackingStorage::fromJson(const QJsonObject& section)
{
    // Loading replaces the entries without emitting a signal. The tracked limit is not applied
    // here: surplus entries stay in the list and are saved again, but findTrackedItem passes over
    // them.
    m_trackedItems.clear();
    for (const QJsonValue& value : section.value(ITEM_TRACKING_TRACKED_ITEMS).toArray()) {
        const QJsonObject entry = value.toObject();
        // An entry needs all three keys; one that lacks any of them is skipped and the rest still
        // load.
        if (!entry.contains(ITEM_TRACKING_OBJECT_TYPE) || !entry.contains(ITEM_TRACKING_RECORD_START)
            || !entry.contains(ITEM_TRACKING_DROP_COUNT))
            continue;
        const auto type = itemTrackingNumber<quint16>(entry.value(ITEM_TRACKING_OBJECT_TYPE));
        // The first entry of a type wins. The whole list is searched rather than calling
        // isItemTracked, which would miss a duplicate beyond the current limit.
        const bool alreadyListed = std::any_of(
            m_trackedItems.begin(), m_trackedItems.end(),
            [type](const TTrackedItem& item) { return item.m_appearanceTypeId == type; });
        if (!alreadyListed) {
            appendTrackedItem(type, itemTrackingNumber<qint32>(entry.value(ITEM_TRACKING_RECORD_START)),
                              itemTrackingNumber<quint32>(entry.value(ITEM_TRACKING_DROP_COUNT)), false);
        }
    }
    // A section without the key leaves the threshold as it was instead of switching it to 0.
    if (section.contains(ITEM_TRACKING_THRESHOLD))
        m_autoTrackThreshold = itemTrackingNumber<quint32>(section.value(ITEM_TRACKING_THRESHOLD));
}

void TItemTrackingStorage::update(const ::shared::TMilliseconds& now)
{
    const auto& drops = m_recentLootDrops.getDrops();
    // The early return relies on the front drop being the first to expire, which keeps the call
    // cheap while nothing is due. A drop whose expiry equals now still stays.
    if (drops.empty() || now <= drops.front().m_expiryTime)
        return;
    m_recentLootDrops.removeExpired(now);
    const auto& remaining = m_recentLootDrops.getDrops();
    const auto trackedBefore = m_trackedItems.size();
    // An automatic entry lives as long as at least one recent drop of its type, so this must run
    // after the expired drops are gone. Entries that are not automatic stay whatever happens to
    // their drops.
    m_trackedItems.erase(
        std::remove_if(m_trackedItems.begin(), m_trackedItems.end(),
                       [&remaining](const TTrackedItem& item) {
                           return item.m_automatic
                               && std::none_of(remaining.begin(), remaining.end(), [&item](const TDroppedLoot& drop) {
                                      return drop.m_appearanceTypeId == item.m_appearanceTypeId;
                                  });
                       }),
        m_trackedItems.end());
    // Only an automatic entry that went changes the entries; an expired drop alone would make the
    // loot tracker rebuild every row for nothing.
    if (m_trackedItems.size() != trackedBefore)
        m_configurationChangedPending = true;
    // The lists shown change as well.
    m_recentDropsChangedPending = true;
    startSignalTimer();
}

void TItemTrackingStorage::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    // Nothing is cached from the provider: the limit is worked out anew on each lookup, so a
    // change of premium status counts from the next call.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TItemTrackingStorage::setLootDropNotification(TLootDropNotification notification)
{
    m_lootDropNotification = std::move(notification);
}

bool TItemTrackingStorage::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

int TItemTrackingStorage::getTrackedLimit() const
{
    return isPremium() ? PREMIUM_TRACKED_LIMIT : FREE_TRACKED_LIMIT;
}

TTrackedItem* TItemTrackingStorage::findTrackedItem(quint16 type)
{
    // Only the first entries up to the limit count as tracked. With 8 entries and no premium time,
    // the first 5 are found and the other 3 are kept but ignored until premium time raises the
    // limit to 50.
    const auto limit = std::min<std::size_t>(m_trackedItems.size(), std::size_t(getTrackedLimit()));
    for (std::size_t i = 0; i < limit; ++i) {
        if (m_trackedItems[i].m_appearanceTypeId == type)
            return &m_trackedItems[i];
    }
    return nullptr;
}

bool TItemTrackingStorage::isItemTracked(quint16 type) const
{
    // The cast only reuses the lookup; findTrackedItem changes nothing itself.
    return const_cast<TItemTrackingStorage*>(this)->findTrackedItem(type) != nullptr;
}

bool TItemTrackingStorage::appendTrackedItem(quint16 type, qint32 recordStart, quint32 dropCount, bool automatic)
{
    // A type the appearance data does not know is refused, so a saved entry of such a type
    // vanishes on load and is missing from the next save.
    if (!m_pAppearanceInstanceFactory
        || !m_pAppearanceInstanceFactory->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, type))
        return false;
    // The object only stands for its type, hence the zero coordinate and the default animation.
    TTrackedItem item(m_pAppearanceInstanceFactory->createObject(type, marok::worldmap::TWorldMapCoordinate(0, 0, 0),
                                                                 marok::appearances::TAnimationInfo{}),
                      recordStart);
    item.m_dropCount = dropCount;
    item.m_automatic = automatic;
    m_trackedItems.push_back(std::move(item));
    return true;
}

bool TItemTrackingStorage::addTrackedItem(quint16 type, bool automatic, bool notify)
{
    // The size check covers the whole list, including entries beyond the limit. That also prevents
    // duplicates: a type hidden there is not found by isItemTracked, but the list is then longer
    // than the limit and the call is refused.
    if (isItemTracked(type) || m_trackedItems.size() >= std::size_t(getTrackedLimit()))
        return false;
    if (!appendTrackedItem(type, qint32(QDateTime::currentSecsSinceEpoch()), 0, automatic))
        return false;
    // With notify off the caller has to announce the change itself, as processLootDrops does
    // through the timer.
    if (notify)
        Q_EMIT configurationChangedFromUserInput();
    return true;
}

bool TItemTrackingStorage::removeTrackedItem(quint16 type)
{
    if (!isItemTracked(type))
        return false;
    m_trackedItems.erase(std::remove_if(m_trackedItems.begin(), m_trackedItems.end(),
                                        [type](const TTrackedItem& item) { return item.m_appearanceTypeId == type; }),
                         m_trackedItems.end());
    // The entry is gone by now but its drops are not, so a directly connected slot still sees them
    // here; the second signal follows their removal.
    Q_EMIT configurationChangedFromUserInput();
    m_recentLootDrops.removeType(type);
    Q_EMIT recentLootDropAddedOrRemoved();
    return true;
}

void TItemTrackingStorage::removeAllTrackedItems()
{
    m_trackedItems.clear();
    Q_EMIT configurationChangedFromUserInput();
    clearRecentLootDrops();
}

std::vector<TDroppedLoot> TItemTrackingStorage::getRecentDrops(quint16 type) const
{
    // Returns copies, which stay valid when the list changes, unlike the pointers of the other
    // overload.
    std::vector<const TDroppedLoot*> pointers;
    getRecentDrops(type, pointers);
    std::vector<TDroppedLoot> drops;
    drops.reserve(pointers.size());
    for (const TDroppedLoot* pDrop : pointers)
        drops.push_back(*pDrop);
    return drops;
}

void TItemTrackingStorage::getRecentDrops(quint16 type, std::vector<const TDroppedLoot*>& drops) const
{
    drops.clear();
    const auto& all = m_recentLootDrops.getDrops();
    // New drops stand at the back, so walking backwards gives the newest first. The pointers hold
    // only until the list next changes.
    for (auto drop = all.rbegin(); drop != all.rend(); ++drop)
        if (drop->m_appearanceTypeId == type)
            drops.push_back(&*drop);
}

void TItemTrackingStorage::setAutoTrackThreshold(quint32 threshold)
{
    // Setting the same value again emits nothing. A new threshold applies to later drops and
    // leaves the existing entries alone.
    if (threshold == m_autoTrackThreshold)
        return;
    m_autoTrackThreshold = threshold;
    Q_EMIT configurationChangedFromUserInput();
}

void TItemTrackingStorage::clearRecentLootDrops()
{
    m_recentLootDrops.clear();
    Q_EMIT recentLootDropAddedOrRemoved();
}

bool TItemTrackingStorage::mayTrackAutomatically(quint16 type) const
{
    // Gold and platinum drop with nearly every kill; tracking them would say nothing.
    const auto& coins = marok::appearances::getSpecialMeaningAppearanceTypeIDs();
    // This bars the automatic way only; addTrackedItem still accepts both coins when called for
    // them.
    return type != coins.m_goldCoinID && type != coins.m_platinumCoinID;
}

void TItemTrackingStorage::processLootDrops(std::vector<TDroppedLoot> drops)
{
    // A threshold of 0 switches automatic tracking off. Without it no loot value is compared, so
    // the drops need not wait for prices.
    const bool automaticTracking = isPremium() && m_autoTrackThreshold != 0 && m_pItemPriceStorage;
    if (automaticTracking && !m_pItemPriceStorage->hasMarketPrices()) {
        m_pItemPriceStorage->requestMarketPricesIfMissing();
        // The whole kill waits, also its drops of types already tracked, so that it is counted and
        // told in one piece later.
        m_pendingDrops.insert(m_pendingDrops.end(), std::make_move_iterator(drops.begin()),
                              std::make_move_iterator(drops.end()));
        return;
    }
    bool entryAdded = false;
    QStringList names;
    QString source;
    std::vector<TDroppedLoot> trackedDrops;
    for (TDroppedLoot& drop : drops) {
        const quint16 type = drop.m_appearanceTypeId;
        // The threshold itself is enough: at 1000, a value of 1000 qualifies and 999 does not.
        if (!isItemTracked(type) && automaticTracking && mayTrackAutomatically(type)
            && m_pItemPriceStorage->getLootValue(type) >= m_autoTrackThreshold)
            entryAdded = addTrackedItem(type, true, false) || entryAdded;
        // Looked up after the possible add, so a type tracked just now already counts this drop.
        // Null means untracked, also when the add failed because the list was full.
        TTrackedItem* pTracked = findTrackedItem(type);
        if (!pTracked)
            continue;
        QString name = m_pAppearanceInstanceFactory
            ? m_pAppearanceInstanceFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, type)
                  .m_name
            : QString();
        // Done before the colouring, so that the codes getColoredText adds are not passed through
        // it.
        name = plainTextForColorCoding(name);
        if (m_colorizeLootStyle != 0 && m_pItemPriceStorage)
            name = m_pItemPriceStorage->getColoredText(type, name);
        names.push_back(name);
        pTracked->m_dropCount += drop.m_count;
        // Emitted after the count has grown and before the drop is moved away below, so listeners
        // get the new total and an intact drop.
        Q_EMIT itemDropTracked(*pTracked, drop);
        source = drop.m_monsterName;
        trackedDrops.push_back(std::move(drop));
    }
    // A new entry is announced through the timer, so a kill that adds several types causes one
    // signal.
    if (entryAdded) {
        m_configurationChangedPending = true;
        startSignalTimer();
    }
    if (trackedDrops.empty())
        return;
    m_recentLootDrops.add(std::move(trackedDrops));
    notifyDrops(std::move(names), source);
    m_screenshotPending = true;
    m_recentDropsChangedPending = true;
    startSignalTimer();
}

void TItemTrackingStorage::notifyDrops(QStringList names, const QString& source)
{
    // The names arrive in drop order and are told last first.
    std::reverse(names.begin(), names.end());
    QString separator = QStringLiteral(", ");
    // The comma gets its own colour code when names are coloured: the separator becomes {#f0f0f0|,
    // }.
    if (m_colorizeLootStyle != 0)
        separator = QStringLiteral("{%1|%2}").arg(QColor(240, 240, 240).name(), separator);
    // Both texts go into a single arg call, so a %2 inside an item name is not taken for a
    // placeholder.
    const QString text =
        qtTrId("loottracker_itemdrop_notification").arg(names.join(separator), plainTextForColorCoding(source));
    if (m_lootDropNotification)
        m_lootDropNotification(text);
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    std::vector<TDroppedLoot> pending;
    // Swapped out first, because processLootDrops may append to m_pendingDrops again, which would
    // invalidate the iterators of this loop.
    pending.swap(m_pendingDrops);
    auto runBegin = pending.begin();
    while (runBegin != pending.end()) {
        const QUuid killId = runBegin->m_killId;
        // Neighbouring drops with the same kill id form one kill. Ids A, A, B give two calls, with
        // two drops and one drop, and so up to two notifications.
        const auto runEnd = std::find_if(runBegin, pending.end(),
                                         [&killId](const TDroppedLoot& drop) { return drop.m_killId != killId; });
        processLootDrops(std::vector<TDroppedLoot>(std::make_move_iterator(runBegin), std::make_move_iterator(runEnd)));
        runBegin = runEnd;
    }
}

void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    if (m_configurationChangedPending) {
        // Each flag is cleared before its signal, so a change made by a slot sets it again and is
        // not lost.
        m_configurationChangedPending = false;
        Q_EMIT configurationChangedFromUserInput();
    }
    if (m_recentDropsChangedPending) {
        m_recentDropsChangedPending = false;
        Q_EMIT recentLootDropAddedOrRemoved();
    }
    if (m_screenshotPending) {
        m_screenshotPending = false;
        Q_EMIT publishGameAction(
            std::make_shared<marok::gameactions::TGameActionTakeAutomaticScreenshot>(DROP_SCREENSHOT_KIND));
    }
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    // Without client options the style is 0, which leaves names and separators uncoloured.
    m_colorizeLootStyle = m_pClientOptions
        ? m_pClientOptions->getIntOption(marok::config::EClientOption::ColorizeLootStyle)
        : 0;
}

}  // namespace marok::cyclopedia
