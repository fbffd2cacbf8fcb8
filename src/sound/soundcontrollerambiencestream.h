#pragma once

#include "sound/soundcontrollerbase.h"
#include "sound/soundmetadata.h"

#include <map>
#include <memory>

namespace marok::sound {

// The background sound of the area the server names: one loop that fades in and out, plus
// short effects that recur after random delays.
class TSoundControllerAmbienceStream : public TSoundControllerBase
{
    Q_OBJECT

public:
    // Recurring effects by due time; effects due in the same millisecond all play.
    using TSchedule = std::multimap<::shared::TMilliseconds, TDelayedSoundEffectInfo>;

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceStream() override;

    void update(const ::shared::TMilliseconds& Now) override;
    // The start screen forgets the requested stream.
    void setStartScreenMode(bool StartScreen) override;

    void setRequestedStream(TSoundEffectID StreamId) { m_requestedStream = StreamId; }
    TSoundEffectID requestedStream() const { return m_requestedStream; }
    bool isPlayingStream(TSoundEffectID StreamId) const;
    // Starts the requested stream unless it plays already or the options silence ambience.
    // Catching up brings the loop to the current time before it starts.
    void startAmbienceStream(bool CatchUp);
    void stopAmbienceStream(bool Immediately);

    const TActiveSoundPlayer* loopingPlayer() const { return m_pLoopingPlayer.get(); }
    const TAmbienceStreamInfo& currentStream() const { return m_currentStream; }
    const TSchedule& schedule() const { return m_schedule; }

protected Q_SLOTS:
    void onSoundConfigurationChanged() override;

private:
    // The effect's delay varied by up to half of it either way; never below a second, so that
    // an effect without delay cannot fire in every frame.
    static ::shared::TMilliseconds randomDelay(const TDelayedSoundEffectInfo& Effect);
    void rebuildSchedule();
    void runSchedule();
    bool isSilenced() const;

    TAmbienceStreamInfo m_currentStream;
    std::unique_ptr<TActiveSoundPlayer> m_pLoopingPlayer;
    TSchedule m_schedule;
    TSoundEffectID m_requestedStream = 0;
};

}  // namespace marok::sound
