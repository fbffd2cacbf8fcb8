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

// The live numbers of the start screen. A figure no answer has given yet is UNKNOWN_FIGURE, so
// that an answer that leaves one out does not show it as 0.
struct TLiveInformation
{
    static constexpr qint32 UNKNOWN_FIGURE = -1;

    qint32 PlayersOnline = UNKNOWN_FIGURE;
    qint32 LiveStreams = UNKNOWN_FIGURE;
    qint32 LiveStreamViewers = UNKNOWN_FIGURE;
    qint32 VideoStreams = UNKNOWN_FIGURE;
    qint32 VideoStreamViewers = UNKNOWN_FIGURE;
};

// The stamp of cached web data and the daily reset, shared with the news.
using ::shared::isStampedWithin;
using ::shared::needsUpdateAfterDailyReset;
using ::shared::setLastUpdateTimestamp;

// Fill the fields whose keys the document holds as whole numbers, clamped to 0 .. 2^31 - 1;
// the other fields keep their values. Return how many fields the document gave.
int readBoostedCreatureInformation(const QJsonDocument& document, TBoostedCreatureInformation& information);
int readLiveInformation(const QJsonDocument& document, TLiveInformation& information);

// Documents holding the record's keys, as replies and cache files use them; a field below 0 (a
// figure not known) is left out.
QJsonDocument toJsonDocument(const TBoostedCreatureInformation& information);
QJsonDocument toJsonDocument(const TLiveInformation& information);

}  // namespace marok::game
