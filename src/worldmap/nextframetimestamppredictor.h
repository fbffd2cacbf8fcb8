#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::worldmap {

// Predicts when the next frame will be shown, so that movements are drawn where they will be
// then and not where they were when drawing began.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> pClock);
    virtual ~TNextFrameTimestampPredictor();

    void setExpectedRenderDurationMicroseconds(qint64 duration) { m_expectedRenderDurationMicroseconds = duration; }
    qint64 getExpectedRenderDurationMicroseconds() const { return m_expectedRenderDurationMicroseconds; }
    // (clock microseconds + expected render duration) / 1000.
    qint64 predictNextFrameTimestampMilliseconds() const;

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_expectedRenderDurationMicroseconds = 0;
};

}  // namespace marok::worldmap
