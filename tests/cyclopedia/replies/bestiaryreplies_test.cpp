// The cyclopedia handler's bestiary share: requests leave with exactly their fields, replies
// become race records graded by the unlock state, charms and points reach their storage, and
// a reply that cannot be converted leaves every storage as it was.
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace bestiaryreplies_test {

using namespace marok::cyclopedia;
using namespace marok::protobuf::protocol;

// The table is a function-local static, built on the first call and alive until the program ends,
// so the returned reference stays valid. TStaticMonsterTables receives the function's address, not
// the table.
const TStaticMonsterTable& monsterTable()
{
    static const TStaticMonsterTable table = [] {
        TStaticMonsterTable records(2);
        records[0].m_raceId = 1;
        // The lower case matters: the expected "Grey Rat" shows that the handler capitalises each
        // word for display, while "Marsh Toad" already has its final form.
        records[0].m_name = "grey rat";
        records[1].m_raceId = 3;
        records[1].m_name = "Marsh Toad";
        return records;
    }();
    return table;
}

// Race 500 exists here and not in the monster table, so a name for it shows that a handler looked
// in both tables, and an empty one that it did not.
const TStaticMonsterTable& bossTable()
{
    static const TStaticMonsterTable table = [] {
        TStaticMonsterTable records(1);
        records[0].m_raceId = 500;
        records[0].m_name = "the hollow king";
        return records;
    }();
    return table;
}

class BestiaryReplies : public ::testing::Test
{
protected:
    // The constructor body runs after all members are initialised, so the handler already exists
    // although it is declared last.
    BestiaryReplies() { m_handler.setStaticMonsterTables(m_pTables); }

    std::shared_ptr<const TStaticMonsterTables> m_pTables = std::make_shared<TStaticMonsterTables>(&monsterTable,
                                                                                                   &bossTable);
    std::shared_ptr<TMonsterRaceStorage> m_pRaces = std::make_shared<TMonsterRaceStorage>();
    std::shared_ptr<TMonsterBonusEffectStorage> m_pEffects = std::make_shared<TMonsterBonusEffectStorage>();
    // Members are initialised in order of declaration, so the handler must stay below the two
    // storages; placed above them it would be given pointers not yet constructed. The other
    // storages are left empty, which limits this fixture to messages and requests that need races,
    // effects and tables.
    TCyclopediaProtocolMessageHandler m_handler{{}, {}, {},       {},         {}, {}, {}, {},
                                                {}, {}, m_pRaces, m_pEffects, {}, {}, {}, {}};
};

// All blocks are filled whatever the unlock state, so a block missing from the resulting record
// was withheld by the handler and not by the message.
GameserverMessageMonsterCyclopediaRace raceMessage(MONSTER_UNLOCK unlockState)
{
    GameserverMessageMonsterCyclopediaRace message;
    message.set_race_id(1);
    message.set_classification_name("grey rat");
    message.set_unlock_state(unlockState);
    message.set_total_kills(120);
    // Beyond 16 bits: the record keeps the low half, 70000 - 65536 = 4464.
    message.set_details1_kills(70000);
    message.set_difficulty(MONSTER_DIFFICULTY_EASY);
    message.set_rarity(MONSTER_RARITY_RARE);
    MonsterLoot* pSeveral = message.add_loot();
    pSeveral->set_type_id(140);
    pSeveral->set_name("Cheese");
    pSeveral->set_drop_count(LOOT_DROP_SEVERAL);
    pSeveral->set_rarity(LOOT_RARITY_RARE);
    MonsterLoot* pOne = message.add_loot();
    pOne->set_type_id(149);
    pOne->set_drop_count(LOOT_DROP_ONE);
    // This entry has neither type id nor drop count, so both read as 0 and cover the defaults of
    // the loot conversion.
    message.add_loot()->set_rarity(LOOT_RARITY_UNCOMMON);
    message.set_bonus_points_on_unlock(15);
    message.set_attack_range(MONSTER_ATTACK_RANGE_NONE);
    message.set_hitpoints(1000);
    message.set_mitigation(1.25);
    CreatureResistance* pResistance = message.add_sensitivities();
    pResistance->set_damage_type(TYPE_FIRE);
    pResistance->set_percent(-10);
    message.add_locations("Cellar");
    message.set_bonus_effect_selection_enabled(true);
    return message;
}

// Each state opens the blocks of the one before plus one more: loot, combat, sensitivity, bonus
// effect. In the unknown state even the name is replaced by a placeholder, while serverName still
// holds what was sent.
TEST_F(BestiaryReplies, RaceDetailsCarryTheBlocksTheirUnlockStateOpens)
{
    struct TCase
    {
        const char* name;
        MONSTER_UNLOCK unlockState;
        bool loot, combat, sensitivity, bonusEffect;
        QString name_;
    };
    const TCase cases[] = {
        {"unknown", MONSTER_UNLOCK_UNKOWN, false, false, false, false, "monsters_unknown_name"},
        {"one or more", MONSTER_UNLOCK_ONE_OR_MORE, true, false, false, false, "Grey Rat"},
        {"grade 1", MONSTER_UNLOCK_DETAIL_GRADE1, true, true, false, false, "Grey Rat"},
        {"grade 2", MONSTER_UNLOCK_DETAIL_GRADE2, true, true, true, false, "Grey Rat"},
        {"grade 3", MONSTER_UNLOCK_DETAIL_GRADE3, true, true, true, true, "Grey Rat"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_handler.handleMonsterCyclopediaRaceMessage(raceMessage(testCase.unlockState));
        // The reference points into the storage's list and is taken anew for each case, because
        // the next reply replaces the entry. back() finds it since race 1 is the sole entry.
        const TMonsterRace& race = m_pRaces->getRaces().back();
        EXPECT_EQ(race.name, testCase.name_);
        EXPECT_EQ(race.serverName, "grey rat");
        EXPECT_EQ(race.killsForDetails[0], 70000 & 0xFFFF);
        EXPECT_EQ(bool(race.pLootDetails), testCase.loot);
        EXPECT_EQ(bool(race.pCombatDetails), testCase.combat);
        EXPECT_EQ(bool(race.pSensitivityDetails), testCase.sensitivity);
        EXPECT_EQ(bool(race.pBonusEffectDetails), testCase.bonusEffect);
    }
    EXPECT_EQ(m_pRaces->getRaces().size(), 1u) << "every reply replaced the race's entry";
}

TEST_F(BestiaryReplies, RaceDetailsConvertDropCountsAttackRangeAndTheCharmBlock)
{
    m_handler.handleMonsterCyclopediaRaceMessage(raceMessage(MONSTER_UNLOCK_DETAIL_GRADE3));
    const TMonsterRace& race = m_pRaces->getRaces().back();

    ASSERT_TRUE(race.pLootDetails);
    // The record does not use the raw enum values of the message throughout but numbers of its
    // own; here EASY becomes 2 and RARE, as an occurrence, also 2.
    EXPECT_EQ(race.pLootDetails->difficulty, 2);
    EXPECT_EQ(race.pLootDetails->occurrence, 2);
    ASSERT_EQ(race.pLootDetails->loot.size(), 3u);
    EXPECT_EQ(race.pLootDetails->loot[0].dropCount, 2) << "several";
    EXPECT_EQ(race.pLootDetails->loot[0].rarity, 3);
    EXPECT_EQ(race.pLootDetails->loot[1].dropCount, 1) << "one";
    EXPECT_EQ(race.pLootDetails->loot[2].dropCount, 0) << "none sent";
    EXPECT_EQ(race.pLootDetails->loot[2].pAppearance, nullptr) << "type 0 has no look";
    ASSERT_TRUE(race.pCombatDetails);
    EXPECT_EQ(race.pCombatDetails->attackType, 0) << "no attack";
    EXPECT_EQ(race.pCombatDetails->bonusPointsOnUnlock, 15);
    EXPECT_DOUBLE_EQ(race.pCombatDetails->mitigation, 1.25);
    ASSERT_EQ(race.pSensitivityDetails->sensitivities.size(), 1u);
    EXPECT_EQ(race.pSensitivityDetails->sensitivities[0].element, 1);
    // The cast reads the low 16 bits as a signed number, in which 65526 is -10. Code that shows
    // the value has to do the same, or a negative resistance may appear as a large positive one.
    EXPECT_EQ(qint16(race.pSensitivityDetails->sensitivities[0].value), -10);
    EXPECT_FALSE(race.pBonusEffectDetails->hasAssignedEffect);
    EXPECT_TRUE(race.pBonusEffectDetails->selectionEnabled);

    // The charm list has to be handled before the race reply: the reply names the charm by id 7
    // alone, and the handler takes "Wound" from the stored effects.
    GameserverMessageMonsterCyclopediaBonusEffects charms;
    MonsterBonusEffectDetails* pCharm = charms.add_bonus_effects();
    pCharm->set_bonus_effect_id(7);
    pCharm->set_name("Wound");
    m_handler.handleMonsterCyclopediaBonusEffectsMessage(charms);
    GameserverMessageMonsterCyclopediaRace assigned = raceMessage(MONSTER_UNLOCK_DETAIL_GRADE3);
    assigned.mutable_bonus_effect()->set_bonus_effect_id(7);
    m_handler.handleMonsterCyclopediaRaceMessage(assigned);
    const TMonsterRace& withCharm = m_pRaces->getRaces().back();
    EXPECT_TRUE(withCharm.pBonusEffectDetails->hasAssignedEffect);
    EXPECT_EQ(withCharm.pBonusEffectDetails->assignedEffect.name, "Wound");
    // The message still says that selection is enabled, yet the record says no: an assigned charm
    // rules out selecting another one.
    EXPECT_FALSE(withCharm.pBonusEffectDetails->selectionEnabled);
}

TEST_F(BestiaryReplies, TheClassificationListNamesKnownRacesAndLeavesUnknownOnesBare)
{
    GameserverMessageMonsterCyclopediaMonsters message;
    message.set_classification_name("Alpha");
    // The four ids cover the ways to a name: 1 is in the monster table, 3 is there too but still
    // unknown to the player, 500 is in the boss table and 9 in none.
    for (const auto& [raceId, state] :
         {std::pair{1u, MONSTER_UNLOCK_DETAIL_GRADE1}, std::pair{3u, MONSTER_UNLOCK_UNKOWN},
          std::pair{500u, MONSTER_UNLOCK_ONE_OR_MORE}, std::pair{9u, MONSTER_UNLOCK_ONE_OR_MORE}}) {
        MonsterInClassification* pMonster = message.add_monsters();
        pMonster->set_race_id(raceId);
        pMonster->set_unlock_state(state);
        pMonster->set_rarity(MONSTER_RARITY_UNCOMMON);
    }
    QSignalSpy listed(m_pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged);

    m_handler.handleMonsterCyclopediaMonstersMessage(message);

    ASSERT_EQ(listed.count(), 1);
    const auto& races = m_pRaces->getRaces();
    ASSERT_EQ(races.size(), 4u);
    EXPECT_EQ(races[0].name, "Grey Rat");
    // An entry from the list has a loot block for its rarity, although the message carries no
    // loot. The difficulty is not sent here either and stands at 1.
    ASSERT_TRUE(races[0].pLootDetails);
    EXPECT_EQ(races[0].pLootDetails->occurrence, 1);
    EXPECT_EQ(races[0].pLootDetails->difficulty, 1);
    EXPECT_EQ(races[1].name, "monsters_unknown_name");
    EXPECT_FALSE(races[1].pLootDetails);
    EXPECT_EQ(races[2].name, "The Hollow King") << "from the boss table";
    EXPECT_EQ(races[3].name, "monsters_unknown_name") << "in neither table";
}

TEST_F(BestiaryReplies, CharmsPointsAndTheRemainingCountAreStoredAndAnnouncedOnChange)
{
    GameserverMessageMonsterCyclopediaBonusEffects message;
    message.set_bonus_points(40);
    // One charm is assigned to race 3, the other is unlocked and free. This pair separates what is
    // stored for every effect from what counts as available for assignment.
    MonsterBonusEffectDetails* pAssigned = message.add_bonus_effects();
    pAssigned->set_bonus_effect_id(1);
    pAssigned->set_unlocked(true);
    pAssigned->set_bonus_type(MONSTER_BONUS_TYPE_PASSIVE);
    pAssigned->mutable_assignment()->set_race_id(3);
    pAssigned->mutable_assignment()->set_removal_price(900);
    MonsterBonusEffectDetails* pFree = message.add_bonus_effects();
    pFree->set_bonus_effect_id(2);
    pFree->set_unlocked(true);
    pFree->set_unlock_price(70000);
    message.add_fully_unlocked_race_ids(1);
    QSignalSpy points(m_pEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy remaining(m_pEffects.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    QSignalSpy unlocked(m_pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    m_handler.handleMonsterCyclopediaBonusEffectsMessage(message);

    EXPECT_EQ(m_pEffects->getBonusPoints(), 40);
    // The message carries no remaining count, and the storage then holds 255. The single signal
    // counted below shows that this differs from the initial value.
    EXPECT_EQ(m_pEffects->getRemainingNumberOfAssignableBonusEffects(), 255);
    EXPECT_EQ(m_pEffects->getBonusEffect(1).assignedRaceId, 3);
    // For an assigned effect the value is the removal price of its assignment, while the unlock
    // price goes to cost, cut to 16 bits: 70000 becomes 4464.
    EXPECT_EQ(m_pEffects->getBonusEffect(1).value, 900);
    EXPECT_EQ(m_pEffects->getBonusEffect(1).kind, 2);
    EXPECT_EQ(m_pEffects->getBonusEffect(2).cost, 70000 & 0xFFFF);
    ASSERT_EQ(m_pEffects->getUnlockedBonusEffects().size(), 1u) << "the assigned one is not free";
    EXPECT_EQ(m_pEffects->getUnlockedBonusEffects()[0].id, 2);
    // Race 3 is in no list of unlocked races; its assignment alone brings it in, together with the
    // effect. Race 1 comes from the id list and so has no bonus effect block.
    ASSERT_NE(m_pRaces->findFullyUnlockedRace(3), nullptr);
    EXPECT_TRUE(m_pRaces->findFullyUnlockedRace(3)->pBonusEffectDetails->hasAssignedEffect);
    ASSERT_NE(m_pRaces->findFullyUnlockedRace(1), nullptr);
    EXPECT_FALSE(m_pRaces->findFullyUnlockedRace(1)->pBonusEffectDetails);
    EXPECT_EQ(std::make_tuple(points.count(), remaining.count(), unlocked.count()), std::make_tuple(1, 1, 1));

    // Effects are merged by id: effect 2 is sent without its unlocked flag and loses it, effect 1
    // is not mentioned and stays. Points and remaining count are equal to the stored ones, so
    // neither is announced.
    GameserverMessageMonsterCyclopediaBonusEffects fewer;
    fewer.set_bonus_points(40);
    fewer.add_bonus_effects()->set_bonus_effect_id(2);
    m_handler.handleMonsterCyclopediaBonusEffectsMessage(fewer);
    // Bonus points arrive by two routes, with the charm list and as a resource balance. Both end
    // in the same stored value, so a balance of 40 after a list with 40 is no change.
    GameserverMessageResourceBalance balance;
    balance.set_resource_type(RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    balance.set_points(40);
    m_handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(std::make_tuple(points.count(), remaining.count()), std::make_tuple(1, 1)) << "nothing changed";
    EXPECT_EQ(m_pEffects->getBonusEffect(1).assignedRaceId, 3) << "an effect not sent again stays";
    EXPECT_FALSE(m_pEffects->getBonusEffect(2).unlocked);
    // An unknown effect id gives a default record, not an error, so the caller has to recognise it
    // by its contents.
    EXPECT_EQ(m_pEffects->getBonusEffect(99), TMonsterBonusEffectData{});

    balance.set_points(41);
    m_handler.handleResourceBalanceMessage(balance);
    // The message is reused with another resource type. A bank balance of 5 must leave the points
    // at 41, so the count of signals stays at 2.
    balance.set_resource_type(RESOURCE_BANK_GOLD_BALANCE);
    balance.set_points(5);
    m_handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_pEffects->getBonusPoints(), 41);
    EXPECT_EQ(points.count(), 2);
}

TEST_F(BestiaryReplies, AnUnconvertibleReplyChangesNoStorage)
{
#ifndef NDEBUG
    // In builds with assertions the generated protobuf setter aborts on a value outside the
    // enumeration, so the handler's own check can be reached only when NDEBUG is defined.
    GTEST_SKIP() << "the generated setter refuses the value before the handler can";
#else
    // Puts a record without combat details in place first. Had the failing grade 3 reply been
    // stored even in part, the combat block would show it.
    m_handler.handleMonsterCyclopediaRaceMessage(raceMessage(MONSTER_UNLOCK_ONE_OR_MORE));
    GameserverMessageMonsterCyclopediaRace bad = raceMessage(MONSTER_UNLOCK_DETAIL_GRADE3);
    bad.set_difficulty(static_cast<MONSTER_DIFFICULTY>(9));
    QSignalSpy changed(m_pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged);

    // The conversion fails with an exception before anything is stored, so the caller sees neither
    // a signal nor a half-filled race.
    EXPECT_THROW(m_handler.handleMonsterCyclopediaRaceMessage(bad), std::runtime_error);

    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(m_pRaces->getRaces().size(), 1u);
    EXPECT_FALSE(m_pRaces->getRaces()[0].pCombatDetails);
#endif
}

TEST_F(BestiaryReplies, NewDetailsAndDeathReachTheCyclopediaDialog)
{
    QSignalSpy details(&m_handler, &TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster);
    QSignalSpy close(&m_handler, &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    GameserverMessageMonsterCyclopediaNewDetails newDetails;
    // Race ids are 16 bits wide in the client, so 70000 arrives in the signal as 70000 - 65536 =
    // 4464.
    newDetails.set_race_id(70000);

    m_handler.handleMonsterCyclopediaNewDetailsMessage(newDetails);
    m_handler.handleDeadMessage(GameserverMessageDead());

    ASSERT_EQ(details.count(), 1);
    EXPECT_EQ(details.first().at(0).value<TMonsterRaceID>(), 4464);
    EXPECT_EQ(close.count(), 1);
}

TEST_F(BestiaryReplies, RequestsSetExactlyTheirFields)
{
    std::vector<std::string> sent;
    // Comparing serialised bytes finds a field that was set too much as well as one that is
    // missing; a check of single fields would overlook the former.
    const auto note = [&sent](const auto& message) { sent.push_back(message.SerializeAsString()); };
    // The connections end with this object. It is declared after the vector and the lambda and is
    // thus destroyed before them, so no signal can reach a vector that is gone.
    QObject context;
    QObject::connect(&m_handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia, &context, note);
    QObject::connect(&m_handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters, &context, note);
    QObject::connect(&m_handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace, &context, note);
    QObject::connect(&m_handler, &TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction, &context, note);

    struct TCase
    {
        const char* name;
        // Requests are stored as functions and run in the loop below. Called while the table is
        // being built, they would all write to the recorder before the first case clears it.
        std::function<void()> request;
        std::function<std::string()> expected;
    };
    const TCase cases[] = {
        {"summary", [&] { m_handler.requestMonsterCyclopedia(); },
         [] { return GameclientMessageOpenMonsterCyclopedia().SerializeAsString(); }},
        {"classification", [&] { m_handler.requestClassificationMonsters("Alpha"); },
         [] {
             GameclientMessageOpenMonsterCyclopediaMonsters m;
             m.set_search_type(MONSTER_SEARCH_CLASSIFICATION);
             m.set_classification_name("Alpha");
             return m.SerializeAsString();
         }},
        {"race ids",
         [&] {
             // The ids are deliberately not sorted: repeated fields keep their order in the bytes,
             // so the request must pass 3 before 1.
             m_handler.requestMonstersByRaceIds({3, 1});
         },
         [] {
             GameclientMessageOpenMonsterCyclopediaMonsters m;
             m.set_search_type(MONSTER_SEARCH_RACEID);
             m.add_race_ids(3);
             m.add_race_ids(1);
             return m.SerializeAsString();
         }},
        {"race", [&] { m_handler.requestMonsterRace(1); },
         [] {
             GameclientMessageOpenMonsterCyclopediaRace m;
             m.set_race_id(1);
             return m.SerializeAsString();
         }},
        {"assign", [&] { m_handler.requestAssignBonusEffect(4, 3); },
         [] {
             // Effect and race id are both plain numbers, so swapped arguments would compile. With
             // 4 as the effect and 3 as the race, a swap changes the bytes.
             GameclientMessageMonsterBonusEffectAction m;
             m.set_bonus_effect_id(4);
             m.set_action(BONUS_EFFECT_ACTION_ASSIGN);
             m.set_race_id(3);
             return m.SerializeAsString();
         }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        sent.clear();
        testCase.request();
        // All four signals write to one vector, so a size of 1 also shows that a request did not
        // send a second message of another type.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], testCase.expected());
    }
}

TEST(BestiaryTrackerReplies, EveryListReplacesTheLastWithNamesFromTheMonsterTableOnly)
{
    auto pStorage = std::make_shared<TBestiaryTrackerStorage>();
    TBestiaryTrackerProtocolMessageHandler handler(pStorage,
                                                   std::make_shared<TStaticMonsterTables>(&monsterTable, &bossTable));
    GameserverMessageBestiaryTracker message;
    // 65539 is 65536 + 3, so its low 16 bits name race 3. The id is cut before the name is looked
    // up, which is why this entry becomes "Marsh Toad".
    for (const quint32 raceId : {1u, 500u, 65539u}) {
        BestiaryTrackerEntry* pEntry = message.add_entries();
        pEntry->set_race_id(raceId);
        pEntry->set_current_kills(12);
        pEntry->set_kills_for_details_3(70000);
        pEntry->set_fully_unlocked(raceId == 1);
    }
    QSignalSpy tracked(pStorage.get(), &TBestiaryTrackerStorage::trackedMonstersChanged);
    QSignalSpy canTrack(pStorage.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged);

    handler.handleBestiaryTrackerMessage(message);
    // The same list again must give three entries and not six. Both signals are sent each time
    // without a comparison with the old list, hence the counts of 2.
    handler.handleBestiaryTrackerMessage(message);

    const auto& entries = pStorage->getTrackedMonsters();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Grey Rat");
    EXPECT_TRUE(entries[0].isFullyUnlocked);
    EXPECT_EQ(entries[0].killsForDetails3, 70000 & 0xFFFF);
    EXPECT_EQ(entries[1].name, "") << "a boss is not tracked by name here";
    EXPECT_EQ(entries[2].raceID, 3);
    EXPECT_EQ(entries[2].name, "Marsh Toad") << "the low 16 bits";
    EXPECT_EQ(std::make_pair(tracked.count(), canTrack.count()), std::make_pair(2, 2));

    // A message without entries is a valid list: it empties the tracker and is announced like the
    // others.
    handler.handleBestiaryTrackerMessage(GameserverMessageBestiaryTracker());
    EXPECT_TRUE(pStorage->getTrackedMonsters().empty());
    EXPECT_EQ(tracked.count(), 3);
}

}  // namespace bestiaryreplies_test
