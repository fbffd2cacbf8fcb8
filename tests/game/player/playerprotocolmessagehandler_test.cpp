// The player protocol message handler, driven through a live session's queue with decoded
// server messages; its client messages are checked on the client translator's bytes.
#include "playertestsession.h"

#include "game/cooldownstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolconversions.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/optionsactions.h"
#include "input/playermovementintenthandler.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <stdexcept>

using marok::game::TCooldownStorage;
using marok::game::TPlayerProtocolMessageHandler;
using marok::test::TPlayerTestSession;
using marok::test::TRecordingPlayerData;
namespace pb = marok::protobuf::protocol;

namespace {

// Feeds decoded server messages into a live session and checks what the player protocol handler
// does with them: which player data setters run, what the cooldown and dialog storages hold, which
// signals and actions come out. Messages normally enter through the session's receive, so an
// exception in the handler ends at the queue; a few tests call the handler directly to see the
// exception or to do without a session. The opposite direction is covered too, from movement calls
// to client bytes, and the last test pins the conversion tables.
class PlayerHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pPlayerData = std::make_shared<TRecordingPlayerData>();
        m_pSession = TPlayerTestSession::makeLive(m_services, m_pPlayerData);
        // Connected for every test, so published actions gather in m_published in the order they
        // were emitted.
        QObject::connect(
            handler(), &TPlayerProtocolMessageHandler::publishGameAction,
            [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    }

    // A plain pointer for connecting and calling; the session goes on owning the handler.
    TPlayerProtocolMessageHandler* handler() const { return m_pSession->getPlayerProtocolMessageHandler().get(); }
    TCooldownStorage& cooldowns() const { return *m_pSession->getCooldownStorage(); }

    // Tests can still steer the session through these services after setup, for example by setting
    // the clock.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<TRecordingPlayerData> m_pPlayerData;
    std::shared_ptr<TPlayerTestSession> m_pSession;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

// The message has 21 fields but causes 18 calls, because the four experience percentages go
// together into one setExperienceGainFactors. The order is part of the check: base speed, for one,
// is set before stamina.
TEST_F(PlayerHandler, PlayerDataCurrentCallsItsEighteenSettersInOrder)
{
    pb::GameserverMessagePlayerDataCurrent message;
    message.set_hit_points(150);
    message.set_max_hit_points(200);
    message.set_free_capacity(40000);
    // 2 to the power of 40 doesn't fit 32 bits, so a narrowed experience value would show up.
    message.set_experience(1ull << 40);
    message.set_level(300);
    message.set_level_percent(42);
    message.set_base_experience_gain_percent(150);
    message.set_low_level_bonus_percent(50);
    message.set_store_boost_percent(0);
    message.set_stamina_factor_percent(150);
    message.set_mana(70);
    message.set_max_mana(90);
    message.set_soul_points(100);
    message.set_stamina_minutes(2520);
    message.set_base_speed(440);
    message.set_food_seconds(600);
    message.set_offline_training_minutes(720);
    message.set_store_boost_remaining_seconds(3600);
    message.set_can_buy_store_boost(true);
    message.set_mana_shield(5);
    message.set_max_mana_shield(10);
    // This message has no tournament factor. Storing 0.25 beforehand proves that the handler reads
    // the current factors and passes the fifth one on unchanged.
    m_pPlayerData->setExperienceGainFactors(1, 0, 0, 1, 0.25);
    // Drops the call just made from the record, else the list below would begin with an extra
    // setExperienceGainFactors.
    m_pPlayerData->takeCalls();

    m_pSession->receive(message);

    EXPECT_EQ(m_pPlayerData->takeCalls(),
              QStringList({"setCurrentHitpoints", "setMaxHitpoints", "setFreeCapacity", "setExperience", "setLevel",
                           "setLevelPercent", "setExperienceGainFactors", "setCurrentMana", "setMaxMana",
                           "setSoulpoints", "setBaseSpeed", "setStamina", "setFoodTime", "setOfflineTrainingTime",
                           "setStoreExperienceBoostTime", "setStoreExperienceBoostByte", "setCurrentManaShield",
                           "setMaxManaShield"}));
    EXPECT_EQ(m_pPlayerData->getExperience(), 1ull << 40);
    EXPECT_EQ(m_pPlayerData->getLevel(), 300);
    // Percentages are divided by 100: 150, 50, 0 and 150 become 1.5, 0.5, 0 and 1.5.
    EXPECT_EQ(m_pPlayerData->getExperienceGainFactors(), (marok::game::TExperienceGainFactors{1.5, 0.5, 0, 1.5, 0.25}))
        << "the tournament factor is kept";
    EXPECT_EQ(m_pPlayerData->getSpeed().baseSpeed, 440);
    EXPECT_EQ(m_pPlayerData->getFoodTime().count(), 600u);
    // The store boost flag arrives as a bool and is stored as a number, true as 1.
    EXPECT_EQ(m_pPlayerData->getStoreExperienceBoostByte(), 1);
    EXPECT_EQ(m_pPlayerData->getMaxManaShield(), 10u);
}

// The spell list is a full replacement, not an addition: spell 99, known before, must be gone
// after the message.
TEST_F(PlayerHandler, PlayerDataBasicReplacesTheKnownSpells)
{
    m_pPlayerData->addKnownSpell(99);
    pb::GameserverMessagePlayerDataBasic message;
    message.set_vocation(pb::VOCATION_DRUID);
    message.set_has_reached_main(true);
    message.set_is_promoted(true);
    message.set_has_mana_shield(true);
    message.add_known_spell_ids(3);
    // Only the low 16 bits count as the spell id, so 0x10007 is stored as 7.
    message.add_known_spell_ids(0x10007);

    m_pSession->receive(message);

    EXPECT_EQ(m_pPlayerData->getVocation(), 4);
    // The skill wheel flag comes from is_promoted.
    EXPECT_EQ(m_pPlayerData->getSkillWheelFlag(), 1);
    EXPECT_EQ(m_pPlayerData->hasReachedMain(), 1);
    EXPECT_EQ(m_pPlayerData->getShowManaShield(), 1);
    EXPECT_EQ(m_pPlayerData->getKnownSpells(), (std::unordered_set<quint16>{3, 7})) << "16 bits of each id";

    // The spy starts after the first message, so it counts only what the empty message causes.
    QSignalSpy changed(m_pPlayerData.get(), &marok::game::TPlayerData::playerDataChanged);
    m_pSession->receive(pb::GameserverMessagePlayerDataBasic());
    // Lets pending events run before the count is read, so a delayed notification isn't missed.
    QTest::qWait(0);
    EXPECT_TRUE(m_pPlayerData->getKnownSpells().empty());
    EXPECT_EQ(changed.count(), 1) << "an empty spell list still notifies";
}

// Leaves most skills out of the message on purpose. Their setters must still run, since a missing
// sub-message reads as zeros in protobuf and old values would otherwise stay.
TEST_F(PlayerHandler, PlayerSkillsSetsTheSkillsInTheirOrder)
{
    pb::GameserverMessagePlayerSkills message;
    message.mutable_magic_level()->set_level(80);
    message.mutable_magic_level()->set_base_level(75);
    message.mutable_magic_level()->set_extra_level(2);
    // The fractions used here, such as 12.5 and 0.25, are exact in binary, so the widened values
    // can be compared for equality.
    message.mutable_magic_level()->set_progress_percent(12.5f);
    message.mutable_axe_fighting()->set_level(30);
    message.mutable_life_leech_amount()->set_value(1.5f);
    message.mutable_life_leech_amount()->set_base_value(2.5f);
    message.mutable_onslaught()->set_value(0.25f);
    message.mutable_onslaught()->set_base_value(0.75f);
    message.mutable_momentum()->set_value(3.0f);
    message.mutable_capacity()->set_level(45000);
    message.mutable_capacity()->set_base_level(40000);
    auto* pFire = message.add_magic_boosts();
    pFire->set_damage_type(pb::TYPE_FIRE);
    pFire->set_boost(3);
    auto* pHoly = message.add_magic_boosts();
    pHoly->set_damage_type(pb::TYPE_HOLY);
    pHoly->set_boost(-1);
    // Clears the record so that only the calls of this message are compared.
    m_pPlayerData->takeCalls();

    m_pSession->receive(message);

    // The numbers follow neither the message nor their own size: magic level 4 comes first, axe
    // fighting is 14, and the two capacities close the list.
    EXPECT_EQ(m_pPlayerData->takeCalls(),
              QStringList({"setSkill 4", "setSkill 14", "setSkill 12", "setSkill 11", "setSkill 15", "setSkill 10",
                           "setSkill 13", "setSkill 16", "setSkill 23", "setSkill 24", "setSkill 25", "setSkill 26",
                           "setSkill 27", "setSkill 28", "setTotalCapacity", "setBaseCapacity"}));
    EXPECT_EQ(m_pPlayerData->getSkill(4), (marok::game::TSkillValue{80, 75, 2, 12.5}));
    // Only the level was set for axe fighting; the other three members come out as zero.
    EXPECT_EQ(m_pPlayerData->getSkill(14), (marok::game::TSkillValue{30, 0, 0, 0}));
    // Skills with a value and a base value fill four members from two numbers: the value goes
    // first, the base value second and third, and the progress is 0.
    EXPECT_EQ(m_pPlayerData->getSkill(26), (marok::game::TSkillValue{1.5, 2.5, 2.5, 0}));
    EXPECT_EQ(m_pPlayerData->getOnslaught(), (marok::game::TSkillValue{0.25, 0.75, 0.75, 0}));
    // Never mentioned in the message, so it reads as all zeros.
    EXPECT_EQ(m_pPlayerData->getRuse(), (marok::game::TSkillValue{0, 0, 0, 0}));
    EXPECT_EQ(m_pPlayerData->getMomentum(), (marok::game::TSkillValue{3, 0, 0, 0}));
    EXPECT_EQ(m_pPlayerData->getTotalCapacity(), 45000u);
    EXPECT_EQ(m_pPlayerData->getBaseCapacity(), 40000u);
    // The map is keyed by the converted damage type, fire 1 and holy 5. A negative boost keeps its
    // sign.
    EXPECT_EQ(m_pPlayerData->getDamageTypeValues(), (marok::game::TDamageTypeValues{{1, 3}, {5, -1}}));
}

// Fighting becomes 7 and poisoned 0. Sending the larger one first shows that the states are
// neither sorted nor kept as a set.
TEST_F(PlayerHandler, PlayerStatesKeepTheirOrder)
{
    pb::GameserverMessagePlayerState message;
    message.add_states(pb::PLAYER_STATE_FIGHTING);
    message.add_states(pb::PLAYER_STATE_POISONED);
    m_pSession->receive(message);
    EXPECT_EQ(m_pPlayerData->getPlayerStates(), (std::vector<int>{7, 0}));
}

// Speed messages arrive for other creatures too, so the handler compares the id with the player
// creature's. Id 78 is ignored while the player is 77.
TEST_F(PlayerHandler, CreatureSpeedChangesOnlyThePlayersSpeed)
{
    m_pSession->addPlayerCreature(77);
    pb::GameserverMessageCreatureSpeed other;
    other.mutable_creature()->set_creature_id(78);
    other.mutable_creature()->set_speed(500);
    other.set_base_speed(400);
    m_pSession->receive(other);
    // Still the default record, which proves that nothing was written for the other creature.
    EXPECT_EQ(m_pPlayerData->getSpeed(), marok::game::TSpeedRecord{});

    // A copy with just the id changed, so the id alone makes the difference.
    pb::GameserverMessageCreatureSpeed own = other;
    own.mutable_creature()->set_creature_id(77);
    m_pSession->receive(own);
    // 500 is the current speed; the base speed 400 fills both the second and the third member.
    EXPECT_EQ(m_pPlayerData->getSpeed(), (marok::game::TSpeedRecord{500, 400, 400, 0.0}));
}

// Id 0 is the edge case: while the player has no creature, a zero id must not be taken for the
// player's own.
TEST_F(PlayerHandler, CreatureSpeedBeforeThePlayerCreatureChangesNothing)
{
    pb::GameserverMessageCreatureSpeed message;
    message.mutable_creature()->set_creature_id(0);
    message.mutable_creature()->set_speed(500);
    m_pSession->receive(message);
    EXPECT_EQ(m_pPlayerData->getSpeed(), marok::game::TSpeedRecord{});
}

// The server's enum names become the client's numbers: defensive is 3, red fist is 3, and the two
// false flags are stored as 0.
TEST_F(PlayerHandler, SetTacticsStoresTheFourValues)
{
    pb::GameserverMessageSetTactics message;
    message.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
    message.set_chase_opponents(false);
    message.set_secure_mode(false);
    message.set_pvp_mode(pb::TACTICS_PVP_MODE_RED_FIST);
    m_pSession->receive(message);
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 3);
    EXPECT_EQ(m_pPlayerData->getChaseMode(), 0);
    EXPECT_EQ(m_pPlayerData->getSecureMode(), 0);
    EXPECT_EQ(m_pPlayerData->getPvpMode(), 3);
}

// Blessings are stored under their converted values, 1 and 256 here, in a set, so their order in
// the message doesn't matter. Full blessings become completion 2.
TEST_F(PlayerHandler, BlessingsAreStoredWithTheirCompletion)
{
    pb::GameserverMessageBlessings message;
    message.add_blessings(pb::BLESSING_ADVENTURER);
    message.add_blessings(pb::BLESSING_BLOOD_OF_THE_MOUNTAIN);
    message.set_completion(pb::BLESSING_COMPLETION_FULL_BLESSINGS);
    m_pSession->receive(message);
    EXPECT_EQ(m_pPlayerData->getBlessings(), (std::set<int>{1, 256}));
    EXPECT_EQ(m_pPlayerData->getBlessingCompletion(), 2);
}

// A blessing value outside the table drops the whole message at the queue: nothing of it is
// stored, not even the completion that comes after the conversion.
TEST_F(PlayerHandler, BlessingOutsideTheTableLeavesThePlayerDataAsItWas)
{
    pb::GameserverMessageBlessings message;
    message.add_blessings(pb::BLESSING_ADVENTURER);
    // The valid blessing comes first, so a handler that stored each one as it was converted would
    // leave it behind.
    message.add_blessings(pb::BLESSING_NONE);
    message.set_completion(pb::BLESSING_COMPLETION_PARTIAL_BLESSINGS);
    m_pSession->receive(message);
    EXPECT_TRUE(m_pPlayerData->getBlessings().empty());
    EXPECT_EQ(m_pPlayerData->getBlessingCompletion(), 0);
    // Called directly, the handler lets the conversion's exception out; through receive above it
    // never reached the test.
    EXPECT_THROW(handler()->handleBlessingsMessage(message), std::invalid_argument);
}

TEST_F(PlayerHandler, LoginSuccessSetsTheExpertButtonAndTheTournamentFactor)
{
    // Gives the other four factors known values, to show that login replaces only the fifth.
    m_pPlayerData->setExperienceGainFactors(1.5, 0.5, 0, 1.5, 0);
    pb::GameserverMessageLoginSuccess message;
    message.set_export_mode_button_enabled(true);
    // The tournament percentage may be negative: -25 becomes the factor -0.25.
    message.set_tournament_experience_percent(-25);
    m_pSession->receive(message);
    EXPECT_EQ(m_pPlayerData->getExpertModeButtonEnabled(), 1);
    EXPECT_EQ(m_pPlayerData->getExperienceGainFactors(),
              (marok::game::TExperienceGainFactors{1.5, 0.5, 0, 1.5, -0.25}));
}

// Each kind has its own setter, and the resource type alone picks it.
TEST_F(PlayerHandler, ResourceBalancesOfTheThreeGoldKinds)
{
    const auto balance = [this](pb::ResourceType type, quint64 value) {
        pb::GameserverMessageResourceBalance message;
        message.set_resource_type(type);
        message.set_balance(value);
        m_pSession->receive(message);
    };
    // Larger than 32 bits, so the balance has to stay 64 bits wide all the way.
    balance(pb::RESOURCE_BANK_GOLD_BALANCE, 1ull << 33);
    balance(pb::RESOURCE_INVENTORY_GOLD_BALANCE, 7);
    balance(pb::RESOURCE_GUILD_BANK_GOLD_BALANCE, 9);
    // A resource this handler has no balance for. It is sent last, so storing it in one of the
    // three would overwrite a value checked below.
    balance(pb::RESOURCE_PREY_WILDCARDS, 11);
    EXPECT_EQ(m_pPlayerData->getBankGoldBalance(), 1ull << 33);
    EXPECT_EQ(m_pPlayerData->getInventoryGoldBalance(), 7u);
    EXPECT_EQ(m_pPlayerData->getGuildBankGoldBalance(), 9u);
    // The guild balance also has a presence flag, which the arrival of the message sets.
    EXPECT_TRUE(m_pPlayerData->hasGuildBankGoldBalance());
}

// Two messages share this test: the remaining playtime, then the setting that belongs to the
// battle sign.
TEST_F(PlayerHandler, TournamentPlaytimeAndTheBattleSignSetting)
{
    pb::GameserverMessagePlayerDataTournament playtime;
    playtime.set_playtime_type(pb::TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
    // The largest unsigned 32-bit value. Read as signed it would turn into -1 instead of
    // 4294967295.
    playtime.set_daily_remaining_seconds(0xFFFFFFFFu);
    playtime.set_entire_remaining_seconds(7200);
    m_pSession->receive(playtime);
    EXPECT_EQ(m_pPlayerData->getTournamentPlaytimeType(), 2);
    EXPECT_EQ(m_pPlayerData->getDailyRemainingTournamentPlaytime(), 0xFFFFFFFFll) << "widened, not signed";
    EXPECT_EQ(m_pPlayerData->getEntireRemainingTournamentPlaytime(), 7200);

    // Without the playtime part the flag reads as false; this must not fail.
    m_pSession->receive(pb::GameserverMessageTournamentInformation());
    EXPECT_FALSE(m_pPlayerData->getPlaytimeReductionOnActiveBattleSign());
    pb::GameserverMessageTournamentInformation information;
    information.mutable_playtime()->set_playtime_flag(true);
    m_pSession->receive(information);
    EXPECT_TRUE(m_pPlayerData->getPlaytimeReductionOnActiveBattleSign());
    EXPECT_FALSE(m_pPlayerData->isTournamentTimerActive()) << "not in fight";
}

// A delay is a duration, while the storage keeps an end time: the handler adds the delay to the
// clock's current time. Each TCooldownProgress below lists the remaining time, the total and the
// end, in milliseconds.
TEST_F(PlayerHandler, CooldownMessagesReachTheStorageWithTheClocksTime)
{
    using marok::game::TCooldownProgress;
    // A fixed clock makes the end times exact: 1000000 plus 2000 gives 1002000.
    m_services.pClock->setMilliseconds(1000000);
    QSignalSpy spellOrGroupChanged(&cooldowns(), &TCooldownStorage::spellOrSpellGroupCooldownChanged);
    pb::GameserverMessageSpellDelay spell;
    spell.set_spell_id(0x10005);
    spell.set_delay(2000);
    m_pSession->receive(spell);
    // Spell 5, from the low 16 bits, ends 2000 ms later; its rune's cooldown is the total.
    EXPECT_EQ(cooldowns().getSpellCooldown(5, 1000000), (TCooldownProgress{2000, 1000, 1002000}));
    spell.set_delay(0);
    m_pSession->receive(spell);
    // Forced to end now: still stored, but no longer blocking.
    EXPECT_EQ(cooldowns().getSpellCooldown(5, 1000000), TCooldownProgress{});
    // One millisecond before the end, 1 ms remains, which proves that the entry was moved to end
    // at 1000000 and not deleted.
    EXPECT_EQ(cooldowns().getSpellCooldown(5, 999999), (TCooldownProgress{1, 1000, 1000000}));
    pb::GameserverMessageSpellGroupDelay group;
    group.set_group(pb::SPELL_GROUP_HEALING);
    group.set_delay(1000);
    m_pSession->receive(group);
    pb::GameserverMessageMultiUseDelay multiUse;
    // The longest possible delay: the end time 4295967295 no longer fits 32 bits, so the sum has
    // to be made in 64 bits.
    multiUse.set_delay(0xFFFFFFFFu);
    m_pSession->receive(multiUse);

    // Two spell messages and one group message make three; the multi-use delay doesn't raise this
    // signal.
    EXPECT_EQ(spellOrGroupChanged.count(), 3);
    // The healing group is stored under 2.
    EXPECT_EQ(cooldowns().getSpellGroupCooldown(2, 1000000), (TCooldownProgress{1000, 1000, 1001000}));
    EXPECT_EQ(cooldowns().getMultiUseCooldown(1000000),
              (TCooldownProgress{0xFFFFFFFFll, 0xFFFFFFFFll, 1000000 + 0xFFFFFFFFll}));
}

// One message type carries two kinds of data, and data_type picks the fields that are read. Both
// are sent for the same ability and read afterwards, so the counter must not overwrite the
// cooldown.
TEST_F(PlayerHandler, PassiveAbilityDataOfBothKinds)
{
    pb::GameserverMessagePassiveAbilityData cooldown;
    cooldown.set_passive_ability(pb::GIFT_OF_LIFE);
    cooldown.set_data_type(pb::INTERRUPTEDCOOLDOWN);
    cooldown.set_first_cooldown_seconds(30);
    cooldown.set_second_cooldown_seconds(0xFFFFFFFFu);
    cooldown.set_cooldown_flag(true);
    m_pSession->receive(cooldown);
    pb::GameserverMessagePassiveAbilityData counter;
    counter.set_passive_ability(pb::GIFT_OF_LIFE);
    counter.set_data_type(pb::COUNTER);
    counter.set_first_counter_value(3);
    counter.set_second_counter_value(0xFFFFFFFFu);
    m_pSession->receive(counter);

    const marok::game::TPassiveAbilityCooldown stored = cooldowns().getPassiveAbilityCooldown(1);
    // The server counts in seconds, the storage in milliseconds: 30 becomes 30000.
    EXPECT_EQ(stored.remainingAtReceipt, 30000);
    // 4294967295 seconds times 1000 needs 64 bits, so the value has to be widened before it is
    // multiplied.
    EXPECT_EQ(stored.total, 0xFFFFFFFFll * 1000);
    EXPECT_TRUE(stored.running);
    // Counters are signed, unlike the seconds above: 0xFFFFFFFF is read as -1.
    EXPECT_EQ(cooldowns().getPassiveAbilityCounter(1), (marok::game::TPassiveAbilityCounter{3, -1}));
}

// Five vocations go in and four names come out, because VOCATION_NONE has no hotkey set and
// publishes nothing.
TEST_F(PlayerHandler, SwitchPresetNamesTheVocationsHotkeySet)
{
    for (const auto vocation :
         {pb::VOCATION_KNIGHT, pb::VOCATION_PALADIN, pb::VOCATION_SORCERER, pb::VOCATION_DRUID, pb::VOCATION_NONE}) {
        pb::GameserverMessageSwitchPreset message;
        message.set_vocation(vocation);
        m_pSession->receive(message);
    }
    QStringList names;
    for (const auto& pAction : m_published) {
        // Stops before the cast below, which would throw std::bad_cast on an action of another
        // type.
        ASSERT_EQ(pAction->getType(), marok::gameactions::TGameActionTryToSwitchHotkeySet::TYPE_ID);
        const auto& switchAction = dynamic_cast<const marok::gameactions::TGameActionTryToSwitchHotkeySet&>(*pAction);
        names << switchAction.getHotkeySetName();
        EXPECT_NE(switchAction.getValue(), 0);
    }
    EXPECT_EQ(names, QStringList({"Knight", "Paladin", "Sorcerer", "Druid"}));
}

// The two ids have different values, so handing them to the signal in the wrong order would be
// noticed.
TEST_F(PlayerHandler, HirelingNameChangeAsksForTheName)
{
    std::vector<std::pair<quint32, quint32>> asked;
    QObject::connect(
        handler(), &TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration,
        [&](marok::creatures::TCreatureID creatureId, marok::appearances::TAppearanceInstanceUniqueID objectId) {
            asked.emplace_back(creatureId, objectId);
        });
    pb::GameserverMessageHirelingNameChange message;
    message.set_creature_id(0x40000001);
    message.set_object_id(77);
    m_pSession->receive(message);
    EXPECT_EQ(asked, (std::vector<std::pair<quint32, quint32>>{{0x40000001u, 77u}}));
}

// World entry publishes the inspection permission of the session's option, then announces it.
class PlayerHandlerWorldEntered
    : public ::testing::Test
    , public ::testing::WithParamInterface<bool>
{
};

// The order matters as much as the choice: the permission action, 18 to allow and 19 to disallow,
// is published before worldEntered tells listeners of the entry.
TEST_P(PlayerHandlerWorldEntered, PublishesTheInspectionActionFirst)
{
    // World entry needs only the bool, so empty pointers do for all the other parts.
    TPlayerProtocolMessageHandler playerHandler({}, {}, {}, {}, {}, GetParam());
    // Both lambdas write to one list, which is how the order of two different signals can be
    // compared.
    QStringList order;
    QObject::connect(&playerHandler, &TPlayerProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                         order << QString::number(pAction->getType());
                     });
    QObject::connect(&playerHandler, &TPlayerProtocolMessageHandler::worldEntered, [&] { order << "worldEntered"; });
    playerHandler.handleWorldEnteredMessage(pb::GameserverMessageWorldEntered());
    EXPECT_EQ(order, QStringList({GetParam() ? "18" : "19", "worldEntered"}));
}

INSTANTIATE_TEST_SUITE_P(PlayerHandler, PlayerHandlerWorldEntered, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AllowAllEnabled" : "AllowAllDisabled";
                         });

// Snap-back and stop go to the movement intent handler when there is one, else to the player's
// creature.
class TRecordingIntentHandler : public marok::input::TPlayerMovementIntentHandler
{
public:
    // The base gets nine null pointers. The two calls these tests cause are overridden and only
    // recorded, so they never reach base code that might use one.
    TRecordingIntentHandler()
        : TPlayerMovementIntentHandler(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void onSnapBack(quint8 direction) override { calls << QStringLiteral("snapBack %1").arg(direction); }
    void clearPathAndTarget() override { calls << QStringLiteral("clearPathAndTarget"); }
    QStringList calls;
};

// With an intent handler set, it alone receives snap-back and stop. The creature is added as well,
// to show that it is passed over even when present.
TEST_F(PlayerHandler, SnapBackAndStopWithAnIntentHandler)
{
    const auto pCreature = m_pSession->addPlayerCreature(5);
    auto pIntents = std::make_shared<TRecordingIntentHandler>();
    handler()->setPlayerMovementIntentHandler(pIntents);
    pb::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pb::CREATURE_DIRECTION_WEST);
    m_pSession->receive(snapBack);
    m_pSession->receive(pb::GameserverMessageStop());
    // West arrives as direction 3.
    EXPECT_EQ(pIntents->calls, QStringList({"snapBack 3", "clearPathAndTarget"}));
    EXPECT_EQ(pCreature->getDirection(), 0) << "the creature is left to the intent handler";
}

TEST_F(PlayerHandler, SnapBackAndStopWithoutAnIntentHandlerMoveThePlayersCreature)
{
    pb::GameserverMessageSnapBack snapBack;
    snapBack.set_direction(pb::CREATURE_DIRECTION_SOUTH);
    m_pSession->receive(snapBack);  // no player creature yet: nothing happens
    m_pSession->receive(pb::GameserverMessageStop());

    const auto pCreature = m_pSession->addPlayerCreature(5);
    pCreature->setPosition({100, 100, 7});
    // Puts the creature in the middle of a walk, so there is a movement for the snap-back to break
    // off.
    pCreature->startWalk({101, 100, 7}, 0, 1000);
    // Guards the checks that follow: without a running walk, an end time of 0 afterwards would
    // prove nothing.
    ASSERT_NE(pCreature->getMovementEndTime(), 0);
    m_pSession->receive(snapBack);
    EXPECT_EQ(pCreature->getMovementEndTime(), 0);
    // A snap-back also turns the creature, here to south, which is 2.
    EXPECT_EQ(pCreature->getDirection(), 2);

    // A second walk is needed because the snap-back has already ended the first.
    pCreature->startWalk({102, 100, 7}, 0, 1000);
    m_pSession->receive(pb::GameserverMessageStop());
    EXPECT_EQ(pCreature->getMovementEndTime(), 0);
}

// The outfit dialog's data from the outfit message.
pb::AvailableOutfitData offered(quint32 lookType, pb::OUTFIT_TYPE type = pb::OWNED, quint32 offerId = 0)
{
    // Builds one entry as the server would offer it. The name carries the look type, so a test can
    // tell entries apart, and the 3 addons differ from the 2 of the current outfit in the test
    // below.
    pb::AvailableOutfitData data;
    data.set_type_id(lookType);
    data.set_name("Outfit " + std::to_string(lookType));
    data.set_outfit_type(type);
    data.set_store_offer_id(offerId);
    data.set_addons(3);
    return data;
}

// One case of the outfit dialog: build changes a message that is already filled, check reads the
// dialog data made from it.
struct TOutfitCase
{
    std::string name;
    std::function<void(pb::GameserverMessageOutfit&)> build;
    std::function<void(const marok::game::TSelectOutfitDialogData&)> check;
};
MAROK_PRINT_CASE_AS(TOutfitCase, testCase.name)

class PlayerHandlerOutfit
    : public PlayerHandler
    , public ::testing::WithParamInterface<TOutfitCase>
{
};

// All cases start from the same message: outfit 130 with addons 2, random mount on and a socket
// facing east. The cases differ in the lists and the dialog mode they add, so a value that goes
// missing was dropped by the handler and not left out of the message.
TEST_P(PlayerHandlerOutfit, BuildsTheDialogDataAndOpensTheDialog)
{
    QSignalSpy shown(handler(), &TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    pb::GameserverMessageOutfit message;
    message.mutable_current_outfit()->set_outfit_id(130);
    message.mutable_current_outfit()->set_addons(2);
    message.mutable_current_outfit()->mutable_colors()->set_head(95);
    message.set_randomize_mount(true);
    message.set_is_mounted(false);
    message.mutable_show_off_socket_configuration()->mutable_target()->set_type_id(2400);
    message.mutable_show_off_socket_configuration()->set_direction(pb::CREATURE_DIRECTION_EAST);
    // Comes after the common fields, so a case can override them.
    GetParam().build(message);
    m_pSession->receive(message);
    // The data is read from the storage, but the dialog must also have been asked for exactly
    // once.
    ASSERT_EQ(shown.count(), 1);
    const auto pData = m_pSession->getOutfitDialogStorage()->getSelectOutfitDialogData();
    // Ends the test here rather than following a null pointer in the check.
    ASSERT_NE(pData, nullptr);
    GetParam().check(*pData);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerHandler, PlayerHandlerOutfit,
    ::testing::Values(
        TOutfitCase{"ListedOutfitStays",
                    [](pb::GameserverMessageOutfit& m) {
                        *m.add_outfits() = offered(128);
                        *m.add_outfits() = offered(130);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        // 130 is in the list, so it stays with its own 2 addons; the 3 belong to
                        // the list entry.
                        EXPECT_EQ(d.currentOutfit.lookType, 130);
                        EXPECT_EQ(d.currentOutfit.addons, 2);
                        EXPECT_EQ(d.currentOutfit.head, 95);
                        EXPECT_EQ(d.mounted, 0);
                        ASSERT_EQ(d.outfits.size(), 2u);
                        EXPECT_EQ(d.outfits[1].name, QString("Outfit 130"));
                        EXPECT_EQ(d.outfits[1].addons, 3);
                    }},
        TOutfitCase{"CounterpartKeepsTheOutfit",
                    [](pb::GameserverMessageOutfit& m) {
                        // Sends the same pair twice to check that it is stored once.
                        for (int i = 0; i < 2; ++i) {
                            auto* pPair = m.add_outfits_for_both_genders();
                            pPair->set_first_type_id(136);
                            pPair->set_second_type_id(130);
                        }
                        *m.add_outfits() = offered(136);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        // 130 itself isn't offered, but its counterpart 136 is, and that is enough
                        // to keep the current outfit.
                        EXPECT_EQ(d.currentOutfit.lookType, 130);
                        EXPECT_EQ(d.currentOutfit.addons, 2);
                        EXPECT_EQ(d.outfitCounterparts, (std::vector<std::pair<quint16, quint16>>{{136, 130}}))
                            << "each pair once";
                    }},
        TOutfitCase{"UnlistedOutfitFallsBackToTheFirstWithoutAddons",
                    [](pb::GameserverMessageOutfit& m) {
                        *m.add_outfits() = offered(128);
                        *m.add_outfits() = offered(129);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        // 130 is neither listed nor paired, so the first entry, 128, takes its
                        // place. The addons belonged to the old outfit and are reset.
                        EXPECT_EQ(d.currentOutfit.lookType, 128);
                        EXPECT_EQ(d.currentOutfit.addons, 0);
                        EXPECT_EQ(d.currentOutfit.head, 95) << "the colours stay";
                    }},
        TOutfitCase{"NoOutfitsFallBackToZero", [](pb::GameserverMessageOutfit&) {},
                    [](const marok::game::TSelectOutfitDialogData& d) { EXPECT_EQ(d.currentOutfit.lookType, 0); }},
        TOutfitCase{"FamiliarFallsBackToTheFirst",
                    [](pb::GameserverMessageOutfit& m) {
                        // 900 is not among the offered familiars, so the first one, 901, is
                        // chosen.
                        m.set_current_summon_id(900);
                        *m.add_summons() = offered(901);
                        *m.add_summons() = offered(902);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) { EXPECT_EQ(d.currentFamiliar, 901); }},
        TOutfitCase{"ListedFamiliarStays",
                    [](pb::GameserverMessageOutfit& m) {
                        // 902 is second in the list, so a handler that simply took the first would
                        // fail here.
                        m.set_current_summon_id(902);
                        *m.add_summons() = offered(901);
                        *m.add_summons() = offered(902);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) { EXPECT_EQ(d.currentFamiliar, 902); }},
        TOutfitCase{"StoreOfferOnlyForStoreSoldEntries",
                    [](pb::GameserverMessageOutfit& m) {
                        *m.add_outfits() = offered(128, pb::OWNED, 55);
                        *m.add_mounts() = offered(370, pb::STORE_SOLD, 56);
                        *m.add_mounts() = offered(371, pb::UNAVAILABLE_TOKEN_OUTFIT, 57);
                    },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        // All three entries were sent with an offer id, 55, 56 and 57. It survives
                        // only on the one that is sold in the store; the others get 0.
                        EXPECT_EQ(d.outfits[0].storeOfferId, 0);
                        EXPECT_EQ(d.mounts[0].type, marok::game::OutfitTypeStoreSold);
                        EXPECT_EQ(d.mounts[0].storeOfferId, 56);
                        EXPECT_EQ(d.mounts[1].type, marok::game::OutfitTypeUnavailableTokenOutfit);
                        EXPECT_EQ(d.mounts[1].storeOfferId, 0);
                    }},
        TOutfitCase{"RandomMountOnlyInSelectOutfit",
                    [](pb::GameserverMessageOutfit& m) { m.set_dialog_mode(pb::TRY_MOUNT); },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        EXPECT_EQ(d.dialogMode, marok::game::TryMount);
                        // The message asks for a random mount, yet the value is dropped in this
                        // mode.
                        EXPECT_EQ(d.randomMount, 0);
                        EXPECT_EQ(d.showOffSocket.objectTypeId, 0) << "no socket outside its mode";
                        // Outside the socket mode the direction is the default 2, not the east, 1,
                        // of the message.
                        EXPECT_EQ(d.showOffSocket.lookDirection, 2);
                    }},
        TOutfitCase{"RandomMountInSelectOutfit",
                    [](pb::GameserverMessageOutfit& m) { m.set_dialog_mode(pb::REGULAR_SELECTION); },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        EXPECT_EQ(d.dialogMode, marok::game::SelectOutfit);
                        // The same message flag as before, now kept because of the dialog mode.
                        EXPECT_EQ(d.randomMount, 1);
                        EXPECT_EQ(d.showOffSocket.objectTypeId, 0);
                    }},
        TOutfitCase{"SocketOnlyInConfigureShowOffSocket",
                    [](pb::GameserverMessageOutfit& m) { m.set_dialog_mode(pb::CONFIGURE_SHOW_OFF_SOCKET); },
                    [](const marok::game::TSelectOutfitDialogData& d) {
                        EXPECT_EQ(d.dialogMode, marok::game::ConfigureShowOffSocket);
                        EXPECT_EQ(d.randomMount, 0);
                        // The one mode in which the socket part is read: object 2400, and east as
                        // direction 1.
                        EXPECT_EQ(d.showOffSocket.objectTypeId, 2400);
                        EXPECT_EQ(d.showOffSocket.lookDirection, 1);
                    }}),
    marok::test::TCaseNameMember());

// Current outfit 1200 and skin outfit 1201 differ by one, so mixing up the two would show. The
// data has to be in the storage when the dialog signal has been sent.
TEST_F(PlayerHandler, ConfigureBossPodiumKeepsItsDialogData)
{
    QSignalSpy shown(handler(), &TPlayerProtocolMessageHandler::showConfigureBossPodiumDialog);
    pb::GameserverMessageConfigureBossPodium message;
    message.mutable_outfit()->set_outfit_id(1200);
    message.set_boss_race_id(1500);
    // A skin has its own race id and outfit, apart from those of the message itself.
    auto* pSkin = message.add_boss_podium_skins();
    pSkin->set_name("Skin");
    pSkin->set_race_id(1500);
    pSkin->mutable_outfit()->set_outfit_id(1201);
    auto* pTarget = message.mutable_show_off_socket_configuration()->mutable_target();
    pTarget->mutable_coordinate()->set_x(32000);
    pTarget->mutable_coordinate()->set_y(31000);
    pTarget->mutable_coordinate()->set_z(7);
    pTarget->set_stack_position(2);
    message.mutable_show_off_socket_configuration()->set_show_outfit(true);
    m_pSession->receive(message);

    ASSERT_EQ(shown.count(), 1);
    const auto pData = m_pSession->getOutfitDialogStorage()->getBossPodiumDialogData();
    EXPECT_EQ(pData->currentOutfit.lookType, 1200);
    EXPECT_EQ(pData->bossRaceId, 1500);
    ASSERT_EQ(pData->skins.size(), 1u);
    EXPECT_EQ(pData->skins[0].name, QString("Skin"));
    EXPECT_EQ(pData->skins[0].outfit.lookType, 1201);
    // The coordinate and the stack position come from the socket's target, and the outfit flag
    // from the configuration around it.
    EXPECT_EQ(pData->podium.coordinate, marok::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    EXPECT_EQ(pData->podium.stackPosition, 2);
    EXPECT_EQ(pData->podium.showOutfit, 1);
}

// Qt can carry a custom type in a queued signal only if it is registered, and finds it by this
// exact spelling. Constructing a handler has to be enough for that, even one with empty pointers.
TEST(PlayerHandlerMetaType, RegistersTheDialogDataPointer)
{
    TPlayerProtocolMessageHandler playerHandler({}, {}, {}, {}, {}, false);
    EXPECT_NE(QMetaType::type("std::shared_ptr<marok::game::TSelectOutfitDialogData>"), QMetaType::UnknownType);
}

// The movement the intent handler asks for: one client message each, opcode first.
struct TMovementCase
{
    std::string name;
    std::function<void(TPlayerProtocolMessageHandler&)> emitOnce;
    QByteArray bytes;
};
MAROK_PRINT_CASE_AS(TMovementCase, testCase.name)

class PlayerHandlerMovement
    : public PlayerHandler
    , public ::testing::WithParamInterface<TMovementCase>
{
};

// Comparing with a single entry means that one call sends one message and nothing besides.
TEST_P(PlayerHandlerMovement, SendsOneClientMessage)
{
    const auto bytes = m_pSession->bytesSentDuring([this] { GetParam().emitOnce(*handler()); });
    EXPECT_EQ(bytes, std::vector<QByteArray>{GetParam().bytes});
}

// Makes a case whose name is the method's own and whose message is the opcode alone. The cast to
// char keeps the byte for opcodes above 127, such as 190.
#define MAROK_MOVEMENT(Operation, Opcode)                                                                              \
    TMovementCase                                                                                                      \
    {                                                                                                                  \
#Operation, [](TPlayerProtocolMessageHandler & h) { h.Operation(); }, QByteArray(1, char(Opcode))              \
    }

// Opcodes run clockwise in each group: 101 to 104 for the straight steps from north, 106 to 109
// for the diagonals from north-east, 111 to 114 for turning on the spot.
INSTANTIATE_TEST_SUITE_P(
    PlayerHandler, PlayerHandlerMovement,
    ::testing::Values(MAROK_MOVEMENT(emitSendGoNorth, 101), MAROK_MOVEMENT(emitSendGoEast, 102),
                      MAROK_MOVEMENT(emitSendGoSouth, 103), MAROK_MOVEMENT(emitSendGoWest, 104),
                      MAROK_MOVEMENT(emitSendStop, 105), MAROK_MOVEMENT(emitSendCancel, 190),
                      MAROK_MOVEMENT(emitSendGoNorthEast, 106), MAROK_MOVEMENT(emitSendGoSouthEast, 107),
                      MAROK_MOVEMENT(emitSendGoSouthWest, 108), MAROK_MOVEMENT(emitSendGoNorthWest, 109),
                      MAROK_MOVEMENT(emitSendRotateNorth, 111), MAROK_MOVEMENT(emitSendRotateEast, 112),
                      MAROK_MOVEMENT(emitSendRotateSouth, 113), MAROK_MOVEMENT(emitSendRotateWest, 114),
                      TMovementCase{"emitSendGoPath",
                                    [](TPlayerProtocolMessageHandler& h) {
                                        using namespace marok::creatures;
                                        // Opcode 0x64, the number of steps 03, then one byte per
                                        // step: north 03, east 01, south 07.
                                        h.emitSendGoPath({North, East, South});
                                    },
                                    QByteArray::fromHex("6403030107")},
                      TMovementCase{"emitSendGoPathEmpty",
                                    [](TPlayerProtocolMessageHandler& h) { h.emitSendGoPath({}); },
                                    QByteArray::fromHex("6400")}),
    marok::test::TCaseNameMember());

#undef MAROK_MOVEMENT

// The first step is valid and the second is not. All steps must be converted before anything is
// sent, or half a path would reach the server.
TEST_F(PlayerHandler, GoPathWithAnInvalidDirectionSendsNothing)
{
    const auto bytes = m_pSession->bytesSentDuring([this] {
        EXPECT_THROW(handler()->emitSendGoPath({marok::creatures::North, marok::creatures::ECreatureMoveDirection(8)}),
                     std::invalid_argument);
    });
    EXPECT_TRUE(bytes.empty());
}

// The fixed conversion tables.
TEST(PlayerProtocolConversions, DialogModesEntryTypesAndStepDirections)
{
    using namespace marok::game;
    // The index is the protocol's number, so the order of this list is the table itself.
    const std::vector<EDialogMode> modes = {SelectOutfit,         TryOutfit,         TryMount,
                                            HirelingSelectOutfit, HirelingTryOutfit, ConfigureShowOffSocket};
    for (int protocol = 0; protocol < 6; ++protocol)
        EXPECT_EQ(dialogModeFromProtocol(protocol), modes[size_t(protocol)]) << protocol;
    // One past the last entry of the table has to throw rather than return some mode.
    EXPECT_THROW(dialogModeFromProtocol(6), std::runtime_error);
    // Outfit types keep their number, but the range is still checked: 4 is refused.
    for (int protocol = 0; protocol < 4; ++protocol)
        EXPECT_EQ(outfitTypeFromProtocol(protocol), EOutfitType(protocol));
    EXPECT_THROW(outfitTypeFromProtocol(4), std::runtime_error);
    // Move directions run clockwise from north, while path steps count the other way from east as
    // 1. North is therefore 3, east 1 and south 7, as in the path message above.
    const std::vector<int> steps = {3, 2, 1, 8, 7, 6, 5, 4};
    for (int direction = 0; direction < 8; ++direction)
        EXPECT_EQ(stepDirectionFromMoveDirection(marok::creatures::ECreatureMoveDirection(direction)),
                  steps[size_t(direction)]);
    // Checks the lower end of the range; a bare array lookup would read in front of the table.
    EXPECT_THROW(stepDirectionFromMoveDirection(marok::creatures::ECreatureMoveDirection(-1)), std::invalid_argument);
    // These tables report a bad value with std::runtime_error, the step direction and the
    // blessings with std::invalid_argument, so callers can't catch just one of the two.
    EXPECT_THROW(attackModeFromProtocol(4), std::runtime_error);
    EXPECT_THROW(pvpModeFromProtocol(4), std::runtime_error);
    EXPECT_THROW(damageTypeFromProtocol(12), std::runtime_error);
    // The completion is shifted down by one: 1 becomes 0, which leaves 0 without a meaning.
    EXPECT_THROW(blessingCompletionFromProtocol(0), std::invalid_argument);
    EXPECT_EQ(blessingCompletionFromProtocol(1), 0);
    // Written out as try and catch because the text of the exception is checked too. ADD_FAILURE
    // covers the case that nothing is thrown.
    try {
        blessingFromProtocol(3);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
}

}  // namespace
