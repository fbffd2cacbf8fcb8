// The skill wheel through a live wired session: the server's grid and unspent points enter as
// bytes through its receive road, and the wheel's requests leave as the client translator's bytes.
#include "serverbytesroad.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactions/creatureactions.h"
#include "gameactions/dialogactions.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "skillwheel/skillwheelstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheelroads_test {

using marok::gameactions::TGameActionCreature;
using marok::gameactions::TGameActionOpenOrUpdateSkillWheelDialog;
using marok::gameactions::TGameActionSaveSkillWheel;
using marok::gameactions::TGameActionSimple;
using marok::gameactions::TSkillWheelTilePoints;
using marok::test::wirebytes::u16;
using marok::test::wirebytes::u32;
using marok::test::wirebytes::u8;

// Drives a wired session from both ends. Server bytes go in through receive(), and the tests look
// at what is published under numeric action ids; in the other direction an action goes through
// act(), or a handler is called directly, and the client bytes are compared as hex. The fixture
// holds one road for the length of a test, so published actions and player state add up from step
// to step. Tests about the player's own wheel depend on both announcePlayer() and setPlayer(),
// while the receive tests need neither.
constexpr quint32 WHEEL_PLAYER_ID = 0x10000001;
constexpr quint32 WHEEL_OTHER_ID = 0x10000002;

class SkillWheelRoads : public ::testing::Test
{
protected:
    marok::test::TWiredSession& session() { return m_road.session(); }

    // The creature is created first, its id is then stored as the player's, and the same creature
    // is announced last. Level, flag and vocation are not touched here, so a test can leave out
    // either half of the player's state.
    void announcePlayer(quint32 id)
    {
        const auto pStorage = session().getCreatureStorage();
        const auto pPlayer = pStorage->createCreature(id);
        pStorage->setPlayerId(id);
        pStorage->announcePlayer(pPlayer);
    }

    // Writes to the player data only and creates no creature, which lets a test describe a player
    // whose creature is not known yet.
    void setPlayer(quint16 level, quint8 skillWheelFlag, quint8 vocation)
    {
        const auto pPlayerData = session().getPlayerData();
        pPlayerData->setLevel(level);
        pPlayerData->setSkillWheelFlag(skillWheelFlag);
        pPlayerData->setVocation(vocation);
    }

    // The hex of every client message the action sends.
    QStringList hexSentBy(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        QStringList hex;
        // The action runs inside bytesSentDuring(), so messages sent earlier are not in the
        // result. Each message gives one list entry: an empty list means nothing was sent, and
        // comparing with a one-entry list also rules out a second message.
        for (const QByteArray& bytes : session().bytesSentDuring([&] { m_road.act(pAction); }))
            hex << QString::fromLatin1(bytes.toHex());
        return hex;
    }

    // How many of the skill wheel's two warnings were published so far: no wheel (306), and no
    // wheel but a preview (307).
    std::vector<std::size_t> warningCounts() const
    {
        // Both numbers run on for the whole test, so a loop has to compare them with a reading
        // taken before its own step.
        return {m_road.published(306).size(), m_road.published(307).size()};
    }

    marok::test::TServerBytesRoad m_road;
};

// Built with the same u32() as the server messages, so the expected text follows that helper's
// byte order. The digits are lower case, as toHex() writes them.
QString hexU32(quint32 value)
{
    return QString::fromLatin1(u32(value).toHex());
}

TEST_F(SkillWheelRoads, TheServersGridReachesTheDialogActionWithEveryValue)
{
    // The spy records only what is emitted after its construction, so it has to exist before
    // receive() runs.
    QSignalSpy errors(&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError);
    QByteArray tiles;
    // The braces zero the array, so the other 34 tiles are sent as 0. Two neighbours with
    // different values would show a grid that is shifted by one tile or swapped.
    TSkillWheelTilePoints expected{};
    expected[13] = 75;
    expected[14] = 50;
    for (int tile = 0; tile < 36; ++tile)
        tiles += u16(unsigned(expected[tile]));

    // The first 1 says that a wheel follows, the second is the open mode, then come vocation 4,
    // the total and 36 tile values. The total is a field of its own: the tiles add up to only 125,
    // yet 300 must arrive.
    m_road.receive(u8(95) + u32(WHEEL_PLAYER_ID) + u8(1) + u8(1) + u8(4) + u16(300) + tiles);

    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(warningCounts(), (std::vector<std::size_t>{0, 0}));
    const auto actions = m_road.published<TGameActionOpenOrUpdateSkillWheelDialog>(305);
    // Both asserts stop the test before actions[0] is indexed in an empty vector or dereferenced
    // as null.
    ASSERT_EQ(actions.size(), 1u);
    ASSERT_TRUE(actions[0]);
    const auto& data = actions[0]->getDialogData();
    EXPECT_EQ(data.openMode, 1);
    EXPECT_EQ(data.vocation, 4);
    EXPECT_EQ(data.creatureId, WHEEL_PLAYER_ID);
    EXPECT_EQ(data.totalPoints, 300u);
    EXPECT_EQ(data.tilePoints, expected);
}

TEST_F(SkillWheelRoads, AGridWithoutAWheelWarnsInsteadOfOpening)
{
    QSignalSpy errors(&m_road.road(), &marok::protocol::TGameserverReceiveRoad::protocolError);

    // With 0 in the place of the wheel byte the message ends there. The absence of a protocol
    // error shows that no mode, vocation, total or tiles are expected after it.
    m_road.receive(u8(95) + u32(WHEEL_PLAYER_ID) + u8(0));

    EXPECT_EQ(errors.count(), 0);
    EXPECT_TRUE(m_road.published(305).empty());
    EXPECT_EQ(warningCounts(), (std::vector<std::size_t>{1, 0}));
}

TEST_F(SkillWheelRoads, UnspentPointsSignalOnlyWhenTheyChange)
{
    const auto pStorage = session().getSkillWheelStorage();
    QSignalSpy changed(pStorage.get(), &marok::skillwheel::TSkillWheelStorage::unspentSkillPointsChanged);
    // Sent twice unchanged, so the second delivery carries the value already stored and the signal
    // count has to stay at 1.
    const QByteArray sevenPoints = u8(238) + u8(80) + u32(7);

    m_road.receive(sevenPoints);
    EXPECT_EQ(pStorage->getUnspentSkillPoints(), 7);
    EXPECT_EQ(changed.count(), 1);

    m_road.receive(sevenPoints);
    EXPECT_EQ(changed.count(), 1);

    // Another resource's balance leaves the points alone.
    m_road.receive(u8(238) + u8(0) + u32(9) + u32(0));
    EXPECT_EQ(pStorage->getUnspentSkillPoints(), 7);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SkillWheelRoads, TheOwnWheelIsAskedForOnlyAboveLevelFiftyWithTheFlag)
{
    struct TCase
    {
        const char* name;
        quint16 level;
        quint8 flag;
        quint8 vocation;
        QStringList sent;
        // Per request, as warningCounts() counts them.
        std::vector<std::size_t> warnings;
    };
    // Level 51 with the flag sends the request whatever the vocation. Otherwise the vocation picks
    // the warning: level 50 with vocation 2 gives 307, and level 50 with vocation 0 gives 306.
    const TCase cases[] = {
        {"level 51 with the flag", 51, 1, 4, {"61" + hexU32(WHEEL_PLAYER_ID)}, {0, 0}},
        {"level 51 with the flag, no vocation", 51, 1, 0, {"61" + hexU32(WHEEL_PLAYER_ID)}, {0, 0}},
        {"level 50 with the flag", 50, 1, 2, {}, {0, 1}},
        {"level 51 without the flag", 51, 0, 1, {}, {0, 1}},
        {"level 50 with the flag, no vocation", 50, 1, 0, {}, {1, 0}},
        {"level 51 without the flag, no vocation", 51, 0, 0, {}, {1, 0}},
    };
    announcePlayer(WHEEL_PLAYER_ID);
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        setPlayer(testCase.level, testCase.flag, testCase.vocation);
        // The rows share one session, so each compares the growth of the counts, not their
        // absolute values.
        const std::vector<std::size_t> before = warningCounts();

        EXPECT_EQ(hexSentBy(std::make_shared<TGameActionSimple>(309)), testCase.sent);
        // A creature action for the player's own id is the same request.
        EXPECT_EQ(hexSentBy(std::make_shared<TGameActionCreature>(308, WHEEL_PLAYER_ID)), testCase.sent);

        const std::vector<std::size_t> after = warningCounts();
        // Two actions ran in this row, so the growth is twice the warnings of one request: {0, 1}
        // in the table becomes {0, 2}.
        EXPECT_EQ((std::vector<std::size_t>{after[0] - before[0], after[1] - before[1]}),
                  (std::vector<std::size_t>{2 * testCase.warnings[0], 2 * testCase.warnings[1]}));
    }
}

TEST_F(SkillWheelRoads, BeforeThePlayersCreatureIsKnownTheOwnWheelIsNotAskedFor)
{
    // Level 100 with the flag would be enough for a request, so only the missing announcePlayer()
    // call holds it back. It is dropped silently, without either warning.
    setPlayer(100, 1, 3);

    EXPECT_TRUE(hexSentBy(std::make_shared<TGameActionSimple>(309)).isEmpty());
    EXPECT_EQ(warningCounts(), (std::vector<std::size_t>{0, 0}));
}

TEST_F(SkillWheelRoads, AnotherCharactersWheelIsAskedForAtAnyLevel)
{
    announcePlayer(WHEEL_PLAYER_ID);
    for (quint16 level : {quint16(1), quint16(50), quint16(200)}) {
        SCOPED_TRACE(level);
        // With flag 0 and vocation 0 a request for the own wheel would end in warning 306 at each
        // of these levels. For another creature's id the player's data plays no part.
        setPlayer(level, 0, 0);
        EXPECT_EQ(hexSentBy(std::make_shared<TGameActionCreature>(308, WHEEL_OTHER_ID)),
                  QStringList{"61" + hexU32(WHEEL_OTHER_ID)});
    }
    EXPECT_EQ(warningCounts(), (std::vector<std::size_t>{0, 0}));
}

TEST_F(SkillWheelRoads, ASavedWheelLeavesAsSixteenBitPointsInTileOrder)
{
    struct TCase
    {
        const char* name;
        TSkillWheelTilePoints points;
        QString hex;
    };
    TSkillWheelTilePoints ascending{};
    QString ascendingHex = QStringLiteral("62");
    for (int tile = 0; tile < 36; ++tile) {
        // Each tile gets a different value, so a wrong order shows. The largest is 35 * 300 =
        // 10500, which fits 16 bits, and from tile 1 on the values exceed one byte, so both bytes
        // of the field count.
        ascending[tile] = tile * 300;
        ascendingHex += QString::fromLatin1(u16(unsigned(tile * 300)).toHex());
    }
    // Values a 16-bit field cannot hold are sent as its nearest bound, not wrapped around.
    TSkillWheelTilePoints outOfRange{};
    outOfRange[0] = -5;
    // Wrapping would send 70000 as 4464 (1170 in hex) and -5 as 65531; the expected text has ffff
    // and 0000 instead. Tiles 0 to 34 make up the 35 zero fields before it.
    outOfRange[35] = 70000;
    const QString outOfRangeHex = "62" + QString("0000").repeated(35) + "ffff";
    const TCase cases[] = {
        {"ascending", ascending, ascendingHex},
        {"out of the field's range", outOfRange, outOfRangeHex},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(hexSentBy(std::make_shared<TGameActionSaveSkillWheel>(testCase.points)), QStringList{testCase.hex});
    }
}

TEST_F(SkillWheelRoads, TheCyclopediaRequestNamesTheCharacterAndTheWheelsInfoType)
{
    const auto pHandler = session().getSkillWheelProtocolMessageHandler();

    // The handler is called directly, without an action. The id 0x10000002 fits a positive int, so
    // the cast keeps its value and the same four bytes are expected between e5 and 0c.
    const auto sent = session().bytesSentDuring([&] { pHandler->requestSkillGridViaCyclopedia(int(WHEEL_OTHER_ID)); });

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(QString::fromLatin1(sent[0].toHex()), "e5" + hexU32(WHEEL_OTHER_ID) + "0c");
}

}  // namespace skillwheelroads_test
