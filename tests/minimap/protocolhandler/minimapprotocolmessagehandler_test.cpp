// The server's static minimap markers: what the handler stores from a cyclopedia map message,
// and the road on to the cyclopedia map's marker index and the markers file.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "main/fakeclock.h"
#include "main/testfiles.h"
#include "minimap/minimapdiskioasync.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapprotocolmessagehandler.h"
#include "protobuf/minimap/minimapmarkers.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using marok::minimap::TMinimapMarker;
using marok::minimap::TMinimapMarkerStorage;
using marok::minimap::TMinimapProtocolMessageHandler;
using marok::protobuf::protocol::GameserverMessageCyclopediaMapData;
using marok::worldmap::TWorldMapCoordinate;

// Each mutable_ call also creates the sub-message it returns, so the static marker and its
// position are present in the message even when a value passed in is 0.
GameserverMessageCyclopediaMapData staticMarker(quint32 x, quint32 y, quint32 z, quint32 icon,
                                                const std::string& description)
{
    GameserverMessageCyclopediaMapData message;
    auto* pMarker = message.mutable_cyclopedia_map_data_static_marker();
    pMarker->mutable_position()->set_x(x);
    pMarker->mutable_position()->set_y(y);
    pMarker->mutable_position()->set_z(z);
    pMarker->set_icon(icon);
    pMarker->set_description(description);
    return message;
}

// The test and the handler share one marker storage and one clock, so a test can seed markers or
// move the time and then see what the handler did with them. GoogleTest builds a new fixture for
// each test, so the storage starts without markers from another test.
class MinimapProtocolHandlerTest : public ::testing::Test
{
protected:
    std::shared_ptr<TMinimapMarkerStorage> pMarkers = std::make_shared<TMinimapMarkerStorage>();
    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>(1600000000000);
    // Declared last because its initializer reads the two pointers above, and members are
    // initialized in the order of their declaration.
    TMinimapProtocolMessageHandler handler{pMarkers, pClock};
};

TEST_F(MinimapProtocolHandlerTest, AMessageWithoutAStaticMarkerChangesNoMarker)
{
    QSignalSpy changed(pMarkers.get(), &TMinimapMarkerStorage::markersChanged);
    // The raid part carries a position of its own, so a handler that took just any coordinate in
    // the message for a marker would be caught here.
    GameserverMessageCyclopediaMapData raidOnly;
    raidOnly.mutable_cyclopedia_map_data_raid()->mutable_position()->set_x(100);
    handler.handleCyclopediaMapDataMessage(raidOnly);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(pMarkers->getAllMarkers().empty());
}

TEST_F(MinimapProtocolHandlerTest, AStaticMarkerReplacesTheMarkerOfItsField)
{
    // The marker already on the field differs from the incoming one in icon, text and time (5 ms
    // after the epoch), so a value that survived the replacement would show.
    pMarkers->setMarker(TMinimapMarker{TWorldMapCoordinate(100, 200, 7), 1, QStringLiteral("mine"),
                                       QDateTime::fromMSecsSinceEpoch(5, Qt::UTC)});
    // The clock moves after the handler was built. The stamp expected below therefore has to be
    // read while the message is handled, not kept from the construction at 1600000000000.
    pClock->setMilliseconds(1700000000000);
    // 260 is 256 + 4, so one byte of it leaves icon 4. The text has a letter outside ASCII, which
    // checks that the description is decoded as text and not byte by byte.
    handler.handleCyclopediaMapDataMessage(staticMarker(100, 200, 7, 260, "H\u00f6hle"));

    // A count of one shows that the new marker took the place of the old one instead of being
    // stored beside it.
    ASSERT_EQ(pMarkers->getAllMarkers().size(), 1u);
    const auto pMarker = pMarkers->getMarker(TWorldMapCoordinate(100, 200, 7));
    ASSERT_TRUE(pMarker);
    // Only the low 8 bits of the icon count.
    EXPECT_EQ(pMarker->icon, 4);
    EXPECT_EQ(pMarker->description, QStringLiteral("H\u00f6hle"));
    EXPECT_EQ(pMarker->lastModified, QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
}

TEST_F(MinimapProtocolHandlerTest, AMarkerWithoutCoordinateStandsAtTheOrigin)
{
    GameserverMessageCyclopediaMapData message;
    // The position is left out on purpose. Protobuf getters give 0 for integers that were not set,
    // so x, y and z all read as 0 and the marker lands on (0, 0, 0).
    message.mutable_cyclopedia_map_data_static_marker()->set_icon(2);
    handler.handleCyclopediaMapDataMessage(message);
    const auto pMarker = pMarkers->getMarker(TWorldMapCoordinate(0, 0, 0));
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->icon, 2);
}

// The handler, the marker storage with its delayed save and disk I/O, and the cyclopedia map's
// static data, joined as the client joins them.
TEST_F(MinimapProtocolHandlerTest, AServerMarkerReachesTheMarkerIndexAndIsSavedOnce)
{
    // Declared first so that it is destroyed last: the directory and its files must outlast the
    // disk I/O object that writes into it.
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString userData = temporary.filePath(QStringLiteral("userdata"));
    ASSERT_TRUE(QDir().mkpath(userData));
    const auto pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(userData), std::make_shared<::shared::TFileSystemHelper>());
    pFileSystemHelper->setUserDataDirectory(QDir(userData));
    marok::minimap::TMinimapDiskIOAsync diskIO(pFileSystemHelper);
    QTimer delayTimer;
    delayTimer.setSingleShot(true);
    // A zero interval drops the waiting time but keeps the deferral, since the timer still fires
    // only from the event loop.
    delayTimer.setInterval(0);
    // The overload of start without an argument keeps the interval set above. Starting a timer
    // that is already running restarts it, so two requests before the event loop runs end in one
    // timeout and one save.
    QObject::connect(pMarkers.get(), &TMinimapMarkerStorage::requestDelayedCallback, &delayTimer,
                     qOverload<>(&QTimer::start));
    QObject::connect(&delayTimer, &QTimer::timeout, pMarkers.get(), &TMinimapMarkerStorage::onDelayedCallback);
    QObject::connect(pMarkers.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, &diskIO,
                     &marok::minimap::TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible);
    // Built on the same storage and before the first message, so that it hears of both markers as
    // they arrive.
    marok::cyclopedia::TCyclopediaMapStaticDataStorage staticData(pMarkers);
    QSignalSpy indexChanged(&staticData, &marok::cyclopedia::TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    QSignalSpy saves(pMarkers.get(), &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);

    handler.handleCyclopediaMapDataMessage(staticMarker(300, 400, 7, 9, "Camp"));
    handler.handleCyclopediaMapDataMessage(staticMarker(301, 400, 7, 10, "Well"));
    // The index follows at once, one signal per marker, while the save is still waiting for the
    // timer.
    EXPECT_EQ(indexChanged.count(), 2);
    // The area is made from the field at x = 300 but the marker at x = 301 is found too, so the
    // query answers for more than the field it was given.
    EXPECT_EQ(staticData.queryPointMarkers(marok::worldmap::TWorldMapArea(TWorldMapCoordinate(300, 400, 7))).size(),
              2u);
    // No event has been processed yet. A save at this point would mean that the storage writes
    // directly instead of asking for the delayed callback.
    EXPECT_EQ(saves.count(), 0);

    // The timeout needs the event loop. The further passes give a second, unwanted save the chance
    // to show up in the count below.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // The file may only be read after this, because the save signal says that writing starts, not
    // that it has finished.
    diskIO.waitForPendingDiskOperations();
    EXPECT_EQ(saves.count(), 1);
    marok::protobuf::minimap::MinimapMarkerFileContent onDisk;
    const QByteArray bytes = marok::test::readBytes(pFileSystemHelper->getMinimapMarkersPath());
    ASSERT_TRUE(onDisk.ParseFromArray(bytes.constData(), bytes.size()));
    // Both markers are in the file although it was saved once, so the content was gathered when
    // the timer fired and not at the first request.
    EXPECT_EQ(onDisk.markers_size(), 2);
}

}  // namespace
