#include "game/webinformation.h"

#include "shared/json/jsonvalidators.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace marok::game {

namespace {

const QString LAST_UPDATE_TIMESTAMP_KEY = QStringLiteral("lastupdatetimestamp");
const QByteArray DAILY_RESET_ZONE = QByteArrayLiteral("Europe/Berlin");
const QTime DAILY_RESET_TIME(10, 0);

bool isWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

// Read as 64 bits so that stamps after 2038 still compare right.
std::optional<qint64> lastUpdateTimestamp(const QJsonDocument& document)
{
    const QJsonValue value = document.object().value(LAST_UPDATE_TIMESTAMP_KEY);
    if (!isWholeNumber(value))
        return std::nullopt;
    return static_cast<qint64>(value.toDouble());
}

template <typename Record, std::size_t N>
void readFields(const QJsonDocument& document, Record& record,
                const std::pair<const char*, qint32 Record::*> (&fields)[N])
{
    const QJsonObject object = document.object();
    for (const auto& [key, pField] : fields)
        if (isWholeNumber(object.value(QLatin1String(key))))
            record
                .*pField = ::shared::readJsonInt(object, QLatin1String(key), 0, std::numeric_limits<qint32>::max(), 0);
}

template <typename Record, std::size_t N>
QJsonDocument documentOf(const Record& record, const std::pair<const char*, qint32 Record::*> (&fields)[N])
{
    QJsonObject object;
    for (const auto& [key, pField] : fields)
        object.insert(QLatin1String(key), record.*pField);
    return QJsonDocument(object);
}

const std::pair<const char*, qint32 TBoostedCreatureInformation::*> BOOSTED_CREATURE_FIELDS[] = {
    {"creatureraceid", &TBoostedCreatureInformation::CreatureRaceId},
    {"bossraceid", &TBoostedCreatureInformation::BossRaceId},
};

const std::pair<const char*, qint32 TLiveInformation::*> LIVE_INFORMATION_FIELDS[] = {
    {"playersonline", &TLiveInformation::PlayersOnline},
    {"twitchstreams", &TLiveInformation::TwitchStreams},
    {"twitchviewer", &TLiveInformation::TwitchViewers},
    {"gamingyoutubestreams", &TLiveInformation::YoutubeStreams},
    {"gamingyoutubeviewer", &TLiveInformation::YoutubeViewers},
};

}  // namespace

bool needsUpdateAfterDailyReset(const QJsonDocument& document, const QDateTime& time)
{
    const std::optional<qint64> stamp = lastUpdateTimestamp(document);
    if (!stamp)
        return true;
    const QTimeZone zone(DAILY_RESET_ZONE);
    const QDateTime local = time.toTimeZone(zone);
    QDate resetDate = local.date();
    if (local.time() < DAILY_RESET_TIME)
        resetDate = resetDate.addDays(-1);
    const QDateTime reset(resetDate, DAILY_RESET_TIME, zone);
    return *stamp < reset.toSecsSinceEpoch();
}

void setLastUpdateTimestamp(QJsonDocument& document, const QDateTime& time)
{
    QJsonObject object = document.object();
    object.insert(LAST_UPDATE_TIMESTAMP_KEY, time.toTimeZone(QTimeZone(DAILY_RESET_ZONE)).toSecsSinceEpoch());
    document.setObject(object);
}

bool isStampedWithin(const QJsonDocument& document, const QDateTime& time, qint64 maximumAgeSeconds)
{
    const std::optional<qint64> stamp = lastUpdateTimestamp(document);
    return stamp && *stamp >= time.toSecsSinceEpoch() - maximumAgeSeconds;
}

void readBoostedCreatureInformation(const QJsonDocument& document, TBoostedCreatureInformation& information)
{
    readFields(document, information, BOOSTED_CREATURE_FIELDS);
}

void readLiveInformation(const QJsonDocument& document, TLiveInformation& information)
{
    readFields(document, information, LIVE_INFORMATION_FIELDS);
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
