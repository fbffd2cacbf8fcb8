// The reward wall's bodies from the sample catalogue, in the layout the fake world writes them.
#include "rewardwallcatalogue.h"
#include "samplecatalogue.h"
#include "serverbodywriter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::test {

namespace {

// A reward's kinds, and a fixed reward's entries' kinds.
constexpr quint8 PICK = 1;
constexpr quint8 FIXED = 2;
constexpr quint8 OBJECT = 1;
constexpr quint8 WILDCARDS = 2;
constexpr quint8 BOOST = 3;
// Written just before the streak's end time in openBody.
constexpr quint8 RUNNING = 2;
constexpr quint8 INSTANT_ACCESS_BALANCE = 20;
// Seconds in a day, 64 bits wide so that multiplying by a day count in historyBody can't overflow
// an int.
constexpr qint64 DAY = 86400;

// Reads a [type, name, number] array. A value that isn't an array, or one that is too short, gives
// zeros and an empty name, because Qt's JSON getters fall back to defaults. The number goes
// through a double since an int can't hold the upper half of the quint32 range.
TRewardWallObject objectOf(const QJsonValue& value)
{
    const QJsonArray entry = value.toArray();
    return {quint16(entry.at(0).toInt()), entry.at(1).toString(), quint32(entry.at(2).toDouble())};
}

// The amount takes a single byte here, so it has to stay at 255 or below, whereas rowBody writes a
// pick's number in four. Returning the writer lets callers chain further entries.
TWireWriter& objectEntry(TWireWriter& writer, const TRewardWallObject& object)
{
    return writer.u8(OBJECT).u16(object.type).text(object.name).u8(object.number);
}

}  // namespace

const TRewardWallCatalogue& TRewardWallCatalogue::shared()
{
    // The lambda runs on the first call only, and C++ makes concurrent first callers wait for it.
    static const TRewardWallCatalogue catalogue = [] {
        TRewardWallCatalogue read;
        read.load();
        return read;
    }();
    return catalogue;
}

// Appends to the lists without clearing them, so it must run once on a fresh object, as shared()
// does. If the file can't be read, the numbers stay 0 and the lists empty.
void TRewardWallCatalogue::load()
{
    const QJsonObject wall = readSampleCatalogue(QStringLiteral("rewardwall.json"));
    const QJsonObject free = wall.value("free").toObject();
    m_freeObject = objectOf(free.value("object"));
    m_freeWildcards = quint8(free.value("wildcards").toInt());
    m_freeBoostMinutes = quint16(free.value("boost_minutes").toInt());
    m_pickCount = quint8(wall.value("pick_count").toInt());
    for (const QJsonValue& pick : wall.value("picks").toArray())
        m_picks.push_back(objectOf(pick));
    for (const QJsonValue& later : wall.value("later").toArray())
        m_later.push_back(objectOf(later));
    for (const QJsonValue& bonus : wall.value("bonuses").toArray())
        m_bonuses.emplace_back(bonus.toArray().at(0).toString(), quint8(bonus.toArray().at(1).toInt()));
    m_freeDays = quint8(wall.value("free_days").toInt());
    m_streak = quint8(wall.value("streak").toInt());
    m_instantAccesses = quint64(wall.value("instant_accesses").toDouble());
    for (const QJsonValue& value : wall.value("history").toArray()) {
        const QJsonArray entry = value.toArray();
        m_history.push_back({entry.at(0).toInt(), entry.at(1).toString(), quint16(entry.at(2).toInt())});
    }
}

QByteArray TRewardWallCatalogue::rowBody(const QByteArray& todaysPremiumHalf) const
{
    TWireWriter writer(0xe4);
    // The slot count is today plus the later days, so two later days give 3. Today's first half
    // then announces three entries, which must match the object, wildcards and boost written next.
    writer.u8(1 + m_later.size()).u8(FIXED).u8(3);
    objectEntry(writer, m_freeObject).u8(WILDCARDS).u8(m_freeWildcards).u8(BOOST).u16(m_freeBoostMinutes);
    QByteArray body = writer.bytes();
    if (todaysPremiumHalf.isEmpty()) {
        // A writer's first byte is the half's kind here, not an opcode.
        TWireWriter pick(PICK);
        pick.u8(m_pickCount).u8(m_picks.size());
        for (const TRewardWallObject& object : m_picks)
            pick.u16(object.type).text(object.name).u32(object.number);
        body += pick.bytes();
    } else {
        // The caller's bytes go in as they are, so they must already start with their kind byte,
        // as rewardWallFixedHalf's result does.
        body += todaysPremiumHalf;
    }
    // Both halves of a later day carry the same object.
    for (const TRewardWallObject& later : m_later)
        body += rewardWallFixedHalf(later) + rewardWallFixedHalf(later);
    // and here the number of bonuses.
    TWireWriter bonuses(quint8(m_bonuses.size()));
    for (const auto& bonus : m_bonuses)
        bonuses.text(bonus.first).u8(bonus.second);
    return body + bonuses.u8(m_freeDays).bytes();
}

QByteArray TRewardWallCatalogue::instantAccessesBody() const
{
    return TWireWriter(0xee).u8(INSTANT_ACCESS_BALANCE).u64(m_instantAccesses).bytes();
}

QByteArray TRewardWallCatalogue::openBody(quint32 streakEnd, const QString& partialText) const
{
    TWireWriter writer(0xe2);
    writer.u8(0).u32(0).u8(0);
    if (partialText.isEmpty())
        writer.u8(0);
    else
        writer.u8(1).text(partialText);
    return writer.u8(RUNNING).u32(streakEnd).u16(0).u8(m_streak).u8(0).bytes();
}

QByteArray TRewardWallCatalogue::historyBody(qint64 now) const
{
    TWireWriter writer(0xe5);
    writer.u8(m_history.size());
    // With `now` at 1700000000, an entry two days old is stamped 1699827200.
    for (const TRewardWallCollection& entry : m_history)
        writer.u32(quint64(now - entry.daysAgo * DAY)).u8(0).text(entry.text).u16(entry.streak);
    return writer.bytes();
}

// Type 3, name "ab" and amount 5 give the bytes 02 01 01 03 00 02 00 61 62 05: kind, entry count,
// entry kind, type, text length, text, amount.
QByteArray rewardWallFixedHalf(const TRewardWallObject& object)
{
    TWireWriter writer(FIXED);
    writer.u8(1);
    return objectEntry(writer, object).bytes();
}

}  // namespace marok::test
