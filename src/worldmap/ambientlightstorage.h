#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <memory>

namespace marok::worldmap {

// A light level with its colour.
struct TAmbientLight
{
    quint8 level = 0;
    QColor color;
};

// The light of the world outside any light source, faded one unit at a time towards the
// server's target, and the game clock, which runs one game day per real hour between the
// server's announcements. Light and clock advance only with update.
class TAmbientLightStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    static constexpr int TIME_OF_DAY_REFRESH_INTERVAL = 10000;
    static constexpr qint64 MILLISECONDS_PER_GAME_DAY = 3600000;
    static constexpr int FULL_CHANGE_STEPS = 255;

    // The duration is the time a change of 255 units takes; 0 switches fading off.
    explicit TAmbientLightStorage(qint64 AmbientLightChangeDuration, QObject* pParent = nullptr);
    ~TAmbientLightStorage() override;

    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;
    virtual void setTargetAmbientLight(const TAmbientLight& ambientLight);
    virtual TAmbientLight getAmbientLight() const;
    // The colour dimmed by the level.
    virtual QColor getAmbientLightColor() const;
    // The fraction of the game day, 0 <= value < 1.
    virtual void setTimeOfDay(float timeOfDay);
    // Grows past 1 until the next announcement; it is never wrapped.
    virtual float getInterpolatedTimeOfDay() const;
    // The same wrapped into 0 <= value < 1 (0 for a value that is not finite), as clocks show it.
    double getNormalizedTimeOfDay() const;

    qint64 getAmbientLightChangeDuration() const { return m_fullChangeDuration; }
    const QTimer& getTimeOfDayTimer() const { return m_timer; }

Q_SIGNALS:
    void normalizedMarokTimeOfDayWasChanged();
    void interpolatedMarokTimeOfDayChanged();

private:
    qint64 m_fullChangeDuration;
    quint8 m_level = 0;
    QColor m_color;
    std::unique_ptr<TAmbientLight> m_pTarget;
    qint64 m_accumulatedTime = 0;
    qint64 m_lastTimestamp = 0;
    qint64 m_timeOfDayReference = 0;
    QTimer m_timer;
};

}  // namespace marok::worldmap
