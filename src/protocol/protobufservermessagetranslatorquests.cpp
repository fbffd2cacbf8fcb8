// Bodies of the quest log messages, the outfit memorial, the exiva options and the character
// trade configuration.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_character_trade.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_creature_enums.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

// Appends one entry per quest line, in wire order. The count has 16 bits, while parseQuestLine
// below uses 8 bits for the flags of a single line. A count of zero leaves the list empty.
void TProtobufServerMessageTranslator::parseQuestLog(GameserverMessageQuestLog& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        QuestLine* pLine = message.add_quest_lines();
        pLine->set_quest_line_id(m_cursor.readUInt16());
        pLine->set_name(m_cursor.readStringAsUtf8());
        pLine->set_completed(m_cursor.readBool());
    }
}

// The line id comes first and applies to all flags that follow. Each flag is an id and two
// strings, so its length varies and the next flag can only be found by reading this one
// completely.
void TProtobufServerMessageTranslator::parseQuestLine(GameserverMessageQuestLine& message)
{
    message.set_quest_line_id(m_cursor.readUInt16());
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        QuestFlag* pFlag = message.add_quest_flags();
        pFlag->set_quest_flag_id(m_cursor.readUInt16());
        pFlag->set_name(m_cursor.readStringAsUtf8());
        pFlag->set_description(m_cursor.readStringAsUtf8());
    }
}

// The leading bool selects between two layouts. A full list has the number of additional trackable
// flags, a count and a line name in each entry; a single update has none of these and goes
// straight to its one entry. Both layouts share the loop below.
void TProtobufServerMessageTranslator::parseTrackQuestflags(GameserverMessageTrackQuestflags& message)
{
    const bool isFullList = m_cursor.readBool();
    // A single update carries exactly one flag and no line name.
    int count = 1;
    // For a single update these fields are not touched, so is_full_list keeps its default. In a
    // full list the trackable number stands before the count; both are single bytes, so mixing
    // them up would still parse but loop the wrong number of times.
    if (isFullList) {
        message.set_additional_trackable_questflags(m_cursor.readUInt8());
        message.set_is_full_list(true);
        count = m_cursor.readUInt8();
    }
    for (int i = 0; i < count; ++i) {
        QuestflagInfo* pInfo = message.add_questflags();
        pInfo->set_questflag_id(m_cursor.readUInt16());
        if (isFullList)
            pInfo->set_quest_line_name(m_cursor.readStringAsUtf8());
        pInfo->set_quest_line_part(m_cursor.readStringAsUtf8());
        pInfo->set_description(m_cursor.readStringAsUtf8());
    }
}

namespace {

// Wire values of the leading kind byte in parseCharacterTradeConfiguration. The kind alone decides
// which submessage is filled, and a value outside 0 to 4 has no body read for it.
constexpr quint8 CHARACTER_TRADE_BASE_DATA = 0;
constexpr quint8 CHARACTER_TRADE_ITEMS = 1;
constexpr quint8 CHARACTER_TRADE_STORE_ITEMS = 2;
constexpr quint8 CHARACTER_TRADE_TEXTUAL = 3;
constexpr quint8 CHARACTER_TRADE_SUMMARY = 4;

// An empty string still takes two bytes, so this is the least any string in a list can occupy. The
// floors below count each string they contain as these two bytes.
constexpr quint64 QUESTS_MIN_STRING_BYTES = 2;
constexpr quint64 MIN_SELL_CONDITION_BYTES = 2 + 1;
// Type id and amount only. Upgradeable items have a tier byte as well, but the floor has to suit
// the shortest item, or valid lists without tiers could fail the check.
constexpr quint64 MIN_HIGHLIGHTS_ITEM_BYTES = 2 + 4;
// Category byte, empty caption and a highlight count of zero: 5 bytes, so 4 categories need at
// least 20 bytes left.
constexpr quint64 MIN_HIGHLIGHTS_CATEGORY_BYTES = 1 + 2 + 2;
constexpr quint64 MIN_HIGHLIGHT_BYTES = 2 + 2;

}  // namespace

// Reads a 16-bit count and that many strings, appending them to a repeated field that the caller
// owns. Nothing is cleared first, so entries already in the field stay in front. A count of 10 is
// checked against 20 bytes, the size of ten empty strings.
void TProtobufServerMessageTranslator::readStringList(google::protobuf::RepeatedPtrField<std::string>& strings)
{
    const quint16 count = m_cursor.readUInt16();
    ensureCountFits(count, QUESTS_MIN_STRING_BYTES);
    for (quint16 i = 0; i < count; ++i)
        strings.Add(m_cursor.readStringAsUtf8());
}

// Two blocks stand one after the other, for the golden and for the token outfits. Each gives its
// costs first and its three owner lists last, in the order base, one addon, full. The lists vary
// in length, so the token costs can only be reached after all golden owners have been read.
void TProtobufServerMessageTranslator::parseOutfitMemorial(GameserverMessageOutfitMemorial& message)
{
    message.set_base_golden_outfit_cost(m_cursor.readUInt32());
    message.set_one_addon_golden_outfit_cost(m_cursor.readUInt32());
    message.set_full_golden_outfit_cost(m_cursor.readUInt32());
    readStringList(*message.mutable_base_golden_outfit_owners());
    readStringList(*message.mutable_one_addon_golden_outfit_owners());
    readStringList(*message.mutable_full_golden_outfit_owners());
    // Token costs come in pairs, silver before gold, for each of the three outfit stages. They are
    // 16 bits wide, unlike the 32-bit costs of the golden outfits.
    message.set_base_token_outfit_silver_tokens(m_cursor.readUInt16());
    message.set_base_token_outfit_gold_tokens(m_cursor.readUInt16());
    message.set_one_addon_token_outfit_silver_tokens(m_cursor.readUInt16());
    message.set_one_addon_token_outfit_gold_tokens(m_cursor.readUInt16());
    message.set_full_token_outfit_silver_tokens(m_cursor.readUInt16());
    message.set_full_token_outfit_gold_tokens(m_cursor.readUInt16());
    readStringList(*message.mutable_base_token_outfit_owners());
    readStringList(*message.mutable_one_addon_token_outfit_owners());
    readStringList(*message.mutable_full_token_outfit_owners());
}

// Reads six flags and then four string lists. The whitelists arrive as changes, the names added
// and the names removed, characters before guilds. With no changes each list is still present as a
// zero count, giving a body of 6 + 4 * 2 = 14 bytes.
void TProtobufServerMessageTranslator::parseUpdateExivaOptions(GameserverMessageUpdateExivaOptions& message)
{
    ExivaOptionsUpdate* pOptions = message.mutable_options();
    pOptions->set_allow_everyone(m_cursor.readBool());
    pOptions->set_allow_guild(m_cursor.readBool());
    pOptions->set_allow_party(m_cursor.readBool());
    pOptions->set_allow_vips(m_cursor.readBool());
    pOptions->set_allow_character_whitelist(m_cursor.readBool());
    pOptions->set_allow_guild_whitelist(m_cursor.readBool());
    readStringList(*pOptions->mutable_character_whitelist_added());
    readStringList(*pOptions->mutable_character_whitelist_removed());
    readStringList(*pOptions->mutable_guild_whitelist_added());
    readStringList(*pOptions->mutable_guild_whitelist_removed());
}

// Reads the kind byte and then exactly one body. The raw byte is kept for the switch, so the
// choice of layout does not depend on what was stored in data_type.
void TProtobufServerMessageTranslator::parseCharacterTradeConfiguration(
    GameserverMessageCharacterTradeConfiguration& message)
{
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageCharacterTradeConfiguration::set_data_type,
                   &CharacterTradeDataType_IsValid, kind, "CharacterTradeConfiguration.data_type");
    switch (kind) {
    case CHARACTER_TRADE_BASE_DATA: {
        CharacterTradeBaseData* pBase = message.mutable_base_data();
        pBase->set_character_name(m_cursor.readStringAsUtf8());
        pBase->set_level(m_cursor.readUInt16());
        // One byte holds both the vocation and the promotion: the last decimal digit is the
        // vocation, and values of 10 and up are promoted. So 4 gives vocation 4 unpromoted, and 14
        // gives vocation 4 promoted. The raw byte is kept because both fields are derived from it.
        const quint8 vocation = m_cursor.readUInt8();
        setCheckedEnum(*pBase, &CharacterTradeBaseData::set_vocation, &VOCATION_IsValid, vocation % 10,
                       "CharacterTradeBaseData.vocation");
        pBase->set_promoted(vocation > 9);
        readOutfit(*pBase->mutable_outfit(), true, true, true);
        setCheckedEnum(*pBase, &CharacterTradeBaseData::set_world_type, &PVP_TYPE_IsValid, m_cursor.readUInt8(),
                       "CharacterTradeBaseData.world_type");
        // The two auction ends are 32 bits wide, but the lowest minimum bid after them has only
        // 16.
        pBase->set_earliest_auction_end(m_cursor.readUInt32());
        pBase->set_latest_auction_end(m_cursor.readUInt32());
        pBase->set_lowest_minimum_bid(m_cursor.readUInt16());
        const quint8 conditionCount = m_cursor.readUInt8();
        ensureCountFits(conditionCount, MIN_SELL_CONDITION_BYTES);
        for (quint8 i = 0; i < conditionCount; ++i) {
            CharacterTradeSellCondition* pCondition = pBase->add_sell_conditions();
            pCondition->set_text(m_cursor.readStringAsUtf8());
            pCondition->set_fulfilled(m_cursor.readBool());
        }
        break;
    }
    // Items and store items have the same layout and fill the same submessage; only data_type, set
    // above, tells a reader of the message which of them it holds.
    case CHARACTER_TRADE_ITEMS:
    case CHARACTER_TRADE_STORE_ITEMS: {
        CharacterTradeHighlightsItemsData* pItems = message.mutable_highlights_items_data();
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, MIN_HIGHLIGHTS_ITEM_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            HighlightsItem* pItem = pItems->add_items();
            const quint16 typeId = m_cursor.readUInt16();
            pItem->set_type_id(typeId);
            // Nothing on the wire announces the tier byte. Its presence follows from the kind of
            // the appearance type, so the local appearance data must agree with the sender's, or
            // every later field would be read from the wrong place. An item takes 7 bytes with a
            // tier and 6 without.
            if (m_appearanceKinds.kindOf(typeId) == marok::appearances::EAppearanceTypeKind::Upgradeable)
                pItem->set_tier(m_cursor.readUInt8());
            pItem->set_amount(m_cursor.readUInt32());
        }
        break;
    }
    // Two nested lists: categories with a caption, each with its own highlights. The inner count
    // is checked separately, since the floor for a category assumes that it has no highlights.
    case CHARACTER_TRADE_TEXTUAL: {
        CharacterTradeHighlightsTextualData* pTextual = message.mutable_highlights_textual_data();
        const quint8 categoryCount = m_cursor.readUInt8();
        ensureCountFits(categoryCount, MIN_HIGHLIGHTS_CATEGORY_BYTES);
        for (quint8 i = 0; i < categoryCount; ++i) {
            HighlightsCategoryTextual* pCategory = pTextual->add_categories();
            setCheckedEnum(*pCategory, &HighlightsCategoryTextual::set_category,
                           &CHARACTERTRADE_HIGHLIGHT_CATEGORY_IsValid, m_cursor.readUInt8(),
                           "HighlightsCategoryTextual.category");
            pCategory->set_caption(m_cursor.readStringAsUtf8());
            const quint16 count = m_cursor.readUInt16();
            ensureCountFits(count, MIN_HIGHLIGHT_BYTES);
            for (quint16 j = 0; j < count; ++j) {
                HighLightsData* pHighlight = pCategory->add_highlights();
                pHighlight->set_id(m_cursor.readUInt16());
                pHighlight->set_text(m_cursor.readStringAsUtf8());
            }
        }
        break;
    }
    case CHARACTER_TRADE_SUMMARY: {
        CharacterTradeSummaryData* pSummary = message.mutable_summary_data();
        pSummary->set_auction_fee(m_cursor.readUInt16());
        // The notes have an 8-bit count, so readStringList, which expects 16 bits, can't be used
        // here.
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, QUESTS_MIN_STRING_BYTES);
        for (quint8 i = 0; i < count; ++i)
            pSummary->add_notes(m_cursor.readStringAsUtf8());
        break;
    }
    default:
        break;
    }
}

}  // namespace marok::protocol
