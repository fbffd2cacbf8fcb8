#pragma once

#include <QObject>
#include <QUrl>
#include <QtGlobal>

#include <boost/circular_buffer.hpp>

namespace marok::logging {

// Watches the duration of every drawn frame, the last 200 of them, for single long frames
// that it reports to `target`.
class FPSDropsLogger : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t RECORDED_FRAMES = 200;

    explicit FPSDropsLogger(QUrl target, QObject* pParent = nullptr);
    ~FPSDropsLogger() override;

    // Once per frame, under the frame driver's mutex.
    void recordFrameDuration(qint64 milliseconds);
    // Forgets the recorded frames, after a frame that was long for a known reason.
    void reset();

    std::size_t recordedFrameCount() const { return m_frameDurations.size(); }
    qint64 recordedDurationSum() const { return m_durationSum; }
    QUrl getTarget() const { return m_target; }

private:
    boost::circular_buffer<qint64> m_frameDurations;
    qint64 m_durationSum = 0;
    QUrl m_target;
};

}  // namespace marok::logging
