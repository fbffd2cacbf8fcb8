#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::worldmap {

class ISessionClockSource;

// Predicts when the next frame will be shown, so that movements are drawn where they will be
// then and not where they were when drawing began. Reads the primary session's clock while
// there is one, so that a recorded session animates at its own pace.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pDefaultClock);
    virtual ~TNextFrameTimestampPredictor();

    // (current clock's microseconds + timestamp offset) / 1000, in milliseconds.
    virtual qint64 predictNextFrameTimestamp() const;
    // The expected time until the frame is shown, in microseconds.
    virtual void setTimestampOffset(qint64 offsetMicroseconds);
    qint64 getTimestampOffset() const { return m_timestampOffset; }
    // An empty session, or one without a clock, brings back the default clock.
    void setGameSession(std::shared_ptr<ISessionClockSource> pGameSession);
    std::shared_ptr<ISessionClockSource> getGameSession() const { return m_pGameSession; }

private:
    std::shared_ptr<::shared::IClockService> m_pDefaultClock;
    std::shared_ptr<::shared::IClockService> m_pCurrentClock;
    qint64 m_timestampOffset = 0;
    std::shared_ptr<ISessionClockSource> m_pGameSession;
};

}  // namespace marok::worldmap
