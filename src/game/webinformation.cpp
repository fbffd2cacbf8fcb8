/*
 * Moves the two start-screen records between structs and JSON. Each record has one table that
 * pairs a JSON key with a struct member, and both readFields and documentOf walk that table, so an
 * entry added there is read and written alike. The public functions only choose the table.
 */
#include "game/webinformation.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <utility>

namespace marok::game {

namespace {

// A missing key or a string is not a double and fails here; 3.0 passes and 3.5 does not.
bool isWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

template <typename Record, std::size_t N>
int readFields(const QJsonDocument& document, Record& record,
               const std::pair<const char*, qint32 Record::*> (&fields)[N])
{
    // A null document or one holding an array gives an empty object, so nothing is read and the
    // record stays as it was.
    const QJsonObject object = document.object();
    int read = 0;
    for (const auto& [key, pField] : fields) {
        if (!isWholeNumber(object.value(QLatin1String(key))))
            continue;
        // A negative number is stored as 0 and still counts as read.
        record.*pField = ::shared::readJsonInt(object, QLatin1String(key), 0, std::numeric_limits<qint32>::max(), 0);
        ++read;
    }
    return read;
}

template <typename Record, std::size_t N>
QJsonDocument documentOf(const Record& record, const std::pair<const char*, qint32 Record::*> (&fields)[N])
{
    QJsonObject object;
    for (const auto& [key, pField] : fields) {
        // 0 is a real figure and is written; only negatives such as UNKNOWN_FIGURE are skipped, so
        // reading the document back leaves those fields alone.
        if (record.*pField >= 0)
            object.insert(QLatin1String(key), record.*pField);
    }
    return QJsonDocument(object);
}

const std::pair<const char*, qint32 TBoostedCreatureInformation::*> BOOSTED_CREATURE_FIELDS[] = {
    {"creatureraceid", &TBoostedCreatureInformation::CreatureRaceId},
    {"bossraceid", &TBoostedCreatureInformation::BossRaceId},
};

const std::pair<const char*, qint32 TLiveInformation::*> LIVE_INFORMATION_FIELDS[] = {
    {"playersonline", &TLiveInformation::PlayersOnline},          {"livestreams", &TLiveInformation::LiveStreams},
    {"livestreamviewer", &TLiveInformation::LiveStreamViewers},   {"videostreams", &TLiveInformation::VideoStreams},
    {"videostreamviewer", &TLiveInformation::VideoStreamViewers},
};

}  // namespace

int readBoostedCreatureInformation(const QJsonDocument& document, TBoostedCreatureInformation& information)
{
    return readFields(document, information, BOOSTED_CREATURE_FIELDS);
}

int readLiveInformation(const QJsonDocument& document, TLiveInformation& information)
{
    return readFields(document, information, LIVE_INFORMATION_FIELDS);
}

QJsonDocument toJsonDocument(const TBoostedCreatureInformation& information)
{
    return documentOf(information, BOOSTED_CREATURE_FIELDS);
}

QJsonDocument toJsonDocument(const TLiveInformation& information)
{
    return documentOf(information, LIVE_INFORMATION_FIELDS);
}

}  // namespace marok::game
