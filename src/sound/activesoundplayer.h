#pragma once

#include "shared/clock/timeunits.h"
#include "sound/soundasset.h"
#include "sound/soundplayerhandle.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace marok::sound {

class TSoundPlayerManager;

// One channel of music or ambience that cross-fades: a new sound fades in on the current
// player while the one before fades out on the previous player. Owners set `pendingSound`;
// their per-frame update, with the session time, does the rest.
class TActiveSoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager);
    ~TActiveSoundPlayer() override;

    // Limited to 0..100.
    void setVolume(int Value);
    // The current sound at fade 0, the previous at full volume: a following startFadeOut ends
    // the current sound at the next update.
    void silenceCurrentSound();
    void startFadeOut();
    // Stops both players (they stay borrowed) and forgets the pending sound.
    void stop();
    // Milliseconds; -1 unless the current sound plays.
    int getPlayingOffset() const;
    void setPlayingOffset(int Milliseconds);
    int getDuration() const;
    bool isPlaying() const;
    void enableLooping();
    TSoundEffectID currentSoundId() const;

    void update(::shared::TMilliseconds Time);
    void processPendingSound();
    void updateFadeVolumes();
    void applyDistanceFactor();
    // The percentage a fade that began at `Start` has reached at `now`, in `fadeSteps` steps.
    int fadeProgress(::shared::TMilliseconds Start) const;

    // The borrowed players, null when there is none.
    const TSoundPlayer* currentPlayer() const;
    const TSoundPlayer* previousPlayer() const;

    int ownerKind = 0;
    TSoundAsset pendingSound;
    float pitch = 1.0f;
    quint8 distanceFactor = 100;
    quint8 volume = 100;
    ::shared::TMilliseconds now = 0;
    qint64 fadeInStart = 0;
    qint64 fadeOutStart = 0;
    qint64 fadeDuration = 0;
    quint8 fadeSteps = 20;
    bool looping = false;

Q_SIGNALS:
    void volumeChanged();
    void pitchChanged();
    void loopingChanged();
    void finished();
    void playingOffsetChanged();
    void currentSoundChanged();
    void playingChanged();

private:
    // Sets one player's fade and volume factors, logging a changed fade under `Label`.
    void updateFadeVolume(TSoundPlayer& Player, int Fade, const char* Label);

    std::weak_ptr<TSoundPlayerManager> m_pPlayerManager;
    std::optional<TSoundPlayerHandle> m_currentPlayer;
    std::optional<TSoundPlayerHandle> m_previousPlayer;
};

}  // namespace marok::sound
