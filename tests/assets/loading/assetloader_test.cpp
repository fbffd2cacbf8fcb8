// The loader on its own and the manager's counting: worker counts, the priority queue, the
// destructor, additional assets and the file names the helper accepts.

#include "assetpipeline.h"

#include "assetkitfiles.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

using marok::assets::TAsset;
using marok::assets::TAssetAsyncLoader;
using marok::assets::TAssetFileSystemHelper;
using marok::assets::TAssetManager;
using marok::assets::test::TAssetDirectoryCopy;
using marok::assets::test::TAssetPipeline;
using marok::test::thrownText;
namespace kit = marok::test::assetkit;

// The outer "sounds" object describes the sound message, the inner one holds an entry per sound.
// Their number is the baseline that the sound manager's request count is compared with.
quint32 kitSoundFileCount()
{
    return static_cast<quint32>(kit::manifest().value("sounds").toObject().value("sounds").toObject().size());
}

// The base is the directory that holds "assets" and "sounds". QTemporaryDir removes its directory
// when it is destroyed, so the tests keep it alive for as long as the helper is in use.
std::shared_ptr<marok::shared::TMarokFileSystemHelper> productHelper(const QString& base)
{
    return std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(base),
                                                                   std::make_shared<shared::TFileSystemHelper>());
}

// Opening "block" waits until the test releases it, so a worker can be held busy.
class TBlockingAssetFileSystemHelper : public TAssetFileSystemHelper
{
public:
    using TAssetFileSystemHelper::TAssetFileSystemHelper;

    // Runs on a worker's thread. It reports through m_blocked before it waits on m_release. Once
    // the test has acquired m_blocked, it knows that the worker has taken the job and is held.
    // Other names go straight to the base class.
    std::shared_ptr<shared::TReadOnlyMemoryBlob> loadAsset(const TAsset& asset) const override
    {
        if (asset.m_Filename == QStringLiteral("block")) {
            m_blocked.release();
            m_release.acquire();
        }
        return TAssetFileSystemHelper::loadAsset(asset);
    }

    // Both are mutable because loadAsset() is const. Each load of "block" uses up one permit of
    // m_release, so the test has to release once for every such load before the loader can end.
    mutable QSemaphore m_blocked;
    mutable QSemaphore m_release;
};

// An ideal thread count as it goes in, and the number of workers that must come out.
struct WorkerCountCase
{
    std::string name;
    int idealThreadCount;
    int workers;
};

class WorkerCountTest : public ::testing::TestWithParam<WorkerCountCase>
{
};

TEST_P(WorkerCountTest, FollowsTheClampOfTheIdealThreadCount)
{
    // The rule is checked twice, as the static function and through a loader built with the same
    // number, so the constructor can't drift away from the function.
    EXPECT_EQ(TAssetAsyncLoader::workerCountForIdealThreadCount(GetParam().idealThreadCount), GetParam().workers);
    QTemporaryDir base;
    TAssetAsyncLoader loader(std::make_shared<TAssetFileSystemHelper>(productHelper(base.path())),
                             GetParam().idealThreadCount);
    EXPECT_EQ(loader.getWorkerCount(), GetParam().workers);
}

// The result is kept between 1 and 4: 0 gives 1, 4 stays 4 and 8 gives 4. A count of -1 read as
// unsigned is 4294967295 and so gives 4, where a signed comparison would have given 1.
INSTANTIATE_TEST_SUITE_P(Counts, WorkerCountTest,
                         ::testing::Values(WorkerCountCase{"none", 0, 1}, WorkerCountCase{"one", 1, 1},
                                           WorkerCountCase{"four", 4, 4}, WorkerCountCase{"eight", 8, 4},
                                           WorkerCountCase{"negative_is_a_large_unsigned", -1, 4}),
                         marok::test::TCaseNameMember());

TEST(AssetAsyncLoader, MissingSheetJumpsThePendingQueueAndIsOpenedNext)
{
    QTemporaryDir base;
    auto pHelper = std::make_shared<TBlockingAssetFileSystemHelper>(productHelper(base.path()));
    // Sprites are looked up below "assets". The files have to exist for the loads to succeed and
    // be delivered; their content is not looked at.
    for (const char* name : {"block", "a.png", "b.png", "c.png"})
        marok::test::writeBytes(QDir(base.path()).filePath(QStringLiteral("assets/") + name), "x");
    // With a single worker the assets are opened one after another, which makes the order of
    // delivery predictable.
    TAssetAsyncLoader loader(pHelper, 1);
    marok::sprites::TSpritesheetManager spritesheets(
        std::make_shared<marok::sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<marok::sprites::TSpritesheetCache>(2));
    // Both objects live in the test's thread, so the slot runs directly inside getSpritesheet().
    // The queues can be looked at as soon as that call returns.
    QObject::connect(&spritesheets, &marok::sprites::TSpritesheetManager::spritesheetMissing, &loader,
                     &TAssetAsyncLoader::priorityLoadOfSpritesheet);
    QStringList delivered;
    // With the loader as context, the lambda runs in the loader's thread, which is the test's own.
    // The list therefore needs no lock, but it grows only while the event loop runs.
    QObject::connect(&loader, &TAssetAsyncLoader::assetLoaded, &loader,
                     [&delivered](const TAsset& asset) { delivered.append(asset.m_Filename); });

    loader.addAssetToQueue(TAsset(marok::assets::AssetTypeSprite, "block"), true);
    // Waits until the worker is held inside "block". Without this, it could take one of the next
    // three assets and the queue sizes below would depend on timing.
    ASSERT_TRUE(pHelper->m_blocked.tryAcquire(1, marok::test::waitLimitMilliseconds()));
    for (const char* name : {"a.png", "b.png", "c.png"})
        loader.addAssetToQueue(TAsset(marok::assets::AssetTypeSprite, name), false);

    // The sheet is wanted before it arrived: it moves to the priority queue.
    EXPECT_EQ(spritesheets.getSpritesheet(QStringLiteral("c.png")), nullptr);
    {
        const auto pQueue = loader.getWorkQueue();
        QMutexLocker locker(&pQueue->m_queueMutex);
        // Three sheets were added as pending. Moving c.png leaves 1 in the priority queue and 2
        // pending, so the sheet is moved and not copied.
        ASSERT_EQ(pQueue->m_priorityAssets.size(), 1u);
        EXPECT_EQ(pQueue->m_priorityAssets.front().m_Filename, QStringLiteral("c.png"));
        EXPECT_EQ(pQueue->m_pendingAssets.size(), 2u);
    }
    // A sheet that is not pending changes nothing.
    loader.priorityLoadOfSpritesheet(QStringLiteral("unknown.png"));
    EXPECT_EQ(loader.getWorkQueue()->m_priorityAssets.size(), 1u);

    // Lets the worker finish "block" and go on to the queues. qWaitFor() runs the event loop,
    // through which the deliveries arrive.
    pHelper->m_release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.size() == 4; }, marok::test::waitLimitMilliseconds()));
    // Only the first two are compared: "block" was already in hand, and c.png has to overtake
    // a.png and b.png, which were queued before it.
    EXPECT_EQ(delivered.mid(0, 2), (QStringList{"block", "c.png"}));
}

TEST(AssetAsyncLoader, DestructorJoinsEveryWorkerAndDeliversNothingAfterwards)
{
    QTemporaryDir base;
    auto pHelper = std::make_shared<TBlockingAssetFileSystemHelper>(productHelper(base.path()));
    marok::test::writeBytes(QDir(base.path()).filePath(QStringLiteral("assets/block")), "x");
    // A count of 8 is clamped to four workers, so several threads have to be ended and not just
    // the one that is held.
    auto pLoader = std::make_unique<TAssetAsyncLoader>(pHelper, 8);
    int delivered = 0;
    // A separate object that outlives the loader. A call already posted to it would still be run
    // by the wait at the end and be counted.
    QObject receiver;
    QObject::connect(pLoader.get(), &TAssetAsyncLoader::assetLoaded, &receiver, [&delivered] { ++delivered; });
    pLoader->addAssetToQueue(TAsset(marok::assets::AssetTypeSprite, "block"), true);
    pLoader->addAssetToQueue(TAsset(marok::assets::AssetTypeSprite, "pending.png"), false);
    // Makes sure that a job really is in progress when the destructor starts.
    ASSERT_TRUE(pHelper->m_blocked.tryAcquire(1, marok::test::waitLimitMilliseconds()));
    // Released before the destructor, which then waits for the job in hand to end.
    pHelper->m_release.release();
    pLoader.reset();
    // Every worker went with its thread and gave up its share of the helper.
    EXPECT_EQ(pHelper.use_count(), 1);
    // Runs the event loop so that a queued delivery would have its chance. Without it the count
    // would be 0 whatever the loader had posted.
    QTest::qWait(50);
    EXPECT_EQ(delivered, 0);
}

TEST(AssetManager, SilentFailureSettlesReportedOneBlocksAndRepeatedNameIsExpectedOnce)
{
    const TAssetDirectoryCopy copy(kit::kitDirectory());
    // Built on a copy of the kit with no missing-effect.ogg in it, so that request is bound to
    // fail.
    TAssetPipeline pipeline(copy.basePath());
    // Requested while the catalogue entries are queued, before any of them can arrive.
    QObject::connect(pipeline.m_pManager.get(), &TAssetManager::spritesheetMetadataComplete, pipeline.m_pManager.get(),
                     [&pipeline] {
                         TAsset silent(marok::assets::AssetTypeSoundEffect, QStringLiteral("missing-effect.ogg"));
                         // With this flag off, a failed load is logged and counted as answered. It
                         // neither raises an error nor holds up completion.
                         silent.m_ReportLoadError = false;
                         pipeline.m_pManager->onNewAdditionalAssetToLoad(silent, false);
                         // Repeats a name that the catalogue has already queued. If it were
                         // expected twice but arrived once, the count would never be met and the
                         // run would not complete.
                         pipeline.m_pManager->onNewAdditionalAssetToLoad(
                             TAsset(marok::assets::AssetTypeStaticMapData, QStringLiteral("staticmapdata.dat")), false);
                     });
    marok::test::TMessageCapture capture;
    pipeline.start();
    ASSERT_TRUE(pipeline.waitForCompletionOrError());
    EXPECT_TRUE(pipeline.m_errors.isEmpty()) << pipeline.m_errors.join('\n').toStdString();
    EXPECT_EQ(pipeline.m_completeCount, 1);
    // Only the kit's own sound files were handed over; the log says what was left out.
    EXPECT_EQ(pipeline.m_pSoundManager->getRequestedCount(), kitSoundFileCount());
    // filter() keeps just the lines with "left out", and comparing the whole list also shows that
    // no other asset was dropped.
    EXPECT_EQ(capture.messages(QtInfoMsg).filter(QStringLiteral("left out")),
              QStringList{QStringLiteral("Asset 'missing-effect.ogg' is left out: I/O error on file '%1': "
                                         "File does not exist")
                              .arg(copy.soundsPath("missing-effect.ogg"))});

    // A reported failure does not settle: the error comes, completion does not.
    const TAssetDirectoryCopy second(kit::kitDirectory());
    // The same request pattern with m_ReportLoadError left at its default, so the missing file is
    // reported.
    TAssetPipeline blocked(second.basePath());
    QObject::connect(blocked.m_pManager.get(), &TAssetManager::spritesheetMetadataComplete, blocked.m_pManager.get(),
                     [&blocked] {
                         blocked.m_pManager->onNewAdditionalAssetToLoad(
                             TAsset(marok::assets::AssetTypeMapResource, QStringLiteral("missing-map.png")), false);
                     });
    blocked.start();
    ASSERT_TRUE(blocked.waitForCompletionOrError());
    // The first wait ends as soon as the error is there, with other loads perhaps still running.
    // Waiting for the rest gives a wrong completion time to show up before the count is checked.
    ASSERT_TRUE(blocked.waitUntilEveryRequestHasAnswered());
    EXPECT_EQ(blocked.m_errors,
              QStringList{QStringLiteral("Failed to load asset 'missing-map.png' from '%1': I/O error on file '%2': "
                                         "File does not exist")
                              .arg(QDir(second.assetsPath()).absolutePath(), second.assetsPath("missing-map.png"))});
    EXPECT_EQ(blocked.m_completeCount, 0);
    // The appearances were taken, which moves the run this far. The asset that never settled keeps
    // it from COMPLETE.
    EXPECT_EQ(blocked.m_pManager->getState(), marok::assets::APPEARANCES_LOADED);
}

TEST(AssetManager, AdditionalAssetsReachTheirConsumersAndAreRefusedAfterTermination)
{
    const TAssetDirectoryCopy copy(kit::kitDirectory());
    // The type decides the folder: the effect and the stream are looked up below "sounds", the map
    // below "assets".
    marok::test::writeBytes(copy.soundsPath("effect.ogg"), "effect");
    marok::test::writeBytes(copy.soundsPath("stream.ogg"), "stream");
    marok::test::writeBytes(copy.assetsPath("map.dat"), "four");
    TAssetPipeline pipeline(copy.basePath());
    // The map storage and the sound metadata manager ask through their own signals.
    QObject::connect(pipeline.m_pManager.get(), &TAssetManager::spritesheetMetadataComplete, pipeline.m_pManager.get(),
                     [&pipeline] {
                         // The consumers' signals are emitted instead of calling the manager's
                         // slot, so the test also covers the connections between them.
                         Q_EMIT pipeline.m_pSoundMetadataManager->newAssetDataToLoad(
                             TAsset(marok::assets::AssetTypeSoundEffect, QStringLiteral("effect.ogg")), false);
                         Q_EMIT pipeline.m_pSoundMetadataManager->newAssetDataToLoad(
                             TAsset(marok::assets::AssetTypeSoundStream, QStringLiteral("stream.ogg")), false);
                         Q_EMIT pipeline.m_pMapStorage->newAssetDataToLoad(
                             TAsset(marok::assets::AssetTypeMap, QStringLiteral("map.dat")), true);
                     });
    pipeline.start();
    ASSERT_TRUE(pipeline.waitForCompletionOrError());
    ASSERT_TRUE(pipeline.m_errors.isEmpty()) << pipeline.m_errors.join('\n').toStdString();
    // The effect and the stream add two requests to the kit's own sounds. The map goes to the map
    // storage and is not counted here.
    EXPECT_EQ(pipeline.m_pSoundManager->getRequestedCount(), kitSoundFileCount() + 2);
    // Neither file is in the kit's metadata: both are filed under id 0, which never plays.
    EXPECT_EQ(pipeline.m_pSoundManager->getSoundAsset(0).filePath(), copy.soundsPath("stream.ogg"));
    // The file written above holds the four bytes of "four".
    EXPECT_EQ(pipeline.m_pMapStorage->getMapAssetByteCount(), 4);

    pipeline.m_pManager->terminateLoader();
    pipeline.m_pManager->onNewAdditionalAssetToLoad(TAsset(marok::assets::AssetTypeMapResource, "late.png"), false);
    // The list was empty before termination, so its last entry can only come from the request just
    // made.
    EXPECT_EQ(pipeline.m_errors.last(),
              QStringLiteral("Could not add asset 'late.png' to queue: Loader is already terminated"));
    // A manager starts once: by now its state is past INITIAL, and start() throws with the
    // violated condition as its text.
    EXPECT_EQ(thrownText<std::runtime_error>([&] { pipeline.m_pManager->start(); }), "m_State != INITIAL");
}

// One file name as a catalogue could give it, with the type that selects its folder.
struct FileNameCase
{
    std::string name;
    int type;
    QString fileName;
    // Empty: refused as leaving its directory; otherwise the opened file below the base.
    QString opened;
};

class AssetFileNameTest : public ::testing::TestWithParam<FileNameCase>
{
};

TEST_P(AssetFileNameTest, OpensOnlyInsideTheAssetsOwnDirectory)
{
    QTemporaryDir base;
    // packed.dat exists only with the .lzma suffix. outside.dat really exists beside the two
    // folders, so a refusal can't be mistaken for a missing file.
    for (const char* file :
         {"assets/plain.dat", "assets/packed.dat.lzma", "assets/sub/inner.dat", "sounds/music.ogg", "outside.dat"})
        marok::test::writeBytes(QDir(base.path()).filePath(file), "x");
    // The name link.dat looks harmless in itself. Only following the link shows that it ends
    // outside "assets", so a check of the text alone would let it through.
    QFile::link(QDir(base.path()).filePath("outside.dat"), QDir(base.path()).filePath("assets/link.dat"));
    const TAssetFileSystemHelper helper(productHelper(base.path()));
    const TAsset asset(GetParam().type, GetParam().fileName);
    if (GetParam().opened.isEmpty()) {
        // The message repeats the name as it was given, not the path it would lead to.
        EXPECT_EQ(
            thrownText<std::runtime_error>([&] { helper.loadAsset(asset); }),
            QStringLiteral("The file name '%1' leaves its asset directory").arg(GetParam().fileName).toStdString());
        return;
    }
    const auto pBlob = helper.loadAsset(asset);
    EXPECT_EQ(pBlob->getFileName(), QDir(base.path()).filePath(GetParam().opened));
    // The cast gives null for any other kind of blob, so both directions are checked: a .lzma file
    // has to come as the unpacking blob, and a plain file must not.
    EXPECT_EQ(dynamic_cast<const shared::TLZMACompressedReadOnlyMemoryBlob*>(pBlob.get()) != nullptr,
              GetParam().opened.endsWith(".lzma"));
}

// "sub/../../outside.dat" goes into sub, back to assets and then up to the base, so it leaves
// although it starts inside. An absolute path would replace the folder when joined by QDir. The
// backslash form has to be refused even where a backslash is an ordinary character in names. The
// case names contain spaces, which gtest doesn't accept, so they go through caseName.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetFileNameTest,
    ::testing::Values(
        FileNameCase{"plain file", marok::assets::AssetTypeSprite, "plain.dat", "assets/plain.dat"},
        FileNameCase{"container beside a missing name", marok::assets::AssetTypeAppearances, "packed.dat",
                     "assets/packed.dat.lzma"},
        FileNameCase{"subdirectory", marok::assets::AssetTypeSprite, "sub/inner.dat", "assets/sub/inner.dat"},
        FileNameCase{"sound stream in the sounds directory", marok::assets::AssetTypeSoundStream, "music.ogg",
                     "sounds/music.ogg"},
        FileNameCase{"parent directory", marok::assets::AssetTypeSprite, "../outside.dat", ""},
        FileNameCase{"parent inside the path", marok::assets::AssetTypeSprite, "sub/../../outside.dat", ""},
        FileNameCase{"absolute path", marok::assets::AssetTypeSprite, "/etc/hostname", ""},
        FileNameCase{"backslash parent", marok::assets::AssetTypeSprite, "..\\outside.dat", ""},
        FileNameCase{"empty name", marok::assets::AssetTypeSprite, "", ""},
        FileNameCase{"link that leads out", marok::assets::AssetTypeSprite, "link.dat", ""}),
    marok::test::TCaseNameMember(marok::test::caseName));

TEST(AssetFileSystemHelper, MissingFileGivesTheIOErrorWithItsPath)
{
    QTemporaryDir base;
    const TAssetFileSystemHelper helper(productHelper(base.path()));
    // The path in the message is the plain name below "sounds", without the .lzma suffix. The
    // loading tests build their expected texts on this same wording.
    EXPECT_EQ(thrownText<std::runtime_error>(
                  [&] { helper.loadAsset(TAsset(marok::assets::AssetTypeSounds, QStringLiteral("sounds.dat"))); }),
              QStringLiteral("I/O error on file '%1': File does not exist")
                  .arg(QDir(base.path()).filePath("sounds/sounds.dat"))
                  .toStdString());
}

}  // namespace
