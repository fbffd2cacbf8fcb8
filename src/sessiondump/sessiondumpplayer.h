#pragma once

#include "gameactions/gameaction.h"
#include "protobuf/protocolmessagepointers.h"
#include "sessiondump/lightweightsessiondumpmessageprocessor.h"
#include "sessiondump/sessiondumprecords.h"
#include "shared/clock/clockservice.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/connections/reentrancyguard.h"

#include <QObject>
#include <QString>

#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace marok::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

// Plays a session dump into a session: once per frame it lets the loader emit the server
// messages whose time the progress clock has reached, within a budget of real time. It can be
// paused, held at a time stamp, sped up and made to skip forwards or backwards (by keyframe).
// While skipping or above 16x, effects and text messages are dropped; market messages always.
class TSessiondumpPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 NO_HOLD = std::numeric_limits<qint64>::max();
    static constexpr qint64 STEP_BUDGET_MILLISECONDS = 200;
    static constexpr double FILTER_SPEED_LIMIT = 16.0;

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock, QObject* pParent = nullptr);
    ~TSessiondumpPlayer() override;

    // The clock that measures real time per step; a real clock unless set before startLoading.
    void setRealClockService(std::shared_ptr<::shared::IClockService> pClockService);

    virtual void processSessiondump();
    virtual void setHoldTimestamp(qint64 timestamp);
    virtual qint64 getHoldTimestamp() const;
    virtual qint64 getCurrentTimestamp() const;
    virtual qint64 getProcessedTimestamp() const;
    virtual void startLoading();
    virtual void pause();
    virtual void play();
    virtual bool isPlaying() const;
    virtual void stopTime();
    virtual void continueTime();
    virtual bool isPaused() const;
    virtual void fastForward();
    virtual void setPlayspeed(double playspeed);
    virtual double getCurrentPlayspeed() const;
    virtual void skipTo(qint64 timestamp, double playspeedAfterwards);
    virtual void clearSkipToMarker();
    virtual bool isPlaybackLocked() const;
    virtual qint64 getDuration() const;
    virtual void addKeyframe(qint64 timestamp, quint32 devicePosition);
    virtual void updateDuration(qint64 duration);
    virtual void updateLoadedDuration(qint64 loadedDuration);
    virtual double getLoadedFraction() const;
    virtual bool hasSkipToMarker() const;
    virtual TSessiondumpMetadata getMetadata() const;
    bool isMetadataLoaded() const { return m_metadataLoaded; }
    bool isBehind() const { return m_behind; }
    qint64 getLoadedDuration() const { return m_loadedDuration; }

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void onSessiondumpMetadataLoaded();
    virtual void onSessiondumpLoaded();
    virtual void onGameserverMessageAvailable(marok::protobuf::TGameserverMessagePointer pGameserverMessage);

protected Q_SLOTS:
    virtual void onSkipToMarkerReached();
    virtual void onSessiondumpFinished();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void preprocessingMessageAvailable(
        marok::sessiondump::TSessiondumpPacketInfo PacketInfo, marok::sessiondump::TSessiondumpMessageInfo MessageInfo,
        marok::sessiondump::TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction
            RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(marok::protobuf::TGameserverMessagePointer pGameserverMessage);
    void gameclientMessageAvailable(marok::protobuf::TGameclientMessagePointer pGameclientMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void sessiondumpLoadingError(QString ErrorMessage);
    void finishedLoadingSessiondump();
    void currentPlayspeedChanged();

private:
    struct TSkipToMarker
    {
        qint64 timestamp = 0;
        double playspeed = 1.0;
    };

    // The keyframe at or before the time, else the first; none without keyframes.
    std::map<qint64, quint32>::const_iterator findKeyframe(qint64 timestamp) const;
    // Keyframes and the loaded duration, from the first pass.
    void indexPreprocessedMessage(
        const TSessiondumpPacketInfo& packet, const TSessiondumpMessageInfo& message,
        const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& readRawBytes);
    double clockSpeed() const;

    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock;
    std::shared_ptr<::shared::IClockService> m_pRealClock;
    qint64 m_holdTimestamp = NO_HOLD;
    std::map<qint64, quint32> m_keyframes;
    qint64 m_duration = 0;
    qint64 m_loadedDuration = 0;
    qint64 m_processedTimestamp = 0;
    bool m_behind = false;
    double m_achievedPlayspeed = 1.0;
    std::optional<TSkipToMarker> m_skipToMarker;
    bool m_metadataLoaded = false;
    bool m_finishedEmitted = false;
    quint32 m_lastIndexedPacketStart = std::numeric_limits<quint32>::max();
    ::shared::TReentrancyFlag m_busy{QStringLiteral("TSessiondumpPlayer::processSessiondump()")};
    ::shared::TQtConnectionManager m_connectionManager;
};

}  // namespace marok::sessiondump
