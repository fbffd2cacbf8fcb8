// The minimap disk I/O on real files in a temporary user-data directory: tiles, the markers
// file, damaged files, failed writes, killed writers and the pool's order.
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptile.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using marok::minimap::TMinimapDiskIOAsync;
using marok::minimap::TMinimapTile;
using marok::protobuf::minimap::MinimapMarkerFileContent;
using marok::test::readBytes;
using marok::test::TMessageCapture;
using marok::test::writeBytes;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// Both coordinates are multiples of the tile size: 127 * 256 and 124 * 256. The crash writer saves
// at the same origin, and some expected log lines spell the numbers out, so a change here has to
// be made there as well.
const TWorldMapCoordinate ORIGIN(32512, 31744, 7);

// Refuses every write into one directory, as a read-only directory does for a user who is not
// root; the tests run as root on some machines, where a directory's mode stops nothing.
class TReadOnlyDirectoryFileSystem : public ::shared::TFileSystemHelper
{
public:
    // Takes a function instead of a path, so the fixture can switch the refusal on and off after
    // the file system has been handed to its users.
    explicit TReadOnlyDirectoryFileSystem(std::function<QString()> readOnlyDirectory)
        : m_readOnlyDirectory(std::move(readOnlyDirectory))
    {
    }

    void writeFile(const QString& path, const QByteArray& data) const override
    {
        // Throws before the base class touches the file, so a refused write leaves the old content
        // as it was. The resulting message is the "I/O error on file '" that the failed-write test
        // looks for.
        if (isReadOnly(path))
            ::shared::throwIOError(path, QStringLiteral("Could not open file."));
        ::shared::TFileSystemHelper::writeFile(path, data);
    }

    // True only for files directly in the directory, since the parent path is compared as a whole;
    // a file in a subdirectory is not refused.
    bool isReadOnly(const QString& path) const
    {
        const QString directory = m_readOnlyDirectory();
        // The test for an empty string has to come first: QDir of an empty path means the current
        // directory, so without it files there would count as read-only.
        return !directory.isEmpty() && QFileInfo(path).absolutePath() == QDir(directory).absolutePath();
    }

private:
    std::function<QString()> m_readOnlyDirectory;
};

// Renames nothing in the read-only directory, as there for a user who is not root.
class TDiskIOOnReadOnlyDirectory : public TMinimapDiskIOAsync
{
public:
    // The file system must be the same object that the helper writes through. Then one switch
    // governs both writes and renames, as one directory mode would.
    TDiskIOOnReadOnlyDirectory(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                               std::shared_ptr<TReadOnlyDirectoryFileSystem> pFileSystem)
        : TMinimapDiskIOAsync(std::move(pFileSystemHelper))
        , m_pFileSystem(std::move(pFileSystem))
    {
    }

protected:
    QString moveFileAside(const QString& path) const override
    {
        // An empty name is the answer for "could not be moved". The tests then expect the disk I/O
        // to refuse saves to that file for the rest of the run.
        return m_pFileSystem->isReadOnly(path) ? QString() : TMinimapDiskIOAsync::moveFileAside(path);
    }

private:
    std::shared_ptr<TReadOnlyDirectoryFileSystem> m_pFileSystem;
};

// Gives each test its own temporary user-data directory and its own disk I/O object, so neither
// files nor refused origins carry over from one test to the next.
class MinimapDiskIOTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use pDiskIO and the
    // paths without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        userData = temporary.filePath(QStringLiteral("userdata"));
        ASSERT_TRUE(QDir().mkpath(userData));
        // The lambda reads the member at each call. It is empty at first, so nothing is refused
        // until makeMinimapDirectoryReadOnly fills it.
        auto pFileSystem = std::make_shared<TReadOnlyDirectoryFileSystem>([this] { return readOnlyDirectory; });
        pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(userData), pFileSystem);
        pFileSystemHelper->setUserDataDirectory(QDir(userData));
        pDiskIO = std::make_unique<TDiskIOOnReadOnlyDirectory>(pFileSystemHelper, pFileSystem);
    }

    void TearDown() override
    {
        // A test that stops at an ASSERT may leave the directory without write permission, and an
        // ordinary user could then not delete the files in it. Restoring the mode here lets
        // QTemporaryDir clean up.
        QFile::setPermissions(minimapDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Paths are asked from the helper instead of being spelled out, so the tests look exactly
    // where the disk I/O reads and writes.
    QString minimapDirectory() const { return pFileSystemHelper->getMinimapDirectory().absolutePath(); }
    QString colorPath(const TWorldMapCoordinate& origin = ORIGIN) const
    {
        return pFileSystemHelper->getMinimapColorTilePath(origin);
    }
    QString costPath(const TWorldMapCoordinate& origin = ORIGIN) const
    {
        return pFileSystemHelper->getMinimapWaypointCostTilePath(origin);
    }
    QString markersPath() const { return pFileSystemHelper->getMinimapMarkersPath(); }

    // The files beside `path` named "<its name>.broken-...".
    QStringList brokenCopiesOf(const QString& path) const
    {
        const QFileInfo info(path);
        // Returns bare file names, not paths; callers join them with the directory again before
        // reading or removing a copy.
        return info.dir().entryList({info.fileName() + QStringLiteral(".broken-*")}, QDir::Files);
    }

    // Makes the minimap directory read-only; where that stops nothing (root), the file system
    // refuses the writes instead.
    void makeMinimapDirectoryReadOnly()
    {
        // Read and execute stay, so existing files can still be opened and listed; only creating,
        // renaming and deleting entries is stopped.
        QFile::setPermissions(minimapDirectory(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(QDir(minimapDirectory()).filePath(QStringLiteral("probe")));
        // Success means that the mode has no effect for this user. The probe is removed so that it
        // leaves no extra file, and the simulated refusal takes over; otherwise readOnlyDirectory
        // stays empty and the real mode does the work.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            readOnlyDirectory = minimapDirectory();
        }
    }

    // Paints only columns divisible by 5 in rows divisible by 3 and leaves the rest blank, so
    // tests can pick fields that are known to be painted or blank. With seed 3 the field at offset
    // (5, 3) gets colour code 5 + 3 + 3 = 11 and cost 5 * 3 + 3 = 18.
    static std::shared_ptr<TMinimapTile> paintedTile(const TWorldMapCoordinate& origin, int seed)
    {
        auto pTile = std::make_shared<TMinimapTile>(origin);
        for (int y = 0; y < TMinimapTile::SIZE; y += 3) {
            for (int x = 0; x < TMinimapTile::SIZE; x += 5) {
                const TWorldMapCoordinate field(origin.x + x, origin.y + y, origin.z);
                pTile->setColorCode(field, (x + y + seed) % 216);
                // The modulus keeps costs at 0 to 249, below the blank value 254, so a painted
                // field cannot be taken for an unknown one.
                pTile->setWaypointCost(field, quint8((x * y + seed) % 250), (x + seed) % 7 == 0);
            }
        }
        return pTile;
    }

    // Compares stored pixel values, which for indexed images are palette indices; the colour
    // tables themselves are not compared.
    static bool samePixels(const QImage& first, const QImage& second)
    {
        // Equal size and format must be settled first, because memcmp below uses the first image's
        // row length for both images.
        if (first.size() != second.size() || first.format() != second.format())
            return false;
        for (int y = 0; y < first.height(); ++y) {
            if (std::memcmp(first.constScanLine(y), second.constScanLine(y), size_t(first.bytesPerLine())) != 0)
                return false;
        }
        return true;
    }

    static QByteArray pngOf(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // The defaults give a usable tile; other arguments give an image that decodes but breaks one
    // rule for tiles. Equal arguments must give equal bytes, since a test compares a file with a
    // second call.
    static QByteArray tilePng(int width = 256, int height = 256, QImage::Format format = QImage::Format_Indexed8)
    {
        QImage image(width, height, format);
        if (format == QImage::Format_Indexed8)
            image.setColorTable(TMinimapTile::colorCodePalette());
        // For an indexed image fill takes a palette index, for the other formats a whole pixel
        // value, hence the two constants.
        image.fill(format == QImage::Format_Indexed8 ? 9u : 0xff336699u);
        return pngOf(image);
    }

    // The markers differ only in x, and they are serialized one after another. The bytes for one
    // marker are therefore the exact beginning of the bytes for two, which the damaged-markers
    // test uses to find the border between them.
    static QByteArray markersBytes(int count)
    {
        MinimapMarkerFileContent content;
        for (int index = 0; index < count; ++index) {
            auto* pMarker = content.add_markers();
            pMarker->mutable_coordinate()->set_x(1000 + index);
            pMarker->mutable_coordinate()->set_y(1000);
            pMarker->mutable_coordinate()->set_z(7);
            pMarker->set_icon(3);
            pMarker->set_description("a marker with a longer text");
            pMarker->set_last_modified(1700000000000);
        }
        const std::string bytes = content.SerializeAsString();
        // The length is passed explicitly because serialized data may contain zero bytes, at which
        // a plain C string would end.
        return QByteArray(bytes.data(), int(bytes.size()));
    }

    // Members are destroyed in reverse order. The directory is declared first so that it outlives
    // pDiskIO, whose destructor still finishes queued writes into it.
    QTemporaryDir temporary;
    QString userData;
    // Must also outlive pDiskIO, because the file system's lambda reads it during queued work.
    QString readOnlyDirectory;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper;
    std::unique_ptr<TMinimapDiskIOAsync> pDiskIO;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tiles

TEST_F(MinimapDiskIOTest, ASaveThenALoadOfTheSameTileReturnsItsPixels)
{
    const auto pTile = paintedTile(ORIGIN, 4);
    // The spy has to be connected before the load is queued, or the signal could pass unseen.
    QSignalSpy succeeded(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapTileSucceeded);
    // Asked right after each other: the pool of one thread finishes the save first.
    pDiskIO->saveTileToFileSystemIfPossible(pTile);
    pDiskIO->loadTileFromFileSystemIfItExists(ORIGIN);
    ASSERT_TRUE(succeeded.wait(marok::test::waitLimitMilliseconds()));
    const auto loaded = succeeded.at(0).at(0).value<TMinimapTile>();
    EXPECT_EQ(loaded.getCoordinate(), ORIGIN);
    EXPECT_TRUE(loaded.isLoaded());
    // A tile fresh from disk counts as unmodified, so saving it again would write nothing.
    EXPECT_FALSE(loaded.isModified());
    EXPECT_TRUE(samePixels(loaded.getColorImage(), pTile->getColorImage()));
    EXPECT_TRUE(samePixels(loaded.getWaypointCostImage(), pTile->getWaypointCostImage()));
}

TEST_F(MinimapDiskIOTest, AnUnmodifiedTileWritesNoFile)
{
    pDiskIO->saveTileToFileSystemIfPossible(std::make_shared<TMinimapTile>(ORIGIN));
    // Building a tile from images is not a modification, even though its pixels are not blank. The
    // two calls with one seed give a matching colour and cost pair.
    pDiskIO->saveTileToFileSystemIfPossible(std::make_shared<TMinimapTile>(
        ORIGIN, paintedTile(ORIGIN, 1)->getColorImage(), paintedTile(ORIGIN, 1)->getWaypointCostImage()));
    // Without this wait the missing files would prove nothing, since the saves might still be
    // queued.
    EXPECT_TRUE(pDiskIO->waitForPendingDiskOperations());
    EXPECT_FALSE(QFile::exists(colorPath()));
    EXPECT_FALSE(QFile::exists(costPath()));
}

TEST_F(MinimapDiskIOTest, AnOriginWithoutFilesFailsWithoutALogLine)
{
    TMessageCapture capture;
    QSignalSpy failed(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapTileFailed);
    QSignalSpy succeeded(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapTileSucceeded);
    pDiskIO->loadTileFromFileSystemIfItExists(ORIGIN);
    ASSERT_TRUE(failed.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(failed.at(0).at(0).value<TWorldMapCoordinate>(), ORIGIN);
    EXPECT_EQ(succeeded.count(), 0);
    // Each level is compared with an empty list instead of a count, so a failure prints the
    // unexpected messages.
    for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
        EXPECT_EQ(capture.messages(type), QStringList()) << type;
}

// ---------------------------------------------------------------------------------------------
// Damaged files: moved aside byte for byte, and never written over.

TEST_F(MinimapDiskIOTest, UnusableTileFilesAreMovedAsideAndTheLoadFails)
{
    // Empty bytes stand for a file that is not there, which is why the case with a file of zero
    // length is recognised by its name further down.
    const struct
    {
        std::string name;
        QByteArray colorBytes;  // empty: no file
        QByteArray costBytes;
    } cases[] = {
        {"only the colour file", tilePng(), {}},
        {"only the cost file", {}, tilePng()},
        {"garbage bytes", "\x89PNG but not really a picture", tilePng()},
        {"an empty file", tilePng(), QByteArray("")},
        {"not 8-bit indexed", tilePng(256, 256, QImage::Format_RGB32), tilePng()},
        {"not 256 x 256", tilePng(), tilePng(128, 256)},
    };
    int caseIndex = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case works on its own origin, x being 256, 512 and so on, so files and copies from
        // one case cannot reach the next. Only x changes, and the expected log line fills in only
        // that number.
        const TWorldMapCoordinate origin(256 * ++caseIndex, 256, 7);
        // An empty file is written as such; a missing file is not written.
        const bool writeEmptyCost = testCase.name == "an empty file";
        if (!testCase.colorBytes.isEmpty())
            writeBytes(colorPath(origin), testCase.colorBytes);
        if (!testCase.costBytes.isEmpty() || writeEmptyCost)
            writeBytes(costPath(origin), testCase.costBytes);

        TMessageCapture capture;
        QSignalSpy failed(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapTileFailed);
        pDiskIO->loadTileFromFileSystemIfItExists(origin);
        ASSERT_TRUE(failed.wait(marok::test::waitLimitMilliseconds()));
        EXPECT_EQ(failed.at(0).at(0).value<TWorldMapCoordinate>(), origin);

        // Taken before the save further down, so the list holds only what the load logged.
        const QStringList warnings = capture.warnings();
        ASSERT_FALSE(warnings.isEmpty());
        EXPECT_TRUE(warnings.first().startsWith(
            QStringLiteral("Failed to load minimap tile at coordinate %1,256,7 due to:").arg(256 * caseIndex)))
            << warnings.first().toStdString();
        const struct
        {
            QString path;
            QByteArray bytes;
            // Kept apart from the bytes, because a file of zero length existed too and needs its
            // copy.
            bool existed;
        } files[] = {{colorPath(origin), testCase.colorBytes, !testCase.colorBytes.isEmpty()},
                     {costPath(origin), testCase.costBytes, !testCase.costBytes.isEmpty() || writeEmptyCost}};
        // Both files of a pair are treated alike: even the sound one is moved when its partner is
        // missing or unusable. Each file that existed has to be gone from its place, be present
        // once as a copy with the same bytes, and be named in the log.
        for (const auto& file : files) {
            EXPECT_FALSE(QFile::exists(file.path)) << file.path.toStdString();
            const QStringList copies = brokenCopiesOf(file.path);
            if (!file.existed) {
                EXPECT_TRUE(copies.isEmpty());
                continue;
            }
            // Fatal because copies.first() is read next, and one exactly, so that a file moved or
            // copied twice is noticed.
            ASSERT_EQ(copies.size(), 1) << file.path.toStdString();
            EXPECT_EQ(readBytes(QFileInfo(file.path).dir().filePath(copies.first())), file.bytes);
            EXPECT_TRUE(warnings.join(QLatin1Char('\n')).contains(copies.first())) << copies.first().toStdString();
        }

        // The next save writes fresh files beside the kept ones.
        pDiskIO->saveTileToFileSystemIfPossible(paintedTile(origin, 2));
        pDiskIO->waitForPendingDiskOperations();
        EXPECT_TRUE(QFile::exists(colorPath(origin)));
        EXPECT_TRUE(QFile::exists(costPath(origin)));
        // Checks the copies a second time, now after the save, which must have created new files
        // without touching them.
        for (const auto& file : files) {
            if (file.existed) {
                EXPECT_EQ(readBytes(QFileInfo(file.path).dir().filePath(brokenCopiesOf(file.path).first())),
                          file.bytes);
            }
        }
    }
}

TEST_F(MinimapDiskIOTest, ATileThatCannotBeMovedAsideIsNeverWritten)
{
    writeBytes(colorPath(), "garbage");
    writeBytes(costPath(), tilePng());
    // Read before the directory is locked; afterwards it would return the reduced mode.
    const QFileDevice::Permissions before = QFile::permissions(minimapDirectory());

    // The damaged files have to be in place before this, since nothing can be created in the
    // directory afterwards.
    makeMinimapDirectoryReadOnly();
    TMessageCapture capture;
    QSignalSpy failed(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapTileFailed);
    pDiskIO->loadTileFromFileSystemIfItExists(ORIGIN);
    ASSERT_TRUE(failed.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("is not saved in this run")));

    // Writable again, the origin stays refused for this run: the user's bytes are never replaced.
    QFile::setPermissions(minimapDirectory(), before);
    // Lifts the simulated refusal, as the line above lifts the real one. Now only the disk I/O's
    // own memory of the failed move can hold the save back.
    readOnlyDirectory.clear();
    pDiskIO->saveTileToFileSystemIfPossible(paintedTile(ORIGIN, 3));
    pDiskIO->waitForPendingDiskOperations();
    EXPECT_EQ(readBytes(colorPath()), QByteArray("garbage"));
    // The cost file was sound, yet it is refused too: the refusal covers the origin, not the
    // single damaged file.
    EXPECT_EQ(readBytes(costPath()), tilePng());

    // Another origin is written as usual.
    pDiskIO->saveTileToFileSystemIfPossible(paintedTile({0, 0, 7}, 3));
    pDiskIO->waitForPendingDiskOperations();
    EXPECT_TRUE(QFile::exists(colorPath({0, 0, 7})));
}

TEST_F(MinimapDiskIOTest, AMarkersFileThatCannotBeMovedAsideIsNeverWritten)
{
    // Length 13 takes the twelve visible and high bytes plus the literal's closing zero, so the
    // comparison at the end needs the same length.
    writeBytes(markersPath(), QByteArray("\xff\xff\xff\xff garbage", 13));
    const QFileDevice::Permissions before = QFile::permissions(minimapDirectory());
    makeMinimapDirectoryReadOnly();
    TMessageCapture capture;
    QSignalSpy loaded(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);
    pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
    // A failed markers load sends no signal to wait for, so the test waits for the pool instead.
    pDiskIO->waitForPendingDiskOperations();
    QFile::setPermissions(minimapDirectory(), before);
    readOnlyDirectory.clear();

    // Saves twice to show that the refusal lasts and that its warning appears once, not with each
    // save.
    for (int save = 0; save < 2; ++save)
        pDiskIO->saveMinimapMarkerFileContentToDiskIfPossible(std::make_shared<MinimapMarkerFileContent>());
    pDiskIO->waitForPendingDiskOperations();
    // Signals from the pool thread arrive through the event loop. Without this call a wrongly sent
    // one would still be waiting, and the count of 0 would mean nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(readBytes(markersPath()), QByteArray("\xff\xff\xff\xff garbage", 13));
    const QStringList warnings = capture.warnings();
    EXPECT_EQ(warnings.filter(QStringLiteral("minimap markers are not saved in this run")).size(), 1)
        << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MinimapDiskIOTest, DamagedMarkersFilesAreMovedAsideAndDeliverNothing)
{
    const QByteArray twoMarkers = markersBytes(2);
    const QByteArray oneMarker = markersBytes(1);
    // A cut 7 bytes into the second marker leaves a length that promises more data than follows,
    // so parsing fails. A cut exactly at the border leaves a valid message with one marker, which
    // the parser cannot tell from a whole file, so it is delivered.
    const struct
    {
        std::string name;
        QByteArray bytes;
        int delivered;  // -1: nothing delivered, the file is moved aside
    } cases[] = {
        {"cut in the middle of a marker", twoMarkers.left(oneMarker.size() + 7), -1},
        {"cut between markers", twoMarkers.left(oneMarker.size()), 1},
        {"garbage", QByteArray("\xff\xff\xff\xff garbage", 13), -1},
        {"whole", twoMarkers, 2},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Copies from an earlier case lie beside the same markers file and would upset the count
        // of exactly one below.
        for (const QString& copy : brokenCopiesOf(markersPath()))
            QFile::remove(QFileInfo(markersPath()).dir().filePath(copy));
        writeBytes(markersPath(), testCase.bytes);

        TMessageCapture capture;
        QSignalSpy loaded(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);
        pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        // A delivered file ends here, once its marker count is right and no copy was made; the
        // checks after the branch concern files that were moved aside.
        if (testCase.delivered >= 0) {
            ASSERT_TRUE(loaded.wait(marok::test::waitLimitMilliseconds()));
            EXPECT_EQ(loaded.at(0).at(0).value<MinimapMarkerFileContent>().markers_size(), testCase.delivered);
            EXPECT_TRUE(brokenCopiesOf(markersPath()).isEmpty());
            continue;
        }
        pDiskIO->waitForPendingDiskOperations();
        QCoreApplication::processEvents();
        EXPECT_EQ(loaded.count(), 0);
        const QStringList copies = brokenCopiesOf(markersPath());
        ASSERT_EQ(copies.size(), 1);
        EXPECT_TRUE(copies.first().startsWith(QStringLiteral("minimapmarkers.bin.broken-")));
        EXPECT_EQ(readBytes(QFileInfo(markersPath()).dir().filePath(copies.first())), testCase.bytes);
        EXPECT_FALSE(QFile::exists(markersPath()));
        EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(copies.first()));

        // Moving the file succeeded, so saving is not refused: new content takes the old place and
        // the copy stays as it was.
        auto pContent = std::make_shared<MinimapMarkerFileContent>();
        pContent->add_markers()->set_icon(5);
        pDiskIO->saveMinimapMarkerFileContentToDiskIfPossible(pContent);
        pDiskIO->waitForPendingDiskOperations();
        EXPECT_EQ(readBytes(markersPath()), QByteArray::fromStdString(pContent->SerializeAsString()));
        EXPECT_EQ(readBytes(QFileInfo(markersPath()).dir().filePath(copies.first())), testCase.bytes);
    }
}

// A write cut short by a crash can leave the atomic writer's temporary file beside its target
// ("<target>.<six letters or digits>"); the start removes those of the minimap's own files and
// leaves everything else.
TEST_F(MinimapDiskIOTest, TheStartRemovesTemporaryFilesLeftByACrash)
{
    const QDir directory(minimapDirectory());
    const QString colorName = QFileInfo(colorPath()).fileName();
    const QString costName = QFileInfo(costPath()).fileName();
    const QString markersName = QFileInfo(markersPath()).fileName();
    // One leftover for each of the three kinds of file, each with a suffix of exactly six letters
    // or digits.
    const QStringList leftovers = {colorName + ".a1B2c3", costName + ".ZZ9zz9", markersName + ".Qw3Er4"};
    // Near misses that must survive: the real files, a copy that was moved aside, a foreign file
    // with a fitting suffix, and an own name whose suffix has five characters.
    const QStringList kept = {colorName, colorName + ".broken-20261215T063000Z", markersName,
                              QStringLiteral("notes.txt.a1B2c3"), colorName + ".a1B2c"};
    for (const QString& name : leftovers + kept)
        marok::test::writeBytes(directory.filePath(name), "x");

    marok::test::TMessageCapture capture;
    // The cleaning belongs to start(), not to the constructor, so the files could be laid out
    // after SetUp had built the object.
    pDiskIO->start();
    ASSERT_TRUE(pDiskIO->waitForPendingDiskOperations());

    QStringList expected = kept;
    expected.sort();
    // Comparing the complete listing shows at once that the leftovers are gone, that the others
    // are still there and that nothing new appeared.
    EXPECT_EQ(directory.entryList(QDir::Files, QDir::Name), expected);
    const QString warnings = capture.warnings().join('\n');
    EXPECT_TRUE(warnings.contains(QStringLiteral("Removed 3 temporary minimap files left by an earlier run")))
        << warnings.toStdString();
}

TEST_F(MinimapDiskIOTest, AMissingOrEmptyMarkersFileGivesEmptyContent)
{
    // The missing case has to run first, because the second round creates the file.
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        if (empty)
            writeBytes(markersPath(), QByteArray());
        QSignalSpy loaded(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded);
        pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        ASSERT_TRUE(loaded.wait(marok::test::waitLimitMilliseconds()));
        // Zero bytes are a valid protobuf message without markers, so an empty markers file is not
        // damage, unlike an empty tile image.
        EXPECT_EQ(loaded.at(0).at(0).value<MinimapMarkerFileContent>().markers_size(), 0);
        // Loading must neither create a missing file nor move or delete an empty one.
        EXPECT_EQ(QFile::exists(markersPath()), empty);
    }
}

// ---------------------------------------------------------------------------------------------
// Failed writes

TEST_F(MinimapDiskIOTest, FailedWritesAreLoggedAndKeepThePreviousFiles)
{
    pDiskIO->saveTileToFileSystemIfPossible(paintedTile(ORIGIN, 1));
    auto pOldMarkers = std::make_shared<MinimapMarkerFileContent>();
    pOldMarkers->add_markers()->set_description("old");
    pDiskIO->saveMinimapMarkerFileContentToDiskIfPossible(pOldMarkers);
    pDiskIO->waitForPendingDiskOperations();
    const QByteArray oldColors = readBytes(colorPath());
    const QByteArray oldCosts = readBytes(costPath());
    const QByteArray oldMarkers = readBytes(markersPath());
    // Guards the comparisons at the end: if the first save had written nothing, old and new would
    // be equal for the wrong reason.
    ASSERT_FALSE(oldColors.isEmpty());
    ASSERT_FALSE(oldMarkers.isEmpty());

    makeMinimapDirectoryReadOnly();
    TMessageCapture capture;
    // Another seed than the first save, so a write that went through would change the bytes.
    pDiskIO->saveTileToFileSystemIfPossible(paintedTile(ORIGIN, 2));
    auto pNewMarkers = std::make_shared<MinimapMarkerFileContent>();
    pNewMarkers->add_markers()->set_description("new");
    pDiskIO->saveMinimapMarkerFileContentToDiskIfPossible(pNewMarkers);
    pDiskIO->waitForPendingDiskOperations();

    const QStringList warnings = capture.warnings();
    // A tile has two files but gives one warning, so tile and markers make two. Their order is
    // that of the queue, which the checks by position rely on.
    ASSERT_EQ(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.at(0).startsWith(
        QStringLiteral("Failed to write minimap tile at coordinate 32512,31744,7 to disk due to: I/O error on file '")))
        << warnings.at(0).toStdString();
    EXPECT_TRUE(warnings.at(1).startsWith(
        QStringLiteral("Failed to write minimap markers to disk due to: I/O error on file '")))
        << warnings.at(1).toStdString();
    EXPECT_EQ(readBytes(colorPath()), oldColors);
    EXPECT_EQ(readBytes(costPath()), oldCosts);
    EXPECT_EQ(readBytes(markersPath()), oldMarkers);
}

TEST_F(MinimapDiskIOTest, AnImageThatCannotBeEncodedWritesNothing)
{
    pDiskIO->saveTileToFileSystemIfPossible(paintedTile(ORIGIN, 1));
    pDiskIO->waitForPendingDiskOperations();
    const QByteArray oldColors = readBytes(colorPath());
    const QByteArray oldCosts = readBytes(costPath());

    TMessageCapture capture;
    // A tile without images, as a damaged import could leave one.
    pDiskIO->saveTileToDisk(std::make_shared<TMinimapTile>(ORIGIN, QImage(), QImage()));
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().startsWith(
        QStringLiteral("Failed to write minimap tile at coordinate 32512,31744,7 to disk due to:")));
    EXPECT_EQ(readBytes(colorPath()), oldColors);
    EXPECT_EQ(readBytes(costPath()), oldCosts);
}

// ---------------------------------------------------------------------------------------------
// Lifetime

TEST_F(MinimapDiskIOTest, DestroyingTheDiskIOFinishesItsQueuedWork)
{
    for (int index = 0; index < 6; ++index)
        pDiskIO->saveTileToFileSystemIfPossible(paintedTile({256 * index, 0, 7}, index));
    pDiskIO->loadTileFromFileSystemIfItExists({0, 0, 7});
    // Destroys the object while saves and a load may still be queued; its destructor has to finish
    // them before it returns.
    pDiskIO.reset();
    // Runs events that are still waiting, so a late delivery that involves the destroyed object
    // would happen here, inside the test.
    QCoreApplication::processEvents();
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        // Reads through the helper, since the disk I/O is gone; a result also shows that the file
        // can be decoded, not just that it exists.
        EXPECT_TRUE(pFileSystemHelper->loadMinimapColorTile({256 * index, 0, 7}));
        EXPECT_TRUE(pFileSystemHelper->loadMinimapWaypointCostTile({256 * index, 0, 7}));
    }
}

TEST_F(MinimapDiskIOTest, WaitingReturnsWhenEveryQueuedWriteIsOnDisk)
{
    auto pContent = std::make_shared<MinimapMarkerFileContent>();
    // The long text makes the last write in the queue a large one, so a wait that returned early
    // would be likely to find the file incomplete.
    pContent->add_markers()->set_description(std::string(100000, 'x'));
    for (int index = 0; index < 4; ++index)
        pDiskIO->saveTileToFileSystemIfPossible(paintedTile({256 * index, 256, 8}, index));
    pDiskIO->saveMinimapMarkerFileContentToDiskIfPossible(pContent);
    EXPECT_TRUE(pDiskIO->waitForPendingDiskOperations());
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(pFileSystemHelper->loadMinimapColorTile({256 * index, 256, 8}));
    EXPECT_EQ(readBytes(markersPath()), QByteArray::fromStdString(pContent->SerializeAsString()));
}

// ---------------------------------------------------------------------------------------------
// A writer killed at random moments leaves every file whole: old or new, never cut.

namespace {

// The generation a tile image holds when all its pixels hold one index; -1 otherwise.
int uniformIndex(const QImage& image)
{
    // A wrong size or format gives -1 as well, which matches no expected value, since those lie
    // between 0 and 249.
    if (image.format() != QImage::Format_Indexed8 || image.size() != QSize(256, 256))
        return -1;
    const uchar first = image.constScanLine(0)[0];
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pRow = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (pRow[x] != first)
                return -1;
        }
    }
    return first;
}

}  // namespace

TEST_F(MinimapDiskIOTest, AKilledWriterLeavesOldOrNewFilesNeverCutOnes)
{
    // The seed fixes only the chosen delays; where the kill hits the writer still depends on the
    // machine.
    QRandomGenerator random(20261214);
    // Generations go on rising from round to round, so files left by an earlier round can be told
    // from new ones.
    int firstGeneration = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        // Only standard output is parsed for progress, so messages on standard error must not mix
        // with it.
        writer.setProcessChannelMode(QProcess::SeparateChannels);
        writer.start(marok::test::buildPath(QStringLiteral("tests/bin/minimap_crash_writer")),
                     {userData, QString::number(firstGeneration)});
        ASSERT_TRUE(writer.waitForStarted(marok::test::waitLimitMilliseconds()));
        // At least one generation is on disk before the kill, then a random moment of writing.
        QByteArray output;
        // One chunk may end inside a line, so output is gathered until a line break shows that a
        // whole report has arrived.
        while (!output.contains('\n')) {
            ASSERT_TRUE(writer.waitForReadyRead(marok::test::waitLimitMilliseconds()));
            output += writer.readAllStandardOutput();
        }
        // Waits 0 to 39 milliseconds, as the bound itself is excluded.
        QThread::msleep(random.bounded(40));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(marok::test::waitLimitMilliseconds()));
        // Collects reports printed between the last read and the kill; without them lastSaved
        // would be too low and newer files would look wrong.
        output += writer.readAllStandardOutput();

        int lastSaved = -1;
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("saved "))
                lastSaved = line.mid(6).toInt();
        }
        ASSERT_GE(lastSaved, firstGeneration);
        // A generation saved after the last report may be on disk too.
        const int newest = lastSaved + 1;

        const auto pColors = pFileSystemHelper->loadMinimapColorTile(ORIGIN);
        const auto pCosts = pFileSystemHelper->loadMinimapWaypointCostTile(ORIGIN);
        ASSERT_TRUE(pColors && pCosts);
        const int colorIndex = uniformIndex(*pColors);
        const int costIndex = uniformIndex(*pCosts);
        // Colours and costs are separate files and may come from neighbouring generations, so each
        // is checked alone. With 205 as the last report, colours may hold 5 or 6 and costs 205 or
        // 206; a mixed image gives -1 and fails.
        EXPECT_TRUE(colorIndex == lastSaved % 200 || colorIndex == newest % 200) << colorIndex;
        EXPECT_TRUE(costIndex == lastSaved % 250 || costIndex == newest % 250) << costIndex;

        MinimapMarkerFileContent markers;
        const QByteArray markerBytes = readBytes(markersPath());
        ASSERT_TRUE(markers.ParseFromArray(markerBytes.constData(), markerBytes.size()));
        ASSERT_GT(markers.markers_size(), 0);
        // The number starts after the eleven characters of "generation ".
        const int generation = QString::fromStdString(markers.markers(0).description()).mid(11).toInt();
        EXPECT_TRUE(generation == lastSaved || generation == newest) << generation;
        // Count and time stamps must fit the generation named in the first marker: generation 45
        // has 45 % 20 + 1 = 6 markers. A file mixed from two generations would fail here or in the
        // loop.
        EXPECT_EQ(markers.markers_size(), generation % 20 + 1);
        for (const auto& marker : markers.markers())
            EXPECT_EQ(marker.last_modified(), generation);

        // Starts beyond the generation that may have been written without a report, so its number
        // is not used again.
        firstGeneration = newest + 1;
    }
}

namespace {

TEST_F(MinimapDiskIOTest, ATileWhoseDiskCopyWasNeverReadIsWrittenOverTheOlderFilesMergedBeneath)
{
    pDiskIO->saveTileToDisk(paintedTile(ORIGIN, 3));
    ASSERT_TRUE(QFileInfo::exists(colorPath()));
    // Offset (5, 3) lies on the grid that paintedTile fills, so the older file knows this field;
    // (1, 1) lies off the grid and is blank on disk.
    const TWorldMapCoordinate explored(ORIGIN.x + 5, ORIGIN.y + 3, ORIGIN.z);
    const TWorldMapCoordinate walkedNow(ORIGIN.x + 1, ORIGIN.y + 1, ORIGIN.z);
    // Kept as its own copy, because the save below replaces the files it was read from.
    const TMinimapTile older(*pDiskIO->loadTileFromDisk(ORIGIN));
    ASSERT_NE(older.getColor(explored), QColor(0, 0, 0));

    // The live tile knows one field and none of the older exploration; its read never ended.
    auto pLive = std::make_shared<TMinimapTile>(ORIGIN);
    pLive->setColorAndWaypointCost(walkedNow, QColor(255, 0, 0), 90, false);
    pLive->setColorAndWaypointCost(explored, QColor(0, 0, 255), 120, false);
    // This state calls for merging: the tile has changes but never received its disk content, so
    // writing it alone would erase the older exploration.
    ASSERT_FALSE(pLive->isLoaded());
    pDiskIO->saveTileToFileSystemIfPossible(pLive);
    ASSERT_TRUE(pDiskIO->waitForPendingDiskOperations());

    const auto pWritten = pDiskIO->loadTileFromDisk(ORIGIN);
    ASSERT_TRUE(pWritten);
    EXPECT_EQ(pWritten->getColor(walkedNow), QColor(255, 0, 0));
    EXPECT_EQ(pWritten->getWaypointCost(walkedNow), 90);
    EXPECT_EQ(pWritten->getColor(explored), QColor(0, 0, 255)) << "live pixels win";
    EXPECT_EQ(pWritten->getWaypointCost(explored), 120);
    // Offset (10, 6) is on the painted grid and was never set in the live tile. With seed 3 the
    // disk holds colour code 19 and cost 63 there, and both have to survive the save.
    const TWorldMapCoordinate onlyOnDisk(ORIGIN.x + 10, ORIGIN.y + 6, ORIGIN.z);
    EXPECT_EQ(pWritten->getColor(onlyOnDisk), older.getColor(onlyOnDisk));
    EXPECT_EQ(pWritten->getWaypointCost(onlyOnDisk), older.getWaypointCost(onlyOnDisk));
    EXPECT_FALSE(pLive->isLoaded()) << "the live tile itself stays as it was";
}

}  // namespace
