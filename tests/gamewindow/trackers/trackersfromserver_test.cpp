// The tracker widgets filled by the server's messages: names from the static data, the boss
// tracker's cooldowns from the tracked values.
#include "trackersfixture.h"

#include "assets/staticdata.h"
#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"

namespace marok::gamewindow::test {

namespace trackersfromserver_test {

// Fills only the ID and the name. The names are in lower case as the tests expect the trackers to
// capitalise them: "grey rat" is shown as "Grey Rat".
cyclopedia::TStaticMonsterData namedRace(quint16 raceId, const char* name)
{
    cyclopedia::TStaticMonsterData record;
    record.m_raceId = raceId;
    record.m_name = QString::fromLatin1(name);
    return record;
}

}  // namespace trackersfromserver_test

// Adds static data with two ordinary races and two bosses, kept in separate lists. The store is
// not part of the fixture, so TearDown() replaces the content with an empty one lest the names
// reach other tests.
class TrackersFromServer : public TrackersTest
{
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        using trackersfromserver_test::namedRace;
        cyclopedia::TStaticContentInformation content;
        content.m_monsters = {namedRace(1, "grey rat"), namedRace(3, "marsh toad")};
        content.m_bossMonsters = {namedRace(500, "the hollow king"), namedRace(501, "mire matron")};
        assets::storeStaticContentInformation(std::move(content));
    }
    void TearDown() override
    {
        assets::storeStaticContentInformation({});
        TrackersTest::TearDown();
    }
};

// Both messages are handled before a tracker exists, so the rows must come from the session's
// storages on connecting. Race 500 is known only as a boss: the bestiary tracker keeps its row but
// leaves the name empty, and the empty name sorts first.
TEST_F(TrackersFromServer, BothTrackersShowWhatTheServerSent)
{
    using namespace marok::protobuf::protocol;
    TSidebarManager& manager = createManager();
    GameserverMessageBestiaryTracker races;
    for (const auto& [raceId, kills] : {std::pair{1u, 40u}, std::pair{3u, 250u}, std::pair{500u, 2u}}) {
        BestiaryTrackerEntry* pEntry = races.add_entries();
        pEntry->set_race_id(raceId);
        pEntry->set_current_kills(kills);
        pEntry->set_kills_for_details_1(25);
        pEntry->set_kills_for_details_2(100);
        pEntry->set_kills_for_details_3(250);
        // Of the three races only 3, with exactly 250 kills, reaches the last threshold.
        pEntry->set_fully_unlocked(kills >= 250);
    }
    m_pSession->getBestiaryTrackerProtocolMessageHandler()->handleBestiaryTrackerMessage(races);
    GameserverMessageBossTracking bosses;
    for (const auto& [raceId, cooldownEnd] :
         {std::pair{500u, quint32(START_SECONDS + 3600)}, std::pair{501u, quint32(START_SECONDS - 10)}}) {
        BossTrackingEntry* pEntry = bosses.add_entries();
        pEntry->set_race_id(raceId);
        // The end of the cooldown, in seconds, travels in the entry's kills field.
        pEntry->set_kills(cooldownEnd);
    }
    m_pSession->getBossBestiaryProtocolMessageHandler()->handleBossTrackingMessage(bosses);

    auto pBestiary = createBestiaryTracker();
    auto pBosses = createBossTracker();
    pBestiary->connectToGameSession(m_pSession);
    pBosses->connectToGameSession(m_pSession);
    // In milliseconds, unlike the ends above. At this time the cooldown of 501 has been over for
    // 10 seconds and that of 500 has an hour left, so Mire Matron is ready and comes first.
    pBosses->updateWithTimestamp(START_SECONDS * 1000);
    pBestiary->setInitialContentHeight(150);
    pBosses->setInitialContentHeight(120);
    manager.addWidget(0, pBestiary.get());
    manager.addWidget(1, pBosses.get());
    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("trackers_from_server"));

    EXPECT_EQ(rowNames(pBestiary->trackedMonsters()),
              (std::vector<QString>{QString(), QStringLiteral("Grey Rat"), QStringLiteral("Marsh Toad")}))
        << "a boss has no name in the bestiary tracker";
    EXPECT_EQ(rowNames(pBosses->bosses()),
              (std::vector<QString>{QStringLiteral("Mire Matron"), QStringLiteral("The Hollow King")}));
    // The rows carry the race ID in their object names, so this shows that they were really drawn
    // and not only present in the model.
    EXPECT_NE(findItem(pBestiary->getWidgetQuickItem(), QStringLiteral("bestiaryTrackerRow_3")), nullptr);
    EXPECT_NE(findItem(pBosses->getWidgetQuickItem(), QStringLiteral("bossTrackerRow_500")), nullptr);
}

}  // namespace marok::gamewindow::test
