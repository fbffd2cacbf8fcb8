#pragma once

// The market's server bodies as the game server writes them: little-endian numbers, texts with a
// 16-bit length, object types with a tier byte only for the kit's upgradeable blade.
#include "serverbodywriter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::test::marketwire {

using marok::test::TWireWriter;

constexpr quint16 KIT_UPGRADEABLE_BLADE = 114;

// The tier byte follows only the upgradeable blade.
inline TWireWriter& marketObjectType(TWireWriter& writer, quint16 typeId, quint8 tier = 0)
{
    writer.u16(typeId);
    return typeId == KIT_UPGRADEABLE_BLADE ? writer.u8(tier) : writer;
}

struct TStock
{
    quint16 typeId;
    quint8 tier;
    quint16 count;
};

inline QByteArray marketEnterBody(quint8 activeOffers, const std::vector<TStock>& stock)
{
    TWireWriter writer(246);
    writer.u8(activeOffers).u16(stock.size());
    for (const TStock& entry : stock)
        marketObjectType(writer, entry.typeId, entry.tier).u16(entry.count);
    return writer.bytes();
}

struct TWireOffer
{
    quint32 timestamp;
    quint16 counter;
    quint16 amount;
    quint64 piecePrice;
    QString characterName;
    quint8 state = 0;
    quint16 typeId = 0;
};

// An item's offers (type 3) carry the names, the history's (type 1) their type and end state,
// the own offers (type 2) their type.
inline QByteArray marketBrowseBody(quint8 browseType, quint16 typeId, const std::vector<TWireOffer>& buys,
                                   const std::vector<TWireOffer>& sells)
{
    TWireWriter writer(249);
    writer.u8(browseType);
    if (browseType == 3)
        marketObjectType(writer, typeId);
    for (const auto* pSide : {&buys, &sells}) {
        writer.u32(pSide->size());
        for (const TWireOffer& offer : *pSide) {
            writer.u32(offer.timestamp).u16(offer.counter);
            if (browseType != 3)
                marketObjectType(writer, offer.typeId);
            writer.u16(offer.amount).u64(offer.piecePrice);
            if (browseType == 1)
                writer.u8(offer.state);
            else if (browseType == 3)
                writer.text(offer.characterName);
        }
    }
    return writer.bytes();
}

struct TWireDay
{
    quint32 transactions;
    quint64 total;
    quint64 highest;
    quint64 lowest;
};

// The attribute texts by their index (0 to 21); the others are empty.
inline QByteArray marketDetailBody(quint16 typeId, const std::vector<std::pair<int, QString>>& attributes,
                                   const std::vector<TWireDay>& buyDays, const std::vector<TWireDay>& sellDays)
{
    TWireWriter writer(248);
    marketObjectType(writer, typeId);
    for (int index = 0; index < 22; ++index) {
        QString value;
        for (const auto& attribute : attributes)
            if (attribute.first == index)
                value = attribute.second;
        writer.text(value);
    }
    for (const auto* pDays : {&buyDays, &sellDays}) {
        writer.u8(pDays->size());
        for (const TWireDay& day : *pDays)
            writer.u32(day.transactions).u64(day.total).u64(day.highest).u64(day.lowest);
    }
    return writer.bytes();
}

inline QByteArray marketLeaveBody()
{
    return TWireWriter(247).bytes();
}

// A Message of a mode without extra fields, such as the market's (42).
inline QByteArray textMessageBody(quint8 mode, const QString& text)
{
    return TWireWriter(180).u8(mode).text(text).bytes();
}

}  // namespace marok::test::marketwire
