// The bosstiary's server messages: the list sorted for display and announced every time, the
// grade tables and the boss slots announced only on change, tracked bosses with their looks,
// and the podium notice as a game action.
#include "appearances/outfitcolorqmltype.h"
#include "appearances/outfitqmlmodel.h"
#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bosstiarystorage.h"
#include "bossbestiary/bosstrackerstorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "gameactions/messageactions.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace bossbestiaryhandler_test {

using namespace marok::bossbestiary;
using namespace marok::protobuf::protocol;
using marok::cyclopedia::TStaticMonsterData;
using marok::cyclopedia::TStaticMonsterTable;

// The static local lives until the program ends, so the returned reference stays valid for
// handlers that look names up later.
const TStaticMonsterTable& noMonsters()
{
    static const TStaticMonsterTable table;
    return table;
}

// Names are stored in lower case, while the tests expect "The Hollow King", so the capitals are
// added on the way to the storages. The first three records differ in look and addons, and the
// last has an object look instead of an outfit.
const TStaticMonsterTable& bosses()
{
    static const TStaticMonsterTable table = [] {
        TStaticMonsterTable records(4);
        records[0].m_raceId = 3;
        records[0].m_name = "marsh toad";
        records[1].m_raceId = 500;
        records[1].m_name = "the hollow king";
        records[1].m_lookType = 201;
        // Head colour first and detail colour last, as the tracker test reads them back: 200 and
        // 133.
        records[1].m_colors = {200, 44, 5, 133};
        records[1].m_firstAddon = records[1].m_secondAddon = true;
        records[2].m_raceId = 501;
        records[2].m_name = "mire matron";
        records[2].m_lookType = 201;
        records[2].m_firstAddon = true;
        records[3].m_raceId = 502;
        records[3].m_name = "cave beetle";
        records[3].m_objectLookType = 163;
        return records;
    }();
    return table;
}

class BossBestiaryHandler : public ::testing::Test
{
protected:
    // Both storages are declared before the handler because members are initialised in order of
    // declaration and the handler is given these pointers.
    std::shared_ptr<TBossTrackerStorage> m_pTracker = std::make_shared<TBossTrackerStorage>();
    std::shared_ptr<TBosstiaryStorage> m_pBosstiary = std::make_shared<TBosstiaryStorage>();
    // The monster table is empty, so a name found in a test can only come from the boss table.
    TBossBestiaryProtocolMessageHandler m_handler{
        nullptr, m_pTracker, m_pBosstiary,
        std::make_shared<marok::cyclopedia::TStaticMonsterTables>(&noMonsters, &bosses)};
};

// Every entry gets the same rarity, so the order of the resulting list cannot depend on it.
GameserverMessageBosstiary bosstiary(std::initializer_list<std::pair<quint32, quint32>> raceIdsAndKills)
{
    GameserverMessageBosstiary message;
    for (const auto& [raceId, kills] : raceIdsAndKills) {
        BosstiaryEntry* pEntry = message.add_entries();
        pEntry->mutable_boss()->set_race_id(raceId);
        pEntry->mutable_boss()->set_rarity(BOSS_RARITY_ARCHFOE);
        pEntry->set_kills(kills);
    }
    return message;
}

std::vector<QString> bosstiaryNames(const TBosstiaryStorage& storage)
{
    std::vector<QString> names;
    for (const TBosstiaryEntry& entry : storage.getBosstiaryEntries())
        names.push_back(entry.m_name);
    return names;
}

TEST_F(BossBestiaryHandler, TheBosstiaryListsKilledBossesFirstThenByNameAndIsAnnouncedEveryTime)
{
    QSignalSpy changed(m_pBosstiary.get(), &TBosstiaryStorage::bosstiaryEntriesChanged);
    // Races 501 and 77 have kills and come first, 500 and 3 follow. Within a group the name
    // decides and not the number of kills: the nameless 77 with 1 kill stands before 501 with 3.
    const GameserverMessageBosstiary message = bosstiary({{500, 0}, {501, 3}, {3, 0}, {77, 1}});

    m_handler.handleBosstiaryMessage(message);
    m_handler.handleBosstiaryMessage(message);

    EXPECT_EQ(bosstiaryNames(*m_pBosstiary), (std::vector<QString>{"", "Mire Matron", "Marsh Toad", "The Hollow King"}))
        << "an unknown race has no name and sorts first among the killed";
    EXPECT_EQ(m_pBosstiary->getBosstiaryEntries()[1].m_rarity, 1);
    // The second message is identical to the first and is still announced.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(BossBestiaryHandler, GradeTablesAreAnnouncedEachOnlyWhenTheyChange)
{
    // Fields that are not set count as 0. The first message changes both tables, the second
    // changes nothing, and the third changes only the points, which gives 1 announcement for kills
    // and 2 for points.
    GameserverMessageBosstiaryStaticData message;
    message.mutable_archfoe_unlock_kills()->set_mastery_kills(60);
    message.mutable_nemesis_points_granted()->set_prowess_points(10);
    QSignalSpy kills(m_pBosstiary.get(), &TBosstiaryStorage::unlockKillRequirementsChanged);
    QSignalSpy points(m_pBosstiary.get(), &TBosstiaryStorage::bossPointsGrantedChanged);

    m_handler.handleBosstiaryStaticDataMessage(message);
    m_handler.handleBosstiaryStaticDataMessage(message);
    message.mutable_bane_points_granted()->set_mastery_points(5);
    m_handler.handleBosstiaryStaticDataMessage(message);

    // The tables are indexed by rarity: bane 0, archfoe 1, nemesis 2.
    EXPECT_EQ(m_pBosstiary->getUnlockKillRequirements()[1].m_mastery, 60u);
    EXPECT_EQ(m_pBosstiary->getUnlockKillRequirements()[0].m_mastery, 0u) << "a missing table is zeros";
    EXPECT_EQ(m_pBosstiary->getBossPointsGranted()[2].m_prowess, 10u);
    EXPECT_EQ(std::make_pair(kills.count(), points.count()), std::make_pair(1, 2));
}

// Builds a locked first slot with a price, an unlocked second slot holding the given boss, and no
// boosted slot at all. Race 0 stands for a slot without a boss.
GameserverMessageBossSlots bossSlots(quint32 secondSlotBoss)
{
    GameserverMessageBossSlots message;
    message.set_current_boss_points(1200);
    message.mutable_first_slot()->set_unlock_boss_points(1500);
    BossSlotData* pSecond = message.mutable_second_slot();
    pSecond->set_unlocked(true);
    pSecond->mutable_boss()->set_race_id(secondSlotBoss);
    pSecond->mutable_boss()->set_rarity(BOSS_RARITY_NEMESIS);
    pSecond->set_kills(3);
    pSecond->set_unlock_grade(BOSS_UNLOCK_GRADE_EXPERTISE);
    pSecond->set_is_boosted(true);
    BosstiaryBossDetail* pSelectable = message.add_selectable_bosses();
    pSelectable->set_race_id(500);
    pSelectable->set_rarity(BOSS_RARITY_ARCHFOE);
    return message;
}

TEST_F(BossBestiaryHandler, BossSlotsAreDecodedAndAnnouncedOnlyWhenTheyChange)
{
    QSignalSpy changed(m_pBosstiary.get(), &TBosstiaryStorage::bossSlotsMessageData);

    m_handler.handleBossSlotsMessage(bossSlots(501));
    m_handler.handleBossSlotsMessage(bossSlots(501));

    const TBossSlotsData& data = m_pBosstiary->getBossSlotsData();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data.currentBossPoints, 1200u);
    EXPECT_FALSE(data.firstSlot.unlocked);
    EXPECT_EQ(data.firstSlot.unlockBossPoints, 1500u);
    EXPECT_FALSE(data.firstSlot.bossDetail);
    EXPECT_TRUE(data.secondSlot.unlocked);
    EXPECT_EQ(data.secondSlot.name, "Mire Matron");
    // Fatal, because the detail is dereferenced in the lines that follow.
    ASSERT_TRUE(data.secondSlot.bossDetail);
    EXPECT_EQ(data.secondSlot.bossDetail->rarity, 2u);
    EXPECT_EQ(data.secondSlot.bossDetail->unlockGrade, 2u);
    EXPECT_EQ(data.secondSlot.bossDetail->kills, 3u);
    EXPECT_EQ(data.secondSlot.bossDetail->isBoosted, 1);
    EXPECT_FALSE(data.boostedSlot.unlocked) << "an absent slot is a locked one";
    EXPECT_TRUE(data.hasBossList);
    ASSERT_EQ(data.bossList.size(), 1u);
    EXPECT_EQ(data.bossList[0].name, "The Hollow King");

    // Kills, grade and rarity are still set in this message, but with race 0 they are ignored: the
    // slot stays unlocked and loses its name and detail. The difference from the stored state is
    // announced once more.
    m_handler.handleBossSlotsMessage(bossSlots(0));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_pBosstiary->getBossSlotsData().secondSlot.unlocked);
    EXPECT_TRUE(m_pBosstiary->getBossSlotsData().secondSlot.name.isEmpty());
    EXPECT_FALSE(m_pBosstiary->getBossSlotsData().secondSlot.bossDetail) << "an empty slot";
}

// A message with an unknown value must throw before anything is stored, so that the storage is
// never left half updated.
TEST_F(BossBestiaryHandler, AnUnknownCategoryOrGradeLeavesTheStorageAsItWas)
{
#ifndef NDEBUG
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    // Valid state is stored first, so there is something that the rejected messages could
    // overwrite.
    m_handler.handleBossSlotsMessage(bossSlots(501));
    m_handler.handleBosstiaryMessage(bosstiary({{500, 1}}));
    // Carries race 500 where 501 is stored, and the bad list below names 501 where 500 is stored.
    // A partial update would show up in the last two checks.
    GameserverMessageBossSlots badGrade = bossSlots(500);
    badGrade.mutable_second_slot()->set_unlock_grade(static_cast<BOSS_UNLOCK_GRADE>(4));
    GameserverMessageBosstiary badCategory = bosstiary({{501, 1}});
    badCategory.mutable_entries(0)->mutable_boss()->set_rarity(static_cast<BOSS_RARITY>(3));

    EXPECT_THROW(m_handler.handleBossSlotsMessage(badGrade), std::runtime_error);
    EXPECT_THROW(m_handler.handleBosstiaryMessage(badCategory), std::runtime_error);

    EXPECT_EQ(m_pBosstiary->getBossSlotsData().secondSlot.raceId, 501);
    EXPECT_EQ(bosstiaryNames(*m_pBosstiary), std::vector<QString>{"The Hollow King"});
#endif
}

TEST_F(BossBestiaryHandler, TrackedBossesGetTheirLooksAndAreAnnouncedOnlyWhenTheyChange)
{
    QSignalSpy changed(m_pTracker.get(), &TBossTrackerStorage::bossEntriesChanged);
    GameserverMessageBossTracking message;
    // An outfit look, an object look and a race that the boss table does not know.
    for (const quint32 raceId : {500u, 502u, 9u}) {
        BossTrackingEntry* pEntry = message.add_entries();
        pEntry->set_race_id(raceId);
        pEntry->set_kills(1700000000);
    }

    m_handler.handleBossTrackingMessage(message);
    m_handler.handleBossTrackingMessage(message);

    ASSERT_EQ(changed.count(), 1);
    // This and the reference below point to data held by the storage, so they are read before the
    // next message is handled.
    const auto& entries = m_pTracker->getBossEntries();
    ASSERT_EQ(entries.size(), 3u);
    const marok::gamewindow::TOutfitQmlModel& king = *entries[0].getOutfit();
    EXPECT_EQ(entries[0].getName(), "The Hollow King");
    EXPECT_EQ(entries[0].getValue(), 1700000000u);
    EXPECT_EQ(king.getOutfitID(), 201);
    EXPECT_EQ(king.getColors().getHead(), 200);
    EXPECT_EQ(king.getColors().getDetail(), 133);
    EXPECT_TRUE(king.getFirstAddOn() && king.getSecondAddOn());
    EXPECT_FALSE(king.isObjectOutfit());
    EXPECT_EQ(entries[1].getOutfit()->getOutfitID(), 163);
    EXPECT_TRUE(entries[1].getOutfit()->isObjectOutfit());
    // An unknown race keeps its place in the list with an empty name instead of being dropped.
    EXPECT_EQ(entries[2].getName(), "") << "not in the boss table";

    // One changed number in one entry is enough for a new announcement.
    message.mutable_entries(1)->set_kills(1);
    m_handler.handleBossTrackingMessage(message);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(BossBestiaryHandler, OnlyThePodiumNoticeBecomesAGameActionAndTheHighlightPassesTheRace)
{
    std::vector<std::pair<int, QString>> actions;
    // Declared after the vector and therefore destroyed first, which cuts the connection before
    // the captured vector goes away. The handler belongs to the fixture and outlives both.
    QObject context;
    QObject::connect(&m_handler, &TBossBestiaryProtocolMessageHandler::publishGameAction, &context,
                     [&actions](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         // An action of another type yields null here and is recorded with an
                         // empty text, so the comparison below fails with a readable result.
                         const auto* pDialog = dynamic_cast<marok::gameactions::TGameActionShowMessageDialog*>(
                             pAction.get());
                         actions.emplace_back(pAction->getType(), pDialog ? pDialog->getText() : QString());
                     });
    QSignalSpy highlight(&m_handler, &TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight);
    // The first kind must produce no action, so a single recorded action proves that it was
    // ignored.
    for (const auto kind : {MESSAGE_EXALTATION_ERROR, MESSAGE_BOSSTIARY_PODIUMRECEIVED}) {
        GameserverMessageShowMessageDialog message;
        message.set_dialog_type(kind);
        message.set_message("A podium for you.");
        m_handler.handleShowMessageDialogMessage(message);
    }
    GameserverMessageBosstiaryHighlight highlighted;
    highlighted.set_boss_race_id(501);
    m_handler.handleBosstiaryHighlightMessage(highlighted);

    EXPECT_EQ(actions, (std::vector<std::pair<int, QString>>{{301, "A podium for you."}}));
    ASSERT_EQ(highlight.count(), 1);
    EXPECT_EQ(highlight.first().at(0).toUInt(), 501u);
}

TEST(BosstiaryStorage, TheFilterIsStoredAndAnnouncedOnlyWhenItDiffers)
{
    TBosstiaryStorage storage;
    QSignalSpy changed(&storage, &TBosstiaryStorage::bosstiaryEntriesChanged);
    TBosstiaryFilter filter;

    // Equal to the filter a new storage starts with, so nothing is announced. The two changes that
    // follow give the count of 2, and the repeated last call adds none.
    storage.setFilter(filter);
    filter.showNemesis = false;
    storage.setFilter(filter);
    filter.searchString = "king";
    storage.setFilter(filter);
    storage.setFilter(filter);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getFilter(), filter);
}

}  // namespace bossbestiaryhandler_test
