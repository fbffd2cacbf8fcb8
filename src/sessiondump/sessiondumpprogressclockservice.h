#pragma once

#include "shared/clock/timelapseclockservice.h"

#include <limits>
#include <memory>

namespace marok::sessiondump {

// The game time of a session-dump playback: a time-lapse clock over the client clock that also
// counts how much of the recording has been played. The progress can be frozen while the time
// runs on (playback paused), and pause stops both (session time paused). A new clock is frozen
// at progress 0.
class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService
{
public:
    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> pBaseClock);

    // Progress 0 lies now, and it runs.
    virtual void startProgress();
    // Milliseconds of the recording played.
    virtual qint64 getProgress();
    virtual void freezeProgress();
    virtual void unfreezeProgress();
    virtual bool isProgressRunning() const;
    // Moves the progress without changing whether it runs.
    virtual void setProgress(qint64 progress);

private:
    static constexpr qint64 RUNNING = std::numeric_limits<qint64>::max();

    qint64 m_progressOrigin = 0;
    qint64 m_frozenProgress = 0;
};

}  // namespace marok::sessiondump
