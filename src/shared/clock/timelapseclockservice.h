#pragma once

#include "shared/clock/clockservice.h"

#include <memory>

namespace shared {

// A clock that runs at an adjustable speed against a base clock: 1.0 follows it, 0 stops,
// 2.0 runs twice as fast, a negative speed runs backwards. The session-dump player derives
// its progress clock from it and repositions replays through setCurrentDateTime and
// setElapsedNanoseconds.
//
//   shared::TTimeLapseClockService replayClock(realClock);
//   replayClock.setSpeed(4.0);
//   replayClock.pause();      // remembers 4.0
//   replayClock.resume();     // back to 4.0, without a jump for the paused time
class TTimeLapseClockService : public IClockService
{
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> baseClock);

    qint64 currentTimestampMilliseconds() override;
    qint64 currentTimestampNanoseconds() override;
    qint64 currentTimestampMicroseconds() override;
    QDateTime currentDateTime() override;

    virtual qint64 startTimestampNanoseconds();
    // Only a running clock with a positive speed pauses; its speed is remembered.
    virtual void pause();
    // Sets the remembered speed (0.0 when the clock was never paused).
    virtual void resume();
    virtual void setSpeed(double speed);
    // Moves the start; the elapsed lapse time is kept.
    virtual void setCurrentDateTime(const QDateTime& dateTime);
    virtual void setElapsedNanoseconds(qint64 elapsedNanoseconds);

    double speed() const;

private:
    void advance();

    std::shared_ptr<IClockService> m_pBaseClock;
    qint64 m_startNanoseconds = 0;
    qint64 m_lastBaseNanoseconds = 0;
    qint64 m_elapsedNanoseconds = 0;
    double m_speed = 1.0;
    double m_rememberedSpeed = 0.0;
};

}  // namespace shared
