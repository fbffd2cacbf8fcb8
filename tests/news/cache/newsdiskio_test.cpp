// The news cache file on the real disk worker: a missing file, a restart that brings the news
// back, a damaged file kept aside byte for byte, and snapshots written in their order.
#include "main/testwaits.h"
#include "news/newsdiskioasync.h"
#include "news/newsstorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace newsdiskio_test {

using namespace marok::news;

// Gives each test its own temporary directory, so no news file is left over from another test. The
// load() helper reads through a separate worker, which means that what a test sees can only have
// come from the disk.
class NewsDiskIOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_base.isValid());
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
        // The damaged-file test writes into this directory itself, without the disk worker, so it
        // has to exist beforehand.
        ASSERT_TRUE(m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral(".")));
    }

    QString compendiumPath() const { return m_pFileSystemHelper->getCompendiumPath(); }

    // Loads the file on a fresh worker and returns what it reported.
    std::shared_ptr<TNewsData> load()
    {
        TNewsDiskIOAsync diskIO(m_pFileSystemHelper);
        // The spy is connected before the load is requested, so the worker's answer cannot be
        // missed.
        QSignalSpy loaded(&diskIO, &TNewsDiskIO::loadingNewsDataSucceeded);
        diskIO.loadNewsDataFromDiskIfPossible();
        // No answer within the time limit gives nullptr, which the tests check before they use the
        // data.
        if (!loaded.wait(marok::test::waitLimitMilliseconds()))
            return nullptr;
        return loaded.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    }

    QTemporaryDir m_base;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
};

TEST_F(NewsDiskIOTest, NoFileGivesEmptyNews)
{
    const auto pData = load();
    ASSERT_NE(pData, nullptr);
    EXPECT_TRUE(pData->entries.empty());
    EXPECT_TRUE(pData->categoryCounts.empty());
    // A missing file is reported as a successful load of empty data, not as a failure.
    EXPECT_EQ(pData->maxEditDate, 0);
    EXPECT_FALSE(pData->isReturner);
}

TEST_F(NewsDiskIOTest, ARestartBringsTheNewsBackAsReadOnTheGuiThread)
{
    {
        TNewsStorage storage(nullptr);
        auto pReply = std::make_shared<TNewsData>();
        pReply->maxEditDate = 5;
        pReply->lastUpdateTimestamp = 1700000000;
        pReply->categoryCounts = {{GAME_CONTENTS, 2}, {SUPPORT, 1}};
        // Ids 10 and 11 fall into GAME_CONTENTS and 12 into SUPPORT, which matches the counts 2
        // and 1 above. They are all created unread, so the read flags seen after the restart come
        // from the cache merge.
        for (TNewsEntryID id : {10u, 11u, 12u})
            pReply->entries.push_back(std::make_shared<TNewsEntry>(id, 0, id == 12 ? SUPPORT : GAME_CONTENTS, REGULAR,
                                                                   "", "", QDateTime::fromSecsSinceEpoch(9), 0, false));
        storage.mergeServerNewsData(pReply);
        TNewsDiskIOAsync diskIO(m_pFileSystemHelper);
        // Joins storage and worker as sender and receiver. The signal also carries a time as its
        // second argument, which the lambda leaves out.
        QObject::connect(&storage, &TNewsStorage::startSavingNewsDataToDisk, &diskIO,
                         [&diskIO](std::shared_ptr<TNewsData> pData) { diskIO.saveNewsDataToDiskIfPossible(pData); });
        storage.saveToDisk();
        // Saving goes on in the background. Without this wait the check below could run before the
        // file is written.
        diskIO.waitForPendingDiskIO();
        EXPECT_TRUE(QFile::exists(compendiumPath())) << "complete when the wait returns";
    }
    TNewsStorage restarted(nullptr);
    const auto pData = load();
    ASSERT_NE(pData, nullptr);
    ASSERT_EQ(pData->entries.size(), 3u);
    // The entries are QObjects and belong to a thread. They must belong to the calling thread even
    // though the file is read by a worker.
    EXPECT_EQ(pData->entries[0]->thread(), QThread::currentThread());
    EXPECT_EQ(pData->lastUpdateTimestamp, 1700000000);
    restarted.mergeCachedNewsData(pData);
    EXPECT_EQ(restarted.getEntryCount(), 3u);
    EXPECT_EQ(restarted.getCategoryCount(GAME_CONTENTS), 2);
    EXPECT_EQ(restarted.getCategoryCount(SUPPORT), 1);
    for (const auto& pEntry : restarted.getEntries(GAME_CONTENTS, 0, 1))
        EXPECT_TRUE(pEntry->isRead());
}

TEST_F(NewsDiskIOTest, ADamagedFileIsKeptAsideAndTheNextSnapshotWritesAFreshOne)
{
    static const char GARBAGE_BYTES[] = "\x01\x02{not json at all\xff";
    // The size minus 1 leaves out the terminating zero of the literal, so the array holds exactly
    // the bytes that must be found again later.
    const QByteArray garbage(GARBAGE_BYTES, sizeof(GARBAGE_BYTES) - 1);
    // The first text is not JSON at all. The second is valid JSON with an array at the top instead
    // of an object, and it must count as damaged too.
    for (const QByteArray& damaged : {garbage, QByteArray("[1, 2]")}) {
        SCOPED_TRACE(damaged.toStdString());
        QFile file(compendiumPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();

        TNewsStorage storage(nullptr);
        QSignalSpy changed(&storage, &TNewsStorage::contentsChanged);
        const auto pData = load();
        ASSERT_NE(pData, nullptr);
        storage.mergeCachedNewsData(pData);
        // Damage gives empty data, and merging that into an empty storage neither adds an entry
        // nor signals a change.
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(storage.getEntryCount(), 0u);
        // Loading has already moved the damaged file away, so the next snapshot cannot overwrite
        // it.
        EXPECT_FALSE(QFile::exists(compendiumPath()));

        TNewsDiskIOAsync diskIO(m_pFileSystemHelper);
        diskIO.saveNewsDataToDiskIfPossible(std::make_shared<TNewsData>());
        diskIO.waitForPendingDiskIO();
        EXPECT_TRUE(QFile::exists(compendiumPath()));
    }
    const QStringList kept = m_pFileSystemHelper->getCacheDirectory().entryList(
        {QStringLiteral("compendium.json.broken-*")}, QDir::Files);
    // One file for each pass of the loop. The two passes may follow each other closely, so the
    // second must not replace the file kept by the first.
    ASSERT_EQ(kept.size(), 2);
    // The contents are joined because the order of the file names says nothing about which pass
    // made them.
    QByteArray keptBytes;
    for (const QString& name : kept) {
        QFile file(m_pFileSystemHelper->getCacheDirectory().filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        keptBytes += file.readAll();
    }
    EXPECT_TRUE(keptBytes.contains(garbage)) << "kept byte for byte";
}

TEST_F(NewsDiskIOTest, SnapshotsAreWrittenInTheirOrder)
{
    TNewsDiskIOAsync diskIO(m_pFileSystemHelper);
    // Five saves are requested without waiting in between. The file can only end with edit date 5
    // if the last request is also the last one written.
    for (int editDate = 1; editDate <= 5; ++editDate) {
        auto pData = std::make_shared<TNewsData>();
        pData->maxEditDate = editDate;
        diskIO.saveNewsDataToDiskIfPossible(pData);
    }
    diskIO.waitForPendingDiskIO();
    const auto pData = load();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->maxEditDate, 5);
}

}  // namespace newsdiskio_test
