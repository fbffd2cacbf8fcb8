/*
 * Fades the ambient light towards a target and tracks the time of day, both on the timestamps
 * given to update. That call moves level and colour and stores the timestamp from which
 * setTimeOfDay and the time getters calculate, so time stands still between updates. The timer
 * only signals that the time of day should be read again.
 */
#include "worldmap/ambientlightstorage.h"

#include <algorithm>
#include <cmath>

namespace marok::worldmap {

namespace {

// Moves by one unit at most, so a value never overshoots its target and rests once it is there.
int stepTowards(int value, int target)
{
    if (value < target)
        return value + 1;
    if (value > target)
        return value - 1;
    return value;
}

}  // namespace

TAmbientLightStorage::TAmbientLightStorage(qint64 AmbientLightChangeDuration, QObject* pParent)
    : QObject(pParent)
    , m_fullChangeDuration(std::max<qint64>(AmbientLightChangeDuration, 0))
{
    m_timer.setInterval(TIME_OF_DAY_REFRESH_INTERVAL);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TAmbientLightStorage::interpolatedMarokTimeOfDayChanged);
    m_timer.start();
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // A timestamp that goes backwards adds nothing, and a long pause adds no more than one full
    // fade.
    const qint64 elapsed = std::clamp<qint64>(NextFramePredictedTimestamp - m_lastTimestamp, 0, m_fullChangeDuration);
    m_accumulatedTime += elapsed;
    // Without a duration every light applied at once, so there is nothing to fade.
    if (m_pTarget && m_fullChangeDuration > 0) {
        // If there were 255 steps, a duration of 5,100 would make each one 20 long; 50 accumulated
        // then give 2 steps and leave 10.
        const double step = double(m_fullChangeDuration) / FULL_CHANGE_STEPS;
        const qint64 steps = qint64(double(m_accumulatedTime) / step);
        if (steps > 0) {
            // Each value moves at most 255 units, so more steps change nothing.
            const int effectiveSteps = int(std::min<qint64>(steps, FULL_CHANGE_STEPS));
            int level = m_level;
            // An invalid colour starts the fade from black.
            int red = m_color.isValid() ? m_color.red() : 0;
            int green = m_color.isValid() ? m_color.green() : 0;
            int blue = m_color.isValid() ? m_color.blue() : 0;
            const QColor& target = m_pTarget->color;
            for (int i = 0; i < effectiveSteps; ++i) {
                level = stepTowards(level, m_pTarget->level);
                red = stepTowards(red, target.red());
                green = stepTowards(green, target.green());
                blue = stepTowards(blue, target.blue());
            }
            m_level = quint8(level);
            m_color = QColor::fromRgb(red, green, blue);
            // Only the time of whole steps is used up. The rest carries over to the next frame, so
            // short frames do not slow the fade.
            m_accumulatedTime -= qint64(double(steps) * step);
        }
    }
    m_lastTimestamp = NextFramePredictedTimestamp;
}

void TAmbientLightStorage::setTargetAmbientLight(const TAmbientLight& ambientLight)
{
    // The first light applies at once, as there is nothing to fade from. Later ones only replace
    // the target, and update moves the shown values towards it.
    if (m_pTarget && m_fullChangeDuration != 0) {
        *m_pTarget = ambientLight;
        return;
    }
    m_pTarget = std::make_unique<TAmbientLight>(ambientLight);
    m_level = ambientLight.level;
    m_color = ambientLight.color;
}

TAmbientLight TAmbientLightStorage::getAmbientLight() const
{
    return {m_level, m_color};
}

QColor TAmbientLightStorage::getAmbientLightColor() const
{
    // The level scales each channel: level 128 and red 200 give 100.
    return QColor::fromRgb(m_level * m_color.red() / 255, m_level * m_color.green() / 255,
                           m_level * m_color.blue() / 255, 255);
}

void TAmbientLightStorage::setTimeOfDay(float timeOfDay)
{
    // Stores the timestamp at which the time of day was 0; for 0.25 that is a quarter of a game
    // day before the last update.
    m_timeOfDayReference = m_lastTimestamp - qint64(double(timeOfDay) * MILLISECONDS_PER_GAME_DAY);
    Q_EMIT normalizedMarokTimeOfDayWasChanged();
}

float TAmbientLightStorage::getInterpolatedTimeOfDay() const
{
    // Does not wrap: half a game day after 0.75 was set this returns 1.25, and the normalized form
    // 0.25.
    return float(double(m_lastTimestamp - m_timeOfDayReference) / MILLISECONDS_PER_GAME_DAY);
}

double TAmbientLightStorage::getNormalizedTimeOfDay() const
{
    const double timeOfDay = getInterpolatedTimeOfDay();
    // floor rounds down for negative values too, so -0.25 becomes 0.75.
    return std::isfinite(timeOfDay) ? timeOfDay - std::floor(timeOfDay) : 0.0;
}

}  // namespace marok::worldmap
