/*
 * Runs the background music as a small state machine on one player. A template moves from
 * m_requestedMusic over m_pendingMusic to m_currentMusic, and tick makes both moves: it notices
 * that the player has stopped, has the next pause set, and once that is over picks the request and
 * starts it on a later tick. Triggers, start screen, options and battlesign change only the
 * request, the pause or the fade-out and leave the starting to tick. Pauses and repeat times are
 * whole seconds on the clock that update sets, so without update no pause runs out.
 */
#include "sound/soundcontrollermusic.h"

#include "config/marokconfig.h"
#include "protobuf/sound/sounds-common.pb.h"
#include "shared/randomnumbergenerator.h"
#include "sound/activesoundplayer.h"
#include "sound/soundconfiguration.h"
#include "sound/soundlogging.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"

#include <QDebug>

#include <algorithm>

namespace marok::sound {

namespace {

namespace proto = marok::protobuf::sound;
constexpr int MUSIC_OWNER_KIND = 1;

bool isOfType(const std::optional<TMusicTemplateInfo>& Music, int Type)
{
    return Music && Music->musicType == Type;
}

// A request for one of these types fades out a different track that is playing, and starts without
// a pause once the player is silent.
bool isImmediateOrTitle(const std::optional<TMusicTemplateInfo>& Music)
{
    return isOfType(Music, proto::MUSIC_TYPE_MUSIC_IMMEDIATE) || isOfType(Music, proto::MUSIC_TYPE_MUSIC_TITLE);
}

QString typeName(int Type)
{
    switch (Type) {
    case proto::MUSIC_TYPE_MUSIC:
        return QStringLiteral("Music");
    case proto::MUSIC_TYPE_MUSIC_IMMEDIATE:
        return QStringLiteral("Immediate");
    case proto::MUSIC_TYPE_MUSIC_TITLE:
        return QStringLiteral("Title");
    default:
        return QStringLiteral("Unknown");
    }
}

QString kindName(const std::optional<TMusicTemplateInfo>& Music)
{
    if (isOfType(Music, proto::MUSIC_TYPE_MUSIC_IMMEDIATE))
        return QStringLiteral("immediate music");
    if (isOfType(Music, proto::MUSIC_TYPE_MUSIC_TITLE))
        return QStringLiteral("title music");
    return QStringLiteral("music");
}

}  // namespace

TSoundControllerMusic::TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                                             std::shared_ptr<TSoundManager> pSoundManager,
                                             std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                                             std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent)
    : TSoundControllerBase(std::move(pMetadataManager), std::move(pSoundManager), std::move(pPlayerManager),
                           std::move(pConfiguration), pParent)
    , m_pPlayer(createActiveSoundPlayer())
{
    // Read through configuration(), as the parameter was moved into the base above and is empty by
    // now.
    const marok::config::TSoundSettings settings = configuration() ? configuration()->getSoundSettings()
                                                                   : marok::config::TSoundSettings();
    m_pPlayer->ownerKind = MUSIC_OWNER_KIND;
    m_pPlayer->fadeDuration = settings.musicFadeDuration;
    m_pPlayer->fadeSteps = settings.fadeSteps;
}

TSoundControllerMusic::~TSoundControllerMusic() = default;

void TSoundControllerMusic::update(const ::shared::TMilliseconds& Now)
{
    TSoundControllerBase::update(Now);
    // The player goes first so that tick sees its state after this step; the seconds must be set
    // before tick compares them with the pause.
    m_pPlayer->update(Now);
    m_currentSeconds = Now / 1000;
    tick();
}

qint64 TSoundControllerMusic::drawSeconds(const std::pair<quint16, quint16>& Range) const
{
    // The configured pair may come in either order: (300, 120) draws between 120 and 300.
    const qint64 low = std::min(Range.first, Range.second);
    const qint64 high = std::max(Range.first, Range.second);
    return ::shared::TRandomNumberGenerator::instance()->getRandomNumber(low, high);
}

// Counts from the current second and replaces a pause that is still running. At second 500 a drawn
// pause of 90 gives 590; IMMEDIATE and unknown kinds give 500, which tick accepts at once.
void TSoundControllerMusic::setPause(int Kind)
{
    const marok::config::TSoundSettings settings = configuration() ? configuration()->getSoundSettings()
                                                                   : marok::config::TSoundSettings();
    qint64 pause = 0;
    switch (Kind) {
    case IMMEDIATE:
        qCDebug(soundMusicLog).noquote() << "setting music pause to immediate (0 seconds)";
        break;
    case FIRST_TRACK:
        pause = drawSeconds(settings.musicRandomDelayFirstTrackSeconds);
        qCDebug(soundMusicLog).noquote()
            << QStringLiteral("setting music pause to first track (%1 seconds)").arg(pause);
        break;
    case BETWEEN_MUSIC:
        pause = drawSeconds(settings.musicRandomDelayNextTrackSeconds);
        qCDebug(soundMusicLog).noquote()
            << QStringLiteral("setting music pause to between music (%1 seconds)").arg(pause);
        break;
    default:
        qCDebug(soundMusicLog).noquote() << "setting music pause to unknown";
        break;
    }
    m_nextStartSeconds = m_currentSeconds + pause;
}

QString TSoundControllerMusic::describeMusic(const std::optional<TMusicTemplateInfo>& Music) const
{
    return Music ? describeSound(Music->soundId) : QStringLiteral("Unknown");
}

void TSoundControllerMusic::setCurrentMusicTemplate(TSoundEffectID TemplateId)
{
    m_requestedMusic = metadataManager() ? metadataManager()->getMusicTemplate(TemplateId) : std::nullopt;
    const QString description = m_requestedMusic
        ? QStringLiteral("%1 (Type: %2)")
              .arg(describeSound(m_requestedMusic->soundId), typeName(m_requestedMusic->musicType))
        : QString();
    qCDebug(soundMusicLog).noquote() << "TSoundControllerMusic::setCurrentMusicTemplate: New Music Template"
                                     << TemplateId << description;

    // The first matching case sets the pause, and plain music after plain music leaves it as it
    // was. When a track is still playing, onMusicStopped sets the pause again at its end, so the
    // value chosen here holds only until then.
    const bool otherThanCurrent = m_currentMusic && m_currentMusic->id != TemplateId;
    if (otherThanCurrent && isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC_IMMEDIATE)
        && m_nextStartSeconds > m_currentSeconds)
        setPause(BETWEEN_MUSIC);
    else if (otherThanCurrent && isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC_TITLE))
        setPause(FIRST_TRACK);
    else if (isImmediateOrTitle(m_requestedMusic))
        setPause(IMMEDIATE);

    // Plain music followed by other plain music plays to its end. If either side is immediate or
    // title music, the current track fades out now. Asking again for the current template never
    // interrupts it.
    if (otherThanCurrent && (isImmediateOrTitle(m_requestedMusic) || isImmediateOrTitle(m_currentMusic)))
        stopMusic(false);
}

void TSoundControllerMusic::tick()
{
    const bool playing = m_pPlayer->isPlaying();
    // The stop is found by comparing with the previous tick, so a natural end and a fade-out share
    // one path. It comes before the start check below, so that the new pause already holds in this
    // tick.
    if (m_wasPlaying && !playing)
        onMusicStopped();
    m_wasPlaying = playing;

    const auto pConfiguration = configuration();
    const marok::config::TSoundSettings settings = pConfiguration ? pConfiguration->getSoundSettings()
                                                                  : marok::config::TSoundSettings();
    if (settings.musicMaxSecondsPlaying > 0 && playing) {
        // A debugging aid: long tracks jump to their end so that track changes come quickly.
        const int limit = settings.musicMaxSecondsPlaying * 500;
        const int duration = m_pPlayer->getDuration();
        const int offset = m_pPlayer->getPlayingOffset();
        // The limit is half the allowed time in milliseconds, and that much is kept at both ends.
        // With 20 seconds it is 10000, so a track of 180000 ms jumps from just past 10000 to
        // 170000. From there the offset is no longer below the mark, so the jump isn't repeated.
        if (duration > limit && offset > limit && offset < duration - limit) {
            m_pPlayer->setPlayingOffset(duration - limit);
            qCDebug(soundMusicLog).noquote() << "skipping music" << describeMusic(m_currentMusic) << "to last " << limit
                                             << "ms for better debugging";
        }
    }

    if (m_currentSeconds >= m_nextStartSeconds) {
        // Checked before the request, so a track chosen in one tick starts in a later one at the
        // earliest.
        if (m_pendingMusic) {
            m_currentMusic = m_pendingMusic;
            m_pendingMusic.reset();
            startMusic(m_currentMusic->soundId);
        } else if (!playing && m_requestedMusic) {
            // Title music asks only the options. Other types wait while the start screen shows,
            // and plain music also waits while the battlesign is on and its volume for that is 0.
            if (isOfType(m_requestedMusic, proto::MUSIC_TYPE_MUSIC_TITLE)) {
                if (pConfiguration && pConfiguration->shouldPlayMusic())
                    m_pendingMusic = m_requestedMusic;
            } else if (!isStartScreenMode()
                       && (!m_battlesign || settings.musicVolumeWithBattlesign != 0
                           || !isOfType(m_requestedMusic, proto::MUSIC_TYPE_MUSIC))) {
                if (earliestSeconds(m_requestedMusic->id) <= m_currentSeconds)
                    m_pendingMusic = m_requestedMusic;
            }
        }
    }

    // Asked afresh, as startMusic may have started the player since the state was read above.
    if (m_pPlayer->isPlaying()) {
        const quint8 wanted = isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC) ? settings.musicVolumeWithBattlesign
                                                                                : quint8(100);
        if (m_pPlayer->distanceFactor != wanted) {
            m_pPlayer->distanceFactor = wanted;
            m_pPlayer->applyDistanceFactor();
            Q_EMIT m_pPlayer->volumeChanged();
        }
    }
}

void TSoundControllerMusic::startMusic(TSoundEffectID SoundId)
{
    const auto pConfiguration = configuration();
    // With the sound off the player stays untouched. The request is kept, so later ticks try again
    // and music can start once the volume is raised.
    if (!pConfiguration || pConfiguration->masterVolume() == 0 || pConfiguration->musicVolume() == 0)
        return;
    const TSoundAsset asset = soundManager() ? soundManager()->getSoundAsset(SoundId) : TSoundAsset();
    if (!asset.isValid())
        return;
    const quint8 volume = pConfiguration->musicVolume();
    // A silent player takes the new sound at once. A playing one is given it as pending sound and
    // told to fade out, unless it already plays that sound.
    if (!m_pPlayer->isPlaying()) {
        m_pPlayer->setVolume(volume);
        qCDebug(soundMusicLog).noquote() << "starting" << kindName(m_currentMusic) << describeSound(SoundId)
                                         << "with volume of" << volume;
        m_pPlayer->pendingSound = asset;
        m_pPlayer->processPendingSound();
        if (asset.filename.isEmpty()) {
            qCDebug(soundMusicLog).noquote()
                << "no filename for music found. stopping music " + describeMusic(m_currentMusic);
            m_pPlayer->startFadeOut();
        }
    } else if (m_pPlayer->currentSoundId() != SoundId) {
        m_pPlayer->setVolume(volume);
        m_pPlayer->pendingSound = asset;
        qCDebug(soundMusicLog).noquote() << "stopping music " + describeMusic(m_currentMusic);
        m_pPlayer->startFadeOut();
    }
}

// Begins the end of a track without finishing it: m_currentMusic stays set until tick sees that
// the player has stopped. An immediate stop mutes first but takes the same way, so the repeat time
// and pause are still set.
void TSoundControllerMusic::stopMusic(bool Immediately)
{
    if (!m_pPlayer->isPlaying())
        return;
    qCDebug(soundMusicLog).noquote() << "stopping music " + describeMusic(m_currentMusic);
    if (Immediately)
        m_pPlayer->silenceCurrentSound();
    m_pPlayer->startFadeOut();
}

void TSoundControllerMusic::onMusicStopped()
{
    qCDebug(soundMusicLog).noquote() << "music has stopped:" << describeMusic(m_currentMusic);
    m_pPlayer->stop();
    const marok::config::TSoundSettings settings = configuration() ? configuration()->getSoundSettings()
                                                                   : marok::config::TSoundSettings();
    // The wait counts from the end of the track: stopped at second 1000 with a drawn delay of 600,
    // the template may play again from 1600. Title music keeps a delay of 0.
    if (m_currentMusic) {
        qint64 delay = 0;
        if (isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC))
            delay = drawSeconds(settings.musicRandomDelayEarliestRepetitionInSeconds);
        else if (isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC_IMMEDIATE))
            delay = drawSeconds(settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds);
        if (!isStartScreenMode()) {
            qCDebug(soundMusicLog).noquote()
                << "Earliest time to play" << describeMusic(m_currentMusic) << "again is" << delay << "seconds";
            m_earliestSeconds.insert(m_currentMusic->id, m_currentSeconds + delay);
        }
    }
    // A waiting immediate or title request comes first. Plain music after the title counts as a
    // first track; the rest, an empty request included, gets the pause between tracks.
    if (isImmediateOrTitle(m_requestedMusic))
        setPause(IMMEDIATE);
    else if (isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC_TITLE)
             && isOfType(m_requestedMusic, proto::MUSIC_TYPE_MUSIC))
        setPause(FIRST_TRACK);
    else
        setPause(BETWEEN_MUSIC);
    // Cleared last, because the repeat time and the pause above both depend on the track that
    // ended.
    m_currentMusic.reset();
}

void TSoundControllerMusic::requestTitleMusic()
{
    const std::optional<TMusicTemplateInfo> title = metadataManager() ? metadataManager()->getTitleMusicTemplate()
                                                                      : std::nullopt;
    if (!title)
        return;
    setCurrentMusicTemplate(title->id);
    // Set after the request, because setCurrentMusicTemplate may have chosen a longer pause for
    // the track being replaced.
    setPause(IMMEDIATE);
}

void TSoundControllerMusic::setStartScreenMode(bool StartScreen)
{
    TSoundControllerBase::setStartScreenMode(StartScreen);
    if (StartScreen) {
        if (!m_earliestSeconds.isEmpty()) {
            m_earliestSeconds.clear();
            qCDebug(soundMusicLog).noquote() << "Clear earliest times to play for all music tracks";
        }
        requestTitleMusic();
    } else {
        // Only a title request is dropped, so a server template that has already arrived survives.
        // A title still playing isn't stopped here; it fades out when another template is
        // requested.
        if (isOfType(m_requestedMusic, proto::MUSIC_TYPE_MUSIC_TITLE))
            m_requestedMusic.reset();
        setPause(FIRST_TRACK);
    }
}

void TSoundControllerMusic::onSoundConfigurationChanged()
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return;
    if (pConfiguration->masterVolume() == 0 || pConfiguration->musicVolume() == 0)
        stopMusic(true);
    else
        m_pPlayer->setVolume(std::min<int>(pConfiguration->musicVolume(), 100));
    const bool shouldPlay = pConfiguration->shouldPlayMusic();
    // Runs on every options change, yet a title already playing isn't restarted, since its id
    // equals the current one.
    if (shouldPlay && isStartScreenMode())
        requestTitleMusic();
    if (!shouldPlay && isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC_TITLE))
        stopMusic(true);
    tick();
}

void TSoundControllerMusic::setPlayerHasBattlesign(bool HasBattlesign)
{
    m_battlesign = HasBattlesign;
    const marok::config::TSoundSettings settings = configuration() ? configuration()->getSoundSettings()
                                                                   : marok::config::TSoundSettings();
    // Only plain music gives way to the battlesign, and only at volume 0; tick then holds back
    // plain requests while the sign lasts.
    if (HasBattlesign && isOfType(m_currentMusic, proto::MUSIC_TYPE_MUSIC) && settings.musicVolumeWithBattlesign == 0)
        stopMusic(false);
    tick();
}

}  // namespace marok::sound
