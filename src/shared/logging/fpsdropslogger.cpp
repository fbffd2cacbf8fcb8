/*
 * Keeps a sliding window of frame durations with a running sum and uploads a report when the frame
 * in its middle stands out. recordFrameDuration updates both while no dialog is shown; once the
 * window is full and the first minute is over, it has the middle frame examined, which may build a
 * report and hand it to the uploader. The window and m_durationSum must change together, since the
 * averages are taken from the sum.
 */
#include "shared/logging/fpsdropslogger.h"

#include "shared/clock/clockservice.h"
#include "shared/network/jsondocumentuploaderbase.h"
#include "shared/survey/machineidentity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace marok::logging {

namespace {

constexpr int FRAME_SPIKE_DATA_TYPE = 3;
// In a full window, indexes 0 to 99 lie before the spike and 101 to 199 after it, which gives the
// two counts below; all three depend on RECORDED_FRAMES.
constexpr std::size_t SPIKE_INDEX = 100;
constexpr qint64 FRAMES_BEFORE_SPIKE = 100;
constexpr qint64 FRAMES_AFTER_SPIKE = 99;
constexpr double SPIKE_FACTOR = 10.0;

}  // namespace

// The clock must not be null, as it is read here; m_creationMilliseconds has to stay declared
// after m_pClock for that.
FPSDropsLogger::FPSDropsLogger(QUrl target, TFrameSpikeGraphicsSettingsReader readGraphicsSettings,
                               std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_frameDurations(RECORDED_FRAMES)
    , m_target(std::move(target))
    , m_readGraphicsSettings(std::move(readGraphicsSettings))
    , m_pClock(std::move(pClock))
    , m_pUploader(std::make_unique<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_unique<::shared::TJsonDocumentHttpPostSender>()))
    , m_creationMilliseconds(m_pClock->currentTimestampMilliseconds())
{
}

// Defined here, where TJsonDocumentUploaderBase is complete: the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
FPSDropsLogger::~FPSDropsLogger() = default;

void FPSDropsLogger::recordFrameDuration(qint64 milliseconds)
{
    if (m_paused)
        return;
    // push_back on a full buffer overwrites the oldest entry, so its duration must leave the sum
    // first.
    if (m_frameDurations.full())
        m_durationSum -= m_frameDurations.front();
    m_durationSum += milliseconds;
    m_frameDurations.push_back(milliseconds);

    // A clock set back before the creation counts as the first minute too.
    const qint64 sinceCreation = m_pClock->currentTimestampMilliseconds() - m_creationMilliseconds;
    if (sinceCreation < QUIET_START_MILLISECONDS || !m_frameDurations.full())
        return;
    examineMiddleFrame();
}

void FPSDropsLogger::examineMiddleFrame()
{
    const qint64 spike = m_frameDurations[SPIKE_INDEX];
    const double averageOfOthers = double(m_durationSum - spike) / double(RECORDED_FRAMES - 1);
    // With the others at 16 ms on average, the spike must exceed 160 ms, and the largest reported
    // one as well.
    if (!(double(spike) > averageOfOthers * SPIKE_FACTOR))
        return;
    if (spike <= m_largestReportedSpike)
        return;
    m_largestReportedSpike = spike;
    m_pUploader->upload(m_target, buildReport(spike));
}

QJsonDocument FPSDropsLogger::buildReport(qint64 spike) const
{
    qint64 sumBefore = 0;
    for (std::size_t index = 0; index < SPIKE_INDEX; ++index)
        sumBefore += m_frameDurations[index];
    // The sum covers the whole window, so the part after the spike needs no second loop.
    const qint64 sumAfter = m_durationSum - sumBefore - spike;
    const TFrameSpikeGraphicsSettings settings = m_readGraphicsSettings ? m_readGraphicsSettings()
                                                                        : TFrameSpikeGraphicsSettings();
    return QJsonDocument(QJsonObject{
        {QStringLiteral("dataType"), FRAME_SPIKE_DATA_TYPE},
        {QStringLiteral("clientID"), ::shared::machineIdentifier()},
        {QStringLiteral("playerPosition"), QStringLiteral("%1,%2,%3").arg(m_playerX).arg(m_playerY).arg(m_playerZ)},
        {QStringLiteral("characterName"), m_characterName},
        {QStringLiteral("worldName"), m_worldName},
        {QStringLiteral("renderer"), settings.renderer},
        {QStringLiteral("lightEffectsActive"), settings.lightEffectsActive},
        {QStringLiteral("frameRateLimitActive"), settings.frameRateLimitActive},
        {QStringLiteral("frameRateLimit"), settings.frameRateLimit},
        {QStringLiteral("vsyncActive"), settings.vsyncActive},
        {QStringLiteral("durationOfSpike"), double(spike)},
        {QStringLiteral("averageDurationBeforeSpike"), double(sumBefore / FRAMES_BEFORE_SPIKE)},
        {QStringLiteral("averageDurationAfterSpike"), double(sumAfter / FRAMES_AFTER_SPIKE)},
    });
}

void FPSDropsLogger::reset()
{
    // clear() keeps the capacity, so 200 new frames must arrive before the next examination.
    m_frameDurations.clear();
    m_durationSum = 0;
}

void FPSDropsLogger::setCharacterAndWorld(const QString& characterName, const QString& worldName)
{
    m_characterName = characterName;
    m_worldName = worldName;
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    if (Visible == m_paused)
        return;
    m_paused = Visible;
    if (m_paused)
        reset();
}

void FPSDropsLogger::setPlayerPosition(int X, int Y, int Z)
{
    m_playerX = X;
    m_playerY = Y;
    m_playerZ = Z;
}

}  // namespace marok::logging
