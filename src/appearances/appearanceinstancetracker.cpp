/*
 * Turns instance counts per type into load requests and use counts per spritesheet. When a type's
 * count rises from zero, its sheets are looked up, requested by signal and then each given one
 * use; when it falls back to zero, those uses are taken away and no signal is sent. The
 * requestSpritesheets calls send the same signal but leave both maps alone.
 */
#include "appearances/appearanceinstancetracker.h"

#include "appearances/appearancetype.h"

#include <QLoggingCategory>
#include <QMutexLocker>

#include <stdexcept>

namespace marok::appearances {

namespace {

Q_LOGGING_CATEGORY(lcTracker, "marok.appearances.tracker")

constexpr int TRACKED_CATEGORY_COUNT = 4;

}  // namespace

TAppearanceInstanceTracker::TAppearanceInstanceTracker(
    std::shared_ptr<const sprites::TAppearanceTypeSpritesheetMapping> pSpritesheetMapping, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetMapping(std::move(pSpritesheetMapping))
{
    // A queued connection, as between threads, needs the argument type registered under the name
    // the signal spells out.
    qRegisterMetaType<sprites::TSpritesheetID>("marok::sprites::TSpritesheetID");
    for (int category = 0; category < TRACKED_CATEGORY_COUNT; ++category)
        m_instanceCounts[category];
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker() = default;

sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetIdSet TAppearanceInstanceTracker::spritesheetIds(
    const TTypeKey& type) const
{
    if (!m_pSpritesheetMapping)
        return {};
    try {
        // The key is (category, type id), while the mapping takes the id first, hence the swap.
        return m_pSpritesheetMapping->getSpritesheetIds({type.second, type.first});
    } catch (const std::out_of_range&) {
        // A category the mapping does not know draws from no sheet.
        return {};
    }
}

void TAppearanceInstanceTracker::increaseInstanceCount(const TTypeKey& type)
{
    qint32 previous = 0;
    {
        QMutexLocker locker(&m_instanceCountsMutex);
        qint32& count = m_instanceCounts[type.first][type.second];
        previous = count++;
    }
    // Only the step from 0 to 1 goes on. Three instances of one type thus give its sheets one use,
    // and two live types sharing a sheet give it two.
    if (previous != 0)
        return;
    const auto sheets = spritesheetIds(type);
    for (const sprites::TSpritesheetID& sheet : sheets)
        Q_EMIT loadSpritesheetWithID(sheet);
    QMutexLocker locker(&m_spritesheetUseCountsMutex);
    for (const sprites::TSpritesheetID& sheet : sheets)
        ++m_spritesheetUseCounts[sheet];
}

void TAppearanceInstanceTracker::decreaseInstanceCount(const TTypeKey& type)
{
    qint32 previous = 0;
    {
        QMutexLocker locker(&m_instanceCountsMutex);
        qint32& count = m_instanceCounts[type.first][type.second];
        previous = count;
        // A type never counted also lands here, as the lookup above creates its entry at 0.
        // Returning leaves the count at 0 and the sheet uses untouched.
        if (previous == 0) {
            qCWarning(lcTracker).noquote() << QStringLiteral("Tried to decrease instance count of %1 %2 below zero.")
                                                  .arg(type.first)
                                                  .arg(type.second);
            return;
        }
        --count;
    }
    if (previous != 1)
        return;
    const auto sheets = spritesheetIds(type);
    QMutexLocker locker(&m_spritesheetUseCountsMutex);
    for (const sprites::TSpritesheetID& sheet : sheets) {
        const auto it = m_spritesheetUseCounts.find(sheet);
        // An entry leaves the map with its last use, so the map lists only sheets in use.
        if (it != m_spritesheetUseCounts.end() && --it->second <= 0)
            m_spritesheetUseCounts.erase(it);
    }
}

void TAppearanceInstanceTracker::requestSpritesheets(const std::set<TTypeKey>& types)
{
    requestSpritesheetsOfSortedTypes(std::vector<TTypeKey>(types.begin(), types.end()));
}

void TAppearanceInstanceTracker::requestSpritesheetsOfSortedTypes(const std::vector<TTypeKey>& sortedTypes)
{
    // The set merges sheets that several types share and puts them in ascending order.
    std::set<sprites::TSpritesheetID> sheets;
    for (const TTypeKey& type : sortedTypes) {
        const auto ids = spritesheetIds(type);
        sheets.insert(ids.begin(), ids.end());
    }
    for (const sprites::TSpritesheetID& sheet : sheets)
        Q_EMIT loadSpritesheetWithID(sheet);
}

qint32 TAppearanceInstanceTracker::getInstanceCount(const TTypeKey& type)
{
    QMutexLocker locker(&m_instanceCountsMutex);
    // Asking for an unknown type inserts a 0 entry, so even this read changes the map.
    return m_instanceCounts[type.first][type.second];
}

qint32 TAppearanceInstanceTracker::getSpritesheetUseCount(const sprites::TSpritesheetID& spritesheetID)
{
    QMutexLocker locker(&m_spritesheetUseCountsMutex);
    const auto it = m_spritesheetUseCounts.find(spritesheetID);
    return it == m_spritesheetUseCounts.end() ? 0 : it->second;
}

}  // namespace marok::appearances
