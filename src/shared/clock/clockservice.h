#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

namespace shared {

// The time as components see it. Timestamps are signed 64-bit counts since the Unix epoch.
// Ask a shared clock service instead of the system, so that a replayed session can run the
// same code at another speed (see TTimeLapseClockService).
//
//   std::shared_ptr<shared::IClockService> clock = std::make_shared<shared::TClockService>();
//   const qint64 now = clock->currentTimestampMilliseconds();
class IClockService
{
public:
    virtual ~IClockService() = default;

    virtual qint64 currentTimestampMilliseconds() = 0;
    virtual qint64 currentTimestampNanoseconds() = 0;
    virtual qint64 currentTimestampMicroseconds() = 0;
    virtual QDateTime currentDateTime() = 0;
};

// Real time: the wall time at construction plus a monotonic elapsed timer, so timestamps
// never jump when the system clock is changed; currentDateTime alone reads the system clock.
class TClockService : public IClockService
{
public:
    TClockService();

    qint64 currentTimestampMilliseconds() override;
    qint64 currentTimestampNanoseconds() override;
    qint64 currentTimestampMicroseconds() override;
    QDateTime currentDateTime() override;

private:
    QElapsedTimer m_elapsedTimer;
    qint64 m_startMilliseconds = 0;
};

}  // namespace shared
