// Bodies of the NPC trade, player trade, coin transaction and market statistics messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_market.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/shared_store_transactions.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::appearances::EAppearanceTypeKind;

void TProtobufServerMessageTranslator::parseNPCOffer(GameserverMessageNPCOffer& message)
{
    message.set_npc_name(m_cursor.readStringAsUtf8());
    message.set_currency_object_type(m_cursor.readUInt16());
    message.set_currency_name(m_cursor.readStringAsUtf8());
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        NPCOffer* pOffer = message.add_offers();
        // Held in a local because the id is needed twice: for the object itself and for the lookup
        // of its kind.
        const quint16 typeId = m_cursor.readUInt16();
        // The data byte is always there; only counts and liquids give it a meaning.
        const quint8 data = m_cursor.readUInt8();
        // The offer's object is filled by hand here instead of through readAppearanceInstance, as
        // an offer sends just a type id and one data byte.
        AppearanceInstance* pObject = pOffer->mutable_object();
        pObject->set_type_id(typeId);
        // The stream doesn't say what the data byte means; the kind registered for the type id
        // does. A data byte of 5 becomes a count of 5 for a cumulative type and liquid type 5 for
        // a liquid one; for other kinds it is read and dropped, so that the name after it is still
        // read from the right place.
        const EAppearanceTypeKind kind = m_appearanceKinds.kindOf(typeId);
        if (kind == EAppearanceTypeKind::Cumulative)
            pObject->MutableExtension(CumulativeObject::cumulative_object)->set_count(data);
        else if (kind == EAppearanceTypeKind::Liquid)
            pObject->MutableExtension(LiquidObject::liquid_object)->set_liquid_type(data);
        pOffer->set_name(m_cursor.readStringAsUtf8());
        pOffer->set_weight(m_cursor.readUInt32());
        pOffer->set_buy_price(m_cursor.readUInt32());
        pOffer->set_sell_price(m_cursor.readUInt32());
    }
}

void TProtobufServerMessageTranslator::parsePlayerGoods(GameserverMessagePlayerGoods& message)
{
    // The number of goods is one byte while each good's own count is 16 bits, so up to 255 types
    // can be listed with up to 65535 pieces each.
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        AppearanceTypeAndCount* pGoods = message.add_goods();
        pGoods->set_type_id(m_cursor.readUInt16());
        pGoods->set_count(m_cursor.readUInt16());
    }
}

// Both sides of a player trade share this layout, so one body serves the two message types; it
// needs only set_player_name and add_objects from them. The definition stands in this source file,
// ahead of the two callers that instantiate it.
template <typename Message>
void TProtobufServerMessageTranslator::readTradeOffer(Message& message)
{
    message.set_player_name(m_cursor.readStringAsUtf8());
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i)
        readAppearanceInstance(*message.add_objects(), 0);
}

void TProtobufServerMessageTranslator::parseOwnOffer(GameserverMessageOwnOffer& message)
{
    readTradeOffer(message);
}

void TProtobufServerMessageTranslator::parseCounterOffer(GameserverMessageCounterOffer& message)
{
    readTradeOffer(message);
}

void TProtobufServerMessageTranslator::parseTransactionDetails(GameserverMessageTransactionDetails& message)
{
    message.set_transaction_id(m_cursor.readUInt32());
    // The raw byte picks the layout of the rest of the body, so it is kept beside the checked enum
    // field. For a type that is neither single nor multi, nothing after this byte is read.
    const quint8 type = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageTransactionDetails::set_type, &TransactionDetailsType_IsValid, type,
                   "TransactionDetails.type");
    if (type == SINGLE_TRANSACTION) {
        SingleTransactionDetails* pSingle = message.mutable_single_transaction();
        pSingle->set_date(m_cursor.readUInt32());
        pSingle->set_description(m_cursor.readStringAsUtf8());
        pSingle->set_character_name(m_cursor.readStringAsUtf8());
        // Balance changes are read as signed values because they can go down as well as up; the
        // piece price between them is unsigned.
        pSingle->set_coin_balance_change(m_cursor.readInt32());
        pSingle->set_piece_price(m_cursor.readUInt64());
        pSingle->set_gold_balance_change(m_cursor.readInt64());
    } else if (type == MULTI_TRANSACTION) {
        MultiTransactionDetails* pMulti = message.mutable_multi_transaction();
        pMulti->set_character_name(m_cursor.readStringAsUtf8());
        pMulti->set_total_coins(m_cursor.readUInt32());
        pMulti->set_sold_coins(m_cursor.readUInt32());
        pMulti->set_coins_remaining_in_market(m_cursor.readUInt32());
        pMulti->set_piece_price(m_cursor.readUInt64());
        pMulti->set_received_gold(m_cursor.readUInt64());
        // The children come last, after the totals, and a count of zero leaves the list empty.
        const quint16 count = m_cursor.readUInt16();
        for (quint16 i = 0; i < count; ++i) {
            ChildTransactionDetails* pChild = pMulti->add_child_transaction_details();
            pChild->set_date(m_cursor.readUInt32());
            pChild->set_description(m_cursor.readStringAsUtf8());
            // The enum is checked against the child, not the outer message, since the currency
            // belongs to each child transaction.
            setCheckedEnum(*pChild, &ChildTransactionDetails::set_currency, &TRANSACTION_CURRENCY_IsValid,
                           m_cursor.readUInt8(), "ChildTransactionDetails.currency");
            pChild->set_balance_change(m_cursor.readInt64());
        }
    }
}

void TProtobufServerMessageTranslator::parseMarketStatistics(GameserverMessageMarketStatistics& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        AverageMarketPrice* pPrice = message.add_average_prices();
        const quint16 typeId = m_cursor.readUInt16();
        pPrice->set_type_id(typeId);
        // The tier byte is in the stream only for upgradeable types, so such an entry takes 11
        // bytes (2 + 1 + 8) and others 10 (2 + 8). The registered kinds must therefore agree with
        // the sender's: one wrong kind shifts this price and each entry after it by a byte. In
        // parseNPCOffer a wrong kind merely mislabels one object, as the data byte is read there
        // in any case.
        if (m_appearanceKinds.kindOf(typeId) == EAppearanceTypeKind::Upgradeable)
            pPrice->set_tier(m_cursor.readUInt8());
        pPrice->set_average_price(m_cursor.readUInt64());
    }
}

}  // namespace marok::protocol
