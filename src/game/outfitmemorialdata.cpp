/*
 * Copies a received outfit memorial message field by field into a plain struct. The owner names
 * become Qt strings on the way, so the result holds its own data and can outlive the message.
 */
#include "game/outfitmemorialdata.h"

#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"

namespace marok::game {

namespace {

// Keeps order and duplicates, so an owner's place in the message is also the index in the list; an
// empty field gives an empty list. The bytes are read as UTF-8.
QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList list;
    list.reserve(texts.size());
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

}  // namespace

// The message accessors return the field's default when the server left a field out, so an
// incomplete message still gives a complete struct and no error is reported.
TOutfitMemorialData outfitMemorialDataFromMessage(
    const marok::protobuf::protocol::GameserverMessageOutfitMemorial& Message)
{
    TOutfitMemorialData data;
    data.baseGoldenOutfitCost = Message.base_golden_outfit_cost();
    data.oneAddonGoldenOutfitCost = Message.one_addon_golden_outfit_cost();
    data.fullGoldenOutfitCost = Message.full_golden_outfit_cost();
    data.baseTokenOutfitSilverTokens = Message.base_token_outfit_silver_tokens();
    data.baseTokenOutfitGoldTokens = Message.base_token_outfit_gold_tokens();
    data.oneAddonTokenOutfitSilverTokens = Message.one_addon_token_outfit_silver_tokens();
    data.oneAddonTokenOutfitGoldTokens = Message.one_addon_token_outfit_gold_tokens();
    data.fullTokenOutfitSilverTokens = Message.full_token_outfit_silver_tokens();
    data.fullTokenOutfitGoldTokens = Message.full_token_outfit_gold_tokens();
    data.baseGoldenOutfitOwners = toStringList(Message.base_golden_outfit_owners());
    data.oneAddonGoldenOutfitOwners = toStringList(Message.one_addon_golden_outfit_owners());
    data.fullGoldenOutfitOwners = toStringList(Message.full_golden_outfit_owners());
    data.baseTokenOutfitOwners = toStringList(Message.base_token_outfit_owners());
    data.oneAddonTokenOutfitOwners = toStringList(Message.one_addon_token_outfit_owners());
    data.fullTokenOutfitOwners = toStringList(Message.full_token_outfit_owners());
    return data;
}

}  // namespace marok::game
