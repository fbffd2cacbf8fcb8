/*
 * Plays the looping sound of the requested ambience stream and, on top of it, short effects that
 * come back after random delays. A caller sets the requested stream first and then calls
 * startAmbienceStream, which copies the stream's data, starts the loop and fills the schedule.
 * Each frame's update advances the loop and plays the effects that have come due, putting each
 * back with a new delay. Stopping hands the loop to the base class to fade out and empties the
 * schedule. The requested and the current stream are separate, so a change of options can start a
 * request that was silenced before.
 */
#include "sound/soundcontrollerambiencestream.h"

#include "config/marokconfig.h"
#include "shared/randomnumbergenerator.h"
#include "sound/activesoundplayer.h"
#include "sound/audiobackend.h"
#include "sound/soundconfiguration.h"
#include "sound/soundlogging.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayer.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace marok::sound {

namespace {

constexpr ::shared::TMilliseconds SHORTEST_DELAY = 1000;
constexpr int STREAM_AMBIENCE_OWNER_KIND = 2;

// Effects count as the same when both sound and delay agree, so entries listed twice in a stream
// are treated alike by rebuildSchedule.
bool sameEffect(const TDelayedSoundEffectInfo& Left, const TDelayedSoundEffectInfo& Right)
{
    return Left.numericSoundEffectId == Right.numericSoundEffectId && Left.delay == Right.delay;
}

}  // namespace

TSoundControllerAmbienceStream::~TSoundControllerAmbienceStream() = default;

void TSoundControllerAmbienceStream::update(const ::shared::TMilliseconds& Now)
{
    // The base class stores the frame time first, and runSchedule then decides by that time which
    // effects are due.
    TSoundControllerBase::update(Now);
    if (m_pLoopingPlayer)
        m_pLoopingPlayer->update(Now);
    runSchedule();
}

void TSoundControllerAmbienceStream::setStartScreenMode(bool StartScreen)
{
    // Only the request is reset here. A running loop and its schedule continue until
    // stopAmbienceStream is called.
    TSoundControllerBase::setStartScreenMode(StartScreen);
    if (StartScreen)
        m_requestedStream = 0;
}

// After stopAmbienceStream the loop belongs to the base class and m_pLoopingPlayer is null, so a
// stream that is merely fading out after a stop doesn't count as playing.
bool TSoundControllerAmbienceStream::isPlayingStream(TSoundEffectID StreamId) const
{
    return StreamId == m_currentStream.id && m_pLoopingPlayer && m_pLoopingPlayer->isPlaying();
}

bool TSoundControllerAmbienceStream::isSilenced() const
{
    const auto pConfiguration = configuration();
    return !pConfiguration || pConfiguration->masterVolume() == 0 || pConfiguration->ambienceVolume() == 0
        || pConfiguration->getSoundSettings().disableAmbienceStreams;
}

::shared::TMilliseconds TSoundControllerAmbienceStream::randomDelay(const TDelayedSoundEffectInfo& Effect)
{
    // A delay of 10000 draws between 5000 and 15000. A delay of 1500 draws between 750 and 2250,
    // and a draw of 800 is raised to 1000.
    const qint64 delay = Effect.delay;
    const qint64 half = delay / 2;
    const qint64 drawn = ::shared::TRandomNumberGenerator::instance()->getRandomNumber(
        std::min(delay - half, delay + half), std::max(delay - half, delay + half));
    return std::max<::shared::TMilliseconds>(static_cast<quint32>(drawn), SHORTEST_DELAY);
}

void TSoundControllerAmbienceStream::startAmbienceStream(bool CatchUp)
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    const TSoundEffectSettings settings = pConfiguration->getEffectSettings(
        marok::protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, nullptr, ESoundSource::Unspecified);
    if (!settings.enabled || settings.volume == 0 || isSilenced() || isPlayingStream(m_requestedStream))
        return;
    const std::optional<TAmbienceStreamInfo> stream = metadataManager()
        ? metadataManager()->getAmbienceStream(m_requestedStream)
        : std::nullopt;
    // An unknown stream changes nothing: the current loop and its schedule carry on.
    if (!stream)
        return;
    m_currentStream = *stream;
    // A player left from the previous stream is used again, and the new loop is passed to it as
    // its pending sound.
    if (!m_pLoopingPlayer)
        m_pLoopingPlayer = createActiveSoundPlayer();

    const TSoundAsset loop = soundManager() ? soundManager()->getSoundAsset(m_currentStream.loopingSoundId)
                                            : TSoundAsset();
    if (loop.isValid()) {
        if (CatchUp)
            m_pLoopingPlayer->update(currentTime());
        m_pLoopingPlayer->enableLooping();
        m_pLoopingPlayer->setVolume(settings.volume);
        m_pLoopingPlayer->fadeDuration = pConfiguration->getSoundSettings().ambienceStreamFadeDuration;
        m_pLoopingPlayer->fadeSteps = pConfiguration->getSoundSettings().fadeSteps;
        m_pLoopingPlayer->ownerKind = STREAM_AMBIENCE_OWNER_KIND;
        m_pLoopingPlayer->pendingSound = loop;
        m_pLoopingPlayer->processPendingSound();
        qCDebug(soundAmbienceLog).noquote() << "Start ambience stream " + describeSound(m_currentStream.loopingSoundId);
    } else {
        // Without a valid loop the previous one fades out, yet the schedule is still rebuilt
        // below, so the new stream's short effects play without a background loop.
        m_pLoopingPlayer->startFadeOut();
        qCDebug(soundAmbienceLog).noquote() << "Stop ambience stream due to invalid looping sound effect id "
                + describeSound(m_currentStream.loopingSoundId);
    }
    rebuildSchedule();
}

void TSoundControllerAmbienceStream::rebuildSchedule()
{
    const std::vector<TDelayedSoundEffectInfo>& effects = m_currentStream.delayedEffects;
    std::vector<::shared::TMilliseconds> delays;
    delays.reserve(effects.size());
    for (const TDelayedSoundEffectInfo& effect : effects)
        delays.push_back(randomDelay(effect));
    if (!delays.empty()) {
        // The soonest effect draws again and the others wait for it, so that a stream does not
        // open with all its effects at once.
        const std::size_t soonest = static_cast<std::size_t>(std::min_element(delays.begin(), delays.end())
                                                             - delays.begin());
        // Both values are copied because the loop below overwrites delays, including the soonest
        // entry. The entries after it must still subtract the first draw, not the new one. With
        // draws of 4000, 9000 and 6000 for three different effects, the first is drawn again and
        // the others wait 5000 and 2000.
        const TDelayedSoundEffectInfo soonestEffect = effects[soonest];
        const ::shared::TMilliseconds soonestDelay = delays[soonest];
        for (std::size_t index = 0; index < effects.size(); ++index)
            delays[index] = sameEffect(effects[index], soonestEffect) ? randomDelay(effects[index])
                                                                      : delays[index] - soonestDelay;
    }
    m_schedule.clear();
    for (std::size_t index = 0; index < effects.size(); ++index) {
        // An effect with the id 0 is not scheduled, though its delay has taken part in the draw
        // above and may have been the soonest.
        if (effects[index].numericSoundEffectId == 0)
            continue;
        m_schedule.emplace(currentTime() + delays[index], effects[index]);
        qCDebug(soundAmbienceLog).noquote()
            << "Append future ambience sound" << describeNumericSoundEffect(effects[index].numericSoundEffectId) << "in"
            << delays[index] / 1000 << "seconds";
    }
}

void TSoundControllerAmbienceStream::runSchedule()
{
    while (!m_schedule.empty()) {
        const auto earliest = m_schedule.begin();
        // The schedule is sorted by due time, so the first entry that lies in the future ends the
        // search.
        if (earliest->first > currentTime())
            return;
        // The effect is copied before the erase, which would leave a reference into the map
        // dangling.
        const TDelayedSoundEffectInfo effect = earliest->second;
        m_schedule.erase(earliest);

        TNumericSound numeric;
        numeric.numericSoundEffectId = effect.numericSoundEffectId;
        const TSoundPlayRequest request = makePlayRequest(numeric);
        // A sound id of 0 means that there is nothing to play. The effect still goes back into the
        // schedule below, as it does when no player was free.
        if (request.soundId != 0) {
            if (std::optional<TSoundPlayerHandle> handle = playSingleShotEffect(request.soundId, request.volume,
                                                                                request.pitch)) {
                qCDebug(soundAmbienceLog).noquote()
                    << "Play ambience numeric sound" << describeNumericSoundEffect(effect.numericSoundEffectId) << "at"
                    << currentTime();
                addActivePlayer(std::move(*handle));
            }
        }
        if (effect.numericSoundEffectId != 0) {
            // The next time counts from now and not from the missed due time, so after a long
            // pause an effect plays once instead of catching up on every repeat. As the delay is
            // at least 1000, the new entry lies in the future and the loop comes to an end.
            const ::shared::TMilliseconds delay = randomDelay(effect);
            m_schedule.emplace(currentTime() + delay, effect);
            qCDebug(soundAmbienceLog).noquote()
                << "Append future ambience numeric sound" << describeNumericSoundEffect(effect.numericSoundEffectId)
                << "in" << delay / 1000 << "seconds";
        }
    }
}

void TSoundControllerAmbienceStream::stopAmbienceStream(bool Immediately)
{
    // Without a looping player the schedule is empty too: it is only filled after the player has
    // been created, and it is cleared below when the player is given away.
    if (!m_pLoopingPlayer)
        return;
    if (Immediately)
        m_pLoopingPlayer->silenceCurrentSound();
    m_pLoopingPlayer->startFadeOut();
    keepFadingOut(std::move(m_pLoopingPlayer));
    m_schedule.clear();
    // Short effects that are already sounding are cut off only in an immediate stop; otherwise
    // they play to their end, and just no further ones follow.
    if (Immediately)
        for (TSoundPlayerHandle& handle : activePlayerHandles())
            handle->soundSource().stop();
    releaseFinishedPlayers();
}

void TSoundControllerAmbienceStream::onSoundConfigurationChanged()
{
    if (isSilenced()) {
        stopAmbienceStream(true);
        return;
    }
    // This picks up a request that could not start while ambience was silenced. No time is caught
    // up, so the loop starts without a prior update.
    if (!isPlayingStream(m_requestedStream))
        startAmbienceStream(false);
    // isSilenced returns true without a configuration, so the pointer is valid from here on.
    const quint8 volume = configuration()->ambienceVolume();
    const int limited = std::min<int>(volume, 100);
    if (m_pLoopingPlayer)
        m_pLoopingPlayer->setVolume(limited);
    for (TSoundPlayerHandle& handle : activePlayerHandles()) {
        // The levels are read, changed and written back, so that the random and distance parts of
        // each effect survive and only the option's share is replaced.
        TSoundVolume levels = handle->volume();
        levels.volume = volume;
        handle->setVolume(levels);
    }
    // Loops that are still fading out follow the new volume as well, or they would finish at the
    // old one.
    for (const auto& pPlayer : fadingOutPlayers())
        pPlayer->setVolume(limited);
}

}  // namespace marok::sound
