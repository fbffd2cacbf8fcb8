#pragma once

#include "game/gamesessionbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QTimer>

#include <memory>

namespace marok::sessiondump {
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
}  // namespace marok::sessiondump

namespace marok::game {

class TSessiondumpGameSessionMetaInfo;

// Replays a recorded session instead of talking to a server: a session-dump player feeds the
// recorded server messages into the session's message queue, so every handler updates its
// storage as in a live session. The session's clock is the player's progress clock: every
// component the building steps give the session clock, and the per-frame update, run on
// playback time.
class TSessiondumpGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    // What a reset request advances the per-frame components by, so that whatever would expire
    // within the next minute expires at once.
    static constexpr qint64 RESET_ADVANCE_MILLISECONDS = 60000;

    // The base's twelve client-wide services; the progress clock runs over the client clock.
    using TGameSessionBase::TGameSessionBase;
    ~TSessiondumpGameSession() override;

    // The base's queue, the meta information (std::invalid_argument "wrong type of
    // TGameSessionMetaInfo submitted" for another kind), the building steps with the queue wired
    // right after the handlers, then the player.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // Loads the settings of the meta information's character (after saving the current ones),
    // lets views drop what the storages no longer hold (action 281), starts loading the dump
    // and reports connected.
    void start() override;
    // Freezes playback time.
    void stop() override;
    // Keeps playback moving when no frame is rendered.
    void processNetwork() override;

    virtual std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> getProgressClockService() const;
    virtual std::shared_ptr<marok::sessiondump::TSessiondumpPlayer> getSessiondumpPlayer() const;
    // Empty before initialize.
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> getSessiondumpMetaInfo() const { return m_pMetaInfo; }
    const QTimer& getPlaybackTimer() const { return m_PlaybackTimer; }

public Q_SLOTS:
    // Nothing before the dump's metadata has loaded; then the base's frame at playback time
    // (the predicted time does not apply) and the next playback step.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;
    // Before the player jumps: per-frame state of the next minute expires, every container
    // closes and every chat channel is cleared.
    virtual void onRequestResetOfStorages();
    // The header's player is the player until the dump says otherwise.
    virtual void onSessiondumpMetadataLoaded();
    // A plain dump stays where it ended.
    virtual void onSessiondumpFinished();
    // A logout ends the playback; nothing else of the session's own actions concerns it.
    void onGameActionPublished(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

protected:
    // The loader and the player, connected to the session.
    virtual void setUpPlayback();
    // Lets the player emit the messages that are due.
    virtual void processPlayback();
    void startPlaybackTimer();
    // Stops playback time and steps for good, and ends the session as a server's closing of
    // the link ends a live one: the client returns to its start screen.
    void endPlayback();

    // Puts a progress clock over the session clock and makes it the session clock: the building
    // steps hand the session clock to their components, and they all run on playback time.
    std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> takeOverSessionClock();

    std::shared_ptr<marok::sessiondump::TSessiondumpProgressClockService> m_pProgressClockService =
        takeOverSessionClock();
    std::shared_ptr<marok::sessiondump::TSessiondumpPlayer> m_pSessiondumpPlayer;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> m_pMetaInfo;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QTimer m_PlaybackTimer;
    qint32 m_CharacterId = 0;
    bool m_playbackEnded = false;
};

}  // namespace marok::game
