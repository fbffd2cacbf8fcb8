#pragma once

#include "shared/clock/clockservice.h"

#include <atomic>
#include <memory>

namespace marok::test {

// A clock that moves only when the test says so. It keeps nanoseconds, so that the coarser
// units truncate the way a real clock's do; currentDateTime is in UTC.
class TFakeClock : public ::shared::IClockService
{
public:
    explicit TFakeClock(qint64 startMilliseconds = 0);
    static std::shared_ptr<TFakeClock> atNanoseconds(qint64 nanoseconds);

    void setMilliseconds(qint64 milliseconds);
    void advanceMilliseconds(qint64 milliseconds);
    void advanceNanoseconds(qint64 nanoseconds);

    qint64 currentTimestampMilliseconds() override;
    qint64 currentTimestampNanoseconds() override;
    qint64 currentTimestampMicroseconds() override;
    QDateTime currentDateTime() override;

private:
    // A second thread (a render thread, say) may read the time while the test moves it.
    std::atomic<qint64> m_nanoseconds{0};
};

}  // namespace marok::test
