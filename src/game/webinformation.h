#pragma once

#include "shared/json/lastupdatestamp.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QtGlobal>

namespace marok::game {

// The boosted creature and boss of the day.
struct TBoostedCreatureInformation
{
    qint32 CreatureRaceId = 0;
    qint32 BossRaceId = 0;
};

// The live numbers of the start screen.
struct TLiveInformation
{
    qint32 PlayersOnline = 0;
    qint32 LiveStreams = 0;
    qint32 LiveStreamViewers = 0;
    qint32 VideoStreams = 0;
    qint32 VideoStreamViewers = 0;
};

// The stamp of cached web data and the daily reset, shared with the news.
using ::shared::isStampedWithin;
using ::shared::needsUpdateAfterDailyReset;
using ::shared::setLastUpdateTimestamp;

// Fill the fields whose keys the document holds as whole numbers, clamped to 0 .. 2^31 - 1;
// the other fields keep their values. Return how many fields the document gave.
int readBoostedCreatureInformation(const QJsonDocument& document, TBoostedCreatureInformation& information);
int readLiveInformation(const QJsonDocument& document, TLiveInformation& information);

// Documents holding exactly the record's keys, as replies and cache files use them.
QJsonDocument toJsonDocument(const TBoostedCreatureInformation& information);
QJsonDocument toJsonDocument(const TLiveInformation& information);

}  // namespace marok::game
