/*
 * Keeps a looping player for each ambience object stream in step with the last reported object
 * count and nearest distance. A report enters through ambienceObjectStreamCountChanged, which
 * stores it in m_entries, checks playableVolume, picks the loop for the count and sets its level
 * by distance. The per-frame update advances the entries' players as well as the fading ones held
 * by the base class. A change of options replays the stored reports through the same method.
 * Stopping moves players out of their entries into the base class's fading list, so a later report
 * has to create a new one.
 */
#include "sound/soundcontrollerambienceobjectsound.h"

#include "config/marokconfig.h"
#include "sound/activesoundplayer.h"
#include "sound/soundconfiguration.h"
#include "sound/soundlogging.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"

#include <QDebug>

#include <algorithm>

namespace marok::sound {

namespace {

constexpr int AMBIENCE_OWNER_KIND = 2;
const char* const HEADER = "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:";

}  // namespace

TSoundControllerAmbienceObjectSound::~TSoundControllerAmbienceObjectSound() = default;

void TSoundControllerAmbienceObjectSound::update(const ::shared::TMilliseconds& Now)
{
    // The base class advances the players that were handed over by stopAllAmbienceObjectSounds;
    // the loop below covers those still owned by an entry. An entry has no player until a report
    // arrives at a playable volume, and again after a stop.
    TSoundControllerBase::update(Now);
    for (auto& [id, entry] : m_entries)
        if (entry.player)
            entry.player->update(Now);
}

// The pointer leads into m_entries and stays valid while other streams are added, because an
// unordered_map keeps its elements in place when it grows. It dangles once the start screen clears
// the map.
const TSoundControllerAmbienceObjectSound::TEntry* TSoundControllerAmbienceObjectSound::entry(
    TSoundEffectID StreamId) const
{
    const auto it = m_entries.find(StreamId);
    return it == m_entries.end() ? nullptr : &it->second;
}

quint8 TSoundControllerAmbienceObjectSound::playableVolume() const
{
    const auto pConfiguration = configuration();
    if (!pConfiguration)
        return 0;
    // Object sounds use the settings of the ambience stream type, so that type's switch and volume
    // govern them together with the master and ambience volumes and their own disabling option.
    const TSoundEffectSettings settings = pConfiguration->getEffectSettings(
        marok::protobuf::sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, nullptr, ESoundSource::Unspecified);
    if (!settings.enabled || settings.volume == 0 || pConfiguration->masterVolume() == 0
        || pConfiguration->ambienceVolume() == 0 || pConfiguration->getSoundSettings().disableAmbienceObjectSounds)
        return 0;
    // The result is capped at 100: a setting of 130 gives 100, a setting of 60 stays 60.
    return std::min<quint8>(settings.volume, 100);
}

// Entry.player must not be null here. The player stays in its entry while it fades, unlike in
// stopAllAmbienceObjectSounds, so a later report finds the same player again.
void TSoundControllerAmbienceObjectSound::fadeOut(TEntry& Entry, const QString& Reason)
{
    qCDebug(soundAmbienceObjectSoundsLog).noquote() << HEADER << "stop playing" << Reason;
    Entry.player->startFadeOut();
}

void TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged(
    TSoundEffectID StreamId, std::size_t Count, marok::worldmap::TWorldMapExtentX NearestDistance)
{
    qCDebug(soundAmbienceObjectSoundsLog).noquote()
        << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged for object sound" << StreamId
        << "new count:" << Count << "distance:" << NearestDistance;
    auto it = m_entries.find(StreamId);
    if (it == m_entries.end()) {
        const std::optional<TAmbienceObjectStreamInfo> stream = metadataManager()
            ? metadataManager()->getAmbienceObjectStream(StreamId)
            : std::nullopt;
        // A stream the metadata doesn't know gets no entry, so the map holds only streams whose
        // loops could be looked up.
        if (!stream)
            return;
        it = m_entries.emplace(StreamId, TEntry{*stream, Count, NearestDistance, nullptr}).first;
    }
    TEntry& entry = it->second;
    // The report is stored before the volume check. While the options silence object sounds
    // nothing plays, but the newest count and distance are kept for onSoundConfigurationChanged to
    // replay when the volume returns.
    entry.count = Count;
    entry.nearestDistance = NearestDistance;

    const quint8 volume = playableVolume();
    if (volume == 0)
        return;
    if (!entry.player)
        entry.player = createActiveSoundPlayer();
    TActiveSoundPlayer& player = *entry.player;
    const auto& loops = entry.stream.soundEffectsByCount;

    // With no objects left the loop fades, but the entry stays with its count of 0, so the next
    // report needs no metadata lookup.
    if (Count == 0 || loops.empty()) {
        if (player.isPlaying())
            fadeOut(entry,
                    QStringLiteral("%1 for object sound %2 with %3 objects")
                        .arg(describeSound(player.currentSoundId()))
                        .arg(StreamId)
                        .arg(Count));
        return;
    }
    // The loop of the largest threshold the count reaches.
    auto chosen = loops.upper_bound(static_cast<quint16>(std::min<std::size_t>(Count, 0xFFFF)));
    if (chosen == loops.begin()) {
        if (player.isPlaying())
            fadeOut(entry,
                    QStringLiteral("%1 for object sound %2 because %3 is below threshold")
                        .arg(describeSound(player.currentSoundId()))
                        .arg(StreamId)
                        .arg(Count));
        return;
    }
    const TSoundEffectID soundId = std::prev(chosen)->second;
    const TSoundAsset asset = soundManager() ? soundManager()->getSoundAsset(soundId) : TSoundAsset();
    if (!asset.isValid()) {
        fadeOut(entry,
                QStringLiteral("%1 for object sound %2 due to invalid EffectInfo")
                    .arg(describeSound(soundId))
                    .arg(StreamId));
        return;
    }
    // A loop that is already current is not started again; a report that only changes the distance
    // goes straight to the volume update.
    if (player.currentSoundId() != soundId) {
        // configuration() can be used without a check because playableVolume returns 0 without
        // one, and that case has left the method already. updateVolumeForPlayer relies on the
        // same.
        const marok::config::TSoundSettings settings = configuration()->getSoundSettings();
        player.ownerKind = AMBIENCE_OWNER_KIND;
        player.fadeDuration = settings.ambienceObjectStreamFadeDuration;
        player.fadeSteps = settings.fadeSteps;
        qCDebug(soundAmbienceObjectSoundsLog).noquote()
            << HEADER << "start playing" << describeSound(soundId) << "for object sound" << StreamId;
        player.pendingSound = asset;
        player.processPendingSound();
        player.enableLooping();
    }
    updateVolumeForPlayer(player, NearestDistance, volume);
}

void TSoundControllerAmbienceObjectSound::updateVolumeForPlayer(TActiveSoundPlayer& Player,
                                                                marok::worldmap::TWorldMapExtentX NearestDistance,
                                                                quint8 Volume) const
{
    const marok::config::TSoundSettings settings = configuration()->getSoundSettings();
    // The level falls in a straight line with distance. With a base of 100 and 10 per step, a
    // distance of 3 gives 70, and a distance of 12 gives -20, which is clamped to 0. The signed
    // 64-bit arithmetic lets the value go below zero before the clamp instead of wrapping.
    const qint64 level = qint64(settings.distanceFadeBase) - qint64(settings.distanceFadePerStep) * NearestDistance;
    const auto clamped = static_cast<quint8>(std::clamp<qint64>(level, 0, 100));
    if (Player.distanceFactor != clamped) {
        Player.distanceFactor = clamped;
        Player.applyDistanceFactor();
        Q_EMIT Player.volumeChanged();
    }
    qCDebug(soundAmbienceObjectSoundsLog).noquote()
        << "TSoundControllerAmbienceObjectSound::updateVolumeForPlayer:"
        << "updating fade to" << clamped << "for" << describeSound(Player.currentSoundId());
    Player.setVolume(Volume);
}

void TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()
{
    qCDebug(soundAmbienceObjectSoundsLog).noquote()
        << "TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()";
    for (auto& [id, entry] : m_entries) {
        if (!entry.player)
            continue;
        entry.player->silenceCurrentSound();
        entry.player->startFadeOut();
        // The move leaves entry.player null while the count and distance remain, so the entry can
        // be replayed later with a fresh player. The base class keeps the old player until it no
        // longer plays.
        keepFadingOut(std::move(entry.player));
    }
}

void TSoundControllerAmbienceObjectSound::setStartScreenMode(bool StartScreen)
{
    TSoundControllerBase::setStartScreenMode(StartScreen);
    if (!StartScreen)
        return;
    // Stopping has to come before the clear: it moves the players to the base class, whereas
    // clearing first would destroy them along with their entries.
    stopAllAmbienceObjectSounds();
    m_entries.clear();
}

void TSoundControllerAmbienceObjectSound::onSoundConfigurationChanged()
{
    const quint8 volume = playableVolume();
    if (volume == 0) {
        stopAllAmbienceObjectSounds();
        return;
    }
    for (auto& [id, entry] : m_entries) {
        // The replay below returns before its volume update when the count is 0 or under the
        // lowest threshold. Setting the volume here also reaches a loop that is still fading out
        // for such an entry.
        if (entry.player)
            entry.player->setVolume(volume);
        // The id is already in the map, so this call adds no element and the running iteration
        // stays valid.
        ambienceObjectStreamCountChanged(id, entry.count, entry.nearestDistance);
    }
}

}  // namespace marok::sound
