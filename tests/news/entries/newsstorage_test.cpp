// The news storage's three merge rules (web reply, cache file, returner flags) and what the
// dialog reads back.
#include "main/fakeclock.h"
#include "news/newsstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace newsstorage_test {

using namespace marok::news;

// Makes an unread entry with empty texts, and puts the values these tests vary first. The index
// comes last here but second in the entry's constructor, so the two must not be mixed up.
std::shared_ptr<TNewsEntry> storedNewsEntry(TNewsEntryID id, ENewsCategory category, qint64 publishSeconds = 100,
                                            ENewsType type = REGULAR, int campaignId = 0, int index = 0)
{
    return std::make_shared<TNewsEntry>(id, index, category, type, QString(), QString(),
                                        QDateTime::fromSecsSinceEpoch(publishSeconds, Qt::UTC), campaignId, false);
}

// Builds a document as a web reply or a cache file would give it. The returner flags are left at
// their defaults, which matters wherever a cached document has to agree with the storage.
std::shared_ptr<TNewsData> newsDocument(int maxEditDate, std::map<ENewsCategory, int> counts,
                                        std::vector<std::shared_ptr<TNewsEntry>> entries)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = maxEditDate;
    pData->categoryCounts = std::move(counts);
    pData->entries = std::move(entries);
    return pData;
}

// The members depend on each other in this order: the storage takes the clock, and the spy watches
// the storage. The spy is there from the start, so it counts the first signal too.
class NewsStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(5000);
    TNewsStorage m_storage{m_pClock};
    QSignalSpy m_changed{&m_storage, &TNewsStorage::contentsChanged};
};

TEST_F(NewsStorageTest, WebRepliesSignalOnlyRepeatedIdsAndANewEditDateDropsEverything)
{
    m_storage.mergeServerNewsData(newsDocument(5, {{GAME_CONTENTS, 2}}, {storedNewsEntry(10, GAME_CONTENTS)}));
    EXPECT_EQ(m_changed.count(), 1) << "the first edit date differs from 0";
    m_storage.mergeServerNewsData(newsDocument(5, {{GAME_CONTENTS, 2}}, {storedNewsEntry(11, GAME_CONTENTS)}));
    EXPECT_EQ(m_changed.count(), 1) << "new ids alone do not signal";
    EXPECT_EQ(m_storage.getEntryCount(), 2u);
    // Id 11 comes again with a later date, 200 instead of 100. The edit date is the same, so the
    // repeated id alone causes the signal.
    m_storage.mergeServerNewsData(newsDocument(5, {{GAME_CONTENTS, 2}}, {storedNewsEntry(11, GAME_CONTENTS, 200)}));
    EXPECT_EQ(m_changed.count(), 2) << "a repeated id signals";

    m_storage.mergeServerNewsData(newsDocument(6, {{SUPPORT, 1}}, {storedNewsEntry(12, SUPPORT)}));
    EXPECT_EQ(m_changed.count(), 3);
    // Edit date 6 instead of 5 removed ids 10 and 11 together with the old category counts; only
    // id 12 of the new reply is left.
    EXPECT_EQ(m_storage.getEntryCount(), 1u);
    EXPECT_EQ(m_storage.getCategoryCount(GAME_CONTENTS), 0);
    // Publish dates are never forgotten; an id stored again takes its latest date.
    EXPECT_EQ(m_storage.getPublishDates().size(), 3u);
    // Id 11 was stored twice, with 100 and then 200 seconds. Its entry is gone by now, but its
    // date is still known.
    EXPECT_EQ(m_storage.getPublishDates().at(11), QDateTime::fromSecsSinceEpoch(200, Qt::UTC));
}

TEST_F(NewsStorageTest, ACachedDocumentIsMergedOnlyWhenItAgrees)
{
    // A cached document is dropped when its count for a category differs from the stored one or
    // when its edit date is older. A storage that has received nothing yet accepts it, as the
    // second row shows with 7 against none.
    const struct
    {
        const char* name;
        int storedCount;
        int storedEditDate;
        int cachedCount;
        int cachedEditDate;
        bool merged;
    } cases[] = {
        {"count 7 against 8", 8, 1, 7, 1, false},
        {"count 7 against none", 0, 0, 7, 1, true},
        {"count 7 against 7", 7, 1, 7, 1, true},
        {"older edit date", 0, 101, 7, 100, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TNewsStorage storage(m_pClock);
        // An edit date of 0 stands for a storage without a web reply, so none is merged in that
        // case.
        if (testCase.storedEditDate != 0)
            storage.mergeServerNewsData(newsDocument(testCase.storedEditDate, {{SUPPORT, testCase.storedCount}}, {}));
        storage.mergeCachedNewsData(
            newsDocument(testCase.cachedEditDate, {{SUPPORT, testCase.cachedCount}}, {storedNewsEntry(3, SUPPORT)}));
        // The cached document holds a single entry and the web reply none, so the entry count
        // alone tells whether the merge took place.
        EXPECT_EQ(storage.getEntryCount(), testCase.merged ? 1u : 0u);
    }
}

TEST_F(NewsStorageTest, EntriesFromTheCacheCountAsRead)
{
    const auto pUnread = storedNewsEntry(10, GAME_CONTENTS);
    m_storage.mergeServerNewsData(newsDocument(5, {{GAME_CONTENTS, 2}}, {pUnread}));
    // Id 10 is already stored as an unread object, while id 11 is known only to the cache. The
    // first must be marked as read and the second added.
    auto pCache = newsDocument(5, {{GAME_CONTENTS, 2}},
                               {storedNewsEntry(10, GAME_CONTENTS), storedNewsEntry(11, GAME_CONTENTS)});
    pCache->idOfNewestReadEntry = 9;
    // Clears the signal of the web reply, so that the count below belongs to the cache merge
    // alone.
    m_changed.clear();
    m_storage.mergeCachedNewsData(pCache);
    EXPECT_TRUE(pUnread->isRead()) << "the stored object is marked, not replaced";
    EXPECT_EQ(m_storage.getEntries(GAME_CONTENTS, 0, 1).size(), 2);
    EXPECT_EQ(m_storage.getIdOfNewestReadEntry(), 9u);
    // The merge marked one entry, added another and took over the newest read id, yet it signals
    // once.
    EXPECT_EQ(m_changed.count(), 1);
    // The same cache again changes nothing.
    m_storage.mergeCachedNewsData(pCache);
    EXPECT_EQ(m_changed.count(), 1);
}

TEST_F(NewsStorageTest, ADifferentReturnerStateDropsTheNews)
{
    // Nothing is stored yet, so setting the flags has no news to drop and does not signal.
    m_storage.setReturnerState(true, false);
    EXPECT_EQ(m_changed.count(), 0);
    m_storage.mergeServerNewsData(newsDocument(5, {{SUPPORT, 1}}, {storedNewsEntry(1, SUPPORT)}));
    m_changed.clear();
    // The flags are the same as before, so the news stays and nothing is signalled.
    m_storage.setReturnerState(true, false);
    EXPECT_EQ(m_changed.count(), 0);
    // Only the second flag differs, and that is enough to drop the entries and the category
    // counts.
    m_storage.setReturnerState(true, true);
    EXPECT_EQ(m_changed.count(), 1);
    EXPECT_EQ(m_storage.getEntryCount(), 0u);
    EXPECT_EQ(m_storage.getCategoryCount(SUPPORT), 0);
    // A cache of other flags is then ignored.
    m_storage.mergeCachedNewsData(newsDocument(5, {}, {storedNewsEntry(1, SUPPORT)}));
    // newsDocument() does not set the returner flags, so the document disagrees with the two true
    // values set above.
    EXPECT_EQ(m_storage.getEntryCount(), 0u);
}

TEST_F(NewsStorageTest, TheReturnerEntryFollowsTheRewardFlag)
{
    // Two returner entries of the same date that differ in their campaign id, 7 and 0. The reward
    // flag decides which of them is found: without it the one with campaign 0, with it the one
    // with a campaign.
    const auto pCampaign = storedNewsEntry(1, SUPPORT, 100, RETURNER, 7);
    const auto pPlain = storedNewsEntry(2, SUPPORT, 100, RETURNER, 0);
    m_storage.mergeServerNewsData(newsDocument(5, {}, {pCampaign, pPlain}));
    EXPECT_EQ(m_storage.findEntryOfType(RETURNER), pPlain.get());
    m_storage.setReturnerState(false, true);
    // Changing the flags dropped both entries, so they have to be merged again before the next
    // search.
    m_storage.mergeServerNewsData(newsDocument(5, {}, {pCampaign, pPlain}));
    EXPECT_EQ(m_storage.findEntryOfType(RETURNER), pCampaign.get());

    TNewsStorage onlyCampaign(m_pClock);
    onlyCampaign.mergeServerNewsData(newsDocument(5, {}, {pCampaign}));
    // Without the reward flag the entry without a campaign is preferred but not required; if there
    // is only a campaign entry, that one is returned.
    EXPECT_EQ(onlyCampaign.findEntryOfType(RETURNER), pCampaign.get());
    EXPECT_EQ(onlyCampaign.findEntryOfType(TUTORIAL), nullptr);
}

TEST_F(NewsStorageTest, TheInitialCategoryIsThatOfTheNewestUnreadEntry)
{
    // With no entries at all, GAME_CONTENTS is the fallback.
    EXPECT_EQ(m_storage.getInitialCategory(), GAME_CONTENTS);
    const auto pNewest = storedNewsEntry(1, SUPPORT, 300);
    const auto pOlderUnread = storedNewsEntry(2, MAJOR_UPDATES, 200);
    // The dates are 300, 200 and 200 seconds for ids 1, 2 and 3, so once id 1 is read, the other
    // two tie and the id decides.
    m_storage.mergeServerNewsData(newsDocument(5, {}, {pNewest, pOlderUnread, storedNewsEntry(3, USEFUL_INFO, 200)}));
    // The storage keeps the very object that was passed in, so marking it here changes what the
    // storage sees.
    pNewest->setRead(true);
    EXPECT_EQ(m_storage.getInitialCategory(), MAJOR_UPDATES) << "among equal times the lowest id";
    pOlderUnread->setRead(true);
    EXPECT_EQ(m_storage.getInitialCategory(), USEFUL_INFO);
}

TEST_F(NewsStorageTest, TheSnapshotSharesTheEntriesInIdOrder)
{
    const auto pSecond = storedNewsEntry(20, SUPPORT);
    const auto pFirst = storedNewsEntry(10, SUPPORT);
    // Handed over as 20 and then 10, to show that the snapshot sorts by id and does not keep the
    // order of arrival.
    m_storage.mergeServerNewsData(newsDocument(5, {{SUPPORT, 2}}, {pSecond, pFirst}));
    QSignalSpy saving(&m_storage, &TNewsStorage::startSavingNewsDataToDisk);
    m_storage.saveToDisk();
    ASSERT_EQ(saving.count(), 1);
    const auto pSnapshot = saving.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    ASSERT_EQ(pSnapshot->entries.size(), 2u);
    // Compares pointers, not contents: the snapshot holds the same entry objects as the storage,
    // so a later change to an entry is visible through both.
    EXPECT_EQ(pSnapshot->entries[0], pFirst);
    EXPECT_EQ(pSnapshot->entries[1], pSecond);
    EXPECT_EQ(pSnapshot->maxEditDate, 5);
    // The second argument of the signal is the time of the fake clock, 5000 milliseconds.
    EXPECT_EQ(saving.at(0).at(1).toDateTime().toMSecsSinceEpoch(), 5000);
}

}  // namespace newsstorage_test
