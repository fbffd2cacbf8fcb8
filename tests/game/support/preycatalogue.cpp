// The prey bodies from the sample catalogue the fake world sends with its world entry.
#include "preyserverbodies.h"
#include "samplecatalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

namespace marok::test {

namespace {

// This and TASK_POINTS are resource types for resourceBalanceBody(), not amounts; the amounts come
// from the catalogue.
constexpr quint8 PREY_WILDCARDS = 10;
constexpr quint8 TASK_POINTS = 50;
// Shared by all races and reward rows, so that the races' difficulty matches the rows of the
// table.
constexpr quint8 TASK_DIFFICULTY = 2;

// A missing key or a value that is no number gives 0. Whole numbers are exact up to 2^53.
quint64 number(const QJsonObject& object, const char* key)
{
    return quint64(object.value(QLatin1String(key)).toDouble());
}

// A race's name with the look the catalogue pictures it by.
TWireWriter& nameAndLook(TWireWriter& writer, const QJsonObject& race)
{
    // The look is an array: a type, an array of colours and one last number. The colours are
    // written without a count, so the catalogue must list as many as the reader expects.
    const QJsonArray look = race.value("look").toArray();
    writer.text(race.value("name").toString()).u16(quint64(look.at(0).toInt()));
    for (const QJsonValue& colour : look.at(1).toArray())
        writer.u8(quint64(colour.toInt()));
    return writer.u8(quint64(look.at(2).toInt()));
}

}  // namespace

QStringList catalogueWorldEntryPreyBodies()
{
    const QJsonObject prey = readSampleCatalogue(QStringLiteral("prey.json"));
    const QJsonArray races = prey.value("races").toArray();
    const QJsonArray prices = prey.value("prices").toArray();
    QList<quint16> raceIds;
    QList<QPair<quint16, quint8>> difficulties;
    for (const QJsonValue& race : races) {
        raceIds << quint16(number(race.toObject(), "id"));
        difficulties << qMakePair(raceIds.back(), TASK_DIFFICULTY);
    }
    QList<TTaskRewardRow> rewards;
    // Rating 3, for example, gives a small task of 300 kills for 3 points and a big one of 600 for
    // 9.
    for (quint8 rating = 1; rating <= 5; ++rating)
        rewards.push_back(
            {TASK_DIFFICULTY, rating, quint16(100 * rating), rating, quint16(200 * rating), quint16(3 * rating)});
    const QJsonObject task = prey.value("running_task").toObject();
    const QJsonObject active = prey.value("active").toObject();
    // The hunted prey names its race, while the running task gives an id, so the race is looked up
    // by name.
    const auto activeRace = std::find_if(races.begin(), races.end(), [&](const QJsonValue& race) {
        return race.toObject().value("name") == active.value("race");
    });
    // The failure does not return; the body is then built from an empty object, which avoids
    // reading past the end of the races.
    if (activeRace == races.end())
        ADD_FAILURE() << "the catalogue's hunted prey is none of its races";
    // Written by hand because preyActiveBody() has no room for a look; the slot, the state 2 and
    // the fields after the look keep its order.
    TWireWriter activeSlot(0xe8);
    activeSlot.u8(0).u8(2);
    nameAndLook(activeSlot, activeRace == races.end() ? QJsonObject{} : activeRace->toObject())
        .u8(number(active, "bonus"))
        .u16(number(active, "value"))
        .u8(number(active, "grade"))
        .u16(number(active, "seconds_left"))
        .u32(0)
        .u8(0);
    // The layout of preyGridBody() with looks added. The count is a single byte, so it can tell of
    // at most 255 races.
    TWireWriter listSlot(0xe8);
    listSlot.u8(1).u8(3).u8(quint64(races.size()));
    for (const QJsonValue& race : races)
        nameAndLook(listSlot, race.toObject());
    listSlot.u32(number(prey, "list_free_reroll_seconds")).u8(0);
    // The seven prices are taken by position, so the catalogue's array must follow the field order
    // of TPreyPricesBody.
    const QList<QByteArray> bodies = {
        resourceBalanceBody(PREY_WILDCARDS, number(prey, "wildcards")),
        resourceBalanceBody(TASK_POINTS, number(prey, "task_points")),
        preyPricesBody({quint32(prices.at(0).toInt()), quint8(prices.at(1).toInt()), quint8(prices.at(2).toInt()),
                        quint32(prices.at(3).toInt()), quint32(prices.at(4).toInt()), quint8(prices.at(5).toInt()),
                        quint8(prices.at(6).toInt())}),
        huntingTaskBaseDataBody(difficulties, rewards),
        huntingTaskGridBody(0, raceIds),
        huntingTaskRunningBody(1, quint16(number(task, "race")), task.value("big").toBool(),
                               quint16(number(task, "to_hunt")), quint16(number(task, "hunted")),
                               quint8(number(task, "rating"))),
        huntingTaskLockedBody(2, 0),
        activeSlot.bytes(),
        listSlot.bytes(),
        preyBestiaryBody(2, raceIds, 0),
    };
    QStringList hex;
    for (const QByteArray& body : bodies)
        hex << QString::fromLatin1(body.toHex());
    return hex;
}

}  // namespace marok::test
