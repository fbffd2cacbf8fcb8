/*
 * Drives one active sound player through a cross-fade on a time that the loop itself counts up,
 * and prints the current and previous player after each update. Sounds are handed over as the
 * pending sound, and the player's finished signal ends the loop. The result depends both on that
 * signal and on sound A having been seen playing.
 */
#include "crossfadeprobe.h"

#include "sound/activesoundplayer.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"

#include <QObject>

namespace marok::soundprobe {

namespace {

// A fade-out far longer than the fade lets a broken player end the run.
constexpr qint64 LAST_STEP_MILLISECONDS = 60000;

QString describe(const marok::sound::TSoundPlayer* pPlayer)
{
    if (!pPlayer)
        return QStringLiteral("-");
    return QStringLiteral("%1:%2").arg(pPlayer->currentSound().id).arg(pPlayer->volume().fade);
}

}  // namespace

TCrossfadeProbe::TCrossfadeProbe(std::shared_ptr<marok::sound::TSoundPlayerManager> pPlayerManager,
                                 std::function<void(const QString&)> Print)
    : m_pPlayerManager(std::move(pPlayerManager))
    , m_print(std::move(Print))
{
}

int TCrossfadeProbe::run(const marok::sound::TSoundAsset& A, const marok::sound::TSoundAsset& B,
                         const std::function<void(qint64)>& BeforeStep, const std::function<void()>& AfterFade)
{
    marok::sound::TActiveSoundPlayer active(m_pPlayerManager);
    active.fadeDuration = 2000;
    active.fadeSteps = 100;
    active.enableLooping();
    bool finished = false;
    QObject::connect(&active, &marok::sound::TActiveSoundPlayer::finished, [&finished] { finished = true; });

    bool aPlayed = false;
    // Bounds the run: at 30 ms a step, 60000 ms allow at most 2001 steps when the finished signal
    // never comes.
    for (qint64 time = 0; time <= LAST_STEP_MILLISECONDS; time += STEP_MILLISECONDS) {
        if (BeforeStep)
            BeforeStep(time);
        if (time == 0)
            active.pendingSound = A;
        active.update(time);
        // Sticky: one step in which A is the current sound and plays is enough, whatever follows
        // after the switch.
        if (const auto* pCurrent = active.currentPlayer())
            aPlayed = aPlayed || (pCurrent->hasSound(A.id) && pCurrent->isPlaying());
        // The comparison is exact, so the switch time must stay a multiple of the step: 3000 / 30
        // hits it at step 100. With a step that misses it, B would never be set.
        if (time == SWITCH_MILLISECONDS) {
            active.pendingSound = B;
            active.processPendingSound();
        }
        m_print(QStringLiteral("t=%1 %2 %3")
                    .arg(time)
                    .arg(describe(active.currentPlayer()), describe(active.previousPlayer())));
        // Tested after the state line, so the last step still prints its players before
        // "finished".
        if (finished) {
            m_print(QStringLiteral("finished t=%1").arg(time));
            break;
        }
    }
    if (AfterFade)
        AfterFade();
    if (!aPlayed)
        m_print(QStringLiteral("sound %1 never played").arg(A.id));
    return aPlayed && finished ? 0 : 1;
}

}  // namespace marok::soundprobe
