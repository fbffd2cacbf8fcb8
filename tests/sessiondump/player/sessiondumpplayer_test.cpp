// The loader and the player over dumps of the session-dump kit, with fake clocks: what
// reaches the session and when, holds, speeds, skips, the end, and the errors that stop a
// playback.
#include "sessiondumpfixtures.h"

#include "gameactions/gameaction.h"
#include "gameactions/sessionactions.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testfiles.h"
#include "main/testwaits.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplaybackchain.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QResource>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace marok::protobuf::protocol;
using marok::sessiondump::TSessiondumpAsyncLoader;
using marok::sessiondump::TSessiondumpPlayer;
using marok::sessiondump::TSessiondumpProgressClockService;

namespace {

// What reached the session, one word per message: the text of a chat message, "effect",
// "keyframe", or the envelope type.
QString describe(const GameserverMessage& message)
{
    if (message.HasExtension(GameserverMessageMessage::extension))
        return QString::fromStdString(message.GetExtension(GameserverMessageMessage::extension).text());
    if (message.type() == GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS)
        return QStringLiteral("effect");
    if (message.type() == GAMESERVER_MESSAGE_TYPE_KEYFRAMEBEGIN)
        return QStringLiteral("keyframe");
    return QString::number(message.type());
}

// A player over a loader of one URL, both on fake clocks: `game` under the progress clock,
// `real` for the budget. The game clock moves only when the test says so.
struct TPlayerRig
{
    explicit TPlayerRig(const QUrl& url)
        : pLoader(std::make_shared<TSessiondumpAsyncLoader>(url))
        , pProgressClock(std::make_shared<TSessiondumpProgressClockService>(pGame))
        , player(pLoader, pProgressClock)
    {
        pLoader->setClockService(pReal);
        player.setRealClockService(pReal);
        QObject::connect(
            &player, &TSessiondumpPlayer::gameserverMessageAvailable,
            [this](const marok::protobuf::TGameserverMessagePointer& pMessage) { received << describe(*pMessage); });
    }

    static TPlayerRig forFixture(const QString& name)
    {
        return TPlayerRig(QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(name)));
    }

    // Starts loading and waits until the whole file is there.
    void load()
    {
        QSignalSpy loaded(&player, &TSessiondumpPlayer::finishedLoadingSessiondump);
        player.startLoading();
        ASSERT_TRUE(loaded.wait(marok::test::waitLimitMilliseconds()));
        ASSERT_TRUE(player.isMetadataLoaded());
    }

    // Moves the game clock on and runs one playback step.
    void step(qint64 milliseconds)
    {
        pGame->advanceMilliseconds(milliseconds);
        player.processSessiondump();
    }

    std::shared_ptr<marok::test::TFakeClock> pGame = std::make_shared<marok::test::TFakeClock>(1000000);
    std::shared_ptr<marok::test::TFakeClock> pReal = std::make_shared<marok::test::TFakeClock>(5000000);
    std::shared_ptr<TSessiondumpAsyncLoader> pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> pProgressClock;
    TSessiondumpPlayer player;
    QStringList received;
};

TEST(SessiondumpPlayer, PlaysUpToTheProgressButNeverAPacketStampedAtIt)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    EXPECT_EQ(rig.pProgressClock->currentDateTime().toSecsSinceEpoch(),
              rig.player.getMetadata().startTime.toSecsSinceEpoch());

    rig.step(4999);
    EXPECT_EQ(rig.received, (QStringList{"keyframe", "0"}));
    rig.step(1);
    EXPECT_EQ(rig.player.getCurrentTimestamp(), 5000);
    EXPECT_EQ(rig.received.size(), 2);
    rig.step(1);
    EXPECT_EQ(rig.received.last(), "5000");
    // The market text never arrives; the effect does at normal speed.
    rig.step(5000);
    EXPECT_EQ(rig.received, (QStringList{"keyframe", "0", "5000", "effect", "10000"}));
    EXPECT_EQ(rig.player.getLoadedFraction(), 1.0);
    EXPECT_EQ(rig.player.getDuration(), 15000);
}

TEST(SessiondumpPlayer, AHoldFreezesExactlyThereAndItsPacketWaitsForPlay)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    rig.player.setHoldTimestamp(10000);
    QSignalSpy processingChanged(&rig.player, &TSessiondumpPlayer::sessiondumpProcessingChanged);
    rig.step(9000);
    rig.step(4000);
    rig.step(4000);
    rig.step(4000);
    EXPECT_EQ(rig.player.getCurrentTimestamp(), 10000);
    EXPECT_TRUE(rig.player.isPaused());
    EXPECT_FALSE(rig.received.contains("10000"));
    EXPECT_EQ(processingChanged.count(), 1) << "once as the hold stops playback, not at every held step";

    rig.player.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(213));
    EXPECT_EQ(rig.player.getHoldTimestamp(), TSessiondumpPlayer::NO_HOLD);
    rig.step(1);
    EXPECT_EQ(rig.received.last(), "10000");

    rig.player.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(212));
    EXPECT_TRUE(rig.player.isPaused());
    rig.step(10000);
    EXPECT_EQ(rig.received.last(), "10000");
}

TEST(SessiondumpPlayer, ContinueTimeOnlyUndoesStopTime)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    rig.player.setPlayspeed(0.5);
    rig.player.continueTime();
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 0.5);
    QSignalSpy paused(&rig.player, &TSessiondumpPlayer::paused);
    rig.player.stopTime();
    EXPECT_EQ(paused.count(), 1);
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 0.0);
    rig.player.continueTime();
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 0.5);
    rig.player.setPlayspeed(0.25);
    rig.player.fastForward();
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 1.0);
    rig.player.fastForward();
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 2.0);
}

struct TSpeedCase
{
    const char* name;
    double speed;
    bool effectArrives;
};

class SessiondumpPlayerSpeed : public ::testing::TestWithParam<TSpeedCase>
{
};

TEST_P(SessiondumpPlayerSpeed, EffectsAndTextsPassUpTo16TimesAndMarketTextsNever)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    rig.player.setPlayspeed(GetParam().speed);
    rig.step(1000);
    EXPECT_EQ(rig.received.contains("effect"), GetParam().effectArrives) << rig.received.join(' ').toStdString();
    EXPECT_EQ(rig.received.contains("5000"), GetParam().effectArrives);
    EXPECT_FALSE(rig.received.contains("7000"));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SessiondumpPlayerSpeed,
                         ::testing::Values(TSpeedCase{"Speed16", 16.0, true}, TSpeedCase{"Speed16_5", 16.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SessiondumpPlayer, AForwardSkipWithoutKeyframesPlaysThroughAndRestoresTheSpeed)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table_without_keyframes"));
    rig.load();
    QSignalSpy reset(&rig.player, &TSessiondumpPlayer::requestResetOfStorages);
    rig.player.setPlayspeed(4.0);
    rig.step(1);
    rig.player.handleGameAction(marok::gameactions::makeSessiondumpSkipTo(12500));
    EXPECT_TRUE(rig.player.hasSkipToMarker());
    rig.player.processSessiondump();
    EXPECT_FALSE(rig.player.hasSkipToMarker());
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 1.0);
    EXPECT_EQ(rig.pLoader->getCurrentPacketTimestamp(), 12000);
    EXPECT_GE(rig.player.getCurrentTimestamp(), 12500);
    EXPECT_EQ(reset.count(), 0);
    // Texts and effects are skipped over, not shown late.
    EXPECT_EQ(rig.received, (QStringList{"0"}));
    rig.step(2600);
    EXPECT_EQ(rig.received.last(), "15000");
}

TEST(SessiondumpPlayer, ABackwardSkipSeeksToTheKeyframeAndAsksForAReset)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    rig.step(13000);
    ASSERT_EQ(rig.received.count("keyframe"), 2);
    QSignalSpy reset(&rig.player, &TSessiondumpPlayer::requestResetOfStorages);
    rig.player.skipTo(5500, 1.0);
    rig.player.processSessiondump();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rig.received.count("keyframe"), 3);
    EXPECT_EQ(rig.pLoader->getCurrentPacketTimestamp(), 5000);
    EXPECT_FALSE(rig.player.hasSkipToMarker());
    rig.step(5000);
    EXPECT_EQ(rig.received.last(), "10000");
}

TEST(SessiondumpPlayer, ASlowSessionFallsBehindWithoutLosingMessages)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    QObject::connect(
        &rig.player, &TSessiondumpPlayer::gameserverMessageAvailable,
        [&rig](const marok::protobuf::TGameserverMessagePointer&) { rig.pReal->advanceMilliseconds(150); });
    // The first packet alone takes 300 ms of the 200 ms budget: the step stops behind it, and
    // the progress is held back to where processing stopped. No dump time passed in that step.
    rig.step(20000);
    EXPECT_TRUE(rig.player.isBehind());
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 0.0);
    EXPECT_EQ(rig.player.getCurrentTimestamp(), 0);
    for (int step = 0; step < 20 && !rig.received.contains("15000"); ++step)
        rig.step(3000);
    EXPECT_EQ(rig.received, (QStringList{"keyframe", "0", "5000", "effect", "10000", "keyframe", "12000", "15000"}));
}

TEST(SessiondumpPlayer, FinishedComesOnceAtTheEnd)
{
    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("playback_table"));
    rig.load();
    QSignalSpy finished(&rig.player, &TSessiondumpPlayer::finished);
    rig.step(14000);
    EXPECT_EQ(finished.count(), 0);
    for (int step = 0; step < 5; ++step)
        rig.step(1000);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(rig.player.getCurrentPlayspeed(), 0.0);
    EXPECT_TRUE(rig.player.isPaused());
}

// The player emits what the playback chain alone makes of the world entry, in order.
TEST(SessiondumpPlayer, EmitsWhatThePlaybackChainDecodes)
{
    marok::protocol::TProtocolMessageQueue queue;
    marok::test::TDeliveredMessages expected(queue);
    QFile file(marok::test::sessiondumpFixturePath(QStringLiteral("world_entry")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    marok::sessiondump::TSessiondumpPlaybackChain(file, queue).playUntil(std::numeric_limits<qint64>::max());

    TPlayerRig rig = TPlayerRig::forFixture(QStringLiteral("world_entry"));
    std::vector<QByteArray> played;
    QObject::connect(&rig.player, &TSessiondumpPlayer::gameserverMessageAvailable,
                     [&played](const marok::protobuf::TGameserverMessagePointer& pMessage) {
                         played.push_back(marok::test::withoutMetadata(*pMessage));
                     });
    rig.load();
    rig.step(1000);
    ASSERT_EQ(played.size(), expected.server.size());
    for (std::size_t index = 0; index < played.size(); ++index)
        EXPECT_EQ(played.at(index), marok::test::withoutMetadata(*expected.server.at(index))) << index;
}

// A download that comes in three pieces: the header is cut by the first, the second ends after
// the world data. Playback starts with the second and waits at its end for the third.
TEST(SessiondumpPlayer, PlaysADownloadAsItsPiecesArrive)
{
    const QByteArray bytes = marok::test::readBytes(marok::test::sessiondumpFixturePath(QStringLiteral("world_entry")));
    const QJsonArray packets =
        marok::test::sessiondumpFixture(QStringLiteral("world_entry")).value("packets").toArray();
    const int playerDataOffset = packets.at(3).toObject().value("offset").toInt();
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    marok::test::TFakeHttpResponse response;
    response.bodyChunks = {bytes.left(20), bytes.mid(20, playerDataOffset - 20), bytes.mid(playerDataOffset)};
    server.setResponse("/world_entry.sdump", response);

    TPlayerRig rig(server.url(QStringLiteral("/world_entry.sdump")));
    marok::test::TMessageCapture capture;
    QSignalSpy metadataLoaded(rig.pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
    QSignalSpy loaded(&rig.player, &TSessiondumpPlayer::finishedLoadingSessiondump);
    QSignalSpy finished(&rig.player, &TSessiondumpPlayer::finished);
    QSignalSpy errors(&rig.player, &TSessiondumpPlayer::sessiondumpLoadingError);
    rig.player.startLoading();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.streamingAnswerCount() == 1; }, marok::test::waitLimitMilliseconds()));
    // Whatever of the first piece has arrived, it holds no whole header.
    QTest::qWait(20);
    rig.step(1000);
    EXPECT_EQ(metadataLoaded.count(), 0);
    EXPECT_TRUE(rig.received.isEmpty());

    ASSERT_TRUE(server.sendNextBodyChunk());
    ASSERT_TRUE(metadataLoaded.wait(marok::test::waitLimitMilliseconds()));
    // The header is told as one line of the log.
    const QStringList header = capture.messages(QtDebugMsg).filter(QStringLiteral("Sessiondump read"));
    ASSERT_EQ(header.size(), 1);
    EXPECT_FALSE(header.front().contains(QLatin1Char('\n'))) << header.front().toStdString();
    EXPECT_TRUE(header.front().contains(QStringLiteral("Character: ") + rig.pLoader->getMetadata().characterName))
        << header.front().toStdString();
    rig.step(1000);
    EXPECT_EQ(rig.received, (QStringList{"23", "10", "15", "100"}));
    rig.step(1000);
    EXPECT_EQ(finished.count(), 0) << "the playback waits for the rest of the download";
    EXPECT_EQ(loaded.count(), 0);

    ASSERT_TRUE(server.sendNextBodyChunk());
    ASSERT_TRUE(loaded.wait(marok::test::waitLimitMilliseconds()));
    rig.step(1000);
    EXPECT_EQ(rig.received, (QStringList{"23", "10", "15", "100", "159", "0", "160", "29"}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(metadataLoaded.count(), 1);
    EXPECT_EQ(errors.count(), 0);
}

// The client's bundled tutorial is a dump inside its graphics resource file: read through qrc:
// in one go, it plays like a file.
TEST(SessiondumpPlayer, LoadsADumpFromTheResourceFile)
{
    ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
    {
        TPlayerRig rig(QUrl(QStringLiteral("qrc:/tutorial/tutorial.sdump")));
        QSignalSpy metadataLoaded(rig.pLoader.get(), &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded);
        QSignalSpy errors(&rig.player, &TSessiondumpPlayer::sessiondumpLoadingError);
        rig.load();
        EXPECT_EQ(metadataLoaded.count(), 1);
        rig.step(1000);
        EXPECT_FALSE(rig.received.isEmpty());
        EXPECT_EQ(errors.count(), 0);
    }
    QResource::unregisterResource(marok::test::graphicsResourcesFile());
}

struct TLoadingErrorCase
{
    const char* name;
    QUrl url;
    qint64 expectedFileSize;
    QString error;
};

class SessiondumpLoadingError : public ::testing::TestWithParam<TLoadingErrorCase>
{
};

TEST_P(SessiondumpLoadingError, StopsWithOneError)
{
    TPlayerRig rig(GetParam().url);
    rig.pLoader->setExpectedFileSize(GetParam().expectedFileSize);
    QSignalSpy errors(&rig.player, &TSessiondumpPlayer::sessiondumpLoadingError);
    QSignalSpy loaded(&rig.player, &TSessiondumpPlayer::finishedLoadingSessiondump);
    marok::test::TMessageCapture capture;
    rig.player.startLoading();
    ASSERT_TRUE(errors.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_TRUE(errors.at(0).at(0).toString().contains(GetParam().error))
        << errors.at(0).at(0).toString().toStdString();
    rig.step(100000);
    QTest::qWait(50);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(rig.received.isEmpty());
    // The reason is in the log, and a failed download is finished once, not aborted again.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("could not be played: ") + errors.at(0).at(0).toString()).size(),
              1)
        << capture.warnings().join('\n').toStdString();
    EXPECT_TRUE(capture.warnings().filter(QStringLiteral("must only be called once")).isEmpty())
        << capture.warnings().join('\n').toStdString();
}

QUrl fixtureUrl(const char* name)
{
    return QUrl::fromLocalFile(marok::test::sessiondumpFixturePath(QString::fromLatin1(name)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessiondumpLoadingError,
    ::testing::Values(
        TLoadingErrorCase{"BadPacketMagic", fixtureUrl("packet_magic"), 0,
                          "Magic byte of sessiondump packet is invalid"},
        TLoadingErrorCase{"LargerThanTheCatalogueSays", fixtureUrl("world_entry"), 100, "larger than expected"},
        TLoadingErrorCase{"NotAllowedScheme", QUrl("ftp://127.0.0.1/a.dmp"), 0,
                          "The recording's address 'ftp://127.0.0.1/a.dmp' is not allowed: a recording is played"},
        TLoadingErrorCase{"UnreachableLoopbackServer", QUrl("http://127.0.0.1:1/a.dmp"), 0, "refused"},
        TLoadingErrorCase{"PlainHttpToAnotherHost", QUrl("http://example.invalid/a.dmp"), 0, "is not allowed"},
        TLoadingErrorCase{"MissingFile", QUrl::fromLocalFile("/nonexistent/marok/a.dmp"), 0, "a.dmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A recording's server: a redirect passes the rule of a first address or is not followed, only the
// status 200 is a recording, and a compressed one is inflated as it comes, or refused when damaged.
struct TServedDumpCase
{
    const char* name;
    int status;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::function<QByteArray(const QByteArray& dump)> body;
    // Empty: the recording loads.
    QString error;
};

class SessiondumpServed : public ::testing::TestWithParam<TServedDumpCase>
{
};

TEST_P(SessiondumpServed, LoadsOrStopsWithItsReason)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    marok::test::TFakeHttpResponse response;
    response.status = GetParam().status;
    response.headers = GetParam().headers;
    response.body = GetParam().body(marok::test::readBytes(marok::test::sessiondumpFixturePath("world_entry")));
    server.setResponse("/world_entry.sdump", response);
    TPlayerRig rig(server.url(QStringLiteral("/world_entry.sdump")));
    QSignalSpy errors(&rig.player, &TSessiondumpPlayer::sessiondumpLoadingError);
    QSignalSpy loaded(&rig.player, &TSessiondumpPlayer::finishedLoadingSessiondump);
    marok::test::TMessageCapture capture;
    rig.player.startLoading();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !errors.isEmpty() || !loaded.isEmpty(); }, marok::test::waitLimitMilliseconds()));
    // The reply ends once, however it ends.
    EXPECT_TRUE(capture.warnings().filter(QStringLiteral("must only be called once")).isEmpty())
        << capture.warnings().join('\n').toStdString();
    if (GetParam().error.isEmpty()) {
        EXPECT_TRUE(errors.isEmpty()) << errors.value(0).value(0).toString().toStdString();
        rig.step(100000);
        EXPECT_EQ(rig.received.size(), 8);
        return;
    }
    ASSERT_FALSE(errors.isEmpty()) << "the recording loaded";
    const QString error = errors.at(0).at(0).toString();
    EXPECT_TRUE(error.contains(GetParam().error)) << error.toStdString();
    EXPECT_EQ(server.requests().size(), 1);
}

const auto AS_IT_IS = [](const QByteArray& dump) { return dump; };

INSTANTIATE_TEST_SUITE_P(
    Cases, SessiondumpServed,
    ::testing::Values(
        TServedDumpCase{"RedirectToPlainHttpElsewhere",
                        302,
                        {{"Location", "http://elsewhere.invalid/world_entry.sdump"}},
                        [](const QByteArray&) { return QByteArray(); },
                        "redirects to 'http://elsewhere.invalid/world_entry.sdump': only https addresses are allowed"},
        TServedDumpCase{"StatusOtherThan200", 203, {}, AS_IT_IS, "has the HTTP status 203, not 200"},
        TServedDumpCase{"NotFound", 404, {}, AS_IT_IS, "has the HTTP status 404, not 200"},
        TServedDumpCase{"Compressed", 200, {{"Content-Encoding", "gzip"}}, &marok::test::gzipCompressed, {}},
        TServedDumpCase{
            "DamagedCompressedData", 200, {{"Content-Encoding", "gzip"}}, AS_IT_IS, "its compressed data are damaged"},
        TServedDumpCase{"UnknownEncoding",
                        200,
                        {{"Content-Encoding", "br"}},
                        AS_IT_IS,
                        "its content encoding 'br' is none the client reads"}),
    [](const auto& info) { return std::string(info.param.name); });

// The world entry cut or changed: data that ends before a whole header or within a packet, and a
// header of a format version this client does not know, end the loading with their reason,
// never with a finished download that nothing plays.
struct TDamagedDumpCase
{
    const char* name;
    std::function<QByteArray(const QByteArray& dump, int playerDataOffset)> damage;
    QString error;
};

class SessiondumpDamagedData : public ::testing::TestWithParam<TDamagedDumpCase>
{
};

QByteArray withHeaderFields(QByteArray dump, quint16 version, std::optional<quint32> protocol)
{
    // The metadata record starts after "dmp" and its length: version (u16), protocol (u32).
    qToLittleEndian(version, dump.data() + 5);
    if (protocol)
        qToLittleEndian(*protocol, dump.data() + 7);
    return dump;
}

TEST_P(SessiondumpDamagedData, IsALoadingErrorWithItsReason)
{
    const QString fixture = marok::test::sessiondumpFixturePath(QStringLiteral("world_entry"));
    const QJsonArray packets =
        marok::test::sessiondumpFixture(QStringLiteral("world_entry")).value("packets").toArray();
    const int playerDataOffset = packets.at(3).toObject().value("offset").toInt();
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("damaged.sdump"));
    marok::test::writeBytes(path, GetParam().damage(marok::test::readBytes(fixture), playerDataOffset));

    TPlayerRig rig(QUrl::fromLocalFile(path));
    QSignalSpy errors(&rig.player, &TSessiondumpPlayer::sessiondumpLoadingError);
    QSignalSpy loaded(&rig.player, &TSessiondumpPlayer::finishedLoadingSessiondump);
    QSignalSpy finished(&rig.player, &TSessiondumpPlayer::finished);
    rig.player.startLoading();
    ASSERT_TRUE(errors.wait(marok::test::waitLimitMilliseconds()));
    const QString error = errors.at(0).at(0).toString();
    EXPECT_EQ(error, GetParam().error.arg(QUrl::fromLocalFile(path).toDisplayString())) << error.toStdString();
    rig.step(100000);
    QTest::qWait(50);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(rig.received.isEmpty()) << rig.received.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessiondumpDamagedData,
    ::testing::Values(
        TDamagedDumpCase{"Empty", [](const QByteArray&, int) { return QByteArray(); }, "Sessiondump '%1' is empty"},
        TDamagedDumpCase{"PrefixCut", [](const QByteArray& dump, int) { return dump.left(4); },
                         "Sessiondump '%1' ends within its header"},
        TDamagedDumpCase{"HeaderCut", [](const QByteArray& dump, int) { return dump.left(20); },
                         "Sessiondump '%1' ends within its header"},
        TDamagedDumpCase{"PacketHeaderCut",
                         [](const QByteArray& dump, int playerDataOffset) { return dump.left(playerDataOffset + 4); },
                         "Sessiondump '%1' ends within a packet"},
        TDamagedDumpCase{"PacketBodyCut",
                         [](const QByteArray& dump, int playerDataOffset) { return dump.left(playerDataOffset + 12); },
                         "Sessiondump '%1' ends within a packet"},
        TDamagedDumpCase{"LastPacketCut", [](const QByteArray& dump, int) { return dump.left(dump.size() - 1); },
                         "Sessiondump '%1' ends within a packet"},
        TDamagedDumpCase{"UnknownVersion",
                         [](const QByteArray& dump, int) { return withHeaderFields(dump, 7, std::nullopt); },
                         "Format version 7 of sessiondump is unknown: versions up to 6 are read"},
        TDamagedDumpCase{"VersionAndProtocolFarOutOfRange",
                         [](const QByteArray& dump, int) { return withHeaderFields(dump, 0xffff, 0xffffffffu); },
                         "Format version 65535 of sessiondump is unknown: versions up to 6 are read"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
