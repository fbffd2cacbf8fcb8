// The bestiary's and the charms' share of the cyclopedia handler: its requests and the replies
// that fill the monster race and bonus effect storages.
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/geometry/worldmapcoordinate.h"

namespace marok::cyclopedia {

namespace cyclopediabestiaryreplies {

using namespace marok::protobuf::protocol;

// Unlock states from which the race details carry each block.
constexpr int LOOT_FROM_UNLOCK_STATE = 1;
// These limits are compared with >=, so each higher state keeps the blocks of the lower ones.
constexpr int COMBAT_FROM_UNLOCK_STATE = 2;
constexpr int SENSITIVITY_FROM_UNLOCK_STATE = 3;
// Compared for equality and not as a lower limit like the others.
constexpr int BONUS_EFFECT_AT_UNLOCK_STATE = 4;
// No drop count sent: the character has not seen the object drop.
constexpr int UNKNOWN_DROP_COUNT = 0;

// Converts the difficulty, the occurrence and the loot list. The factory is passed in because this
// is a free function without access to the handler's members; it may be null, and the entries then
// have no picture.
std::unique_ptr<TMonsterRaceLootDetails> lootDetails(
    const GameserverMessageMonsterCyclopediaRace& message,
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory>& pFactory)
{
    auto pLoot = std::make_unique<TMonsterRaceLootDetails>();
    pLoot->difficulty = marok::protocol::convertMonsterDifficulty(message.difficulty());
    pLoot->occurrence = marok::protocol::convertMonsterRarity(message.rarity());
    pLoot->loot.reserve(static_cast<std::size_t>(message.loot_size()));
    for (const MonsterLoot& entry : message.loot()) {
        TMonsterLoot loot;
        loot.objectType = static_cast<quint16>(entry.type_id());
        loot.name = QString::fromStdString(entry.name());
        // An absent count and a sent one are told apart by the presence flag, because reading an
        // absent field would just yield its default and pass that to the conversion.
        loot.dropCount = entry.has_drop_count() ? marok::protocol::lootDropConversion.toClient(entry.drop_count())
                                                : UNKNOWN_DROP_COUNT;
        loot.rarity = marok::protocol::lootRarityConversion.toClient(entry.rarity());
        loot.specialEventOnly = entry.special_event_only();
        // An entry with type 0 gets no appearance but stays in the list with its name and rarity,
        // so a view has to expect a loot row without a picture.
        if (loot.objectType != 0 && pFactory) {
            loot.pAppearance = pFactory->createObject(loot.objectType, marok::worldmap::TWorldMapCoordinate(0, 0, 0),
                                                      marok::appearances::TAnimationInfo{});
        }
        pLoot->loot.push_back(std::move(loot));
    }
    return pLoot;
}

// Returned as an owned block, because the race shows by a null pointer that its combat details are
// not unlocked yet.
std::unique_ptr<TMonsterRaceCombatDetails> combatDetails(const GameserverMessageMonsterCyclopediaRace& message)
{
    auto pCombat = std::make_unique<TMonsterRaceCombatDetails>();
    pCombat->bonusPointsOnUnlock = static_cast<quint16>(message.bonus_points_on_unlock());
    pCombat->attackType = marok::protocol::monsterAttackRangeConversion.toClient(message.attack_range());
    pCombat->spellcaster = message.is_spellcaster();
    pCombat->hitpoints = message.hitpoints();
    pCombat->experience = message.experience();
    pCombat->speed = static_cast<quint16>(message.speed());
    pCombat->armor = static_cast<quint16>(message.armor());
    pCombat->mitigation = message.mitigation();
    return pCombat;
}

// Holds the damage sensitivities and the places where the race is found, both in the message's
// order.
std::unique_ptr<TMonsterRaceSensitivityDetails> sensitivityDetails(
    const GameserverMessageMonsterCyclopediaRace& message)
{
    auto pSensitivity = std::make_unique<TMonsterRaceSensitivityDetails>();
    for (const CreatureResistance& resistance : message.sensitivities()) {
        pSensitivity->sensitivities.push_back(TMonsterSensitivity{
            marok::protocol::convertDamageType(resistance.damage_type()), static_cast<quint16>(resistance.percent())});
    }
    for (const std::string& location : message.locations())
        pSensitivity->locations.push_back(QString::fromStdString(location));
    return pSensitivity;
}

// Translates one effect for the bonus effect storage. The message's assignment is optional and
// decides whether a race is tied to the effect.
TMonsterBonusEffectData bonusEffectData(const MonsterBonusEffectDetails& details)
{
    TMonsterBonusEffectData effect;
    effect.id = static_cast<quint8>(details.bonus_effect_id());
    effect.name = QString::fromStdString(details.name());
    effect.description = QString::fromStdString(details.description());
    effect.kind = marok::protocol::monsterBonusTypeConversion.toClient(details.bonus_type());
    effect.cost = static_cast<quint16>(details.unlock_price());
    effect.unlocked = details.unlocked();
    // Without an assignment both fields keep the defaults of TMonsterBonusEffectData. They are not
    // filled from an absent sub-message, which would read as race 0.
    if (details.has_assignment()) {
        effect.assignedRaceId = static_cast<int>(details.assignment().race_id());
        // This is the price for taking the effect off the race again, while cost above is the
        // price for unlocking it.
        effect.value = static_cast<int>(details.assignment().removal_price());
    }
    return effect;
}

// The part common to unlock, assign and unassign. A race id is not set here, so
// requestAssignBonusEffect adds it afterwards.
GameclientMessageMonsterBonusEffectAction bonusEffectAction(quint8 effectId, BONUS_EFFECT_ACTION action)
{
    GameclientMessageMonsterBonusEffectAction message;
    message.set_bonus_effect_id(effectId);
    message.set_action(action);
    return message;
}

}  // namespace cyclopediabestiaryreplies

void TCyclopediaProtocolMessageHandler::setStaticMonsterTables(
    std::shared_ptr<const TStaticMonsterTables> pStaticMonsterTables)
{
    // Null is replaced by empty tables, because raceName and raceAppearance use the pointer
    // without a check.
    m_pStaticMonsterTables = pStaticMonsterTables ? std::move(pStaticMonsterTables)
                                                  : std::make_shared<TStaticMonsterTables>();
}

// The name comes from the static tables and not from the message, and a race in state 0 gets a
// placeholder instead. The state must therefore be converted before the name is asked for.
QString TCyclopediaProtocolMessageHandler::raceName(TMonsterRaceID raceId, int unlockState) const
{
    // The text is translated at this moment and stored with the race, so a later change of
    // language does not reach it until the race is sent again.
    return unlockState == 0 ? qtTrId("monsters_unknown_name") : m_pStaticMonsterTables->displayName(raceId);
}

// Builds the look from the static tables by race id alone, so it does not depend on the unlock
// state.
std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> TCyclopediaProtocolMessageHandler::raceAppearance(
    TMonsterRaceID raceId) const
{
    return m_pStaticMonsterTables->createAppearance(raceId, m_pAppearanceInstanceFactory);
}

// Fills the list of classifications with the number of monsters in each and how many of them the
// character knows.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message)
{
    std::vector<TMonsterClassification> summary;
    summary.reserve(static_cast<std::size_t>(Message.classifications_size()));
    for (const auto& classification : Message.classifications()) {
        summary.push_back(TMonsterClassification{QString::fromStdString(classification.name()),
                                                 classification.total_monsters(), classification.known_monsters()});
    }
    m_pMonsterRaceStorage->setClassificationSummary(std::move(summary));
}

// Fills the races of one classification for the list view. These rows carry little: state, name,
// look and, for known races, the occurrence. The full blocks come with
// handleMonsterCyclopediaRaceMessage.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message)
{
    std::vector<TMonsterRace> races;
    races.reserve(static_cast<std::size_t>(Message.monsters_size()));
    for (const auto& monster : Message.monsters()) {
        TMonsterRace race(static_cast<TMonsterRaceID>(monster.race_id()));
        race.unlockState = marok::protocol::convertMonsterUnlock(monster.unlock_state());
        race.name = raceName(race.raceId, race.unlockState);
        race.setAppearance(raceAppearance(race.raceId));
        // An unknown race's occurrence is not the character's to know.
        if (race.unlockState != 0) {
            // Only the occurrence is set in this block. A race taken from the list can thus have
            // loot details with an empty loot list, which does not mean that it drops nothing.
            race.pLootDetails = std::make_unique<TMonsterRaceLootDetails>();
            race.pLootDetails->occurrence = marok::protocol::convertMonsterRarity(monster.rarity());
        }
        races.push_back(std::move(race));
    }
    // The classification name in the message says which group the races belong to, so they are
    // filed under the name the server answered with.
    m_pMonsterRaceStorage->setClassificationRaces(QString::fromStdString(Message.classification_name()),
                                                  std::move(races));
}

// Builds a race with as many detail blocks as its state allows and leaves the others null. In
// state 2, for example, it has loot and combat details but neither sensitivities nor a bonus
// effect. It changes no storage, so the caller decides what becomes of the result.
TMonsterRace TCyclopediaProtocolMessageHandler::raceFromDetails(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message) const
{
    namespace replies = cyclopediabestiaryreplies;
    TMonsterRace race(static_cast<TMonsterRaceID>(Message.race_id()));
    // Despite the member's name, what is stored here is the message's classification name.
    race.serverName = QString::fromStdString(Message.classification_name());
    race.unlockState = marok::protocol::convertMonsterUnlock(Message.unlock_state());
    race.name = raceName(race.raceId, race.unlockState);
    race.totalKills = Message.total_kills();
    // The kill counts for the three steps of details, in rising order of the steps; together with
    // totalKills they let a view show the progress.
    race.killsForDetails = {static_cast<quint16>(Message.details1_kills()),
                            static_cast<quint16>(Message.details2_kills()),
                            static_cast<quint16>(Message.details3_kills())};
    if (race.unlockState >= replies::LOOT_FROM_UNLOCK_STATE)
        race.pLootDetails = replies::lootDetails(Message, m_pAppearanceInstanceFactory);
    if (race.unlockState >= replies::COMBAT_FROM_UNLOCK_STATE)
        race.pCombatDetails = replies::combatDetails(Message);
    if (race.unlockState >= replies::SENSITIVITY_FROM_UNLOCK_STATE)
        race.pSensitivityDetails = replies::sensitivityDetails(Message);
    if (race.unlockState == replies::BONUS_EFFECT_AT_UNLOCK_STATE) {
        race.pBonusEffectDetails = std::make_unique<TMonsterRaceBonusEffectDetails>();
        race.pBonusEffectDetails->hasAssignedEffect = Message.has_bonus_effect();
        if (Message.has_bonus_effect()) {
            // The message names the effect by id only, so its data come from the bonus effect
            // storage, which handleMonsterCyclopediaBonusEffectsMessage fills. The result is only
            // as recent as that storage.
            race.pBonusEffectDetails->assignedEffect = m_pMonsterBonusEffectStorage->getBonusEffect(
                static_cast<quint8>(Message.bonus_effect().bonus_effect_id()));
        } else {
            // Read only when no effect is assigned, as this is the case in which one could be
            // selected; otherwise the field keeps its default.
            race.pBonusEffectDetails->selectionEnabled = Message.bonus_effect_selection_enabled();
        }
    }
    // Last: every conversion has passed, so no look is made for a message that is dropped.
    race.setAppearance(raceAppearance(race.raceId));
    return race;
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message)
{
    // The race is complete before the storage is called, so an exception during the conversion
    // leaves the stored details as they were.
    m_pMonsterRaceStorage->putRaceDetails(raceFromDetails(Message));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& Message)
{
    // Only announces that a race has new details; nothing is stored here, and the race's data have
    // to be requested separately.
    Q_EMIT monsterCyclopediaNewDetailsForMonster(static_cast<TMonsterRaceID>(Message.race_id()));
}

// Feeds two storages from one message: the effects go to the bonus effect storage, and the fully
// unlocked races go to the race storage. The races come from two places, the effects' assignments
// and a separate list of ids.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const marok::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message)
{
    std::vector<TMonsterBonusEffectData> effects;
    std::vector<TMonsterRace> races;
    for (const auto& details : Message.bonus_effects()) {
        // A race that has an effect is collected from the assignment with the flag set, while the
        // races from the id list below carry no bonus details at all.
        if (details.has_assignment()) {
            TMonsterRace race(static_cast<TMonsterRaceID>(details.assignment().race_id()));
            race.pBonusEffectDetails = std::make_unique<TMonsterRaceBonusEffectDetails>();
            // Only the flag is set; assignedEffect is left at its default here, unlike in
            // raceFromDetails.
            race.pBonusEffectDetails->hasAssignedEffect = true;
            races.push_back(std::move(race));
        }
        effects.push_back(cyclopediabestiaryreplies::bonusEffectData(details));
    }
    for (const quint32 raceId : Message.fully_unlocked_race_ids())
        races.emplace_back(static_cast<TMonsterRaceID>(raceId));
    // Looks only once nothing can fail any more.
    for (TMonsterRace& race : races)
        race.setAppearance(raceAppearance(race.raceId));

    // The storages are written after all lists are complete, so a conversion that throws in the
    // loops leaves both of them unchanged.
    m_pMonsterRaceStorage->putFullyUnlockedRaces(std::move(races));
    m_pMonsterBonusEffectStorage->setBonusEffects(effects);
    // The points also arrive alone through handleResourceBalanceMessage; both paths write the same
    // value, and the later one counts.
    m_pMonsterBonusEffectStorage->setBonusPoints(Message.bonus_points());
    // An absent number means there is no limit, which differs from a sent 0, meaning none can be
    // assigned any more. Reading the field without the check would turn the first into the second.
    m_pMonsterBonusEffectStorage->setRemainingNumberOfAssignableBonusEffects(
        Message.has_remaining_assignable_bonus_effects()
            ? static_cast<quint8>(Message.remaining_assignable_bonus_effects())
            : TMonsterBonusEffectStorage::UNLIMITED_ASSIGNABLE_BONUS_EFFECTS);
}

// Keeps the bonus points current between two bonus effects messages, without touching the effects
// or the races.
void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance& Message)
{
    // The other resources are other handlers' business.
    if (Message.resource_type() == marok::protobuf::protocol::RESOURCE_MONSTER_BONUSEFFECT_POINTS)
        m_pMonsterBonusEffectStorage->setBonusPoints(Message.points());
}

// Asks for the dialog to be closed when the character dies. The stored pages and races are not
// cleared here.
void TCyclopediaProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&)
{
    Q_EMIT requestCloseCyclopediaDialog();
}

// Needs no fields; the classifications come back through handleMonsterCyclopediaMessage.
void TCyclopediaProtocolMessageHandler::requestMonsterCyclopedia()
{
    Q_EMIT sendOpenMonsterCyclopedia(marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia());
}

// Shares its message with requestMonstersByRaceIds. The search type tells the server which of the
// two fields to read, so it has to match the field that is filled.
void TCyclopediaProtocolMessageHandler::requestClassificationMonsters(const QString& classification)
{
    marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_search_type(marok::protobuf::protocol::MONSTER_SEARCH_CLASSIFICATION);
    message.set_classification_name(classification.toStdString());
    Q_EMIT sendOpenMonsterCyclopediaMonsters(message);
}

void TCyclopediaProtocolMessageHandler::requestMonstersByRaceIds(const std::vector<TMonsterRaceID>& raceIds)
{
    marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_search_type(marok::protobuf::protocol::MONSTER_SEARCH_RACEID);
    // The ids go out in the given order and unfiltered, so duplicates are sent too, and an empty
    // list still sends a request.
    for (const TMonsterRaceID raceId : raceIds)
        message.add_race_ids(raceId);
    Q_EMIT sendOpenMonsterCyclopediaMonsters(message);
}

// Asks for the full details of one race, which raceFromDetails then turns into a stored race.
void TCyclopediaProtocolMessageHandler::requestMonsterRace(TMonsterRaceID raceId)
{
    marok::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace message;
    message.set_race_id(raceId);
    Q_EMIT sendOpenMonsterCyclopediaRace(message);
}

// Like the two requests below, this changes nothing locally. The effect counts as unlocked only
// once the server's reply has been stored, so a refused request needs no undoing.
void TCyclopediaProtocolMessageHandler::requestUnlockBonusEffect(quint8 effectId)
{
    Q_EMIT sendMonsterBonusEffectAction(
        cyclopediabestiaryreplies::bonusEffectAction(effectId, marok::protobuf::protocol::BONUS_EFFECT_ACTION_UNLOCK));
}

void TCyclopediaProtocolMessageHandler::requestAssignBonusEffect(quint8 effectId, TMonsterRaceID raceId)
{
    auto message = cyclopediabestiaryreplies::bonusEffectAction(effectId,
                                                                marok::protobuf::protocol::BONUS_EFFECT_ACTION_ASSIGN);
    // Only assigning names a race; the other two actions identify the effect by its id alone.
    message.set_race_id(raceId);
    Q_EMIT sendMonsterBonusEffectAction(message);
}

// No race id is needed, as the effect's own assignment says which race it is taken from.
void TCyclopediaProtocolMessageHandler::requestUnassignBonusEffect(quint8 effectId)
{
    Q_EMIT sendMonsterBonusEffectAction(cyclopediabestiaryreplies::bonusEffectAction(
        effectId, marok::protobuf::protocol::BONUS_EFFECT_ACTION_UNASSIGN));
}

}  // namespace marok::cyclopedia
