// The minimap markers: the storage, its delayed saves through the disk I/O as the client wires
// them, and the file's bytes against an independent encoder.
#include "main/checkoutpaths.h"
#include "main/testfiles.h"
#include "main/testsupport.h"
#include "main/testwaits.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapvisiblearea.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

using marok::minimap::TMinimapDiskIOAsync;
using marok::minimap::TMinimapMarker;
using marok::minimap::TMinimapMarkerStorage;
using marok::protobuf::minimap::MinimapMarkerFileContent;
using marok::test::readBytes;
using marok::test::writeBytes;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// Takes the time in milliseconds since the epoch and fixes it to UTC, so the markers don't depend
// on the time zone of the machine.
TMinimapMarker marker(const TWorldMapCoordinate& coordinate, quint8 icon, const QString& description,
                      qint64 lastModified)
{
    return TMinimapMarker{coordinate, icon, description, QDateTime::fromMSecsSinceEpoch(lastModified, Qt::UTC)};
}

// The storage and the disk I/O joined as the client joins them, with the zero-interval
// single-shot timer of the delayed save.
class MinimapMarkersTest : public ::testing::Test
{
protected:
    // The signals form a loop: a change in the storage starts the timer, its timeout calls back
    // into the storage, which then hands the content to the disk I/O. Loaded content returns to
    // the storage by the last connection.
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        const QString userData = temporary.filePath(QStringLiteral("userdata"));
        ASSERT_TRUE(QDir().mkpath(userData));
        pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(userData), std::make_shared<::shared::TFileSystemHelper>());
        pFileSystemHelper->setUserDataDirectory(QDir(userData));
        pDiskIO = std::make_unique<TMinimapDiskIOAsync>(pFileSystemHelper);

        // With interval 0 the timer fires only once events are processed. Starting it again while
        // it is pending merely restarts it, so several requests in a row end in a single timeout.
        delayTimer.setSingleShot(true);
        delayTimer.setInterval(0);
        QObject::connect(&storage, &TMinimapMarkerStorage::requestDelayedCallback, &delayTimer,
                         qOverload<>(&QTimer::start));
        QObject::connect(&delayTimer, &QTimer::timeout, &storage, &TMinimapMarkerStorage::onDelayedCallback);
        QObject::connect(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, pDiskIO.get(),
                         &TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible);
        QObject::connect(pDiskIO.get(), &TMinimapDiskIOAsync::loadingMinimapMarkersSucceeded, &storage,
                         &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
    }

    // Lets the delayed save run and waits until it is on disk.
    void settle()
    {
        // One pass may only fire the timer, and whatever that queues needs a later pass. The wait
        // for the disk comes last because the save must have been requested by then.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        pDiskIO->waitForPendingDiskOperations();
    }

    // Writes the file directly, past the storage, and then loads it. The spy has to exist before
    // the load starts, and its wait runs the event loop through which the result arrives. Call
    // settle() first if a save may be pending, or that save could overwrite these bytes.
    void loadFile(const QByteArray& bytes)
    {
        writeBytes(pFileSystemHelper->getMinimapMarkersPath(), bytes);
        QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
        pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    }

    // The disk I/O is declared last and so destroyed first, while the storage and the timer it is
    // connected with still exist. The directory is removed after all of them.
    QTemporaryDir temporary;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper;
    TMinimapMarkerStorage storage;
    QTimer delayTimer;
    std::unique_ptr<TMinimapDiskIOAsync> pDiskIO;
};

// The conversion keeps the string's length, so zero bytes within the encoded message don't cut it
// short.
QByteArray serialized(const MinimapMarkerFileContent& content)
{
    return QByteArray::fromStdString(content.SerializeAsString());
}

}  // namespace

// Both changes hit the same field before any event is processed. Each is announced at once, but
// the save waits for the timer and writes just the second marker.
TEST_F(MinimapMarkersTest, ChangesOfOneEventLoopPassLeadToOneSave)
{
    QSignalSpy saves(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    storage.setMarker(marker({1000, 1000, 7}, 1, QStringLiteral("first"), 10));
    storage.setMarker(marker({1000, 1000, 7}, 2, QStringLiteral("second"), 20));
    EXPECT_TRUE(storage.hasUnsavedChanges());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(saves.count(), 0);
    settle();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_FALSE(storage.hasUnsavedChanges());
    ASSERT_EQ(storage.getAllMarkers().size(), 1u);
    EXPECT_EQ(storage.getMarker({1000, 1000, 7})->description, QStringLiteral("second"));

    MinimapMarkerFileContent onDisk;
    // Read from the file and parsed anew, so the check doesn't rely on what the storage holds in
    // memory.
    const QByteArray bytes = readBytes(pFileSystemHelper->getMinimapMarkersPath());
    ASSERT_TRUE(onDisk.ParseFromArray(bytes.constData(), bytes.size()));
    ASSERT_EQ(onDisk.markers_size(), 1);
    EXPECT_EQ(onDisk.markers(0).icon(), 2u);
    EXPECT_EQ(onDisk.markers(0).last_modified(), 20);

    // Nothing changed since: the next pass saves nothing.
    storage.onDelayedCallback();
    EXPECT_EQ(saves.count(), 1);
}

// protoc encodes the text file into the expected bytes, so a mistake in the client's own encoding
// cannot cancel itself out as it might in a save and load round trip.
TEST_F(MinimapMarkersTest, TheSavedBytesEqualThoseOfAnIndependentEncoder)
{
    QFile text(marok::test::sourcePath(QStringLiteral("tests/minimap/markers/expectedmarkers.txtpb")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The -I argument maps the source directory to the import prefix "protobuf", and the text
    // message is passed on standard input.
    const marok::test::TProcessResult encoded = marok::test::runProcess(
        QStringLiteral(MAROK_PROTOC),
        {QStringLiteral("--encode=marok.protobuf.minimap.MinimapMarkerFileContent"), QStringLiteral("-I"),
         QStringLiteral("protobuf=") + marok::test::sourcePath(QStringLiteral("src/protobuf")),
         marok::test::sourcePath(QStringLiteral("src/protobuf/minimap/minimapmarkers.proto"))},
        text.readAll());
    ASSERT_TRUE(encoded.started);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.standardError.toStdString();
    // Guards the comparison at the end, which would otherwise also hold if both sides were empty.
    ASSERT_FALSE(encoded.standardOutput.isEmpty());

    // Set out of order: the file lists them by x, then y, then z.
    storage.setMarker(marker({1000, 1000, 7}, 3, QStringLiteral("Cave"), 1600000000000));
    storage.setMarker(marker({0, 0, 0}, 0, QString(), 0));
    // Sorted by x, this one comes second, between 0 and 1000, although its y of 2000 is the
    // largest. Its icon 255 is the highest a quint8 holds.
    storage.setMarker(marker({999, 2000, 7}, 255, QStringLiteral("H\u00f6hle"), 1700000000123));
    settle();
    EXPECT_EQ(readBytes(pFileSystemHelper->getMinimapMarkersPath()), encoded.standardOutput);
}

TEST_F(MinimapMarkersTest, LoadingTakesTheFileAsItIs)
{
    MinimapMarkerFileContent content;
    auto* pFirst = content.add_markers();
    pFirst->mutable_coordinate()->set_x(500);
    pFirst->mutable_coordinate()->set_y(600);
    pFirst->mutable_coordinate()->set_z(7);
    pFirst->set_description("earlier");
    // Adding an element leaves the earlier ones of a repeated message field where they are, so
    // pFirst may still be read on the next line.
    auto* pSecond = content.add_markers();
    *pSecond->mutable_coordinate() = pFirst->coordinate();
    // Wider than the marker's quint8 icon; the load keeps 300 - 256 = 44.
    pSecond->set_icon(300);
    pSecond->set_description("H\xc3\xb6hle");
    pSecond->set_last_modified(1700000000123);
    // Has no coordinate at all. Unset protobuf numbers read as 0, so the marker lands on (0, 0,
    // 0).
    content.add_markers()->set_description("nowhere");

    // This marker must be on disk before loadFile writes its own bytes. A save still pending would
    // run during the wait there and could replace them.
    storage.setMarker(marker({1, 2, 3}, 1, QStringLiteral("replaced by the file"), 0));
    settle();
    loadFile(serialized(content));

    // Three entries leave two markers, since the first two share a coordinate and the later one
    // wins.
    ASSERT_EQ(storage.getAllMarkers().size(), 2u);
    EXPECT_FALSE(storage.getMarker({1, 2, 3}));
    const auto pLater = storage.getMarker({500, 600, 7});
    ASSERT_TRUE(pLater);
    EXPECT_EQ(pLater->icon, 44);
    EXPECT_EQ(pLater->description, QStringLiteral("H\u00f6hle"));
    EXPECT_EQ(pLater->lastModified.toMSecsSinceEpoch(), 1700000000123);
    // Loaded times are in local time, unlike those made by marker(), so the instant is compared in
    // milliseconds.
    EXPECT_EQ(pLater->lastModified.timeSpec(), Qt::LocalTime);
    const auto pWithoutCoordinate = storage.getMarker({0, 0, 0});
    ASSERT_TRUE(pWithoutCoordinate);
    EXPECT_EQ(pWithoutCoordinate->description, QStringLiteral("nowhere"));
    // Loading is no change of the user's: nothing is saved.
    EXPECT_FALSE(storage.hasUnsavedChanges());
}

TEST_F(MinimapMarkersTest, AnEmptyOrMissingFileEmptiesTheStorage)
{
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        storage.setMarker(marker({1, 2, 3}, 1, QStringLiteral("gone after loading"), 0));
        // Finishes the save first, as a late one would create the file again after it is removed
        // below.
        settle();
        QFile::remove(pFileSystemHelper->getMinimapMarkersPath());
        if (missing) {
            // loadFile cannot be used here because it would create the file. The storage still has
            // to announce the change when there is nothing to read.
            QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
            pDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
            ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
        } else {
            // Zero bytes are a valid protobuf message with every field unset, which means a list
            // without markers.
            loadFile(QByteArray());
        }
        EXPECT_TRUE(storage.getAllMarkers().empty());
    }
}

TEST_F(MinimapMarkersTest, RemovingWhereNoMarkerIsStillSaves)
{
    storage.setMarker(marker({7, 8, 9}, 4, QStringLiteral("kept"), 5));
    settle();
    const QByteArray before = readBytes(pFileSystemHelper->getMinimapMarkersPath());
    // With the file gone, finding the same bytes later proves that a new save took place.
    QFile::remove(pFileSystemHelper->getMinimapMarkersPath());

    QSignalSpy requests(&storage, &TMinimapMarkerStorage::requestDelayedCallback);
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    QSignalSpy saves(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);
    // No marker lies here, yet the call counts as a change: it emits both signals and leads to a
    // save of the unaltered content.
    storage.removeMarker({1, 1, 1});
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    settle();
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(readBytes(pFileSystemHelper->getMinimapMarkersPath()), before);

    storage.removeMarker({7, 8, 9});
    settle();
    EXPECT_TRUE(storage.getAllMarkers().empty());
    // Without markers the message encodes to no bytes at all.
    EXPECT_EQ(readBytes(pFileSystemHelper->getMinimapMarkersPath()), QByteArray());
}

// The view spans 100 fields from 1000, and the margin adds 5 on each side. So x = 995 is shown and
// 994 is not, and 1105 = 1000 + 100 + 5 still counts. The marker on floor 6 is left out despite
// lying within the view.
TEST_F(MinimapMarkersTest, MarkersInAnAreaIncludeItsMargin)
{
    marok::minimap::TMinimapVisibleArea area;
    area.setViewportSize(100, 100);
    area.setCenter({1050, 1050, 7});
    ASSERT_EQ(area.getTopLeft(), TWorldMapCoordinate(1000, 1000, 7));
    for (const TWorldMapCoordinate& coordinate :
         {TWorldMapCoordinate(994, 1000, 7), TWorldMapCoordinate(1000, 1000, 6), TWorldMapCoordinate(995, 1000, 7),
          TWorldMapCoordinate(1105, 1105, 7), TWorldMapCoordinate(1050, 1000, 7)})
        storage.setMarker(marker(coordinate, 0, QString(), 0));
    std::vector<TWorldMapCoordinate> shown;
    for (const auto& pMarker : storage.getMarkersInArea(area))
        shown.push_back(pMarker->coordinate);
    // The markers come back ordered by coordinate, not by insertion: 1105 was set before 1050.
    EXPECT_EQ(shown, (std::vector<TWorldMapCoordinate>{{995, 1000, 7}, {1050, 1000, 7}, {1105, 1105, 7}}));
}
