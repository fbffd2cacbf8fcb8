#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <boost/circular_buffer.hpp>

#include <array>
#include <functional>
#include <memory>

class QJsonDocument;

namespace shared {
class IClockService;
class TJsonDocumentUploaderBase;
}  // namespace shared

namespace marok::logging {

// The graphics settings a spike report carries, read when the report is built.
struct TFrameSpikeGraphicsSettings
{
    QString renderer;
    bool lightEffectsActive = false;
    bool frameRateLimitActive = false;
    int frameRateLimit = 0;
    bool vsyncActive = false;
};

// The options and the renderer belong to higher layers; their owner passes a reader in.
using TFrameSpikeGraphicsSettingsReader = std::function<TFrameSpikeGraphicsSettings()>;

// Watches the duration of every drawn frame, the last 200 of them, and reports a single frame
// in the middle of that window that took more than ten times as long as the others on average
// and longer than any spike reported before.
class FPSDropsLogger : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t RECORDED_FRAMES = 200;
    // Spikes up to this long are never reported.
    static constexpr qint64 INITIAL_LARGEST_REPORTED_SPIKE = 300;
    // Start-up frames are slow for known reasons.
    static constexpr qint64 QUIET_START_MILLISECONDS = 60000;

    FPSDropsLogger(QUrl target, TFrameSpikeGraphicsSettingsReader readGraphicsSettings,
                   std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~FPSDropsLogger() override;

    // Once per frame, under the frame driver's mutex.
    void recordFrameDuration(qint64 milliseconds);
    // Forgets the recorded frames, after a frame that was long for a known reason; the largest
    // reported spike stays.
    void reset();
    void setCharacterAndWorld(const QString& characterName, const QString& worldName);

    std::size_t recordedFrameCount() const { return m_frameDurations.size(); }
    qint64 recordedDurationSum() const { return m_durationSum; }
    qint64 largestReportedSpike() const { return m_largestReportedSpike; }
    QUrl getTarget() const { return m_target; }
    QString getCharacterName() const { return m_characterName; }
    QString getWorldName() const { return m_worldName; }
    // x, y and z of the player's last known position.
    std::array<int, 3> getPlayerPosition() const { return {m_playerX, m_playerY, m_playerZ}; }
    ::shared::TJsonDocumentUploaderBase* getUploader() const { return m_pUploader.get(); }

public Q_SLOTS:
    // A shown dialog pauses the logger and empties its window; none shown resumes it.
    void onDialogVisibleChanged(bool Visible);
    void setPlayerPosition(int X, int Y, int Z);

private:
    void examineMiddleFrame();
    QJsonDocument buildReport(qint64 spike) const;

    boost::circular_buffer<qint64> m_frameDurations;
    qint64 m_durationSum = 0;
    qint64 m_largestReportedSpike = INITIAL_LARGEST_REPORTED_SPIKE;
    QUrl m_target;
    TFrameSpikeGraphicsSettingsReader m_readGraphicsSettings;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    int m_playerX = 0;
    int m_playerY = 0;
    int m_playerZ = 0;
    QString m_characterName;
    QString m_worldName;
    qint64 m_creationMilliseconds = 0;
    bool m_paused = false;
};

}  // namespace marok::logging
