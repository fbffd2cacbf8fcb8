#pragma once

// Server bodies of the trades over the kit's appearances, as the session tests send them.
#include "serverbodywriter.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace marok::test::tradebodies {

constexpr quint16 GOLD_COIN = 102;
constexpr quint16 MAROK_COIN = 105;
constexpr quint16 FLASK = 110;
constexpr quint16 TIERED_BLADE = 114;
constexpr quint16 HELM = 130;
constexpr quint16 CUMULATIVE = 140;

// One good of an NPC offer as the server writes it: the data byte is a count or a liquid.
struct TWireNpcGood
{
    quint16 typeId;
    quint8 data;
    QString name;
    quint32 weight;
    quint32 buyPrice;
    quint32 sellPrice;
};

// An NPC offer body of the given goods.
inline QByteArray npcOfferBody(const QString& npcName, quint16 currencyType, const QString& currencyName,
                               const std::vector<TWireNpcGood>& goods)
{
    TWireWriter writer(0x7a);
    writer.text(npcName).u16(currencyType).text(currencyName).u16(quint64(goods.size()));
    for (const TWireNpcGood& good : goods)
        writer.u16(good.typeId).u8(good.data).text(good.name).u32(good.weight).u32(good.buyPrice).u32(good.sellPrice);
    return writer.bytes();
}

// An NPC offer body: one helm, weight 3500, buy price 50, sell price 20.
inline QByteArray npcOfferBody(const QString& npcName, quint16 currencyType, const QString& currencyName)
{
    return npcOfferBody(npcName, currencyType, currencyName, {{HELM, 0, QStringLiteral("helm"), 3500, 50, 20}});
}

// The goods the character may sell: (type, count) pairs.
inline QByteArray playerGoodsBody(const std::vector<std::pair<quint16, quint16>>& goods)
{
    TWireWriter writer(0x7b);
    writer.u8(quint64(goods.size()));
    for (const auto& [typeId, count] : goods)
        writer.u16(typeId).u16(count);
    return writer.bytes();
}

// A resource balance: 0 bank gold, 1 inventory gold.
inline QByteArray resourceBalanceBody(quint8 type, quint64 value)
{
    return TWireWriter(0xee).u8(type).u64(value).bytes();
}

// A player-trade offer body (own 0x7d, counter 0x7e): 25 of the cumulative type, then the helms.
inline QByteArray tradeOfferBody(quint8 opcode, const QString& name, int helms)
{
    TWireWriter writer(opcode);
    writer.text(name).u8(quint64(helms + 1)).u16(CUMULATIVE).u8(25);
    for (int i = 0; i < helms; ++i)
        writer.u16(HELM);
    return writer.bytes();
}

// The auction's base-data reply for "Ayla": vocation 11 (promoted knight's 1), world type 2,
// outfit 128 with both add-ons, one fulfilled sell condition.
inline QByteArray characterTradeBaseDataBody()
{
    return TWireWriter(0x80)
        .u8(0)
        .text("Ayla")
        .u16(250)
        .u8(11)
        .u16(128)
        .u8(10)
        .u8(20)
        .u8(30)
        .u8(40)
        .u8(3)
        .u8(2)
        .u32(1700000000)
        .u32(1700600000)
        .u16(57)
        .u8(1)
        .text("no house")
        .u8(1)
        .bytes();
}

}  // namespace marok::test::tradebodies
