#pragma once

#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "shared/clock/timeunits.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace marok::gamewindow {

// What the sidebar analysers share: their storages, length, graph, percentage and gauge-target
// forms.

// The character's storage that `get` gives, looked up through the session anew on each call, so
// that a widget never holds a storage of a character that is gone; null without a session.
template <typename TStorage>
std::shared_ptr<TStorage> characterStorage(const std::shared_ptr<game::IGameSession>& pSession,
                                           std::shared_ptr<TStorage> (config::TCharacterConfigurationManager::*get)()
                                               const)
{
    const auto pManager = pSession ? pSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? ((*pManager).*get)() : nullptr;
}

// A length as hours and minutes, "HH:MMh"; the hours go on past a day (6000 minutes read
// "100:00h"), a negative length reads "00:00h".
QString analyserSessionLengthText(::shared::TMilliseconds length);

// The graph points of 60 values, oldest first, spread over the last `spanMinutes`: x runs from
// -span (the oldest) to -span/60 (the newest), each a QVector2D.
template <typename TValue>
QVariantList analyserGraphPoints(const std::vector<TValue>& values, float spanMinutes);
// Makes `points` what analyserGraphPoints gives, writing only the points that differ: a graph
// refreshed every second mostly moves its newest point, and rebuilding the list allocates each
// of its 60 entries anew. True when a point changed, so that an unchanged line is not drawn again.
template <typename TValue>
bool updateAnalyserGraphPoints(QVariantList& points, const std::vector<TValue>& values, float spanMinutes);
// The largest of the values, 0 for none.
template <typename TValue>
double analyserLargestValue(const std::vector<TValue>& values);

// `part` of `total` in percent with one decimal, "37.5"; "0.0" over a total of 0.
QString analyserPercentageText(double fraction);
double analyserFraction(quint64 part, quint64 total);

// A double shown as a whole number: truncated toward zero and clamped to the unsigned range,
// NaN as 0.
quint64 clampedUnsigned64(double value);
quint32 clampedUnsigned32(double value);

// Whether `value` differs from the one the view was last told of; if so, it becomes that one. An
// analyser tells its view only of figures that changed: a figure told again unchanged costs the
// view a binding evaluation, and the rates and maxima stay the same through most refreshes.
template <typename TValue>
bool analyserShownValueChanges(std::optional<TValue>& shown, TValue value)
{
    if (shown == value)
        return false;
    shown = std::move(value);
    return true;
}

// The gauge target a player typed: a finite number of at least 0, held within [minimum, maximum]
// so that it reads back the same after a restart. Nothing (and a log line naming the text) for
// anything else.
std::optional<double> analyserGaugeTargetFromText(const QString& text, double minimum = 0.0,
                                                  double maximum = 2147483647.0);

}  // namespace marok::gamewindow
