/*
 * Cross-fades one sound channel between two borrowed players. Each update stores the time, tries
 * to start the pending sound, then recomputes both fades from their start times and writes changed
 * factors to the players. Replacing a playing sound takes two updates: the first moves it to the
 * previous role, the next borrows a player for the new one. The previous player is released once
 * its fade reaches 0. All fade arithmetic uses the time of the last update, so the channel stands
 * still without updates.
 */
#include "sound/activesoundplayer.h"

#include "sound/audiobackend.h"
#include "sound/soundlogging.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <utility>

namespace marok::sound {

namespace {

// Sets a factor of the player's volume; true when it changed.
bool setFactor(quint8& Factor, quint8 Value)
{
    if (Factor == Value)
        return false;
    Factor = Value;
    return true;
}

quint8 asFade(int Level)
{
    // A clock that went back would give a negative level, which as a factor would be loud.
    return static_cast<quint8>(std::clamp(Level, 0, 100));
}

}  // namespace

TActiveSoundPlayer::TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPlayerManager)
    : m_pPlayerManager(std::move(pPlayerManager))
{
}

TActiveSoundPlayer::~TActiveSoundPlayer() = default;

void TActiveSoundPlayer::setVolume(int Value)
{
    // Clamped as an int before narrowing: 300 becomes 100, where a bare cast to quint8 would give
    // 44.
    const auto limited = static_cast<quint8>(std::clamp(Value, 0, 100));
    if (limited == volume)
        return;
    volume = limited;
    updateFadeVolumes();
    Q_EMIT volumeChanged();
}

// Writes the fades directly, without touching the start times. The next updateFadeVolumes computes
// them anew, so startFadeOut has to follow before that for the silence to last.
void TActiveSoundPlayer::silenceCurrentSound()
{
    bool changed = false;
    if (m_currentPlayer && setFactor(m_currentPlayer->player().volume().fade, 0)) {
        m_currentPlayer->player().applyVolume();
        changed = true;
    }
    if (m_previousPlayer && setFactor(m_previousPlayer->player().volume().fade, volume)) {
        m_previousPlayer->player().applyVolume();
        changed = true;
    }
    if (changed)
        Q_EMIT volumeChanged();
}

void TActiveSoundPlayer::startFadeOut()
{
    if (!m_currentPlayer)
        return;
    // There is room for one fading sound only, so one still fading out is cut off here.
    if (m_previousPlayer) {
        m_previousPlayer->player().soundSource().stop();
        m_previousPlayer.reset();
    }
    m_previousPlayer = std::move(m_currentPlayer);
    // Moving from an optional leaves it engaged with a moved-from handle; the reset makes the
    // current role really empty.
    m_currentPlayer.reset();
    // The fade-out goes on from the level the sound had reached.
    const int reached = m_previousPlayer->player().volume().fade;
    // Dates the start back by the part of the fade already done. With a duration of 2000 and a
    // level of 60 the start lies 800 ms before now, so progress is 40 and the level 100 - 40 = 60.
    fadeOutStart = now - static_cast<qint64>(std::trunc(static_cast<double>(fadeDuration) * (100 - reached) / 100.0));
}

void TActiveSoundPlayer::stop()
{
    for (std::optional<TSoundPlayerHandle>* pHandle : {&m_currentPlayer, &m_previousPlayer}) {
        if (*pHandle) {
            (*pHandle)->player().soundSource().stop();
            (*pHandle)->player().reset();
        }
    }
    // Without this the next update would start the waiting sound.
    pendingSound = TSoundAsset();
    distanceFactor = 100;
    volume = 100;
    // The players stay borrowed, so the restored factors are written to them as well.
    applyDistanceFactor();
    updateFadeVolumes();
}

int TActiveSoundPlayer::getPlayingOffset() const
{
    if (!m_currentPlayer || !m_currentPlayer->player().isPlaying())
        return -1;
    return m_currentPlayer->player().soundSource().getPlayingOffset();
}

void TActiveSoundPlayer::setPlayingOffset(int Milliseconds)
{
    // Without a playing current sound the request is dropped; it is not kept for the pending one.
    if (m_currentPlayer && m_currentPlayer->player().isPlaying())
        m_currentPlayer->player().soundSource().setPlayingOffset(Milliseconds);
}

int TActiveSoundPlayer::getDuration() const
{
    return m_currentPlayer ? m_currentPlayer->player().soundSource().getDuration() : 0;
}

// A borrowed previous player counts as playing until update releases it. A pending sound alone
// does not count.
bool TActiveSoundPlayer::isPlaying() const
{
    if (m_previousPlayer)
        return true;
    return m_currentPlayer && m_currentPlayer->player().isPlaying();
}

// Also remembered in `looping`, because processPendingSound passes it on to each player it starts
// later.
void TActiveSoundPlayer::enableLooping()
{
    if (looping)
        return;
    looping = true;
    for (std::optional<TSoundPlayerHandle>* pHandle : {&m_currentPlayer, &m_previousPlayer})
        if (*pHandle)
            (*pHandle)->player().setLooping(true);
}

// The current player's sound wins over a pending one, so during a change this still names the old
// sound until it moves to the previous role.
TSoundEffectID TActiveSoundPlayer::currentSoundId() const
{
    if (m_currentPlayer)
        return m_currentPlayer->player().currentSound().id;
    return pendingSound.isValid() ? pendingSound.id : 0;
}

// Do not keep the pointer across an update, which may move the player to the other role or replace
// it.
const TSoundPlayer* TActiveSoundPlayer::currentPlayer() const
{
    return m_currentPlayer ? &m_currentPlayer->player() : nullptr;
}

const TSoundPlayer* TActiveSoundPlayer::previousPlayer() const
{
    return m_previousPlayer ? &m_previousPlayer->player() : nullptr;
}

void TActiveSoundPlayer::update(::shared::TMilliseconds Time)
{
    // Comes first because the pending sound's start times and the fades below are measured from
    // it.
    now = Time;
    if (pendingSound.isValid())
        processPendingSound();
    applyDistanceFactor();
    updateFadeVolumes();
    if (m_previousPlayer) {
        // Still audible, so the fade-out goes on and the end signals wait for a later update.
        if (m_previousPlayer->player().volume().fade != 0) {
            Q_EMIT playingOffsetChanged();
            return;
        }
        qCDebug(soundFadesLog) << "FadeOut Finished for" << m_previousPlayer->player().currentSound().toLogString();
        // Released before the signals, so a slot that asks isPlaying no longer sees the ended
        // fade-out. The log line above still needs the player.
        m_previousPlayer.reset();
        Q_EMIT playingChanged();
        Q_EMIT finished();
    }
    if (m_currentPlayer && m_currentPlayer->player().isPlaying())
        Q_EMIT playingOffsetChanged();
}

// Drops the request if the sound is already current, takes it back if it is fading out, and
// otherwise starts it on a free player. The pending sound is cleared only once one of these has
// succeeded.
void TActiveSoundPlayer::processPendingSound()
{
    if (!pendingSound.isValid())
        return;
    if (m_currentPlayer && m_currentPlayer->player().hasSound(pendingSound.id)) {
        pendingSound = TSoundAsset();
        return;
    }
    if (m_previousPlayer && m_previousPlayer->player().hasSound(pendingSound.id)) {
        // The wanted sound is still on the previous player, so the roles change instead of
        // starting it anew. The start times go along with their players. If there was no current
        // player, the previous role ends up empty.
        std::swap(m_currentPlayer, m_previousPlayer);
        std::swap(fadeInStart, fadeOutStart);
        pendingSound = TSoundAsset();
        return;
    }
    if (!m_currentPlayer) {
        if (const auto pManager = m_pPlayerManager.lock())
            m_currentPlayer = pendingSound.isStream ? pManager->acquireFreeStreamPlayer()
                                                    : pManager->acquireFreePlayer();
        // The manager is gone or has no free player. The sound stays pending, so the next update
        // tries again.
        if (!m_currentPlayer)
            return;
    }
    fadeInStart = now;
    fadeOutStart = now;
    TSoundPlayer& player = m_currentPlayer->player();
    if (player.isPlaying()) {
        // The player still plays the sound before: it fades out, and the next update borrows
        // a player for the pending sound.
        startFadeOut();
        return;
    }
    player.setSound(pendingSound);
    player.setLooping(looping);
    // Pitch is handed over only here, so a value set while a sound plays takes effect with the
    // next one.
    player.setPitch(pitch);
    pendingSound = TSoundAsset();
    // Both calls come before play, so the sound begins at its own level and not at one left on the
    // borrowed player: fade 0, or 100 when the fade duration is 0.
    applyDistanceFactor();
    updateFadeVolumes();
    player.play();
}

// The two directions mirror each other: at a progress of 25 a fade-in stands at 25 and a fade-out
// at 75.
void TActiveSoundPlayer::updateFadeVolumes()
{
    if (m_currentPlayer)
        updateFadeVolume(m_currentPlayer->player(), fadeProgress(fadeInStart), "FadeIn Value");
    if (m_previousPlayer)
        updateFadeVolume(m_previousPlayer->player(), 100 - fadeProgress(fadeOutStart), "FadeOut Value");
}

void TActiveSoundPlayer::updateFadeVolume(TSoundPlayer& Player, int Fade, const char* Label)
{
    TSoundVolume& factors = Player.volume();
    const quint8 fade = asFade(Fade);
    if (fade != factors.fade)
        qCDebug(soundFadesLog) << Label << int(fade) << "volume" << int(factors.volume)
                               << Player.currentSound().toLogString();
    // Both results are stored first; calling setFactor inside the || would skip the volume
    // whenever the fade had changed.
    const bool fadeChanged = setFactor(factors.fade, fade);
    const bool volumeChanged = setFactor(factors.volume, volume);
    if (fadeChanged || volumeChanged)
        Player.applyVolume();
}

// Owners write `distanceFactor` directly, so update copies it to the players each time; unchanged
// values cost no applyVolume.
void TActiveSoundPlayer::applyDistanceFactor()
{
    for (std::optional<TSoundPlayerHandle>* pHandle : {&m_currentPlayer, &m_previousPlayer})
        if (*pHandle && setFactor((*pHandle)->player().volume().distance, distanceFactor))
            (*pHandle)->player().applyVolume();
}

// With a duration of 2000 and 20 steps, 730 ms give 7.3, rounded to step 7, so 35. Rounding
// reaches the last step early: from 1950 ms on the result is 100. A start later than now gives
// zero or a negative value, which asFade limits.
int TActiveSoundPlayer::fadeProgress(::shared::TMilliseconds Start) const
{
    const qint64 elapsed = now - Start;
    // A duration of 0 means no fade: the full level applies at once.
    if (fadeDuration == 0 || elapsed >= fadeDuration)
        return 100;
    // Avoids dividing by zero below; without steps the fade stays at 0 and jumps to 100 at the
    // end.
    if (fadeSteps == 0)
        return 0;
    const double steps = std::round(static_cast<double>(fadeSteps) * static_cast<double>(elapsed)
                                    / static_cast<double>(fadeDuration));
    return static_cast<int>(std::trunc(steps / fadeSteps * 100.0));
}

}  // namespace marok::sound
