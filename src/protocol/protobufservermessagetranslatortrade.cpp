// Bodies of the NPC trade and player trade messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protocol/gameserver_npctrade.pb.h"
#include "protocol/gameserver_trade.pb.h"
#include "protocol/shared_market.pb.h"
#include "protocol/shared_objects.pb.h"
#include "protocol/world_appearances.pb.h"
#include "shared/iodevicereader.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::appearances::EAppearanceTypeKind;

void TProtobufServerMessageTranslator::parseNPCOffer(GameserverMessageNPCOffer& message)
{
    message.set_npc_name(m_pReader->readString().toStdString());
    message.set_currency_object_type(m_pReader->readUInt16());
    message.set_currency_name(m_pReader->readString().toStdString());
    const quint16 count = m_pReader->readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        NPCOffer* pOffer = message.add_offers();
        const quint16 typeId = m_pReader->readUInt16();
        // The data byte is always there; only counts and liquids give it a meaning.
        const quint8 data = m_pReader->readUInt8();
        AppearanceInstance* pObject = pOffer->mutable_object();
        pObject->set_type_id(typeId);
        const EAppearanceTypeKind kind = m_appearanceTypeSets.kindOf(typeId);
        if (kind == EAppearanceTypeKind::Cumulative)
            pObject->MutableExtension(CumulativeObject::cumulative_object)->set_count(data);
        else if (kind == EAppearanceTypeKind::Liquid)
            pObject->MutableExtension(LiquidObject::liquid_object)->set_liquid_type(data);
        pOffer->set_name(m_pReader->readString().toStdString());
        pOffer->set_weight(m_pReader->readUInt32());
        pOffer->set_buy_price(m_pReader->readUInt32());
        pOffer->set_sell_price(m_pReader->readUInt32());
    }
}

void TProtobufServerMessageTranslator::parsePlayerGoods(GameserverMessagePlayerGoods& message)
{
    const quint8 count = m_pReader->readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        AppearanceTypeAndCount* pGoods = message.add_goods();
        pGoods->set_type_id(m_pReader->readUInt16());
        pGoods->set_count(m_pReader->readUInt16());
    }
}

template <typename Message>
void TProtobufServerMessageTranslator::readTradeOffer(Message& message)
{
    message.set_player_name(m_pReader->readString().toStdString());
    const quint8 count = m_pReader->readUInt8();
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

}  // namespace marok::protocol
