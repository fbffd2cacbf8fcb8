// The bestiary and bosstiary through a session: requests leave as the client translator's
// bytes, and the server's bytes reach the storages through the session's receive road.
#include "bestiarysession.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterracestorage.h"
#include "main/messagecapture.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace bestiaryroad_test {

using marok::test::TBestiaryServices;
using marok::test::TBestiarySession;
namespace bytes = marok::test::bestiarybytes;

// GoogleTest builds a new fixture for every test, so each one gets its own kit and session and
// nothing a test stores reaches the next. Requests are judged by the bytes they leave as, replies
// by what the storages hold afterwards.
class BestiaryRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp returns at once and GoogleTest then leaves out the test body,
        // so no test runs with a null m_pSession.
        ASSERT_TRUE(m_kit.isLoaded());
        m_pSession = std::make_unique<TBestiarySession>(m_kit.services);
    }

    std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler> cyclopedia()
    {
        return m_pSession->session().getCyclopediaProtocolMessageHandler();
    }

    TBestiaryServices m_kit;
    // Declared after m_kit so that it is destroyed first, while the services it was built from
    // still exist.
    std::unique_ptr<TBestiarySession> m_pSession;
};

TEST_F(BestiaryRoad, RequestsLeaveAsTheirBytes)
{
    const auto pBosses = m_pSession->session().getBossBestiaryProtocolMessageHandler();
    const auto pTracker = m_pSession->session().getBestiaryTrackerProtocolMessageHandler();
    struct TCase
    {
        const char* name;
        std::function<void()> request;
        QByteArray hex;
    };
    // Numbers are little-endian, and strings and lists are preceded by a two-byte count. "Alpha"
    // leaves as e2 00, then 0500 for its five letters, then 416c706861; the races 3 and 0x0102
    // leave as e2 01, 0200 for two entries, then 0300 and 0201. An empty list still sends its
    // count, 0000.
    const TCase cases[] = {
        {"classification summary", [&] { cyclopedia()->requestMonsterCyclopedia(); }, "e1"},
        {"one classification", [&] { cyclopedia()->requestClassificationMonsters("Alpha"); }, "e2000500416c706861"},
        {"race ids",
         [&] {
             cyclopedia()->requestMonstersByRaceIds({3, 0x0102});
         },
         "e201020003000201"},
        {"no race ids", [&] { cyclopedia()->requestMonstersByRaceIds({}); }, "e2010000"},
        {"race details", [&] { cyclopedia()->requestMonsterRace(1); }, "e30100"},
        {"unlock a charm", [&] { cyclopedia()->requestUnlockBonusEffect(4); }, "e40400"},
        {"assign a charm", [&] { cyclopedia()->requestAssignBonusEffect(4, 3); }, "e404010300"},
        {"unassign a charm", [&] { cyclopedia()->requestUnassignBonusEffect(4); }, "e40402"},
        {"track a race", [&] { pTracker->trackBestiaryRace(1, true); }, "2a010001"},
        {"stop tracking", [&] { pTracker->trackBestiaryRace(0x0203, false); }, "2a030200"},
        {"open the bosstiary", [&] { pBosses->sendOpenBosstiaryRequest(); }, "ae"},
        {"open the boss slots", [&] { pBosses->sendOpenBossSlotsRequest(); }, "af"},
        {"edit a boss slot",
         [&] {
             marok::protobuf::protocol::GameclientMessageEditBossSlot message;
             message.set_slot(2);
             message.set_boss_race_id(501);
             // The test emits the signal itself with a filled message, so this case covers only
             // the step from message to bytes. The slot takes one byte and race 501, 0x01f5, takes
             // four: 02 f5010000.
             Q_EMIT pBosses->sendEditBossSlot(message);
         },
         "b002f5010000"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::vector<QByteArray> sent = m_pSession->session().bytesSentDuring(testCase.request);
        // Fatal because sent[0] needs an entry; it also catches a request that leaves twice.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].toHex(), testCase.hex);
    }
}

TEST_F(BestiaryRoad, HouseAndCharacterInformationRequestsLeaveAsTheirBytes)
{
    struct TCase
    {
        const char* name;
        std::function<void()> request;
        // A list, because one call can leave as several messages: the general statistics case
        // expects two.
        std::vector<QByteArray> hex;
    };
    // A bid of 5000 on house 1001 is ad 01, then e9030000 for 0x03e9 in four bytes, then
    // 8813000000000000 for 0x1388 in eight. The own-houses name acts as a marker: it leaves as an
    // empty string, 0000, instead of its text. The deaths page ends with 23 and 1 as 1700 and
    // 0100, while the general statistics request stops after the page type, so its two zeros are
    // not written.
    const TCase cases[] = {
        {"houses of a town", [&] { cyclopedia()->requestHouseData("Harbour"); }, {"ad000700486172626f7572"}},
        {"own houses", [&] { cyclopedia()->requestHouseData("Houses_My_Houses_Town_Name"); }, {"ad000000"}},
        {"bid", [&] { cyclopedia()->requestHouseBid(1001, 5000); }, {"ad01e90300008813000000000000"}},
        {"move out", [&] { cyclopedia()->requestHouseMoveOut(1001, 77); }, {"ad02e90300004d000000"}},
        {"transfer",
         [&] { cyclopedia()->requestHouseTransfer(1001, 77, "Bo", 900); },
         {"ad03e90300004d0000000200426f8403000000000000"}},
        {"cancel move-out", [&] { cyclopedia()->requestCancelHouseMoveOut(1001); }, {"ad04e9030000"}},
        {"cancel transfer", [&] { cyclopedia()->requestCancelHouseTransfer(1001); }, {"ad05e9030000"}},
        {"accept transfer", [&] { cyclopedia()->requestAcceptHouseTransfer(1001); }, {"ad06e9030000"}},
        {"reject transfer", [&] { cyclopedia()->requestRejectHouseTransfer(1001); }, {"ad07e9030000"}},
        {"deaths page",
         [&] { cyclopedia()->requestCharacterInfo(0x01020304, 3, 23, 1); },
         {"e50403020103"
          "17000100"}},
        {"general statistics and account information",
         [&] { cyclopedia()->requestCharacterInfo(0x01020304, 1, 0, 0); },
         {"e50403020101", "e5040302010a"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<QByteArray> sent;
        for (const QByteArray& bytes : m_pSession->session().bytesSentDuring(testCase.request))
            sent.push_back(bytes.toHex());
        // Comparing the whole list checks the number of messages and their order along with their
        // bytes.
        EXPECT_EQ(sent, testCase.hex);
    }
}

TEST_F(BestiaryRoad, RaceDetailsFromTheWireAreStoredWithAWalkingLook)
{
    const auto pRaces = m_pSession->session().getMonsterRaceStorage();
    // The race list has to come first: it supplies the two entries, race 1 at index 0 and race 3
    // at index 1, that the checks below look up.
    ASSERT_TRUE(m_pSession->receive(bytes::classificationMonsters("Alpha", {{1, 2, 1}, {3, 0, 0}})));
    bytes::TRaceDetails details;
    // The second entry has 0 and an empty name where the first has 140 and "Cheese". It must still
    // be stored, but with a null pAppearance, so code that shows loot has to expect null there.
    details.loot = {{140, "Cheese", 1, 3, false}, {0, "", 0, 1, false}};
    details.resistances = {{1, -10}, {4, 20}};
    details.locations = {"Cellar"};
    // Attached after the race list was received, so the one signal counted can only come from the
    // details.
    QSignalSpy changed(pRaces.get(), &marok::cyclopedia::TMonsterRaceStorage::monsterRaceDetailsChanged);

    ASSERT_TRUE(m_pSession->receive(bytes::raceDetails(details)));

    ASSERT_EQ(changed.count(), 1);
    ASSERT_EQ(pRaces->getRaces().size(), 2u);
    const marok::cyclopedia::TMonsterRace& race = pRaces->getRaces()[0];
    EXPECT_EQ(race.name, "Grey Rat");
    // The detail parts are pointers, and this fatal check guards the dereferences that follow.
    ASSERT_TRUE(race.pLootDetails && race.pCombatDetails && race.pSensitivityDetails && race.pBonusEffectDetails);
    EXPECT_EQ(race.pLootDetails->loot[0].dropCount, 2);
    EXPECT_NE(race.pLootDetails->loot[0].pAppearance, nullptr);
    EXPECT_EQ(race.pLootDetails->loot[1].pAppearance, nullptr);
    EXPECT_EQ(race.pCombatDetails->attackType, 0);
    EXPECT_EQ(race.pSensitivityDetails->sensitivities.size(), 2u);
    EXPECT_TRUE(race.pBonusEffectDetails->selectionEnabled);
    // This holds only if the look came from the noting factory and was set walking; otherwise
    // walkingStep gives an empty optional, which never equals a pair.
    EXPECT_EQ(marok::test::walkingStep(race.getAppearance()), std::make_pair(qint64(1000), qint64(0)));
    EXPECT_EQ(pRaces->getRaces()[1].name, "monsters_unknown_name") << "race 3 is still unknown";
}

TEST_F(BestiaryRoad, AReplyTheHandlerCannotConvertIsDroppedWithALogAndTheNextIsHandled)
{
#ifndef NDEBUG
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    const auto pRaces = m_pSession->session().getMonsterRaceStorage();
    // Race 1 must be known before the bad reply, so that index 0 exists below and its null
    // pCombatDetails tells of the dropped reply.
    ASSERT_TRUE(m_pSession->receive(bytes::classificationMonsters("Alpha", {{1, 2, 1}})));
    marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace bad;
    bad.set_race_id(1);
    bad.set_unlock_state(marok::protobuf::protocol::MONSTER_UNLOCK_DETAIL_GRADE3);
    bad.set_difficulty(static_cast<marok::protobuf::protocol::MONSTER_DIFFICULTY>(9));
    // Capturing starts after the race list, so messages logged while preparing do not count.
    marok::test::TMessageCapture capture;

    // The message object goes straight to the session here, not as bytes through the receive road.
    m_pSession->session().receive(bad);
    ASSERT_TRUE(m_pSession->receive(bytes::bestiaryTracker({{1, 5, 10, 50, 100, false}})));

    const QStringList logged = capture.messages(QtCriticalMsg);
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').toStdString();
    EXPECT_TRUE(logged[0].contains("message 215") && logged[0].contains("unhandled enum value"))
        << logged[0].toStdString();
    EXPECT_FALSE(pRaces->getRaces()[0].pCombatDetails);
    EXPECT_EQ(m_pSession->session().getBestiaryTrackerStorage()->getTrackedMonsters().size(), 1u);
#endif
}

}  // namespace bestiaryroad_test
