// The cyclopedia map fed over loopback: the fake server logs the session in and sends one
// cyclopedia-map data body per step, ciphered and stream-compressed; the session's receive road
// and the cyclopedia handler fill the map storage. The map requests reach the server as their
// bytes.
#include "livesession.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "fakeloginserver.h"
#include "main/testwaits.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace gameserversession_cyclopediamap_test {

using marok::cyclopedia::TCyclopediaMapStorage;
using marok::test::waitLimitMilliseconds;
using marok::worldmap::TWorldMapCoordinate;

// The key and the name go both into the server's expectation and into the session's login data, so
// the two sides have to keep using the same pair.
const QString MAP_SESSION_KEY = QStringLiteral("c1c10-map-session");
const QString MAP_CHARACTER_NAME = QStringLiteral("Ayla");
constexpr quint8 CYCLOPEDIA_MAP_DATA_OPCODE = 221;

// A server body of cyclopedia-map data: the opcode, the data kind, then the kind's fields.
class TMapDataBody
{
public:
    // The opcode and the kind always come first, so a finished body starts with dd and the kind;
    // KIND_RAID gives dd02.
    explicit TMapDataBody(quint8 kind)
    {
        m_bytes.append(char(CYCLOPEDIA_MAP_DATA_OPCODE));
        m_bytes.append(char(kind));
    }
    TMapDataBody& u8(quint8 value)
    {
        m_bytes.append(char(value));
        return *this;
    }
    // The low byte goes first whatever the host's byte order: 1000 is 0x03E8 and becomes e8 03.
    TMapDataBody& u16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }
    TMapDataBody& u64(quint64 value)
    {
        char bytes[8];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 8);
        return *this;
    }
    // Five bytes in the order x, y, z; (1000, 1000, 7) becomes e803e80307.
    TMapDataBody& coordinate(quint16 x, quint16 y, quint8 z) { return u16(x).u16(y).u8(z); }
    // Returns its own string, so the result outlives the temporary body that the calls were
    // chained on. The fake server's script takes its bodies in this form.
    QString hex() const { return QString::fromLatin1(m_bytes.toHex()); }

private:
    QByteArray m_bytes;
};

constexpr quint8 KIND_RAID = 2;
constexpr quint8 KIND_IMMINENT_RAID_OF_AREA = 3;
constexpr quint8 KIND_VIEWPOINTS = 5;
constexpr quint8 KIND_AREA_DONATIONS = 9;
constexpr quint8 KIND_PLAYER_AREA = 10;

TEST(GameserverGameSessionCyclopediaMap, TheServersMapDataFillsTheStorageAndTheRequestsReachIt)
{
    // The player-area bodies have to stay last, because the wait below takes their second signal
    // as proof that everything before them was handled. Several bodies come in pairs that differ
    // in one byte, so that the counts show which of them had an effect.
    const QJsonArray bodies{
        TMapDataBody(KIND_RAID).coordinate(1000, 1000, 7).u8(0).hex(),
        TMapDataBody(KIND_RAID).coordinate(1001, 1000, 7).u8(1).hex(),
        TMapDataBody(KIND_IMMINENT_RAID_OF_AREA).u16(12).u8(2).hex(),
        TMapDataBody(KIND_IMMINENT_RAID_OF_AREA).u16(12).u8(1).hex(),
        TMapDataBody(KIND_IMMINENT_RAID_OF_AREA).u16(13).u8(0).hex(),
        TMapDataBody(KIND_VIEWPOINTS)
            .u16(513)
            .u8(2)
            .u8(2)
            .coordinate(100, 200, 7)
            .u8(0)
            .coordinate(101, 200, 7)
            .u8(1)
            .hex(),
        TMapDataBody(KIND_AREA_DONATIONS).u64(1000000).u8(2).u16(12).u8(1).u64(500).u16(12).u8(0).u64(900).hex(),
        TMapDataBody(KIND_PLAYER_AREA).u16(9).hex(),
        TMapDataBody(KIND_PLAYER_AREA).u16(9).hex(),
    };
    marok::test::TFakeLoginGameServer server;
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    ASSERT_TRUE(server.start(QJsonObject{
        {"outcome", "success"},
        {"scripted_bodies", bodies},
        {"expect", QJsonObject{{"session_key", MAP_SESSION_KEY}, {"character_name", MAP_CHARACTER_NAME}}}}));

    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, MAP_SESSION_KEY, MAP_CHARACTER_NAME));
    // The session's own storage, borrowed by reference, so pSession has to live as long as the
    // storage is used.
    TCyclopediaMapStorage& storage = *pSession->getCyclopediaMapStorage();
    // Announcements need the static map data; an empty one knows no label.
    storage.setCyclopediaMapStaticDataStorage(std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>());
    // The spies are attached before the session connects; a signal raised earlier would be missing
    // from the counts.
    QSignalSpy raidAdded(&storage, &TCyclopediaMapStorage::activeRaidAdded);
    QSignalSpy announced(&storage, &TCyclopediaMapStorage::imminentRaidAnnouncement);
    QSignalSpy viewpoints(&storage, &TCyclopediaMapStorage::viewpointsChanged);
    QSignalSpy donations(&storage, &TCyclopediaMapStorage::areaDonationsChanged);
    QSignalSpy playerArea(&storage, &TCyclopediaMapStorage::playerAreaChanged);
    QSignalSpy connectionError(pSession.get(), &marok::game::IGameSession::connectionError);
    pSession->connectToGameserver();
    pSession->start();
    QTimer tick;
    // The timer is declared after pSession and so is destroyed before it. The waits below run the
    // event loop, which lets the tick fire.
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    // The same area 9 is sent twice and counts twice: a storage that announced only changes would
    // leave this wait to time out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playerArea.count() == 2; }, waitLimitMilliseconds()));
    EXPECT_EQ(connectionError.count(), 0);

    // Only the raid whose last byte is 0 is added; the one at x 1001 ends in 1 and raises nothing.
    // The next line reads the first entry, hence the assertion.
    ASSERT_EQ(raidAdded.count(), 1);
    EXPECT_EQ(raidAdded.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(storage.queryActiveRaids(marok::worldmap::TWorldMapCuboid(TWorldMapCoordinate(1000, 1000, 7))).size(),
              1u);
    // Three imminent-raid bodies for areas 12 and 13 lead to a single announcement.
    EXPECT_EQ(announced.count(), 1);
    // One body with two viewpoints raises the signal three times.
    EXPECT_EQ(viewpoints.count(), 3);
    EXPECT_EQ(storage.getViewpointSubAreaId(), 513);
    EXPECT_EQ(storage.getViewpointCount(), 2);
    EXPECT_EQ(donations.count(), 2);
    // Both donation entries name area 12. The one with flag byte 1 sets 500, and the 900 of the
    // entry with flag byte 0 does not replace it.
    EXPECT_EQ(storage.getAreaDonationAmount(12), 500u);
    EXPECT_EQ(storage.getPlayerAreaId(), 9);

    const auto pHandler = pSession->getCyclopediaProtocolMessageHandler();
    pHandler->requestViewpointsForSubArea(513);
    pHandler->requestAreaDonation(12, 5000);
    std::vector<QByteArray> mapActions;
    // An expectation and not an assertion, so that after a timeout the comparison below still
    // shows what arrived and the session is still stopped.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll reads the server's whole list again, so without the clearing the same
            // request would be counted once per poll.
            mapActions.clear();
            for (const QString& hex : server.frameBodies()) {
                const QByteArray body = QByteArray::fromHex(hex.toLatin1());
                // 0xdb is 221, the opcode the server's map data uses too; the filter drops the
                // client's other messages, such as those of the login.
                if (!body.isEmpty() && quint8(body[0]) == 0xdb)
                    mapActions.push_back(body);
            }
            return mapActions.size() == 2;
        },
        waitLimitMilliseconds()));
    // After the opcode come the action byte and the fields, low byte first: 513 is 0x0201, sent as
    // 01 02; area 12 is 0c 00, and the amount 5000 is 0x1388, sent in 32 bits as 88 13 00 00.
    EXPECT_EQ(mapActions,
              (std::vector<QByteArray>{QByteArray::fromHex("db000102"), QByteArray::fromHex("db010c0088130000")}));
    pSession->stop();
}

}  // namespace gameserversession_cyclopediamap_test
