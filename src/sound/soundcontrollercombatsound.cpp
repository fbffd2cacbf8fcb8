/*
 * Turns a batch of effect sounds into at most one started sound per numeric effect.
 * playEffectSounds first walks the whole batch, draws a request for each sound, scales it with
 * distanceLevel and keeps the loudest per effect; a second pass then spends the free pool players
 * on the winners. The listener is the stored player position, so it has to be set before the batch
 * is played.
 */
#include "sound/soundcontrollercombatsound.h"

#include "config/marokconfig.h"
#include "sound/soundconfiguration.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayermanager.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace marok::sound {

quint8 distanceLevel(const marok::config::TSoundSettings& Settings,
                     const marok::worldmap::TWorldMapCoordinate& Listener,
                     const marok::worldmap::TWorldMapCoordinate& Sound)
{
    const qint64 dx = std::llabs(qint64(Listener.x) - qint64(Sound.x));
    const qint64 dy = std::llabs(qint64(Listener.y) - qint64(Sound.y));
    const qint64 dz = std::llabs(qint64(Listener.z) - qint64(Sound.z));
    // Only the longer horizontal axis counts, so a diagonal field costs no more than a straight
    // one. With a fade base of 100, 5 per step and a floor modifier of 3, an offset of 4, 2 and
    // one floor makes 4 + 3 = 7 steps and level 100 - 35 = 65.
    const qint64 steps = std::max(dx, dy) + qint64(Settings.distanceModifierForZ) * dz;
    const qint64 level = qint64(Settings.distanceFadeBase) - steps * qint64(Settings.distanceFadePerStep);
    // Clamped before narrowing, as the negative level of a far sound would wrap to some other
    // value in a quint8.
    return static_cast<quint8>(std::clamp<qint64>(level, 0, 100));
}

TSoundControllerCombatSound::~TSoundControllerCombatSound() = default;

void TSoundControllerCombatSound::update(const ::shared::TMilliseconds& Now)
{
    TSoundControllerBase::update(Now);
}

void TSoundControllerCombatSound::playEffectSounds(const std::vector<TEffectSound>& EffectSounds)
{
    const marok::config::TSoundSettings settings = configuration() ? configuration()->getSoundSettings()
                                                                   : marok::config::TSoundSettings();
    // Per numeric effect: the loudest request so far, and what its later requests reuse (the
    // effect's data and the volume level for the source last asked).
    struct TMerged
    {
        TSoundPlayRequest loudest;
        std::optional<TNumericSoundEffectInfo> effect;
        ESoundSource source = ESoundSource::Unspecified;
        quint8 volumeLevel = 0;
    };
    std::unordered_map<TSoundEffectID, TMerged> merged;
    for (const TEffectSound& sound : EffectSounds) {
        const auto [it, inserted] = merged.try_emplace(sound.numericSoundEffectId);
        TMerged& entry = it->second;
        // The effect is looked up once per batch, but its volume level also depends on the source
        // and is worked out again when that changes.
        if (inserted || entry.source != sound.source) {
            if (inserted)
                entry.effect = metadataManager() ? metadataManager()->getNumericSoundEffect(sound.numericSoundEffectId)
                                                 : std::nullopt;
            entry.source = sound.source;
            entry.volumeLevel = entry.effect ? volumeLevelOf(*entry.effect, nullptr, static_cast<qint32>(sound.source))
                                             : 0;
        }
        // Each sound gets its own random draw, so the loudest isn't necessarily the nearest.
        TSoundPlayRequest request = entry.effect ? drawPlayRequest(*entry.effect, entry.volumeLevel)
                                                 : TSoundPlayRequest();
        request.volume.distance = distanceLevel(settings, m_playerPosition, sound.coordinate);
        // With equal loudness the first request stays.
        if (inserted || request.volume.effectiveVolume() > entry.loudest.volume.effectiveVolume())
            entry.loudest = request;
    }

    QStringList unplayed;
    const auto pManager = playerManager().lock();
    // Only a started sound changes the number of free players, so it is counted again only then.
    int freePlayers = pManager ? pManager->countFreePlayers() : 0;
    // The map has no set order, so when players run short, the batch order doesn't tell which
    // effects go unplayed.
    for (const auto& [numericId, entry] : merged) {
        const TSoundPlayRequest& request = entry.loudest;
        if (freePlayers <= 0) {
            unplayed << describeNumericSoundEffect(numericId);
            continue;
        }
        if (request.soundId == 0)
            continue;
        if (std::optional<TSoundPlayerHandle> handle = playSingleShotEffect(request.soundId, request.volume,
                                                                            request.pitch)) {
            addActivePlayer(std::move(*handle));
            // pManager can't be null here: freePlayers is above 0 only with a manager.
            freePlayers = pManager->countFreePlayers();
        }
    }
    if (!unplayed.isEmpty())
        qDebug().noquote() << "Could not play numeric sound effects because no player was available"
                           << QStringLiteral("(%1)").arg(unplayed.join(QStringLiteral(", ")));
}

}  // namespace marok::sound
