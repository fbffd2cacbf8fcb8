// Bodies of the daily reward wall, the imbuing dialog and the exaltation forge.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/checkedenum.h"

#include <array>

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::appearances::EAppearanceTypeKind;

namespace {

// Decides whether a text follows the collectable state in parseOpenRewardWall: this is the one
// state that goes without it.
constexpr quint8 FULLY_COLLECTABLE = 0;
// The two streak states that bring extra fields. Expired adds the jokers needed, running adds an
// expiry time in front of them, and other values add nothing.
constexpr quint8 STREAK_EXPIRED = 1;
constexpr quint8 STREAK_RUNNING = 2;

// These two values select the layout of a reward in readDailyReward. The three entry values below
// belong to a different byte, the one that opens each entry of a fixed reward, which is why 1 and
// 2 occur in both sets.
constexpr quint8 PICK_ITEMS_REWARD = 1;
constexpr quint8 FIXED_ITEMS_REWARD = 2;
constexpr quint8 FIXED_OBJECT_ENTRY = 1;
constexpr quint8 FIXED_PREY_WILDCARDS_ENTRY = 2;
constexpr quint8 FIXED_XP_BOOST_ENTRY = 3;

constexpr quint8 FUSION_BONUS_NO_CORE_COST = 2;
// Downgrade, keep, upgrade resource object, double upgrade and tier loss prevention name the
// object they concern.
constexpr quint8 FIRST_FUSION_BONUS_WITH_OBJECT = 4;
// parseExaltationResult tests the range from 4 to 8 inclusive, so the values that name an object
// have to stay contiguous. A bonus with an object outside that range would need a test of its own.
constexpr quint8 LAST_FUSION_BONUS_WITH_OBJECT = 8;

// Smallest wire sizes of the listed elements, for checking counts against the bytes left.
constexpr quint64 MIN_REWARD_SET_BYTES = 1 + 1;
// An empty bonus name takes two bytes and the streak length one.
constexpr quint64 MIN_RESTING_AREA_BONUS_BYTES = 2 + 1;
constexpr quint64 MIN_PICKED_OBJECT_BYTES = 2 + 2 + 4;
constexpr quint64 MIN_REWARD_HISTORY_BYTES = 4 + 1 + 2 + 2;
// Follows the reading order of readImbuementData: id, three empty strings, icon, duration, premium
// flag, a source count of zero, gold cost, success rate and protection cost. That is 27 bytes, and
// it has to be adjusted whenever a field is added or removed there.
constexpr quint64 MIN_IMBUEMENT_BYTES = 4 + 2 + 2 + 2 + 2 + 4 + 1 + 1 + 4 + 1 + 4;
constexpr quint64 MIN_ASTRAL_SOURCE_BYTES = 2 + 2 + 2;
// The floor for plain type and count pairs, and also for the upgradeable objects in the forge
// lists.
constexpr quint64 REWARDS_MIN_TYPE_AND_COUNT_BYTES = 2 + 2;
// Inventory position, a bare type id and an imbuement count of zero.
constexpr quint64 MIN_IMBUEABLE_ITEM_BYTES = 1 + 2 + 1;
constexpr quint64 MIN_GOLD_COST_GROUP_BYTES = 1 + 1;
constexpr quint64 MIN_GOLD_COST_BYTES = 1 + 8;
// A transfer group without sources or targets still has both of its 16-bit counts.
constexpr quint64 MIN_TRANSFER_GROUP_BYTES = 2 + 2;
constexpr quint64 MIN_FORGE_HISTORY_BYTES = 4 + 1 + 2 + 1;

using TBaseDataValue = void (GameserverMessageExaltationBaseData::*)(quint32);

// The eleven 8-bit values after the gold costs, in wire order.
constexpr std::array<TBaseDataValue, 11> EXALTATION_BASE_VALUES = {
    &GameserverMessageExaltationBaseData::set_dust_per_sliver,
    &GameserverMessageExaltationBaseData::set_slivers_per_conversion,
    &GameserverMessageExaltationBaseData::set_slivers_per_core,
    &GameserverMessageExaltationBaseData::set_dust_limit_increase_offset,
    &GameserverMessageExaltationBaseData::set_current_dust_limit,
    &GameserverMessageExaltationBaseData::set_max_dust_limit,
    &GameserverMessageExaltationBaseData::set_fusion_dust_cost,
    &GameserverMessageExaltationBaseData::set_transfer_dust_cost,
    &GameserverMessageExaltationBaseData::set_fusion_success_chance_percent,
    &GameserverMessageExaltationBaseData::set_fusion_success_chance_bonus_percent,
    &GameserverMessageExaltationBaseData::set_improved_tier_loss_percent,
};

}  // namespace

// ---- Daily reward ----

void TProtobufServerMessageTranslator::parseDailyRewardCollectionState(
    GameserverMessageDailyRewardCollectionState& message)
{
    message.set_daily_reward_ready_to_pick_up(m_cursor.readBool());
}

// Several fields are present only for certain states, and no length or flag marks them. Each
// condition therefore has to be tested on the raw state byte right after it is read, before the
// next field.
void TProtobufServerMessageTranslator::parseOpenRewardWall(GameserverMessageOpenRewardWall& message)
{
    message.set_using_reward_shrine(m_cursor.readBool());
    message.set_next_reward_unlock_time(m_cursor.readUInt32());
    message.set_next_reward_position(m_cursor.readUInt8());
    const quint8 collectableState = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageOpenRewardWall::set_collectable_state,
                   &DailyRewardCollectableState_IsValid, collectableState, "OpenRewardWall.collectable_state");
    if (collectableState != FULLY_COLLECTABLE)
        message.set_collectable_state_text(m_cursor.readStringAsUtf8());
    const quint8 streakState = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageOpenRewardWall::set_streak_state, &DailyRewardStreak_IsValid, streakState,
                   "OpenRewardWall.streak_state");
    // Two overlapping conditions give the three layouts: a running streak reads the expiry time
    // and then the jokers, 6 bytes; an expired one reads only the jokers, 2 bytes; other values
    // read neither. The time has to come first, as it precedes the jokers on the wire.
    if (streakState == STREAK_RUNNING)
        message.set_streak_expiry_time(m_cursor.readUInt32());
    if (streakState == STREAK_EXPIRED || streakState == STREAK_RUNNING)
        message.set_jokers_needed(m_cursor.readUInt16());
    message.set_streak_length(m_cursor.readUInt16());
}

// Each reward set is a free and a premium reward, always both and in that order. The resting area
// bonuses and their day limit follow the sets.
void TProtobufServerMessageTranslator::parseDailyRewardBasic(GameserverMessageDailyRewardBasic& message)
{
    const quint8 setCount = m_cursor.readUInt8();
    ensureCountFits(setCount, MIN_REWARD_SET_BYTES);
    for (quint8 i = 0; i < setCount; ++i) {
        DailyRewardSet* pSet = message.add_daily_reward_sets();
        readDailyReward(*pSet->mutable_free_reward());
        readDailyReward(*pSet->mutable_premium_reward());
    }
    const quint8 bonusCount = m_cursor.readUInt8();
    ensureCountFits(bonusCount, MIN_RESTING_AREA_BONUS_BYTES);
    for (quint8 i = 0; i < bonusCount; ++i) {
        RestingAreaBonusEntry* pBonus = message.add_resting_area_bonus_entries();
        pBonus->set_bonus_name(m_cursor.readStringAsUtf8());
        pBonus->set_needed_reward_streak_length(m_cursor.readUInt8());
    }
    message.set_resting_area_bonus_day_limit(m_cursor.readUInt8());
}

// The type byte picks the layout. A pick reward gives the number of objects that may be picked and
// then the choices; a fixed reward gives a list of entries of mixed kinds. For other types nothing
// after the type byte is read, which is why the smallest set is counted as two bytes.
void TProtobufServerMessageTranslator::readDailyReward(DailyReward& reward)
{
    const quint8 type = m_cursor.readUInt8();
    setCheckedEnum(reward, &DailyReward::set_type, &DAILY_REWARD_TYPE_IsValid, type, "DailyReward.type");
    if (type == PICK_ITEMS_REWARD) {
        reward.set_pick_count(m_cursor.readUInt8());
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, MIN_PICKED_OBJECT_BYTES);
        for (quint8 i = 0; i < count; ++i)
            readDailyRewardObject(*reward.add_objects());
    } else if (type == FIXED_ITEMS_REWARD) {
        // Both sums are present, also when no entry adds to them.
        reward.set_prey_wildcards(0);
        reward.set_xp_boost(0);
        const quint8 count = m_cursor.readUInt8();
        // The floor is one byte because entries differ in size and share nothing but their kind
        // byte.
        ensureCountFits(count, 1);
        for (quint8 i = 0; i < count; ++i) {
            // The switch expression itself consumes the kind byte, so each case starts at the
            // payload. An unlisted kind consumes that byte alone, and the loop goes on with the
            // next entry.
            switch (m_cursor.readUInt8()) {
            case FIXED_OBJECT_ENTRY:
                readDailyRewardFixedObject(*reward.add_objects());
                break;
            // Wildcards and boosts are summed instead of stored per entry: two wildcard entries of
            // 2 and 3 leave prey_wildcards at 5. This relies on the zeros set before the loop. A
            // wildcard entry adds an 8-bit value, an XP boost entry a 16-bit one.
            case FIXED_PREY_WILDCARDS_ENTRY:
                reward.set_prey_wildcards(reward.prey_wildcards() + m_cursor.readUInt8());
                break;
            case FIXED_XP_BOOST_ENTRY:
                reward.set_xp_boost(reward.xp_boost() + m_cursor.readUInt16());
                break;
            default:
                break;
            }
        }
    }
}

// Used for the choices of a pick reward, which end in a 32-bit weight. The fixed variant below
// ends in an 8-bit count instead, so the two readers can't replace each other although they begin
// alike.
void TProtobufServerMessageTranslator::readDailyRewardObject(DailyRewardObjectInfo& object)
{
    object.mutable_object()->set_type_id(m_cursor.readUInt16());
    object.set_name(m_cursor.readStringAsUtf8());
    object.set_weight(m_cursor.readUInt32());
}

// The count goes into the reward info and not into the nested object, where only the type id is
// set.
void TProtobufServerMessageTranslator::readDailyRewardFixedObject(DailyRewardObjectInfo& object)
{
    object.mutable_object()->set_type_id(m_cursor.readUInt16());
    object.set_name(m_cursor.readStringAsUtf8());
    object.set_count(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseDailyRewardHistory(GameserverMessageDailyRewardHistory& message)
{
    const quint8 count = m_cursor.readUInt8();
    ensureCountFits(count, MIN_REWARD_HISTORY_BYTES);
    for (quint8 i = 0; i < count; ++i)
        readDailyRewardHistoryEntry(*message.add_daily_reward_history_entries());
}

// Reads one entry of 4 + 1 + 2 + 2 = 9 bytes plus the text of its description. The streak length
// stands behind the description, so the string must be read even if nobody needs it.
void TProtobufServerMessageTranslator::readDailyRewardHistoryEntry(DailyRewardHistoryEntry& entry)
{
    entry.set_timestamp(m_cursor.readUInt32());
    setCheckedEnum(entry, &DailyRewardHistoryEntry::set_type, &DAILY_REWARD_HISTORY_IsValid, m_cursor.readUInt8(),
                   "DailyRewardHistoryEntry.type");
    entry.set_description(m_cursor.readStringAsUtf8());
    entry.set_new_reward_streak_length(m_cursor.readUInt16());
}

// ---- Imbuing ----

void TProtobufServerMessageTranslator::parseImbuingDialogRefresh(GameserverMessageImbuingDialogRefresh& message)
{
    const quint16 typeId = m_cursor.readUInt16();
    message.set_object_type_id(typeId);
    // The tier is on the wire only for upgradeable types, and the local appearance data decides
    // that. If it disagreed with the sender, the tier would be taken for the slot count or the
    // other way round.
    if (m_appearanceKinds.kindOf(typeId) == EAppearanceTypeKind::Upgradeable)
        message.set_tier(m_cursor.readUInt8());
    const quint8 slotCount = m_cursor.readUInt8();
    // An empty slot is a single false byte, so one byte per slot is all that can be required. Five
    // empty slots take exactly 5 bytes.
    ensureCountFits(slotCount, 1);
    for (quint8 i = 0; i < slotCount; ++i) {
        ImbuementSlotData* pSlot = message.add_imbuement_slots();
        const bool imbued = m_cursor.readBool();
        pSlot->set_imbued(imbued);
        // An empty slot ends here, but its entry has already been added, so the position in
        // imbuement_slots still equals the slot's index.
        if (!imbued)
            continue;
        readImbuementData(*pSlot->mutable_imbuement());
        pSlot->set_remaining_time(m_cursor.readUInt32());
        pSlot->set_clear_price(m_cursor.readUInt32());
    }
    // The imbuements on offer use the same layout as the one inside a slot, but without the
    // remaining time and clear price.
    const quint16 imbuementCount = m_cursor.readUInt16();
    ensureCountFits(imbuementCount, MIN_IMBUEMENT_BYTES);
    for (quint16 i = 0; i < imbuementCount; ++i)
        readImbuementData(*message.add_imbuements());
    // The only 32-bit count in these bodies. It has to be checked before Reserve, which allocates
    // in proportion to it and takes a signed int: a count of 3000000000 would not fit that type,
    // while one backed by 4 bytes per source is limited by the message's size.
    const quint32 sourceCount = m_cursor.readUInt32();
    ensureCountFits(sourceCount, REWARDS_MIN_TYPE_AND_COUNT_BYTES);
    message.mutable_astral_sources()->Reserve(static_cast<int>(sourceCount));
    for (quint32 i = 0; i < sourceCount; ++i) {
        AppearanceTypeAndCount* pSource = message.add_astral_sources();
        pSource->set_type_id(m_cursor.readUInt16());
        pSource->set_count(m_cursor.readUInt16());
    }
}

// Shared by the filled slots and the list of offers in parseImbuingDialogRefresh. The sources
// stand in the middle, so the gold cost, success rate and protection cost can only be reached
// after all of them have been read.
void TProtobufServerMessageTranslator::readImbuementData(ImbuementData& imbuement)
{
    imbuement.set_imbuement_id(m_cursor.readUInt32());
    imbuement.set_name(m_cursor.readStringAsUtf8());
    imbuement.set_description(m_cursor.readStringAsUtf8());
    imbuement.set_category(m_cursor.readStringAsUtf8());
    imbuement.set_icon_id(m_cursor.readUInt16());
    imbuement.set_duration(m_cursor.readUInt32());
    imbuement.set_premium_only(m_cursor.readBool());
    const quint8 sourceCount = m_cursor.readUInt8();
    ensureCountFits(sourceCount, MIN_ASTRAL_SOURCE_BYTES);
    for (quint8 i = 0; i < sourceCount; ++i) {
        ImbuementAstralSource* pSource = imbuement.add_imbuement_astral_sources();
        // The name sits between the type id and the count.
        pSource->mutable_object()->set_type_id(m_cursor.readUInt16());
        pSource->set_name(m_cursor.readStringAsUtf8());
        pSource->mutable_object()->set_count(m_cursor.readUInt16());
    }
    imbuement.set_gold_cost(m_cursor.readUInt32());
    imbuement.set_success_rate(m_cursor.readUInt8());
    imbuement.set_protection_gold_cost(m_cursor.readUInt32());
}

// Reads a list of items, each with its own list of imbuement slots. Both counts are 8 bits, and
// the inner one is checked again for each item because the floor for an item assumes zero slots.
void TProtobufServerMessageTranslator::parseImbuementDurations(GameserverMessageImbuementDurations& message)
{
    const quint8 itemCount = m_cursor.readUInt8();
    ensureCountFits(itemCount, MIN_IMBUEABLE_ITEM_BYTES);
    for (quint8 i = 0; i < itemCount; ++i) {
        ImbueableItemInfo* pItem = message.add_imbueable_items();
        setCheckedEnum(*pItem, &ImbueableItemInfo::set_inventory_position, &INVENTORY_POSITION_IsValid,
                       m_cursor.readUInt8(), "ImbueableItemInfo.inventory_position");
        // The length of an appearance can vary with its type, so the slot count can only be found
        // by reading the object completely.
        readAppearanceInstance(*pItem->mutable_object(), 0);
        const quint8 imbuementCount = m_cursor.readUInt8();
        ensureCountFits(imbuementCount, 1);
        for (quint8 j = 0; j < imbuementCount; ++j) {
            ImbuementInfo* pInfo = pItem->add_imbuements();
            const bool used = m_cursor.readBool();
            pInfo->set_slot_used(used);
            // An unused slot is one byte and still leaves an entry with slot_used false, which
            // keeps the slot positions. A used slot goes on with name, icon, remaining seconds and
            // the running flag.
            if (!used)
                continue;
            pInfo->set_name(m_cursor.readStringAsUtf8());
            pInfo->set_icon_id(m_cursor.readUInt16());
            pInfo->set_remaining_seconds(m_cursor.readUInt32());
            pInfo->set_is_running(m_cursor.readBool());
        }
    }
}

// ---- Exaltation forge ----

void TProtobufServerMessageTranslator::parseExaltationBaseData(GameserverMessageExaltationBaseData& message)
{
    const quint8 groupCount = m_cursor.readUInt8();
    ensureCountFits(groupCount, MIN_GOLD_COST_GROUP_BYTES);
    // The wire groups costs by classification, but the message holds one flat list, so the
    // classification is copied into each entry. A group of classification 2 with 3 costs becomes
    // three entries, all with classification 2. A group without costs leaves no trace in the
    // message.
    for (quint8 group = 0; group < groupCount; ++group) {
        const quint8 classification = m_cursor.readUInt8();
        const quint8 costCount = m_cursor.readUInt8();
        ensureCountFits(costCount, MIN_GOLD_COST_BYTES);
        for (quint8 i = 0; i < costCount; ++i) {
            ExaltationActionGoldCost* pCost = message.add_gold_costs();
            pCost->set_classification(classification);
            pCost->set_tier(m_cursor.readUInt8());
            pCost->set_gold_cost(m_cursor.readUInt64());
        }
    }
    // Each byte goes to the setter at the same position in the table, so the table's order is the
    // wire order. Its length is spelled out as 11: dropping a setter without lowering that number
    // would compile, but leave a null member pointer to be called here.
    for (const TBaseDataValue setValue : EXALTATION_BASE_VALUES)
        (message.*setValue)(m_cursor.readUInt8());
}

// Reads the fusion groups, then the transfer groups, then the dust limit. The widths of the counts
// are reversed between the two: fusion has a 16-bit group count with 8-bit object counts, transfer
// an 8-bit group count with 16-bit source and target counts.
void TProtobufServerMessageTranslator::parseExaltationDialogRefresh(GameserverMessageExaltationDialogRefresh& message)
{
    // Fusion objects and transfer sources share this element: an upgradeable object followed by a
    // 16-bit count. It captures only this, as the item to fill is passed in.
    auto readUpgradeableCount = [this](UpgradeableAppearanceTypeAndCount& item) {
        readAppearanceTypeUpgradeable(*item.mutable_object());
        item.set_count(m_cursor.readUInt16());
    };
    const quint16 fusionCount = m_cursor.readUInt16();
    // A fusion group may hold nothing but its object count, so one byte per group is the floor. An
    // empty group is still added to the message.
    ensureCountFits(fusionCount, 1);
    for (quint16 i = 0; i < fusionCount; ++i) {
        ExaltationFusionGroup* pGroup = message.add_fusion_groups();
        const quint8 objectCount = m_cursor.readUInt8();
        ensureCountFits(objectCount, REWARDS_MIN_TYPE_AND_COUNT_BYTES);
        for (quint8 j = 0; j < objectCount; ++j)
            readUpgradeableCount(*pGroup->add_objects());
    }
    const quint8 transferCount = m_cursor.readUInt8();
    ensureCountFits(transferCount, MIN_TRANSFER_GROUP_BYTES);
    for (quint8 i = 0; i < transferCount; ++i) {
        ExaltationTransferGroup* pGroup = message.add_transfer_groups();
        const quint16 sourceCount = m_cursor.readUInt16();
        ensureCountFits(sourceCount, REWARDS_MIN_TYPE_AND_COUNT_BYTES);
        for (quint16 j = 0; j < sourceCount; ++j)
            readUpgradeableCount(*pGroup->add_sources());
        const quint16 targetCount = m_cursor.readUInt16();
        ensureCountFits(targetCount, REWARDS_MIN_TYPE_AND_COUNT_BYTES);
        // Targets are plain type and count pairs and don't go through
        // readAppearanceTypeUpgradeable as the sources do, so the lambda above would not fit here.
        for (quint16 j = 0; j < targetCount; ++j) {
            AppearanceTypeAndCount* pTarget = pGroup->add_targets();
            pTarget->set_type_id(m_cursor.readUInt16());
            pTarget->set_count(m_cursor.readUInt16());
        }
    }
    message.set_current_dust_limit(m_cursor.readUInt8());
}

// Delivers one page of the history, with the page number and the number of pages in front. The
// count covers only the entries in this message and is limited to 255 by its single byte.
void TProtobufServerMessageTranslator::parseExaltationHistory(GameserverMessageExaltationHistory& message)
{
    message.set_current_page(m_cursor.readUInt16());
    message.set_page_count(m_cursor.readUInt16());
    const quint8 count = m_cursor.readUInt8();
    ensureCountFits(count, MIN_FORGE_HISTORY_BYTES);
    for (quint8 i = 0; i < count; ++i)
        readExaltationHistoryEntry(*message.add_entries());
}

void TProtobufServerMessageTranslator::readExaltationHistoryEntry(HistoryEntry& entry)
{
    entry.set_timestamp(m_cursor.readUInt32());
    // The action is stored as the plain number from the wire, whereas parseExaltationResult passes
    // its action through setCheckedEnum.
    entry.set_action(m_cursor.readUInt8());
    entry.set_details(m_cursor.readStringAsUtf8());
    entry.set_highlighted(m_cursor.readBool());
}

// Input and result object are read whether or not the action succeeded. The bonus byte comes last
// among the fixed fields and decides what follows it.
void TProtobufServerMessageTranslator::parseExaltationResult(GameserverMessageExaltationResult& message)
{
    setCheckedEnum(message, &GameserverMessageExaltationResult::set_action, &ExaltationAction_IsValid,
                   m_cursor.readUInt8(), "ExaltationResult.action");
    message.set_success(m_cursor.readBool());
    readAppearanceTypeUpgradeable(*message.mutable_input_object());
    readAppearanceTypeUpgradeable(*message.mutable_result_object());
    const quint8 fusionBonus = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageExaltationResult::set_fusion_bonus, &ExaltationFusionBonus_IsValid,
                   fusionBonus, "ExaltationResult.fusion_bonus");
    // Bonus 2 is followed by a one-byte core count and bonuses 4 to 8 by an object. Anything else,
    // such as 0 or 3, ends the message here, so core_count and bonus_object stay unset.
    if (fusionBonus == FUSION_BONUS_NO_CORE_COST)
        message.set_core_count(m_cursor.readUInt8());
    else if (fusionBonus >= FIRST_FUSION_BONUS_WITH_OBJECT && fusionBonus <= LAST_FUSION_BONUS_WITH_OBJECT)
        readAppearanceTypeUpgradeable(*message.mutable_bonus_object());
}

}  // namespace marok::protocol
