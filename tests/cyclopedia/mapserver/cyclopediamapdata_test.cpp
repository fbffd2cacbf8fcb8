// The server's cyclopedia-map data through a wired session's queue into the map storage, and the
// two map requests as the client's bytes.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"

#include "main/messagecapture.h"
#include "wiredsession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace cyclopediamapdata_test {

namespace proto = marok::protobuf::protocol;
using marok::cyclopedia::TCyclopediaMapStorage;
using marok::worldmap::TWorldMapCoordinate;

void setMapDataPosition(proto::Coordinate* pCoordinate, quint32 x, quint32 y, quint32 z)
{
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
}

void addUnlockedArea(proto::GameserverMessageCyclopediaMapData& message, quint32 areaId, int grade)
{
    // The mutable accessor creates the part on the first call and returns the same one afterwards.
    // Repeated calls append entries, even for the same area, which is how the cases build
    // duplicates.
    auto* pArea = message.mutable_cyclopedia_map_data_area_unlock()->add_cyclopedia_map_unlocked_areas();
    pArea->set_area_id(areaId);
    // A hand-built message may carry what a decoder never lets through.
    pArea->set_explore_grade(static_cast<proto::EXPLORE_GRADE>(grade));
    pArea->set_explored_fraction(0.25f);
}

proto::GameserverMessageCyclopediaMapData raidMessage(quint32 x, quint32 y, quint32 z, proto::RAID_CHANGE change)
{
    proto::GameserverMessageCyclopediaMapData message;
    // Using the mutable accessor marks the raid part as present in the message; the later call
    // adds the change to that same part.
    setMapDataPosition(message.mutable_cyclopedia_map_data_raid()->mutable_position(), x, y, z);
    message.mutable_cyclopedia_map_data_raid()->set_change(change);
    return message;
}

proto::GameserverMessageCyclopediaMapData imminentRaidMessage(quint32 areaId, quint32 level)
{
    proto::GameserverMessageCyclopediaMapData message;
    message.mutable_cyclopedia_map_data_imminent_raid()->set_area_id(areaId);
    message.mutable_cyclopedia_map_data_imminent_raid()->set_imminent_raid_count(level);
    return message;
}

proto::GameserverMessageCyclopediaMapData playerAreaMessage(quint32 areaId)
{
    proto::GameserverMessageCyclopediaMapData message;
    message.mutable_cyclopedia_map_player_area()->set_area_id(areaId);
    return message;
}

// Runs messages through a complete session instead of calling the storage directly, so decoding
// errors, signals and stored state can be checked together.
class CyclopediaMapDataTest : public ::testing::Test
{
protected:
    CyclopediaMapDataTest()
    {
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The map storage gets static data without an asset, so what the tests read back comes
        // from the messages.
        storage().setCyclopediaMapStaticDataStorage(
            std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>());
    }

    TCyclopediaMapStorage& storage() { return *m_pSession->getCyclopediaMapStorage(); }
    void receive(const proto::GameserverMessageCyclopediaMapData& message) { m_pSession->receive(message); }

    // Declared before m_pSession, whose initializer takes it.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TWiredSession> m_pSession = std::make_shared<marok::test::TWiredSession>(
        m_services, marok::test::TWiredSessionOptions{true, false});
};

TEST_F(CyclopediaMapDataTest, AnAreaUnlockExcludesTheImminentRaidButNotTheLaterParts)
{
    QSignalSpy areas(&storage(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    QSignalSpy playerArea(&storage(), &TCyclopediaMapStorage::playerAreaChanged);
    // One message carries four things: an imminent raid for area 5, two unlock entries for the
    // same area, the completed sub-area 51, and the player's area. The helper's message is
    // extended, so the raid part stays in it.
    proto::GameserverMessageCyclopediaMapData message = imminentRaidMessage(5, 3);
    addUnlockedArea(message, 5, 2);
    addUnlockedArea(message, 5, 3);
    message.mutable_cyclopedia_map_data_area_unlock()->add_explored_subarea_ids(51);
    message.mutable_cyclopedia_map_player_area()->set_area_id(5);
    receive(message);
    // Two area entries and one sub-area still give a single signal for the whole part.
    EXPECT_EQ(areas.count(), 1);
    // The first entry of an area holds.
    EXPECT_EQ(storage().getAreaExploreStates().at(5).grade, 2);
    EXPECT_TRUE(storage().isSubAreaCompleted(51));
    EXPECT_EQ(playerArea.count(), 1);
    // The imminent raid was not applied: a first level for the area announces nothing and stores
    // it, so a level of 3 now would announce if it were new.
    QSignalSpy announced(&storage(), &TCyclopediaMapStorage::imminentRaidAnnouncement);
    // Sends the level that the first message already carried. Had it been stored then, 3 after 3
    // would be no rise and nothing would be announced.
    receive(imminentRaidMessage(5, 3));
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(CyclopediaMapDataTest, RaidsAreAddedWithASignalAndRemovedQuietly)
{
    QSignalSpy added(&storage(), &TCyclopediaMapStorage::activeRaidAdded);
    receive(raidMessage(1000, 1000, 7, proto::RAID_CHANGE_ADD));
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(1000, 1000, 7));
    // Covers x and y from 990 to 1009 on floor 7, so it contains both (1000, 1000) and the
    // neighbouring field used below.
    const marok::worldmap::TWorldMapCuboid around(TWorldMapCoordinate(990, 990, 7),
                                                  marok::worldmap::TWorldMapExtent(20, 20, 1));
    EXPECT_EQ(storage().queryActiveRaids(around).size(), 1u);

    QSignalSpy raidsChanged(&storage(), &TCyclopediaMapStorage::activeRaidsChanged);
    // No raid stands at x 1001. Removing it must neither touch the raid one field away nor report
    // a change.
    receive(raidMessage(1001, 1000, 7, proto::RAID_CHANGE_REMOVE));
    EXPECT_EQ(raidsChanged.count(), 0);
    EXPECT_EQ(storage().queryActiveRaids(around).size(), 1u);
    receive(raidMessage(1000, 1000, 7, proto::RAID_CHANGE_REMOVE));
    // Still the one signal from the addition: a removal does not go out as an added raid.
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(storage().queryActiveRaids(around).empty());
}

TEST_F(CyclopediaMapDataTest, ImminentRaidLevelsAnnounceOnlyRises)
{
    QSignalSpy announced(&storage(), &TCyclopediaMapStorage::imminentRaidAnnouncement);
    // Nothing is stored for area 12 yet, so going to level 2 is a rise and is announced.
    receive(imminentRaidMessage(12, 2));
    // A fall from 2 to 1 is stored but stays silent, so the count is still 1.
    receive(imminentRaidMessage(12, 1));
    EXPECT_EQ(announced.count(), 1);
    // Another area with a level of 0 is no rise over having no level, so a first message alone
    // does not cause an announcement.
    receive(imminentRaidMessage(13, 0));
    EXPECT_EQ(announced.count(), 1);
    // Level 1 is stored: 2 is a rise again.
    receive(imminentRaidMessage(12, 2));
    EXPECT_EQ(announced.count(), 2);
}

TEST_F(CyclopediaMapDataTest, ViewpointsReplaceTheEarlierOnesWithASignalEach)
{
    QSignalSpy viewpoints(&storage(), &TCyclopediaMapStorage::viewpointsChanged);
    proto::GameserverMessageCyclopediaMapData message;
    auto* pPart = message.mutable_cyclopedia_map_data_viewpoints();
    pPart->set_subarea_id(513);
    pPart->set_viewpoint_count(4);
    // The two viewpoints lie on neighbouring fields and have different types, so neither can
    // replace the other.
    for (const auto& [x, type] :
         {std::pair{100u, proto::VIEWPOINT_TYPE_CLOSE}, std::pair{101u, proto::VIEWPOINT_TYPE_REACHED}}) {
        auto* pFound = pPart->add_cyclopedia_map_data_viewpoint_founds();
        setMapDataPosition(pFound->mutable_position(), x, 200, 7);
        pFound->set_viewpoint_type(type);
    }
    receive(message);
    // One signal for the replacement itself and one for each of the two viewpoints: 1 + 2 = 3. The
    // message without viewpoints further down leaves just the first, 1 + 0 = 1.
    EXPECT_EQ(viewpoints.count(), 3);
    EXPECT_EQ(storage().getViewpointSubAreaId(), 513);
    EXPECT_EQ(storage().getViewpointCount(), 4);
    EXPECT_EQ(storage().getViewpointTypes().size(), 2u);

    // Only the found viewpoints are removed; the sub-area id and the count remain in the message.
    // An empty list must clear what the earlier message stored.
    pPart->clear_cyclopedia_map_data_viewpoint_founds();
    viewpoints.clear();
    receive(message);
    EXPECT_EQ(viewpoints.count(), 1);
    EXPECT_TRUE(storage().getViewpointTypes().empty());
}

TEST_F(CyclopediaMapDataTest, DonationsKeepTheFirstEntryOfAnArea)
{
    QSignalSpy donations(&storage(), &TCyclopediaMapStorage::areaDonationsChanged);
    proto::GameserverMessageCyclopediaMapData message;
    auto* pPart = message.mutable_cyclopedia_map_data_area_donations();
    pPart->set_donation_threshold(1000000);
    // Both entries name area 12 but differ in amount and in flag: 500 with true, then 900 with
    // false. The checks can therefore tell which entry was kept for each value.
    for (const quint64 amount : {500u, 900u}) {
        auto* pDonation = pPart->add_cyclopedia_map_area_donations();
        pDonation->set_area_id(12);
        pDonation->set_improved_respawn_active(amount == 500);
        pDonation->set_donated_gold(amount);
    }
    receive(message);
    // The repeated entry changes nothing in the stored amount or flag, yet this single message
    // gives two signals.
    EXPECT_EQ(donations.count(), 2);
    EXPECT_EQ(storage().getAreaDonationAmount(12), 500u);
    EXPECT_TRUE(storage().getAreaDonationFlag(12));
    EXPECT_EQ(storage().getDonationThreshold(), 1000000u);
}

TEST_F(CyclopediaMapDataTest, ThePlayerAreaIsAnnouncedEveryTime)
{
    QSignalSpy playerArea(&storage(), &TCyclopediaMapStorage::playerAreaChanged);
    receive(playerAreaMessage(9));
    // The same area again: the storage does not compare it with the current one, so the second
    // message is announced too.
    receive(playerAreaMessage(9));
    EXPECT_EQ(playerArea.count(), 2);
    EXPECT_EQ(storage().getPlayerAreaId(), 9);
}

TEST_F(CyclopediaMapDataTest, PassagesAndSubAreaMonstersAreStoredInOrder)
{
    QSignalSpy passages(&storage(), &TCyclopediaMapStorage::passagesChanged);
    proto::GameserverMessageCyclopediaMapData message;
    auto* pPassage = message.add_cyclopedia_map_data_passages();
    setMapDataPosition(pPassage->mutable_position(), 300, 300, 7);
    // Larger than sixteen bits can hold: the stored id is 70000 - 65536 = 4464. Placing it before
    // 4 also shows that the ids keep the order of the message and are not sorted by what was sent.
    pPassage->add_reachable_subarea_ids(70000);
    pPassage->add_reachable_subarea_ids(4);
    auto* pMonsters = message.add_cyclopedia_map_data_sub_area_monsters();
    pMonsters->set_subarea_id(4);
    auto* pRace = pMonsters->add_cyclopedia_map_monster_races();
    pRace->set_race_id(33);
    pRace->set_is_known(true);
#ifdef NDEBUG
    // Only a build without assertions lets the generated setter store a state outside the three.
    pRace->set_occurrence(static_cast<proto::MONSTER_OCCURRENCES_IN_VICINITY>(9));
#endif
    receive(message);
    EXPECT_EQ(passages.count(), 1);
    // A cuboid made from a single coordinate covers just that field, so the passage must lie
    // exactly there.
    const auto records = storage().queryPassages(marok::worldmap::TWorldMapCuboid(TWorldMapCoordinate(300, 300, 7)));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(boost::get<marok::worldmap::TPassageMapAreaData>(records[0].data).reachableSubAreaIds,
              (std::vector<std::uint16_t>{4464, 4}));
    // An assertion rather than an expectation, because the next check reads element 0.
    ASSERT_EQ(storage().getSubAreaCreatureOccurrences(4).size(), 1u);
    // A state outside the three known (or none) counts as the first.
    EXPECT_EQ(storage().getSubAreaCreatureOccurrences(4)[0].occurrence, 0);
    // Knowledge is looked up by race alone, while the occurrence above is looked up by sub-area.
    EXPECT_TRUE(storage().getMonsterKnowledge(33));
}

TEST_F(CyclopediaMapDataTest, AnUnknownAreaStateDropsTheMessageAndTheNextIsHandled)
{
#ifndef NDEBUG
    GTEST_SKIP() << "only a build without assertions lets the generated setter store a state outside the known ones";
#else
    QSignalSpy areas(&storage(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    QSignalSpy playerArea(&storage(), &TCyclopediaMapStorage::playerAreaChanged);
    // The message mixes good and bad: a player area, a valid grade 1 for area 5, and then grade 7
    // for area 6, which is outside the known states.
    proto::GameserverMessageCyclopediaMapData broken = playerAreaMessage(3);
    addUnlockedArea(broken, 5, 1);
    addUnlockedArea(broken, 6, 7);
    {
        // Limited to this block, so that only messages logged while the broken data is handled are
        // counted.
        marok::test::TMessageCapture capture;
        receive(broken);
        EXPECT_EQ(capture.messages(QtCriticalMsg).size(), 1);
    }
    EXPECT_EQ(areas.count(), 0);
    // Area 5 was valid and came before the bad entry, yet it is not stored either: the message is
    // rejected as a whole, with no partial update left behind.
    EXPECT_TRUE(storage().getAreaExploreStates().empty());
    EXPECT_EQ(playerArea.count(), 0);
    // The same player area in a valid message. The count rising from 0 to 1 shows that the failure
    // did not stop the session from handling what follows.
    receive(playerAreaMessage(3));
    EXPECT_EQ(playerArea.count(), 1);
#endif
}

TEST_F(CyclopediaMapDataTest, MapRequestsReachTheServerAsTheirBytes)
{
    const auto pHandler = m_pSession->getCyclopediaProtocolMessageHandler();
    // After two leading bytes comes the sub-area id as sixteen bits with the low byte first: 513
    // is 0x0201 and is sent as 01 02.
    EXPECT_EQ(m_pSession->bytesSentDuring([&] { pHandler->requestViewpointsForSubArea(513); }),
              (std::vector<QByteArray>{QByteArray::fromHex("db000102")}));
    // The area id 12 takes two bytes, 0c 00, and the amount takes four, low byte first: 5000 is
    // 0x1388 and is sent as 88 13 00 00.
    EXPECT_EQ(m_pSession->bytesSentDuring([&] { pHandler->requestAreaDonation(12, 5000); }),
              (std::vector<QByteArray>{QByteArray::fromHex("db010c0088130000")}));
    marok::test::TMessageCapture capture;
    // The amount is 2^32 + 5 and does not fit the four bytes. Cutting it off would ask for a
    // donation of 5, so the request is not sent at all and a warning is logged instead.
    EXPECT_TRUE(m_pSession->bytesSentDuring([&] { pHandler->requestAreaDonation(12, 4294967296ull + 5); }).empty());
    EXPECT_EQ(capture.warnings().size(), 1);
}

}  // namespace cyclopediamapdata_test
