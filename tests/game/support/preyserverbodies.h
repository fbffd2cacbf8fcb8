#pragma once

// The prey slots', hunting tasks' and balances' server bodies as the game server writes them,
// for tests that script the fake game server. Creatures come without a look (look type 0 and
// object 0), but for the catalogue's.
#include "serverbodywriter.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace marok::test {

// Basic player data: free account, no premium end, a knight, the reached-main flag, no spells.
inline QByteArray playerDataBasicBody(bool reachedMain)
{
    return TWireWriter(0x9f).u8(0).u32(0).u8(1).u8(reachedMain ? 1 : 0).u16(0).u8(0).bytes();
}

inline QByteArray resourceBalanceBody(quint8 resourceType, quint64 amount)
{
    return TWireWriter(0xee).u8(resourceType).u64(amount).bytes();
}

inline QByteArray preyActiveBody(quint8 slot, const QString& name, quint8 bonusType, quint16 bonusValue, quint8 grade,
                                 quint16 timeLeft, quint32 freeRerollSeconds, quint8 extendType = 0)
{
    return TWireWriter(0xe8)
        .u8(slot)
        .u8(2)
        .text(name)
        .u16(0)
        .u16(0)
        .u8(bonusType)
        .u16(bonusValue)
        .u8(grade)
        .u16(timeLeft)
        .u32(freeRerollSeconds)
        .u8(extendType)
        .bytes();
}

inline QByteArray preyGridBody(quint8 slot, const QStringList& names, quint32 freeRerollSeconds)
{
    TWireWriter writer(0xe8);
    writer.u8(slot).u8(3).u8(quint64(names.size()));
    for (const QString& name : names)
        writer.text(name).u16(0).u16(0);
    return writer.u32(freeRerollSeconds).u8(0).bytes();
}

inline QByteArray preyBestiaryBody(quint8 slot, const QList<quint16>& raceIds, quint32 freeRerollSeconds)
{
    TWireWriter writer(0xe8);
    writer.u8(slot).u8(5).u16(quint64(raceIds.size()));
    for (const quint16 raceId : raceIds)
        writer.u16(raceId);
    return writer.u32(freeRerollSeconds).u8(0).bytes();
}

struct TPreyPricesBody
{
    quint32 listReroll = 0;
    quint8 bonusReroll = 0;
    quint8 choosePrey = 0;
    quint32 taskGoldReroll = 0;
    quint32 taskCancel = 0;
    quint8 taskRaceSelection = 0;
    quint8 taskRewardReroll = 0;
};

inline QByteArray preyPricesBody(const TPreyPricesBody& prices)
{
    return TWireWriter(0xe9)
        .u32(prices.listReroll)
        .u8(prices.bonusReroll)
        .u8(prices.choosePrey)
        .u32(prices.taskGoldReroll)
        .u32(prices.taskCancel)
        .u8(prices.taskRaceSelection)
        .u8(prices.taskRewardReroll)
        .bytes();
}

// One row of the hunting-task reward table: difficulty, rating, small amount and reward, big
// amount and reward.
struct TTaskRewardRow
{
    quint8 difficulty;
    quint8 rating;
    quint16 smallAmount;
    quint16 smallReward;
    quint16 bigAmount;
    quint16 bigReward;
};

inline QByteArray huntingTaskBaseDataBody(const QList<QPair<quint16, quint8>>& raceDifficulties,
                                          const QList<TTaskRewardRow>& rows)
{
    TWireWriter writer(0xba);
    writer.u16(quint64(raceDifficulties.size()));
    for (const auto& race : raceDifficulties)
        writer.u16(race.first).u8(race.second);
    writer.u8(quint64(rows.size()));
    for (const TTaskRewardRow& row : rows)
        writer.u8(row.difficulty)
            .u8(row.rating)
            .u16(row.smallAmount)
            .u16(row.smallReward)
            .u16(row.bigAmount)
            .u16(row.bigReward);
    return writer.bytes();
}

inline QByteArray huntingTaskGridBody(quint8 slot, const QList<quint16>& raceIds)
{
    TWireWriter writer(0xbb);
    writer.u8(slot).u8(2).u16(quint64(raceIds.size()));
    for (const quint16 raceId : raceIds)
        writer.u16(raceId).u8(1);
    return writer.u32(0).bytes();
}

inline QByteArray huntingTaskRunningBody(quint8 slot, quint16 raceId, bool big, quint16 toHunt, quint16 hunted,
                                         quint8 rating)
{
    return TWireWriter(0xbb)
        .u8(slot)
        .u8(4)
        .u16(raceId)
        .u8(big ? 1 : 0)
        .u16(toHunt)
        .u16(hunted)
        .u8(rating)
        .u32(0)
        .bytes();
}

inline QByteArray huntingTaskLockedBody(quint8 slot, quint8 unlockOption)
{
    return TWireWriter(0xbb).u8(slot).u8(0).u8(unlockOption).u32(0).bytes();
}

// The bodies the fake world sends with its world entry, from the sample catalogue: the wildcards
// and task points, the prices, the hunting tasks (choosing, running, locked) and the prey slots
// (hunting with its look, a list of the races with theirs, choosing from the bestiary); as hex.
QStringList catalogueWorldEntryPreyBodies();

}  // namespace marok::test
