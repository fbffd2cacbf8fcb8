/*
 * Applies server messages about the player to the client's storages, and emits the signals that
 * open dialogs, publish game actions and send movement requests. Where a message carries enum
 * values that are checked, they are converted before the first write, so a refused message leaves
 * the storages as they were. Storages may be null, and the handlers then skip the write. Snap-back
 * and stop go to the movement intent handler once one has been set, otherwise directly to the
 * player's creature. The emitSend methods are the outgoing side and only wrap a signal.
 */
#include "game/playerprotocolmessagehandler.h"

#include "creatures/creaturestorage.h"
#include "game/cooldownstorage.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/playerprotocolconversions.h"
#include "game/selectoutfitdialogdata.h"
#include "gameactions/optionsactions.h"
#include "input/playermovementintenthandler.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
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
#include "shared/clock/clockservice.h"

#include <QMetaType>

#include <algorithm>
#include <array>
#include <set>

namespace pb = marok::protobuf::protocol;

namespace marok::game {

namespace {

// Narrows the protocol's numbers to the widths the dialogs use. A message without colours reads as
// protobuf's default instance, so no presence test is needed for them.
TOutfitDialogLook lookOf(const pb::Outfit& outfit)
{
    TOutfitDialogLook look;
    // A look of an object names the object's type in place of an outfit.
    look.isObjectOutfit = !outfit.has_outfit_id() && outfit.has_object_type_id();
    // An outfit id takes precedence when both ids are present, because isObjectOutfit is true only
    // if the outfit id is missing.
    look.lookType = static_cast<quint16>(look.isObjectOutfit ? outfit.object_type_id() : outfit.outfit_id());
    look.head = static_cast<quint8>(outfit.colors().head());
    look.torso = static_cast<quint8>(outfit.colors().torso());
    look.legs = static_cast<quint8>(outfit.colors().legs());
    look.detail = static_cast<quint8>(outfit.colors().detail());
    look.addons = static_cast<quint8>(outfit.addons());
    return look;
}

TOutfitDialogEntry entryOf(const pb::AvailableOutfitData& data)
{
    TOutfitDialogEntry entry;
    entry.lookType = static_cast<quint16>(data.type_id());
    entry.name = QString::fromStdString(data.name());
    entry.addons = static_cast<quint8>(data.addons());
    // Throws for an unknown type. A single bad entry therefore stops the whole dialog from being
    // built, not just its own line.
    entry.type = outfitTypeFromProtocol(data.outfit_type());
    // The offer id is kept only for outfits sold in the store and is 0 for the rest, so the type
    // has to be known first.
    entry.storeOfferId = entry.type == OutfitTypeStoreSold ? static_cast<qint32>(data.store_offer_id()) : 0;
    return entry;
}

// Keeps the order of the message. That matters because selectOutfitDialogDataOf falls back to the
// first entry of a list.
std::vector<TOutfitDialogEntry> entriesOf(const google::protobuf::RepeatedPtrField<pb::AvailableOutfitData>& list)
{
    std::vector<TOutfitDialogEntry> entries;
    entries.reserve(static_cast<size_t>(list.size()));
    for (const pb::AvailableOutfitData& data : list)
        entries.push_back(entryOf(data));
    return entries;
}

// Used for both the outfit dialog and the boss podium dialog. If the target or its coordinate is
// missing, protobuf supplies default instances, so the nested reads need no checks.
TShowOffSocket socketOf(const pb::ShowOffSocketConfiguration& configuration)
{
    TShowOffSocket socket;
    const pb::ShowOffSocketTarget& target = configuration.target();
    socket.coordinate = marok::worldmap::TWorldMapCoordinate(static_cast<int>(target.coordinate().x()),
                                                             static_cast<int>(target.coordinate().y()),
                                                             static_cast<int>(target.coordinate().z()));
    socket.stackPosition = static_cast<quint8>(target.stack_position());
    socket.objectTypeId = static_cast<quint16>(target.type_id());
    socket.showSocket = configuration.show_socket() ? 1 : 0;
    socket.showOutfit = configuration.show_outfit() ? 1 : 0;
    socket.lookDirection = static_cast<quint8>(configuration.direction());
    return socket;
}

// The look type that stands for the same outfit of the other gender; the look type itself
// when no pair names it.
quint16 counterpartOf(quint16 lookType, const std::vector<std::pair<quint16, quint16>>& pairs)
{
    // Pairs work in both directions and the first match wins: with the pair (10, 20), 10 gives 20,
    // 20 gives 10 and 30 stays 30.
    for (const auto& pair : pairs) {
        if (pair.first == lookType)
            return pair.second;
        if (pair.second == lookType)
            return pair.first;
    }
    return lookType;
}

// Builds the complete dialog data before anyone sees it. The current look and familiar are
// compared with what the server offers and replaced if they are not on offer. An unknown outfit
// type or dialog mode throws, and the unfinished data is discarded.
std::shared_ptr<TSelectOutfitDialogData> selectOutfitDialogDataOf(const pb::GameserverMessageOutfit& message)
{
    auto pData = std::make_shared<TSelectOutfitDialogData>();
    TSelectOutfitDialogData& data = *pData;
    data.currentOutfit = lookOf(message.current_outfit());
    data.currentMount = lookOf(message.current_mount());
    // Mounts have no addons in the dialog, so whatever lookOf copied from the message is cleared.
    data.currentMount.addons = 0;
    data.currentFamiliar = static_cast<quint16>(message.current_summon_id());
    for (const pb::OutfitForBothGenders& pair : message.outfits_for_both_genders()) {
        const std::pair<quint16, quint16> counterpart(static_cast<quint16>(pair.first_type_id()),
                                                      static_cast<quint16>(pair.second_type_id()));
        // Drops repeated pairs. The comparison respects order, so (10, 20) and (20, 10) are both
        // kept; counterpartOf gives the same answer for either.
        if (std::find(data.outfitCounterparts.begin(), data.outfitCounterparts.end(), counterpart)
            == data.outfitCounterparts.end())
            data.outfitCounterparts.push_back(counterpart);
    }
    // Needs the finished pair list, and has to be taken before the fallback below may overwrite
    // the current look type.
    const quint16 counterpart = counterpartOf(data.currentOutfit.lookType, data.outfitCounterparts);
    data.outfits = entriesOf(message.outfits());
    // The look counts as offered if the list holds it or its counterpart of the other gender. In
    // the second case the current look type is still left as it is.
    const bool outfitOffered = std::any_of(data.outfits.begin(), data.outfits.end(), [&](const auto& entry) {
        return entry.lookType == data.currentOutfit.lookType || entry.lookType == counterpart;
    });
    if (!outfitOffered) {
        // Falls back to the first offered outfit, or 0 when none is offered. If the current look
        // is 10 and only 30 and 40 are offered, it becomes 30. The addons belonged to the old look
        // and are cleared with it, while the colours stay.
        data.currentOutfit.lookType = data.outfits.empty() ? 0 : data.outfits.front().lookType;
        data.currentOutfit.addons = 0;
    }
    data.mounts = entriesOf(message.mounts());
    data.familiars = entriesOf(message.summons());
    const bool familiarOffered = std::any_of(data.familiars.begin(), data.familiars.end(),
                                             [&](const auto& entry) { return entry.lookType == data.currentFamiliar; });
    // The same fallback for the familiar, without counterparts. A current familiar of 0 that is
    // not in the list is also replaced by the first one.
    if (!familiarOffered)
        data.currentFamiliar = data.familiars.empty() ? 0 : data.familiars.front().lookType;
    // Has to precede the two mode tests below, which read the converted value.
    data.dialogMode = dialogModeFromProtocol(message.dialog_mode());
    data.mounted = message.is_mounted() ? 1 : 0;
    data.hirelingCreatureId = static_cast<qint32>(message.hireling_id());
    // In the other modes the field keeps the default of the data structure, whatever the message
    // says.
    if (data.dialogMode == SelectOutfit)
        data.randomMount = message.randomize_mount() ? 1 : 0;
    // The socket part is read only in the mode that configures a socket.
    if (data.dialogMode == ConfigureShowOffSocket)
        data.showOffSocket = socketOf(message.show_off_socket_configuration());
    return pData;
}

// Same approach as the outfit dialog, but the current look is taken over as sent, without
// comparing it with the offered skins.
std::shared_ptr<TConfigureBossPodiumData> bossPodiumDialogDataOf(
    const pb::GameserverMessageConfigureBossPodium& message)
{
    auto pData = std::make_shared<TConfigureBossPodiumData>();
    pData->currentOutfit = lookOf(message.outfit());
    pData->bossRaceId = static_cast<quint16>(message.boss_race_id());
    for (const pb::BossPodiumSkin& skin : message.boss_podium_skins())
        pData->skins.push_back(
            {QString::fromStdString(skin.name()), static_cast<qint32>(skin.race_id()), lookOf(skin.outfit())});
    pData->podium = socketOf(message.show_off_socket_configuration());
    return pData;
}

// The slots are level, base level, extra level and progress, in that order;
// handlePlayerSkillsMessage passes them to setSkill by index.
TSkillValue skillValueOf(const pb::SkillInfo& skill)
{
    return {double(skill.level()), double(skill.base_level()), double(skill.extra_level()),
            double(skill.progress_percent())};
}

// These skills carry a value in place of a level, and no progress is read for them, so the last
// slot is 0.
TSkillValue percentSkillValueOf(const pb::PercentSkillInfo& skill)
{
    return {double(skill.value()), double(skill.base_value()), double(skill.base_value()), 0.0};
}

}  // namespace

TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(
    std::shared_ptr<TPlayerData> pPlayerData, std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TCooldownStorage> pCooldownStorage, std::shared_ptr<TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::shared::IClockService> pClockService, bool InspectPlayerAllowAllEnabled, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerData(std::move(pPlayerData))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pClockService(std::move(pClockService))
    , m_inspectPlayerAllowAllEnabled(InspectPlayerAllowAllEnabled)
{
    // Registers the pointer type under this name with Qt's meta-type system, which queued
    // connections need in order to copy an argument of that type.
    qRegisterMetaType<std::shared_ptr<marok::game::TSelectOutfitDialogData>>(
        "std::shared_ptr<marok::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(const pb::GameserverMessagePlayerDataBasic& Message)
{
    // Converted ahead of the null test, so an unknown vocation throws even when there is no player
    // data.
    const int vocation = vocationFromProtocol(Message.vocation());
    if (!m_pPlayerData)
        return;
    m_pPlayerData->setVocation(static_cast<quint8>(vocation));
    m_pPlayerData->setSkillWheelFlag(Message.is_promoted() ? 1 : 0);
    m_pPlayerData->setReachedMain(Message.has_reached_main() ? 1 : 0);
    m_pPlayerData->setShowManaShield(Message.has_mana_shield() ? 1 : 0);
    // The message carries the full list, not a change to it. Without clearing first, spells that
    // the server no longer lists would stay known.
    m_pPlayerData->clearKnownSpells();
    for (const quint32 spellId : Message.known_spell_ids())
        m_pPlayerData->addKnownSpell(static_cast<quint16>(spellId));
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const pb::GameserverMessagePlayerDataCurrent& Message)
{
    if (!m_pPlayerData)
        return;
    TPlayerData& data = *m_pPlayerData;
    data.setCurrentHitpoints(Message.hit_points());
    data.setMaxHitpoints(Message.max_hit_points());
    data.setFreeCapacity(Message.free_capacity());
    data.setExperience(Message.experience());
    data.setLevel(static_cast<quint16>(Message.level()));
    data.setLevelPercent(static_cast<quint8>(Message.level_percent()));
    // Percentages become factors, so 150 is stored as 1.5; the 100.0 keeps the division in
    // floating point. The fifth factor is not in this message, so it is read back and written
    // unchanged; otherwise each update would lose the tournament factor set by
    // handleLoginSuccessMessage.
    data.setExperienceGainFactors(Message.base_experience_gain_percent() / 100.0,
                                  Message.low_level_bonus_percent() / 100.0, Message.store_boost_percent() / 100.0,
                                  Message.stamina_factor_percent() / 100.0, data.getExperienceGainFactors()[4]);
    data.setCurrentMana(Message.mana());
    data.setMaxMana(Message.max_mana());
    data.setSoulpoints(static_cast<quint8>(Message.soul_points()));
    data.setBaseSpeed(static_cast<quint16>(Message.base_speed()));
    // These times are stored in the units they arrive in: stamina and offline training in minutes,
    // food and store boost in seconds.
    data.setStamina(Message.stamina_minutes());
    data.setFoodTime(Message.food_seconds());
    data.setOfflineTrainingTime(Message.offline_training_minutes());
    data.setStoreExperienceBoostTime(Message.store_boost_remaining_seconds());
    data.setStoreExperienceBoostByte(Message.can_buy_store_boost() ? 1 : 0);
    data.setCurrentManaShield(Message.mana_shield());
    data.setMaxManaShield(Message.max_mana_shield());
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const pb::GameserverMessagePlayerState& Message)
{
    // Replaces the whole list; a message without states clears it.
    if (m_pPlayerData)
        m_pPlayerData->setPlayerStates(std::vector<int>(Message.states().begin(), Message.states().end()));
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(const pb::GameserverMessageCreatureSpeed& Message)
{
    if (!m_pPlayerData || !m_pCreatureStorage)
        return;
    const std::shared_ptr<marok::creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayer();
    // The message can name any creature, but the player data holds only the player's own speed, so
    // other ids are ignored.
    if (!pPlayer || pPlayer->getId() != Message.creature().creature_id())
        return;
    // Both speeds are narrowed to 16 bits.
    m_pPlayerData->setSpeed(static_cast<quint16>(Message.creature().speed()),
                            static_cast<quint16>(Message.base_speed()));
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const pb::GameserverMessageSnapBack& Message)
{
    const auto direction = static_cast<quint8>(Message.direction());
    // The movement intent handler, if set, deals with the snap-back alone. The early return keeps
    // the creature from being reset here as well.
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->onSnapBack(direction);
        return;
    }
    // Fallback without an intent handler: the running step is dropped and the creature faces the
    // direction the server gave.
    if (const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr) {
        pPlayer->resetMovement();
        pPlayer->setDirection(direction);
    }
}

// Chooses its receiver as handleSnapBackMessage does, but carries no direction, so the creature's
// facing is left alone.
void TPlayerProtocolMessageHandler::handleStopMessage(const pb::GameserverMessageStop&)
{
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->onServerStop();
        return;
    }
    if (const auto pPlayer = m_pCreatureStorage ? m_pCreatureStorage->getPlayer() : nullptr)
        pPlayer->resetMovement();
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const pb::GameserverMessageSetTactics& Message)
{
    // Both modes are converted before either is stored, so a valid attack mode is not kept when
    // the PvP mode is refused. This is the receiving side of the tactics and sends nothing back.
    const int combatMode = attackModeFromProtocol(Message.attack_mode());
    const int pvpMode = pvpModeFromProtocol(Message.pvp_mode());
    if (!m_pPlayerData)
        return;
    m_pPlayerData->setCombatMode(combatMode);
    m_pPlayerData->setChaseMode(Message.chase_opponents() ? 1 : 0);
    m_pPlayerData->setSecureMode(Message.secure_mode() ? 1 : 0);
    m_pPlayerData->setPvpMode(pvpMode);
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const pb::GameserverMessageWorldEntered&)
{
    // The same numbers stand in the player game action handler, which recognises these two actions
    // by their id alone; both places have to agree.
    constexpr int ALLOW_INSPECTION_BY_ALL = 18;
    constexpr int DISALLOW_INSPECTION_BY_ALL = 19;
    // Published ahead of worldEntered(), so directly connected receivers handle the inspection
    // setting before they learn that the world was entered. The setting is the one given to the
    // constructor.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(
        m_inspectPlayerAllowAllEnabled ? ALLOW_INSPECTION_BY_ALL : DISALLOW_INSPECTION_BY_ALL));
    Q_EMIT worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const pb::GameserverMessageOutfit& Message)
{
    // Throws for unknown enum values, and then neither the storage nor the signal below is
    // reached.
    std::shared_ptr<TSelectOutfitDialogData> pData = selectOutfitDialogDataOf(Message);
    // Stored before the signal, because the signal carries no data and a receiver has to find it
    // in the storage. The signal is emitted even without a storage.
    if (m_pOutfitDialogStorage)
        m_pOutfitDialogStorage->setSelectOutfitDialogData(std::move(pData));
    Q_EMIT showSelectOutfitDialog();
}

void TPlayerProtocolMessageHandler::handleConfigureBossPodiumMessage(
    const pb::GameserverMessageConfigureBossPodium& Message)
{
    std::shared_ptr<TConfigureBossPodiumData> pData = bossPodiumDialogDataOf(Message);
    // Store first, then show, for the same reason as in handleOutfitMessage.
    if (m_pOutfitDialogStorage)
        m_pOutfitDialogStorage->setBossPodiumDialogData(std::move(pData));
    Q_EMIT showConfigureBossPodiumDialog();
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(const pb::GameserverMessagePlayerSkills& Message)
{
    // Collected before any skill is written, since an unknown damage type throws and would
    // otherwise leave the skills half updated.
    TDamageTypeValues damageTypeValues;
    damageTypeValues.reserve(static_cast<size_t>(Message.magic_boosts_size()));
    for (const pb::CharacterInfoMagicSkillBoost& boost : Message.magic_boosts())
        damageTypeValues.emplace_back(damageTypeFromProtocol(boost.damage_type()), boost.boost());
    if (!m_pPlayerData)
        return;
    TPlayerData& data = *m_pPlayerData;
    // The pointers refer into the message and are valid during this call only. The array size has
    // to equal the number of entries: with fewer entries the remaining pointers would be null and
    // the loop below dereferences each one.
    const std::array<std::pair<int, const pb::SkillInfo*>, 11> classicSkills = {{
        {SkillKindMagicLevel, &Message.magic_level()},
        {SkillKindAxeFighting, &Message.axe_fighting()},
        {SkillKindClubFighting, &Message.club_fighting()},
        {SkillKindDistanceFighting, &Message.distance_fighting()},
        {SkillKindFistFighting, &Message.fist_fighting()},
        {SkillKindShielding, &Message.shielding()},
        {SkillKindSwordFighting, &Message.sword_fighting()},
        {SkillKindFishing, &Message.fishing()},
        {SkillKindCriticalHitChance, &Message.critical_hit_chance()},
        {SkillKindCriticalHitExtraDamage, &Message.critical_extra_damage()},
        {SkillKindLifeLeechChance, &Message.life_leech_chance()},
    }};
    const auto setSkill = [&data](int kind, const TSkillValue& value) {
        data.setSkill(kind, value[0], value[1], value[2], value[3]);
    };
    for (const auto& [kind, pSkill] : classicSkills)
        setSkill(kind, skillValueOf(*pSkill));
    // The leech amounts arrive as PercentSkillInfo and so do not fit the table above, which holds
    // SkillInfo.
    setSkill(SkillKindLifeLeechAmount, percentSkillValueOf(Message.life_leech_amount()));
    setSkill(SkillKindManaLeechChance, skillValueOf(Message.mana_leech_chance()));
    setSkill(SkillKindManaLeechAmount, percentSkillValueOf(Message.mana_leech_amount()));
    // The three values below are changed through references and not through setters, so the
    // comparison and the change timer are handled here. An identical message starts no timer.
    const auto replace = [&data](TSkillValue& stored, const TSkillValue& value) {
        if (stored == value)
            return;
        stored = value;
        data.startChangeTimer();
    };
    replace(data.onslaught(), percentSkillValueOf(Message.onslaught()));
    replace(data.ruse(), percentSkillValueOf(Message.ruse()));
    replace(data.momentum(), percentSkillValueOf(Message.momentum()));
    // Capacity comes in the shape of a skill: the level is the total and the base level the base
    // capacity.
    data.setTotalCapacity(Message.capacity().level());
    data.setBaseCapacity(Message.capacity().base_level());
    // Compares the whole list including its order, so the same boosts in another order count as a
    // change. The local list is moved from and must not be read afterwards.
    if (data.damageTypeValues() != damageTypeValues) {
        data.damageTypeValues() = std::move(damageTypeValues);
        data.startChangeTimer();
    }
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const pb::GameserverMessageSpellDelay& Message)
{
    if (!m_pCooldownStorage || !m_pClockService)
        return;
    // The server sends a duration while the storage keeps an end time. At 1000000 a delay of 2000
    // ends the cooldown at 1002000.
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    const auto spellId = static_cast<quint16>(Message.spell_id());
    // A delay of 0 ends the cooldown through a separate call instead of setting an end time equal
    // to now.
    if (Message.delay() == 0)
        m_pCooldownStorage->forceSpellCooldownEnd(spellId, now);
    else
        m_pCooldownStorage->setSpellCooldownEnd(spellId, now + qint64(Message.delay()));
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(const pb::GameserverMessageSpellGroupDelay& Message)
{
    if (!m_pCooldownStorage || !m_pClockService)
        return;
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    // Groups store the start as well as the end. There is no special case for 0 here: start and
    // end are then equal.
    m_pCooldownStorage->setSpellGroupCooldown(static_cast<quint8>(Message.group()), now, now + qint64(Message.delay()));
}

void TPlayerProtocolMessageHandler::handleMultiUseDelayMessage(const pb::GameserverMessageMultiUseDelay& Message)
{
    if (!m_pCooldownStorage || !m_pClockService)
        return;
    const qint64 now = m_pClockService->currentTimestampMilliseconds();
    // There is one cooldown for all multi-use objects, so no id is passed.
    m_pCooldownStorage->setMultiUseCooldown(now, now + qint64(Message.delay()));
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const pb::GameserverMessageBlessings& Message)
{
    // The set removes duplicates and sorts. Each element has to be a single blessing bit, or the
    // conversion throws before anything is stored.
    std::set<int> blessings;
    for (const int blessing : Message.blessings())
        blessings.insert(blessingFromProtocol(blessing));
    // Converted before the null test and the writes, so blessings and completion change together
    // or not at all.
    const int completion = blessingCompletionFromProtocol(Message.completion());
    if (!m_pPlayerData)
        return;
    m_pPlayerData->setBlessings(blessings);
    m_pPlayerData->setBlessingCompletion(completion);
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(const pb::GameserverMessageSwitchPreset& Message)
{
    static const std::array<const char*, 4> HOTKEY_SET_NAMES = {"Knight", "Paladin", "Sorcerer", "Druid"};
    const int vocation = Message.vocation();
    // Unlike the vocation in the basic player data, a value outside 1..4 is ignored here and does
    // not throw. The test also keeps the index below within the array.
    if (vocation < 1 || vocation > 4)
        return;
    // Vocation 1 is the first name, hence the subtraction: 3 gives index 2, Sorcerer. The order of
    // the names is therefore fixed by the protocol's vocation numbers.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionTryToSwitchHotkeySet>(
        QString::fromLatin1(HOTKEY_SET_NAMES[static_cast<size_t>(vocation - 1)]), 1));
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess& Message)
{
    if (!m_pPlayerData)
        return;
    m_pPlayerData->setExpertModeButtonEnabled(Message.export_mode_button_enabled() ? 1 : 0);
    // The setter takes all five factors at once. The first four belong to
    // handlePlayerDataCurrentMessage and are written back unchanged; only the fifth comes from
    // this message, as a percentage divided by 100.
    const TExperienceGainFactors factors = m_pPlayerData->getExperienceGainFactors();
    m_pPlayerData->setExperienceGainFactors(factors[0], factors[1], factors[2], factors[3],
                                            Message.tournament_experience_percent() / 100.0);
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(const pb::GameserverMessageResourceBalance& Message)
{
    if (!m_pPlayerData)
        return;
    // Three gold balances are kept; any other resource type is ignored and is not an error.
    switch (Message.resource_type()) {
    case pb::RESOURCE_BANK_GOLD_BALANCE:
        m_pPlayerData->setBankGoldBalance(Message.balance());
        break;
    case pb::RESOURCE_INVENTORY_GOLD_BALANCE:
        m_pPlayerData->setInventoryGoldBalance(Message.balance());
        break;
    case pb::RESOURCE_GUILD_BANK_GOLD_BALANCE:
        m_pPlayerData->setGuildBankGoldBalance(Message.balance());
        break;
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::handleHirelingNameChangeMessage(
    const pb::GameserverMessageHirelingNameChange& Message)
{
    // Nothing is stored: the two ids exist only in the signal, so a receiver that needs them later
    // has to keep them.
    Q_EMIT showHirelingNameChangeConfiguration(Message.creature_id(), Message.object_id());
}

void TPlayerProtocolMessageHandler::handlePlayerDataTournamentMessage(
    const pb::GameserverMessagePlayerDataTournament& Message)
{
    // Checked even without player data, so an unknown playtime type always throws.
    const int type = tournamentPlaytimeTypeFromProtocol(Message.playtime_type());
    if (m_pPlayerData)
        m_pPlayerData->setTournamentPlaytime(type, ::shared::TSeconds(Message.daily_remaining_seconds()),
                                             ::shared::TSeconds(Message.entire_remaining_seconds()));
}

void TPlayerProtocolMessageHandler::handlePassiveAbilityDataMessage(
    const pb::GameserverMessagePassiveAbilityData& Message)
{
    if (!m_pCooldownStorage)
        return;
    constexpr qint64 MILLISECONDS_PER_SECOND = 1000;
    // Narrowed to 8 bits and used as the key for both kinds of data below.
    const auto ability = static_cast<quint8>(Message.passive_ability());
    switch (Message.data_type()) {
    case pb::INTERRUPTEDCOOLDOWN:
        // Seconds become milliseconds, 30 giving 30000. The cast comes before the multiplication
        // so that it is done in 64 bits; 5000000 seconds would already exceed 32 bits as
        // milliseconds.
        m_pCooldownStorage->setPassiveAbilityCooldown(
            ability, qint64(Message.first_cooldown_seconds()) * MILLISECONDS_PER_SECOND,
            qint64(Message.second_cooldown_seconds()) * MILLISECONDS_PER_SECOND, Message.cooldown_flag());
        break;
    case pb::COUNTER:
        // Counter values are plain numbers, not times, and are stored without scaling.
        m_pCooldownStorage->setPassiveAbilityCounter(ability, static_cast<qint32>(Message.first_counter_value()),
                                                     static_cast<qint32>(Message.second_counter_value()));
        break;
    default:
        break;
    }
}

// Called after construction, since the handler is not a constructor argument. Passing null returns
// snap-back and stop to the direct reset of the creature.
void TPlayerProtocolMessageHandler::setPlayerMovementIntentHandler(
    std::shared_ptr<marok::input::TPlayerMovementIntentHandler> pMovementIntentHandler)
{
    m_pMovementIntentHandler = std::move(pMovementIntentHandler);
}

void TPlayerProtocolMessageHandler::handleTournamentInformationMessage(
    const pb::GameserverMessageTournamentInformation& Message)
{
    // Without the playtime part the stored flag is kept; reading it anyway would overwrite it with
    // protobuf's default.
    if (Message.has_playtime() && m_pPlayerData)
        m_pPlayerData->setPlaytimeReductionOnActiveBattleSign(Message.playtime().playtime_flag());
}

// The message is empty because its type alone names the direction. Like the other emitSend
// methods, this one changes nothing locally.
void TPlayerProtocolMessageHandler::emitSendGoNorth()
{
    Q_EMIT sendGoNorth(pb::GameclientMessageGoNorth());
}

void TPlayerProtocolMessageHandler::emitSendGoEast()
{
    Q_EMIT sendGoEast(pb::GameclientMessageGoEast());
}

void TPlayerProtocolMessageHandler::emitSendGoSouth()
{
    Q_EMIT sendGoSouth(pb::GameclientMessageGoSouth());
}

void TPlayerProtocolMessageHandler::emitSendGoWest()
{
    Q_EMIT sendGoWest(pb::GameclientMessageGoWest());
}

void TPlayerProtocolMessageHandler::emitSendStop()
{
    Q_EMIT sendStop(pb::GameclientMessageStop());
}

// A message type of its own, separate from the stop request.
void TPlayerProtocolMessageHandler::emitSendCancel()
{
    Q_EMIT sendCancel(pb::GameclientMessageCancel());
}

void TPlayerProtocolMessageHandler::emitSendGoNorthEast()
{
    Q_EMIT sendGoNorthEast(pb::GameclientMessageGoNorthEast());
}

void TPlayerProtocolMessageHandler::emitSendGoSouthEast()
{
    Q_EMIT sendGoSouthEast(pb::GameclientMessageGoSouthEast());
}

void TPlayerProtocolMessageHandler::emitSendGoSouthWest()
{
    Q_EMIT sendGoSouthWest(pb::GameclientMessageGoSouthWest());
}

void TPlayerProtocolMessageHandler::emitSendGoNorthWest()
{
    Q_EMIT sendGoNorthWest(pb::GameclientMessageGoNorthWest());
}

void TPlayerProtocolMessageHandler::emitSendGoPath(const std::vector<marok::creatures::ECreatureMoveDirection>& Path)
{
    pb::GameclientMessageGoPath message;
    // Keeps the order of the path: North then East becomes 3, 1. An invalid direction throws
    // before the signal, so no partial path is sent, while an empty path still sends a message
    // without directions.
    for (const marok::creatures::ECreatureMoveDirection direction : Path)
        message.add_directions(static_cast<pb::STEP_DIRECTION>(stepDirectionFromMoveDirection(direction)));
    Q_EMIT sendGoPath(message);
}

// Turning exists for the four straight directions only, whereas walking also has the four
// diagonals.
void TPlayerProtocolMessageHandler::emitSendRotateNorth()
{
    Q_EMIT sendRotateNorth(pb::GameclientMessageRotateNorth());
}

void TPlayerProtocolMessageHandler::emitSendRotateEast()
{
    Q_EMIT sendRotateEast(pb::GameclientMessageRotateEast());
}

void TPlayerProtocolMessageHandler::emitSendRotateSouth()
{
    Q_EMIT sendRotateSouth(pb::GameclientMessageRotateSouth());
}

void TPlayerProtocolMessageHandler::emitSendRotateWest()
{
    Q_EMIT sendRotateWest(pb::GameclientMessageRotateWest());
}

}  // namespace marok::game
