// Body of the cyclopedia's character information: a data type, an error and the one block the
// data type names.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::appearances::EAppearanceTypeKind;

namespace {

// Wire values of the data type byte, unscoped so that the switch in parseCyclopediaCharacterInfo
// can compare them directly with the quint8 it read. Changing a number here changes which block is
// expected in the body.
enum ECharacterInfoDataType : quint8 {
    BASE_INFORMATION = 0,
    GENERAL_STATISTICS = 1,
    COMBAT_STATISTICS = 2,
    DEATHS = 3,
    KILLS = 4,
    ACHIEVEMENTS = 5,
    ITEMS = 6,
    OUTFITS_MOUNTS_SUMMON_SKINS = 7,
    STORE_PURCHASES = 8,
    INSPECT_CHARACTER = 9,
    ACCOUNT_INFOS = 10,
    TITLES = 11,
};

// The one error value after which a data block follows.
constexpr quint8 NO_ERROR = 0;

// The skill type byte and the four 16-bit values of readSkillInfo, 9 bytes. If that reader's
// layout changes, this size has to change with it.
constexpr quint64 SKILL_BYTES = 1 + 4 * 2;
// A damage type byte and a signed 16-bit boost.
constexpr quint64 MAGIC_BOOST_BYTES = 1 + 2;
constexpr quint64 DAMAGE_REDUCTION_BYTES = 1 + 1;
constexpr quint64 CONCOCTION_BYTES = 2 + 2;
// Time and description. A string counts as 2 bytes in these minimum sizes, its size when empty, so
// a real entry may be longer but not shorter.
constexpr quint64 MIN_DEATH_BYTES = 4 + 2;
constexpr quint64 MIN_KILL_BYTES = 4 + 2 + 1;
// Id, unlock time and the secret flag. Name, description and grade are left out because only
// secret achievements carry them; counting them would reject valid lists.
constexpr quint64 MIN_ACHIEVEMENT_BYTES = 2 + 4 + 1;
// Type id and amount. The tier byte is left out, as only upgradeable types have it.
constexpr quint64 MIN_ITEM_BYTES = 2 + 4;
// Type id, name, addons, source and store offer id: 10 bytes with an empty name.
constexpr quint64 MIN_OUTFIT_BYTES = 2 + 2 + 1 + 1 + 4;
// The same entry without the addons byte, 9 bytes, for both mounts and summon skins.
constexpr quint64 MIN_MOUNT_BYTES = 2 + 2 + 1 + 4;
// A name and an 8-bit count, shared by the store blessings and the hireling outfits.
constexpr quint64 MIN_NAMED_COUNT_BYTES = 2 + 1;
constexpr quint64 MIN_HOUSE_ITEM_BYTES = 2 + 2 + 1;
// Inventory position, name, object type id, number of imbuement icons and one byte for the
// key-value pairs. Data that depends on the object's kind comes on top.
constexpr quint64 MIN_INSPECTED_OBJECT_BYTES = 1 + 2 + 2 + 1 + 1;
constexpr quint64 MIN_BADGE_BYTES = 4 + 2;
// Title id, name, description and the two flags, 7 bytes when both strings are empty.
constexpr quint64 MIN_TITLE_BYTES = 1 + 2 + 2 + 1 + 1;

}  // namespace

// Reads the two leading bytes and hands the rest to the block the first one names. At most one
// kind of block is read per message, so the fields of the other blocks stay unset.
void TProtobufServerMessageTranslator::parseCyclopediaCharacterInfo(GameserverMessageCyclopediaCharacterInfo& message)
{
    // Kept as read for the switch: the checked field may be left unset, and it could not then tell
    // which block follows.
    const quint8 dataType = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageCyclopediaCharacterInfo::set_data_type, &CharacterInfoData_IsValid,
                   dataType, "CyclopediaCharacterInfo.data_type");
    const quint8 error = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageCyclopediaCharacterInfo::set_error, &CharacterInfoError_IsValid, error,
                   "CyclopediaCharacterInfo.error");
    // A body with an error has just these two bytes. Going on would take bytes of the next message
    // for a data block, or run out of data.
    if (error != NO_ERROR)
        return;
    switch (dataType) {
    case BASE_INFORMATION:
        readCharacterInfoBaseInformation(*message.mutable_base_information());
        break;
    case GENERAL_STATISTICS:
        readCharacterInfoGeneralStatistics(*message.mutable_general_statistics());
        break;
    case COMBAT_STATISTICS:
        readCharacterInfoCombatStatistics(*message.mutable_combat_statistics());
        break;
    // The braces keep `count` local to the case. Without them the jump to a later case label would
    // cross its initialisation, which C++ does not allow.
    case DEATHS: {
        message.set_current_page(m_cursor.readUInt16());
        message.set_number_of_pages(m_cursor.readUInt16());
        // Counts the deaths in this body, not the pages. The two page numbers before it are
        // present even when it is 0.
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_DEATH_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            CharacterInfoDeath* pDeath = message.add_deaths();
            pDeath->set_time(m_cursor.readUInt32());
            pDeath->set_description(m_cursor.readStringAsUtf8());
        }
        break;
    }
    // Laid out like the deaths, with a status byte closing each entry, hence the larger minimum
    // size of 7 bytes.
    case KILLS: {
        message.set_current_page(m_cursor.readUInt16());
        message.set_number_of_pages(m_cursor.readUInt16());
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_KILL_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            CharacterInfoKill* pKill = message.add_kills();
            pKill->set_time(m_cursor.readUInt32());
            pKill->set_description(m_cursor.readStringAsUtf8());
            // An unknown status leaves the kill in the list with its time and description; its
            // byte is consumed, so the next kill starts in the right place.
            setCheckedEnum(*pKill, &CharacterInfoKill::set_status, &UNJUSTIFIED_STATUS_IsValid, m_cursor.readUInt8(),
                           "CharacterInfoKill.status");
        }
        break;
    }
    case ACHIEVEMENTS:
        readCharacterInfoAchievements(*message.mutable_achievements());
        break;
    case ITEMS: {
        CharacterInfoItemList* pItems = message.mutable_item_list();
        // Five lists follow one another, each with its own count and no tag, so this order decides
        // which place the items are filed under. With nothing to show, the block is five zero
        // counts, 10 bytes.
        for (auto* pList :
             {pItems->mutable_inventory_items(), pItems->mutable_store_inbox_items(), pItems->mutable_stash_items(),
              pItems->mutable_depot_items(), pItems->mutable_inbox_items()})
            readCharacterInfoItems(*pList);
        break;
    }
    case OUTFITS_MOUNTS_SUMMON_SKINS:
        readCharacterInfoOutfits(*message.mutable_outfits_mounts_summon_skins());
        break;
    case STORE_PURCHASES:
        readCharacterInfoStorePurchases(*message.mutable_store_purchases());
        break;
    // Inspected objects come first, then the character itself as one more entry of the same list.
    // With a count of 3 the list ends up with four entries, the character last.
    case INSPECT_CHARACTER: {
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, MIN_INSPECTED_OBJECT_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            InspectObjectInformation* pObject = message.add_inspect_object_informations();
            setCheckedEnum(*pObject, &InspectObjectInformation::set_inventory_position, &INVENTORY_POSITION_IsValid,
                           m_cursor.readUInt8(), "InspectObjectInformation.inventory_position");
            pObject->set_name(m_cursor.readStringAsUtf8());
            // The 0 makes the reader take the type id from the wire. It also reads what the
            // object's kind adds, so the icon count below is found only if the kind is known
            // correctly.
            readAppearanceInstance(*pObject->mutable_object(), 0);
            const quint8 iconCount = m_cursor.readUInt8();
            // Icon ids are 16 bits wide: 5 icons need 10 bytes.
            ensureCountFits(iconCount, 2);
            for (quint8 icon = 0; icon < iconCount; ++icon)
                pObject->add_imbuement_icon_ids(m_cursor.readUInt16());
            readKeyValuePairs(*pObject);
        }
        // The character's entry is outside the count and is read even when that is 0. It has an
        // outfit in place of an object, and no inventory position or icons.
        InspectObjectInformation* pCharacter = message.add_inspect_object_informations();
        pCharacter->set_name(m_cursor.readStringAsUtf8());
        readOutfit(*pCharacter->mutable_outfit(), true, true, true);
        readKeyValuePairs(*pCharacter);
        break;
    }
    // The leading flag is stored either way, so a receiver can tell hidden account information
    // from a block that was not sent.
    case ACCOUNT_INFOS: {
        CharacterInfoAccountInfos* pAccount = message.mutable_account_infos();
        const bool shown = m_cursor.readBool();
        pAccount->set_can_show_account_infos(shown);
        // Leaves the switch: hidden information has no bytes after the flag.
        if (!shown)
            break;
        pAccount->set_is_online(m_cursor.readBool());
        pAccount->set_is_premium(m_cursor.readBool());
        pAccount->set_loyalty_title(m_cursor.readStringAsUtf8());
        const quint8 count = m_cursor.readUInt8();
        // A badge takes at least 6 bytes, so 10 badges need 60 bytes left.
        ensureCountFits(count, MIN_BADGE_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            FriendAccountSearchBadgeInfo* pBadge = pAccount->add_account_badges();
            pBadge->set_badge_id(m_cursor.readUInt32());
            pBadge->set_badge_name(m_cursor.readStringAsUtf8());
        }
        break;
    }
    // The current title id precedes the list and is stored as read; it is not checked against the
    // ids of the titles that follow.
    case TITLES: {
        CharacterInfoTitles* pTitles = message.mutable_titles();
        pTitles->set_current_title_id(m_cursor.readUInt8());
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, MIN_TITLE_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            CharacterTitle* pTitle = pTitles->add_character_titles();
            pTitle->set_title_id(m_cursor.readUInt8());
            pTitle->set_name(m_cursor.readStringAsUtf8());
            pTitle->set_description(m_cursor.readStringAsUtf8());
            pTitle->set_is_permanent(m_cursor.readBool());
            pTitle->set_is_unlocked(m_cursor.readBool());
        }
        break;
    }
    // For an unknown data type no block is read. The cursor stays just behind the error byte, and
    // the message holds no block.
    default:
        break;
    }
}

// Plain fields in wire order, without a count or a condition of its own; the outfit in the middle
// is the only part whose length readOutfit decides.
void TProtobufServerMessageTranslator::readCharacterInfoBaseInformation(CharacterInfoBaseInformation& information)
{
    information.set_name(m_cursor.readStringAsUtf8());
    information.set_vocation(m_cursor.readStringAsUtf8());
    information.set_level(m_cursor.readUInt16());
    // The three flags ask for colours, addons and the object fallback, as for the inspected
    // character.
    readOutfit(*information.mutable_outfit(), true, true, true);
    information.set_is_tournament_character(m_cursor.readBool());
    information.set_is_own_character(m_cursor.readBool());
    information.set_title(m_cursor.readStringAsUtf8());
}

// A long run of untagged fields, then two counted lists. The width of each read matters as much as
// its order: one wrong width shifts the values after it without an error until a count or the end
// of the body fails to fit.
void TProtobufServerMessageTranslator::readCharacterInfoGeneralStatistics(CharacterInfoGeneralStatistics& statistics)
{
    // The experience comes before the level on the wire.
    statistics.set_experience(m_cursor.readUInt64());
    statistics.set_level(m_cursor.readUInt16());
    statistics.set_level_percent(m_cursor.readUInt8());
    statistics.set_base_xp_gain_rate(m_cursor.readUInt16());
    // The one signed value in this run, 32 bits wide.
    statistics.set_tournament_xp_factor(m_cursor.readInt32());
    statistics.set_low_level_xp_bonus(m_cursor.readUInt16());
    statistics.set_xp_boost_percent(m_cursor.readUInt16());
    statistics.set_stamina_xp_factor(m_cursor.readUInt16());
    statistics.set_xp_boost_remaining_seconds(m_cursor.readUInt16());
    statistics.set_xp_boost_flag(m_cursor.readBool());
    statistics.set_hit_points(m_cursor.readUInt32());
    statistics.set_max_hit_points(m_cursor.readUInt32());
    statistics.set_mana(m_cursor.readUInt32());
    statistics.set_max_mana(m_cursor.readUInt32());
    statistics.set_soul_points(m_cursor.readUInt8());
    statistics.set_stamina_minutes(m_cursor.readUInt16());
    statistics.set_food_seconds(m_cursor.readUInt16());
    statistics.set_offline_training_minutes(m_cursor.readUInt16());
    // Speed and capacity reuse SkillInfo but send only level and base level, so readSkillInfo,
    // which also reads an extra level and progress, does not fit here. Speed takes 2 + 2 bytes,
    // capacity 4 + 4.
    SkillInfo* pSpeed = statistics.mutable_speed();
    pSpeed->set_level(m_cursor.readUInt16());
    pSpeed->set_base_level(m_cursor.readUInt16());
    SkillInfo* pCapacity = statistics.mutable_capacity();
    pCapacity->set_level(m_cursor.readUInt32());
    pCapacity->set_base_level(m_cursor.readUInt32());
    statistics.set_free_capacity(m_cursor.readUInt32());
    const quint8 skillCount = m_cursor.readUInt8();
    // Nine bytes per skill: a count of 8 needs 72 bytes left.
    ensureCountFits(skillCount, SKILL_BYTES);
    for (quint8 i = 0; i < skillCount; ++i) {
        CharacterInfoSkill* pSkill = statistics.add_character_info_skills();
        setCheckedEnum(*pSkill, &CharacterInfoSkill::set_skill_type, &CHARACTERINFO_SKILLTYPE_IsValid,
                       m_cursor.readUInt8(), "CharacterInfoSkill.skill_type");
        // Read even when the skill type was unknown, because the values are on the wire regardless
        // of the type.
        readSkillInfo(*pSkill->mutable_skill());
    }
    const quint8 boostCount = m_cursor.readUInt8();
    ensureCountFits(boostCount, MAGIC_BOOST_BYTES);
    for (quint8 i = 0; i < boostCount; ++i) {
        CharacterInfoMagicSkillBoost* pBoost = statistics.add_magic_skill_boosts();
        setCheckedEnum(*pBoost, &CharacterInfoMagicSkillBoost::set_damage_type, &DAMAGE_TYPE_IsValid,
                       m_cursor.readUInt8(), "CharacterInfoMagicSkillBoost.damage_type");
        // Signed, so a boost below zero keeps its sign.
        pBoost->set_boost(m_cursor.readInt16());
    }
}

// The first part has no counts and relies on the order of the three loops: six skills without
// progress, three percentages, then nine plain values. Two counted lists close the block.
void TProtobufServerMessageTranslator::readCharacterInfoCombatStatistics(CharacterInfoCombatStatistics& statistics)
{
    // The list order is the wire order; chance comes before the matching damage or amount.
    for (SkillInfo* pSkill : {statistics.mutable_critical_hit_chance(), statistics.mutable_critical_hit_damage(),
                              statistics.mutable_life_leech_chance(), statistics.mutable_life_leech_amount(),
                              statistics.mutable_mana_leech_chance(), statistics.mutable_mana_leech_amount()})
        readSkillInfoWithoutProgress(*pSkill);
    // These have a reader of their own because they consist of two percentages and have no level.
    for (PercentSkillInfo* pSkill :
         {statistics.mutable_onslaught(), statistics.mutable_ruse(), statistics.mutable_momentum()})
        readPercentSkillInfo(*pSkill);
    using TValueSetter = void (CharacterInfoCombatStatistics::*)(quint32);
    // Nine 16-bit values with identical reading, so the loop walks over their setters. A setter
    // added, removed or moved here shifts the fields behind it by 2 bytes or swaps their values.
    for (const TValueSetter setValue : {&CharacterInfoCombatStatistics::set_cleave_percent,
                                        &CharacterInfoCombatStatistics::set_magic_shield_capacity_flat,
                                        &CharacterInfoCombatStatistics::set_magic_shield_capacity_percent,
                                        &CharacterInfoCombatStatistics::set_perfect_shot_damage_range_1,
                                        &CharacterInfoCombatStatistics::set_perfect_shot_damage_range_2,
                                        &CharacterInfoCombatStatistics::set_perfect_shot_damage_range_3,
                                        &CharacterInfoCombatStatistics::set_perfect_shot_damage_range_4,
                                        &CharacterInfoCombatStatistics::set_perfect_shot_damage_range_5,
                                        &CharacterInfoCombatStatistics::set_damage_reflection})
        (statistics.*setValue)(m_cursor.readUInt16());
    statistics.set_current_blessings(m_cursor.readUInt8());
    statistics.set_max_blessings(m_cursor.readUInt8());
    statistics.set_attack_value(m_cursor.readUInt16());
    setCheckedEnum(statistics, &CharacterInfoCombatStatistics::set_attack_damage_type, &DAMAGE_TYPE_IsValid,
                   m_cursor.readUInt8(), "CharacterInfoCombatStatistics.attack_damage_type");
    // Sits between the two damage types; each of those uses one byte even when its value is
    // unknown.
    statistics.set_special_attack_conversion_percent(m_cursor.readUInt8());
    setCheckedEnum(statistics, &CharacterInfoCombatStatistics::set_special_attack_damage_type, &DAMAGE_TYPE_IsValid,
                   m_cursor.readUInt8(), "CharacterInfoCombatStatistics.special_attack_damage_type");
    statistics.set_armor_value(m_cursor.readUInt16());
    statistics.set_defense_value(m_cursor.readUInt16());
    statistics.set_mitigation_percent(m_cursor.readDouble());
    const quint8 reductionCount = m_cursor.readUInt8();
    ensureCountFits(reductionCount, DAMAGE_REDUCTION_BYTES);
    for (quint8 i = 0; i < reductionCount; ++i) {
        EquipmentDamageReduction* pReduction = statistics.add_equipment_damage_reductions();
        setCheckedEnum(*pReduction, &EquipmentDamageReduction::set_damage_type, &DAMAGE_TYPE_IsValid,
                       m_cursor.readUInt8(), "EquipmentDamageReduction.damage_type");
        // Signed: a byte of 0xFB gives -5, a weakness instead of a protection.
        pReduction->set_reduction_percent(m_cursor.readInt8());
    }
    const quint8 concoctionCount = m_cursor.readUInt8();
    // A concoction has a fixed 4 bytes, so 3 of them need 12.
    ensureCountFits(concoctionCount, CONCOCTION_BYTES);
    for (quint8 i = 0; i < concoctionCount; ++i) {
        ConcoctionInformation* pConcoction = statistics.add_concoction_information();
        pConcoction->set_type_id(m_cursor.readUInt16());
        pConcoction->set_seconds_remaining(m_cursor.readUInt16());
    }
}

// Entries vary in length with their secret flag: 7 bytes for an ordinary achievement, at least 7 +
// 2 + 2 + 1 = 12 for a secret one.
void TProtobufServerMessageTranslator::readCharacterInfoAchievements(CharacterInfoAchievements& achievements)
{
    achievements.set_achievement_points(m_cursor.readUInt16());
    achievements.set_total_secret_achievements(m_cursor.readUInt16());
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_ACHIEVEMENT_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        AchievementData* pAchievement = achievements.add_achievement_data();
        pAchievement->set_achievement_id(m_cursor.readUInt16());
        pAchievement->set_unlock_time(m_cursor.readUInt32());
        // Kept in a local because it is both stored and used to decide whether the texts follow.
        const bool secret = m_cursor.readBool();
        pAchievement->set_is_secret(secret);
        // An ordinary achievement ends with the flag, so its name, description and grade stay
        // unset and the next entry starts at once.
        if (!secret)
            continue;
        pAchievement->set_name(m_cursor.readStringAsUtf8());
        pAchievement->set_description(m_cursor.readStringAsUtf8());
        pAchievement->set_grade(m_cursor.readUInt8());
    }
}

// Called once for each of the five item lists. An item's length is not sent but follows from its
// type, so the kind table must match the type ids the server uses.
void TProtobufServerMessageTranslator::readCharacterInfoItems(
    google::protobuf::RepeatedPtrField<CharacterInfoItemDetail>& items)
{
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, MIN_ITEM_BYTES);
    for (quint16 i = 0; i < count; ++i) {
        CharacterInfoItemDetail* pItem = items.Add();
        const quint16 typeId = m_cursor.readUInt16();
        pItem->set_type_id(typeId);
        // An upgradeable item takes 7 bytes, another one 6. Getting the kind wrong would read the
        // tier as part of the amount, or the reverse, and displace the items after it.
        if (m_appearanceKinds.kindOf(typeId) == EAppearanceTypeKind::Upgradeable)
            pItem->set_tier(m_cursor.readUInt8());
        pItem->set_amount(m_cursor.readUInt32());
    }
}

// Three lists in fixed order, read by one local function: outfits, mounts, summon skins. The first
// two may be followed by colours, so a list's count is needed after it has been read.
void TProtobufServerMessageTranslator::readCharacterInfoOutfits(CharacterInfoOutfitsMountsSummonSkins& outfits)
{
    // Outfits carry their addons; mounts and summon skins do not.
    auto readList = [this](google::protobuf::RepeatedPtrField<AvailableOutfitData>& list, bool withAddons) {
        const quint16 count = m_cursor.readUInt16();
        // With addons an entry takes at least 10 bytes, without them 9. Using the larger size for
        // mounts would refuse a valid list: 20 mounts with empty names fill 180 bytes, not 200.
        ensureCountFits(count, withAddons ? MIN_OUTFIT_BYTES : MIN_MOUNT_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            AvailableOutfitData* pOutfit = list.Add();
            pOutfit->set_type_id(m_cursor.readUInt16());
            pOutfit->set_name(m_cursor.readStringAsUtf8());
            if (withAddons)
                pOutfit->set_addons(m_cursor.readUInt8());
            setCheckedEnum(*pOutfit, &AvailableOutfitData::set_source, &OUTFIT_SOURCE_IsValid, m_cursor.readUInt8(),
                           "AvailableOutfitData.source");
            pOutfit->set_store_offer_id(m_cursor.readUInt32());
        }
        // Handed back so that the caller knows whether colours follow; it equals the number of
        // entries added.
        return count;
    };
    // The colours follow a list only when it is not empty.
    if (readList(*outfits.mutable_outfits(), true) != 0)
        readOutfitColor(*outfits.mutable_outfit_colors());
    // Judged by the mounts' own count. With 2 outfits and 0 mounts, the outfit colours are read
    // and the summon skins' count comes directly after the mounts' count.
    if (readList(*outfits.mutable_mounts(), false) != 0)
        readOutfitColor(*outfits.mutable_mount_colors());
    // The count is ignored because no colours are read after summon skins.
    readList(*outfits.mutable_summon_skins(), false);
}

// Alternates between single values and four counted lists. The first three counts are 8 bits wide,
// the one for house items 16.
void TProtobufServerMessageTranslator::readCharacterInfoStorePurchases(CharacterInfoStorePurchases& purchases)
{
    purchases.set_store_xp_boost_seconds(m_cursor.readUInt32());
    purchases.set_daily_reward_xp_boost_seconds(m_cursor.readUInt32());
    const quint8 blessingCount = m_cursor.readUInt8();
    // At least 3 bytes per blessing, so a count of 5 needs 15 bytes left.
    ensureCountFits(blessingCount, MIN_NAMED_COUNT_BYTES);
    for (quint8 i = 0; i < blessingCount; ++i) {
        CharacterInfoStoreBlessingDetail* pBlessing = purchases.add_character_info_store_blessing_details();
        pBlessing->set_name(m_cursor.readStringAsUtf8());
        pBlessing->set_count(m_cursor.readUInt8());
    }
    purchases.set_prey_slots(m_cursor.readUInt8());
    purchases.set_prey_wildcards(m_cursor.readUInt8());
    purchases.set_collection_tokens(m_cursor.readUInt8());
    purchases.set_has_charm_expansion(m_cursor.readBool());
    purchases.set_hireling_count(m_cursor.readUInt8());
    const quint8 jobCount = m_cursor.readUInt8();
    // A job is a single byte, so the count itself is the number of bytes needed.
    ensureCountFits(jobCount, 1);
    for (quint8 i = 0; i < jobCount; ++i) {
        // A repeated field has no unset element, so an unknown job is skipped instead. Its byte is
        // still consumed: of 3 jobs with one unknown, 2 are added, and indices no longer match the
        // wire positions.
        if (const auto job = checkedEnum<HIRELING_JOB>(m_cursor.readUInt8(), &HIRELING_JOB_IsValid,
                                                       "CharacterInfoStorePurchases.hireling_jobs"))
            purchases.add_hireling_jobs(*job);
    }
    const quint8 outfitCount = m_cursor.readUInt8();
    ensureCountFits(outfitCount, MIN_NAMED_COUNT_BYTES);
    for (quint8 i = 0; i < outfitCount; ++i) {
        CharacterInfoHirelingOutfitDetail* pOutfit = purchases.add_character_info_hireling_outfit_details();
        pOutfit->set_name(m_cursor.readStringAsUtf8());
        pOutfit->set_count(m_cursor.readUInt8());
    }
    // Wider than the counts above; reading it as 8 bits would leave its second byte to be taken as
    // part of the first type id.
    const quint16 houseItemCount = m_cursor.readUInt16();
    ensureCountFits(houseItemCount, MIN_HOUSE_ITEM_BYTES);
    // The index has the same width as the count. At the largest count, 65535, it stops on reaching
    // that value and does not wrap round.
    for (quint16 i = 0; i < houseItemCount; ++i) {
        CharacterInfoHouseItemDetail* pItem = purchases.add_character_info_house_item_details();
        pItem->set_type_id(m_cursor.readUInt16());
        pItem->set_name(m_cursor.readStringAsUtf8());
        pItem->set_count(m_cursor.readUInt8());
    }
}

}  // namespace marok::protocol
