/*
 * Keeps news entries by id together with a count per category, and merges two kinds of documents
 * into them. A server reply overrides what is stored, while a cached document is ignored when it
 * disagrees and otherwise fills gaps and marks its entries read. Both merges apply counts before
 * entries and emit contentsChanged at most once, at the end. Publication times and the newest read
 * id outlive the clearing of entries, so later arrivals can still be classified.
 */
#include "news/newsstorage.h"

#include "shared/clock/clockservice.h"

namespace marok::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<std::shared_ptr<TNewsData>>();
}

TNewsStorage::~TNewsStorage() = default;

void TNewsStorage::setReturnerState(bool isReturner, bool showRewardNews)
{
    // Worked out before the members are overwritten. A merged cache document also makes the flags
    // known, so even the first call after it can drop news.
    const bool changed = m_returnerStateKnown && (m_isReturner != isReturner || m_showRewardNews != showRewardNews);
    m_isReturner = isReturner;
    m_showRewardNews = showRewardNews;
    m_returnerStateKnown = true;
    if (!changed)
        return;
    clearEntriesAndCounts();
    Q_EMIT contentsChanged();
}

void TNewsStorage::raiseIdOfNewestReadEntry(TNewsEntryID id)
{
    // The mark doesn't go down: with 40 stored, a cached 12 leaves 40.
    m_idOfNewestReadEntry = std::max(m_idOfNewestReadEntry, id);
}

void TNewsStorage::clearEntriesAndCounts()
{
    m_categoryCounts.clear();
    m_entries.clear();
}

// An absent category counts as 0. Going from 0 to 12 with no entries of the category stored writes
// the count but returns false, so a merge doesn't signal for that alone.
bool TNewsStorage::setCategoryCount(ENewsCategory category, int count)
{
    if (getCategoryCount(category) == count)
        return false;
    m_categoryCounts[category] = count;
    bool erased = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second->getCategory() == category) {
            entry = m_entries.erase(entry);
            erased = true;
        } else {
            ++entry;
        }
    }
    return erased;
}

void TNewsStorage::mergeServerNewsData(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    bool changed = m_maxEditDate != pNewsData->maxEditDate;
    if (changed)
        clearEntriesAndCounts();
    m_maxEditDate = pNewsData->maxEditDate;
    m_lastUpdateTimestamp = pNewsData->lastUpdateTimestamp;
    // Counts come first because a changed count erases the category's entries; the other way
    // round, entries just merged would be lost.
    for (const auto& [category, count] : pNewsData->categoryCounts) {
        if (getCategoryCount(category) != count)
            changed |= setCategoryCount(category, count);
    }
    for (const auto& pEntry : pNewsData->entries) {
        // A new id alone is no change: the dialog learns of new entries from the reply itself.
        changed |= m_entries.count(pEntry->getId()) != 0;
        m_entries[pEntry->getId()] = pEntry;
        m_publishDates[pEntry->getId()] = pEntry->getDisplayFrom();
    }
    if (changed)
        Q_EMIT contentsChanged();
}

bool TNewsStorage::cachedDocumentDisagrees(const TNewsData& data) const
{
    for (const auto& [category, count] : data.categoryCounts) {
        const int stored = getCategoryCount(category);
        // A stored 0 is taken as unknown: 0 against a cached 10 passes, 12 against 10 rejects the
        // document.
        if (stored != 0 && stored != count)
            return true;
    }
    // Compared as unsigned, so a negative int ranks above the non-negative ones. An equal or newer
    // cached date passes.
    if (quint32(m_maxEditDate) > quint32(data.maxEditDate))
        return true;
    return m_returnerStateKnown && (m_isReturner != data.isReturner || m_showRewardNews != data.showRewardNews);
}

void TNewsStorage::mergeCachedNewsData(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData || cachedDocumentDisagrees(*pNewsData))
        return;
    m_isReturner = pNewsData->isReturner;
    m_showRewardNews = pNewsData->showRewardNews;
    m_returnerStateKnown = true;
    m_maxEditDate = pNewsData->maxEditDate;
    m_lastUpdateTimestamp = pNewsData->lastUpdateTimestamp;
    raiseIdOfNewestReadEntry(TNewsEntryID(pNewsData->idOfNewestReadEntry));
    bool changed = false;
    for (const auto& [category, count] : pNewsData->categoryCounts) {
        if (getCategoryCount(category) != count)
            changed |= setCategoryCount(category, count);
    }
    for (const auto& pEntry : pNewsData->entries) {
        const TNewsEntryID id = pEntry->getId();
        // Unlike in a server merge, an entry already stored is kept, not replaced; it still gets
        // the read flag below.
        if (m_entries.count(id) == 0) {
            changed = true;
            m_entries[id] = pEntry;
            m_publishDates[id] = pEntry->getDisplayFrom();
        }
        // What the cache holds was seen before.
        TNewsEntry& stored = *m_entries[id];
        if (!stored.isRead()) {
            changed = true;
            stored.setRead(true);
        }
    }
    if (changed)
        Q_EMIT contentsChanged();
}

QList<std::shared_ptr<TNewsEntry>> TNewsStorage::getEntries(ENewsCategory category, unsigned firstIndex,
                                                            unsigned count) const
{
    QList<std::shared_ptr<TNewsEntry>> entries;
    // 64 bits keep the sum from wrapping: 4294967290 plus 10 would come to 4 in 32 bits and no
    // index would match. The end is exclusive, so 10 and 5 select indexes 10 to 14, returned in
    // order of id, not of index.
    const quint64 end = quint64(firstIndex) + count;
    for (const auto& [id, pEntry] : m_entries) {
        const auto index = quint64(unsigned(pEntry->getIndex()));
        if (pEntry->getCategory() == category && index >= firstIndex && index < end)
            entries.append(pEntry);
    }
    return entries;
}

// The smallest matching id wins, but RETURNER prefers an entry that has a campaign exactly when
// m_showRewardNews is set. With the flag set, entries 5 and 7 without a campaign give 7 as the
// fallback; adding 9 with a campaign gives 9. The result is null if the type isn't stored, and it
// is not owned by the caller: a merge that replaces or drops the entry may destroy it.
TNewsEntry* TNewsStorage::findEntryOfType(ENewsType type) const
{
    TNewsEntry* pLastReturnerEntry = nullptr;
    for (const auto& [id, pEntry] : m_entries) {
        if (pEntry->getType() != type)
            continue;
        if (type != RETURNER)
            return pEntry.get();
        if ((pEntry->getCampaignId() != 0) == m_showRewardNews)
            return pEntry.get();
        pLastReturnerEntry = pEntry.get();
    }
    return pLastReturnerEntry;
}

std::shared_ptr<TNewsEntry> TNewsStorage::findEntry(TNewsEntryID id) const
{
    const auto found = m_entries.find(id);
    return found != m_entries.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<TNewsEntry>> TNewsStorage::getAllEntries() const
{
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    entries.reserve(m_entries.size());
    for (const auto& [id, pEntry] : m_entries)
        entries.push_back(pEntry);
    return entries;
}

int TNewsStorage::getCategoryCount(ENewsCategory category) const
{
    const auto found = m_categoryCounts.find(category);
    return found == m_categoryCounts.end() ? 0 : found->second;
}

ENewsCategory TNewsStorage::getInitialCategory() const
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    const TNewsEntry* pNewest = nullptr;
    const TNewsEntry* pNewestUnread = nullptr;
    QDateTime newestTime = epoch;
    QDateTime newestUnreadTime = epoch;
    for (const auto& [id, pEntry] : m_entries) {
        // The null test accepts the first entry even if it is dated before 1970; std::max then
        // holds the threshold at the epoch. On equal dates the strict comparison keeps the smaller
        // id.
        if (pNewest == nullptr || pEntry->getDisplayFrom() > newestTime) {
            pNewest = pEntry.get();
            newestTime = std::max(newestTime, pEntry->getDisplayFrom());
        }
        if (!pEntry->isRead() && (pNewestUnread == nullptr || pEntry->getDisplayFrom() > newestUnreadTime)) {
            pNewestUnread = pEntry.get();
            newestUnreadTime = std::max(newestUnreadTime, pEntry->getDisplayFrom());
        }
    }
    if (pNewestUnread != nullptr)
        return pNewestUnread->getCategory();
    return pNewest != nullptr ? pNewest->getCategory() : GAME_CONTENTS;
}

void TNewsStorage::saveToDisk()
{
    auto pSnapshot = std::make_shared<TNewsData>();
    pSnapshot->lastUpdateTimestamp = m_lastUpdateTimestamp;
    pSnapshot->maxEditDate = m_maxEditDate;
    pSnapshot->idOfNewestReadEntry = int(m_idOfNewestReadEntry);
    pSnapshot->categoryCounts = m_categoryCounts;
    pSnapshot->isReturner = m_isReturner;
    pSnapshot->showRewardNews = m_showRewardNews;
    // Shares the entries instead of copying them: later merges don't alter this list, but a
    // setRead on an entry shows in it.
    for (const auto& [id, pEntry] : m_entries)
        pSnapshot->entries.push_back(pEntry);
    Q_EMIT startSavingNewsDataToDisk(pSnapshot, m_pClock ? m_pClock->currentDateTime() : QDateTime());
}

}  // namespace marok::news
