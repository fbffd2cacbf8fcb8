#pragma once

#include "input/gameaction.h"
#include "protobuf/protocolmessagepointers.h"

#include <QObject>
#include <QString>

#include <limits>
#include <memory>

namespace marok::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

// Plays a loaded session dump into a session: its server messages come out as
// gameserverMessageAvailable when the progress clock reaches their time. Until the dump format
// and its player are built, nothing is ever loaded: the loader's failure comes out as
// sessiondumpLoadingError, and the player holds no messages, so no metadata is ever loaded.
class TSessiondumpPlayer : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 NO_STOP_TIME = std::numeric_limits<qint64>::max();

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
                       std::shared_ptr<TSessiondumpProgressClockService> pProgressClock, QObject* pParent = nullptr);
    ~TSessiondumpPlayer() override;

    virtual void startLoading();
    // Whether the dump's metadata (start time, duration) is there; playback time counts from then.
    virtual bool hasLoadedMetadata() const { return m_metadataLoaded; }
    // Emits every message whose time has come, none past the stop time.
    virtual void processDuePackets();
    // The player pauses its clock exactly at this playback time.
    virtual void setPlayUntil(qint64 PlaybackMilliseconds);
    virtual qint64 getPlayUntil() const { return m_playUntil; }
    virtual qint64 getCurrentPlaybackTime() const;
    // Clears the stop time and resumes the progress when it is paused.
    virtual void resume();
    virtual bool isPaused() const;
    // Keeps the larger of the known and the given duration.
    virtual void setMinimumDuration(qint64 DurationMilliseconds);
    virtual qint64 getDuration() const { return m_durationMilliseconds; }

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void finished();
    void gameserverMessageAvailable(marok::protobuf::TGameserverMessagePointer pMessage);
    void requestResetOfStorages();
    void sessiondumpLoadingError(QString ErrorDescription);
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void paused();

private:
    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock;
    qint64 m_playUntil = NO_STOP_TIME;
    qint64 m_durationMilliseconds = 0;
    bool m_metadataLoaded = false;
};

}  // namespace marok::sessiondump
