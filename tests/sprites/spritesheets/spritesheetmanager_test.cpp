// Spritesheets from the synthetic asset kit through the manager: decoding in the pool and in
// the calling thread, the marker pixel of every sprite, sheets that were never delivered, and
// sheets that cannot be decoded.

#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"

#include "assetkitfiles.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::sprites::TCompressedSpritesheetPointer;
using marok::sprites::TSpritesheetCache;
using marok::sprites::TSpritesheetDecompressor;
using marok::sprites::TSpritesheetDecompressorSynchronous;
using marok::sprites::TSpritesheetDecompressorThreadpool;
using marok::sprites::TSpritesheetManager;
using marok::sprites::TSpritesheetPointer;

// Takes the directory as a parameter so that the good kit and its variants go through the same
// road: a variant keeps its sheets under the same file names below "assets", and only the
// directory differs.
TCompressedSpritesheetPointer kitSheet(const QString& baseDirectory, const QString& fileName)
{
    return shared::TFileSystemHelper().loadFile(QDir(baseDirectory).filePath(QStringLiteral("assets/") + fileName));
}

// The id of a sheet in these tests is its file name in the manifest. JSON lookups that find
// nothing give an empty string and no error, so the manifest must list at least one sheet.
QString firstKitSheet()
{
    return marok::test::assetkit::manifest().value("sheets").toArray().first().toObject().value("file").toString();
}

// Each manager gets a new cache of its own, so no test sees sheets decoded by another. The
// decompressor is shared: a test that wants to spy on it passes a copy of its pointer and keeps
// its own.
std::unique_ptr<TSpritesheetManager> makeManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                                                 quint32 capacity = 16)
{
    return std::make_unique<TSpritesheetManager>(std::move(pDecompressor),
                                                 std::make_shared<TSpritesheetCache>(capacity));
}

// Decoded by the pool: asks until the sheet is there, letting the event loop run in between.
TSpritesheetPointer waitForSheet(TSpritesheetManager& manager, const QString& id)
{
    // Lives outside the lambda because each poll assigns it, and the answer of the last poll is
    // what the function returns.
    TSpritesheetPointer pSheet;
    const bool arrived = QTest::qWaitFor([&] { return (pSheet = manager.getSpritesheet(id)) != nullptr; },
                                         marok::test::waitLimitMilliseconds());
    // This failure does not end the test. After a timeout the function returns null, so callers
    // must check the pointer before they use it.
    EXPECT_TRUE(arrived) << "sheet " << id.toStdString();
    return pSheet;
}

// Accepts null and answers false, so the result of a timed-out wait can be passed in directly. The
// fill is sampled at two opposite corners; 383 is the last index of a side of 384.
bool isMagentaSheet(const TSpritesheetPointer& pSheet)
{
    return pSheet && pSheet->size() == QSize(384, 384) && pSheet->format() == QImage::Format_ARGB32_Premultiplied
        && pSheet->pixel(0, 0) == QColor(Qt::magenta).rgba() && pSheet->pixel(383, 383) == QColor(Qt::magenta).rgba();
}

TEST(SpritesheetManager, EveryKitSpriteShowsItsManifestMarkerOnTheDecodedSheet)
{
    // All sheets are handed over before the first sprite is asked for, so the sprites may name
    // them in any order.
    auto manager = makeManager(std::make_shared<TSpritesheetDecompressorThreadpool>());
    const QJsonObject& manifest = marok::test::assetkit::manifest();
    for (const QJsonValue& sheet : manifest.value("sheets").toArray()) {
        const QString file = sheet.toObject().value("file").toString();
        manager->addCompressedSpritesheet(file, kitSheet(marok::test::assetkit::kitDirectory(), file));
    }
    // Every sprite of the manifest: its sheet, its rectangle and, inside it, the marker colour
    // that the kit painted for that sprite id alone.
    const QJsonObject sprites = manifest.value("sprites").toObject();
    // With an empty object the loop below would run zero times and the test would pass without
    // checking a sprite.
    ASSERT_FALSE(sprites.isEmpty());
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        const QJsonObject sprite = it.value().toObject();
        // Many sprites can share a sheet. The first one waits for the decode, and later ones get
        // their answer on the first poll as long as the cache still holds the sheet.
        const TSpritesheetPointer pSheet = waitForSheet(*manager, sprite.value("sheet").toString());
        ASSERT_NE(pSheet, nullptr) << it.key().toStdString();
        ASSERT_EQ(pSheet->format(), QImage::Format_ARGB32_Premultiplied);
        const QJsonArray rect = sprite.value("rect").toArray();
        const QJsonArray marker = sprite.value("markerRect").toArray();
        const QJsonArray colour = sprite.value("marker").toArray();
        // The marker rectangle is relative to the sprite, so both origins are added, and half the
        // marker's size leads to its middle, away from its edges. A sprite at 32,64 with an 8 by 8
        // marker at 4,4 is sampled at 40,72.
        const QPoint pixel(rect[0].toInt() + marker[0].toInt() + marker[2].toInt() / 2,
                           rect[1].toInt() + marker[1].toInt() + marker[3].toInt() / 2);
        // A QColor built from a QRgb ignores the alpha and is opaque, so the two sides can only be
        // equal when the fourth number of the manifest colour is 255.
        EXPECT_EQ(QColor(pSheet->pixel(pixel)),
                  QColor(colour[0].toInt(), colour[1].toInt(), colour[2].toInt(), colour[3].toInt()))
            << "sprite " << it.key().toStdString();
    }
}

TEST(SpritesheetManager, PoolDecodeAnswersNullFirstStartsOneDecodeAndThenTheImage)
{
    auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    auto manager = makeManager(pDecompressor);
    const QString id = firstKitSheet();
    manager->addCompressedSpritesheet(id, kitSheet(marok::test::assetkit::kitDirectory(), id));
    // Both spies are attached before the first ask, because a spy records only what is emitted
    // after its construction.
    QSignalSpy finished(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    QSignalSpy missing(manager.get(), &TSpritesheetManager::spritesheetMissing);

    // The compressed sheet is at hand, so this ask starts the decode and answers null without
    // reporting the sheet as missing.
    EXPECT_EQ(manager->getSpritesheet(id), nullptr);
    EXPECT_TRUE(missing.isEmpty());
    // Asked again while decoding: still null, and the loader is told, but no second decode.
    EXPECT_EQ(manager->getSpritesheet(id), nullptr);
    // The spy was still empty after the first ask, so this one report belongs to the second.
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.first().first().toString(), id);

    // The wait succeeds only when the signal is emitted while it runs.
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    // Asked once and without a retry, so the manager must already have stored the image when the
    // wait for the signal ends.
    const TSpritesheetPointer pSheet = manager->getSpritesheet(id);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->size(), QSize(384, 384));
    // Gives a second decode, had one been started, time to finish and be counted by the next line.
    QTest::qWait(20);
    EXPECT_EQ(finished.size(), 1);
    // The compressed sheet is back, so the sheet can be decoded again once the cache drops it.
    EXPECT_TRUE(manager->hasCompressedSpritesheet(id));
}

TEST(SpritesheetManager, SynchronousDecompressorAnswersAtOnce)
{
    auto manager = makeManager(std::make_shared<TSpritesheetDecompressorSynchronous>());
    const QString id = firstKitSheet();
    manager->addCompressedSpritesheet(id, kitSheet(marok::test::assetkit::kitDirectory(), id));
    // No event loop runs between adding the sheet and this ask, so the image must be made inside
    // the call itself.
    const TSpritesheetPointer pSheet = manager->getSpritesheet(id);
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->size(), QSize(384, 384));
    // Compares pointers, not pixels: the second answer must be the very same image, taken from the
    // cache.
    EXPECT_EQ(manager->getSpritesheet(id), pSheet);
}

TEST(SpritesheetManager, SheetNeverDeliveredIsReportedMissingEachTime)
{
    auto manager = makeManager(std::make_shared<TSpritesheetDecompressorSynchronous>());
    QSignalSpy missing(manager.get(), &TSpritesheetManager::spritesheetMissing);
    // Both ways of asking report the sheet, and the first report does not silence the second: the
    // get gives entry 0 and the request entry 1.
    EXPECT_EQ(manager->getSpritesheet(QStringLiteral("never.png")), nullptr);
    manager->requestSpritesheet(QStringLiteral("never.png"));
    ASSERT_EQ(missing.size(), 2);
    EXPECT_EQ(missing.at(1).first().toString(), QStringLiteral("never.png"));
}

TEST(SpritesheetManager, RequestStartsTheDecodeAndDropsTheAnswer)
{
    auto pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    auto manager = makeManager(pDecompressor);
    const QString id = firstKitSheet();
    manager->addCompressedSpritesheet(id, kitSheet(marok::test::assetkit::kitDirectory(), id));
    QSignalSpy finished(pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    manager->requestSpritesheet(id);
    ASSERT_TRUE(finished.wait(marok::test::waitLimitMilliseconds()));
    // A single ask without waiting. Had the request not left the image in the cache, this call
    // would only start a decode and answer null.
    EXPECT_NE(manager->getSpritesheet(id), nullptr);
}

struct UndecodableCase
{
    std::string name;
    // Picks the decompressor, so that failures in the pool and in the calling thread are held to
    // the same results.
    bool synchronous;
};

class UndecodableSheetTest : public ::testing::TestWithParam<UndecodableCase>
{
};

TEST_P(UndecodableSheetTest, KitSheetOfNoImageBecomesMagentaWithOneSignalAndNoCriticalLine)
{
    // Starts before the decompressor and the manager exist, so that critical lines from their
    // construction count as well.
    marok::test::TMessageCapture capture;
    std::shared_ptr<TSpritesheetDecompressor> pDecompressor;
    if (GetParam().synchronous)
        pDecompressor = std::make_shared<TSpritesheetDecompressorSynchronous>();
    else
        pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    auto manager = makeManager(pDecompressor);
    const QString id = firstKitSheet();
    manager->addCompressedSpritesheet(
        id, kitSheet(marok::test::assetkit::variantDirectory(QStringLiteral("undecodable-sheet")), id));
    QSignalSpy failed(manager.get(), &TSpritesheetManager::spritesheetUncompressFailed);

    // Serves both decompressors: the synchronous one satisfies the first poll, the pool a later
    // one.
    const TSpritesheetPointer pSheet = waitForSheet(*manager, id);
    EXPECT_TRUE(isMagentaSheet(pSheet));
    // Cached like a good sheet: asking again neither decodes nor reports again.
    EXPECT_EQ(manager->getSpritesheet(id), pSheet);
    // Leaves time for a late second signal, which would break the count of exactly one.
    QTest::qWait(20);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first().toString(), id);
    EXPECT_TRUE(capture.messages(QtCriticalMsg).isEmpty()) << capture.messages(QtCriticalMsg).join('\n').toStdString();
}

// Covers every parameterised test of this suite, including the one that follows further down.
INSTANTIATE_TEST_SUITE_P(Decompressors, UndecodableSheetTest,
                         ::testing::Values(UndecodableCase{"pool", false}, UndecodableCase{"synchronous", true}),
                         marok::test::TCaseNameMember());

TEST_P(UndecodableSheetTest, SheetWhoseFileVanishedLogsTheReasonAndBecomesMagenta)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("gone.png"));
    marok::test::writeBytes(path, "bytes");
    auto pBlob = shared::TFileSystemHelper().loadFile(path);
    // The file goes only after loadFile has returned, so the failure falls on the later read of
    // the blob and not on loading it.
    ASSERT_TRUE(QFile::remove(path));

    marok::test::TMessageCapture capture;
    std::shared_ptr<TSpritesheetDecompressor> pDecompressor;
    if (GetParam().synchronous)
        pDecompressor = std::make_shared<TSpritesheetDecompressorSynchronous>();
    else
        pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    auto manager = makeManager(pDecompressor);
    manager->addCompressedSpritesheet(QStringLiteral("gone.png"), pBlob);
    QSignalSpy failed(manager.get(), &TSpritesheetManager::spritesheetUncompressFailed);

    EXPECT_TRUE(isMagentaSheet(waitForSheet(*manager, QStringLiteral("gone.png"))));
    EXPECT_EQ(failed.size(), 1);
    // The path fills the placeholder, while the id after the last full stop is plain text.
    // Comparing the whole list below means that a second critical line fails the test too.
    const QString expected = QStringLiteral("I/O error on file '%1': Could not open file. "
                                            "Try to delete this file and restart the client to get an uncorrupted "
                                            "version. gone.png")
                                 .arg(path);
    EXPECT_EQ(capture.messages(QtCriticalMsg), QStringList{expected});
}

struct ImageCase
{
    std::string name;
    QSize size;  // an empty size: bytes that are no image
    bool decoded;
};

class SpritesheetImageTest : public ::testing::TestWithParam<ImageCase>
{
};

TEST_P(SpritesheetImageTest, DecodesImagesUpToTheSideLimitAndRefusesTheRest)
{
    // Stays as it is for the case with a default QSize, which counts as empty.
    QByteArray bytes = "no image at all";
    if (!GetParam().size.isEmpty()) {
        // The source has no alpha format, so the format check at the end shows that the decoder
        // converts its result.
        QImage image(GetParam().size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&bytes);
        // The buffer writes into this same array, so the placeholder text has to go before the PNG
        // is written.
        bytes.clear();
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    const QImage decoded = marok::sprites::decodeSpritesheetImage(bytes);
    // A refusal shows as a null image, not as an exception.
    EXPECT_EQ(!decoded.isNull(), GetParam().decoded);
    if (GetParam().decoded) {
        EXPECT_EQ(decoded.size(), GetParam().size);
        EXPECT_EQ(decoded.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(QColor(decoded.pixel(0, 0)), QColor(Qt::blue));
    }
}

// The limit is checked from both sides: 8192 passes and 8193 fails, for width and height
// separately. The other side is 1, so the refused images hold only 8193 pixels, far fewer than the
// accepted 384 by 384 sheet, and only the side length can be the reason.
INSTANTIATE_TEST_SUITE_P(Sizes, SpritesheetImageTest,
                         ::testing::Values(ImageCase{"a sheet", QSize(384, 384), true},
                                           ImageCase{"at the width limit", QSize(8192, 1), true},
                                           ImageCase{"too wide", QSize(8193, 1), false},
                                           ImageCase{"too high", QSize(1, 8193), false},
                                           ImageCase{"no image", QSize(), false}),
                         marok::test::TCaseNameMember(marok::test::caseName));

TEST(SpritesheetDecompressorConcurrentException, CarriesTheTextThroughCloneAndRaise)
{
    const marok::sprites::TSpritesheetDecompressorConcurrentException original(std::runtime_error("broken sheet"));
    // clone returns a raw pointer that the caller owns.
    std::unique_ptr<QException> pCopy(original.clone());
    EXPECT_STREQ(pCopy->what(), "broken sheet");
    try {
        // Called through the base class, as code that knows only QException would do. FAIL leaves
        // the function with a return, so the catch below does not swallow it.
        pCopy->raise();
        FAIL() << "raise did not throw";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "broken sheet");
    }
}

}  // namespace
