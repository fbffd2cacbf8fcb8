/*
 * Gives the sound controllers their common ground: drawing a concrete sound from a numeric effect,
 * playing it once, and looking after the players until they finish. A numeric sound goes through
 * makePlayRequest, which looks up the effect, takes its level from the configuration and draws
 * sound, pitch and random volume. playSingleShotEffect then plays the result and returns a handle,
 * which the caller passes to addActivePlayer to keep. The per-frame update advances fading
 * players, drops those that have ended and lets the player manager release finished single shots.
 */
#include "sound/soundcontrollerbase.h"

#include "shared/randomnumbergenerator.h"
#include "sound/activesoundplayer.h"
#include "sound/soundconfiguration.h"
#include "sound/soundlogging.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayer.h"
#include "sound/soundplayermanager.h"

#include <QDebug>
#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace marok::sound {

namespace {

// A uniform draw between two bounds of the asset; bounds in the wrong order are taken the
// other way round rather than trusted.
float drawBetween(::shared::TRandomNumberGenerator& Generator, float First, float Second)
{
    return Generator.getRandomNumber(std::min(First, Second), std::max(First, Second));
}

// An effect holds either one sound or a list to choose from. The result 0 stands for no sound, and
// runSchedule of the ambience stream skips such a request.
TSoundEffectID chooseSound(::shared::TRandomNumberGenerator& Generator, const TNumericSoundEffectSounds& Sounds)
{
    if (const auto* pSingle = std::get_if<TSoundEffectID>(&Sounds))
        return *pSingle;
    const auto* pList = std::get_if<std::vector<TSoundEffectID>>(&Sounds);
    if (!pList || pList->empty())
        return 0;
    if (pList->size() == 1)
        return pList->front();
    // The bounds include both ends, hence the size less one: a list of three draws 0, 1 or 2. An
    // empty list has returned above, so the upper bound is never negative.
    const qint64 index = Generator.getRandomNumber(qint64(0), static_cast<qint64>(pList->size()) - 1);
    return (*pList)[static_cast<std::size_t>(index)];
}

quint8 percentOf(float Factor)
{
    // The fraction is cut off, not rounded: 0.756 becomes 75. A factor of 3.0 gives 300 and is
    // limited to 255. The clamp must come before the cast, since converting a double outside the
    // target's range is undefined in C++.
    const double percent = std::trunc(static_cast<double>(Factor) * 100.0);
    // A damaged asset may ask for anything; the level is a byte.
    return static_cast<quint8>(std::clamp(percent, 0.0, 255.0));
}

}  // namespace

TSoundControllerBase::TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
                                           std::shared_ptr<TSoundManager> pSoundManager,
                                           std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                                           std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pConfiguration(std::move(pConfiguration))
{
    // The slot is virtual, so the signal reaches the override of the derived controller although
    // the connection names the base class. Qt drops the connection when this object is destroyed.
    if (m_pConfiguration)
        connect(m_pConfiguration.get(), &TSoundConfiguration::soundConfigurationChanged, this,
                &TSoundControllerBase::onSoundConfigurationChanged);
}

TSoundControllerBase::~TSoundControllerBase() = default;

void TSoundControllerBase::update(const ::shared::TMilliseconds& Now)
{
    // The time is stored before anything else, so that what derived controllers do after this call
    // works with the current frame.
    m_currentTime = Now;
    for (const auto& pPlayer : m_fadingOutPlayers)
        pPlayer->update(Now);
    // Removal follows the update, so a player whose fade ends in this frame is destroyed in the
    // same frame.
    m_fadingOutPlayers.erase(std::remove_if(m_fadingOutPlayers.begin(), m_fadingOutPlayers.end(),
                                            [](const auto& pPlayer) { return !pPlayer->isPlaying(); }),
                             m_fadingOutPlayers.end());
    releaseFinishedPlayers();
}

void TSoundControllerBase::releaseFinishedPlayers()
{
    // The manager is held weakly and may be gone already, for instance during shutdown; the list
    // is then left as it is.
    if (const auto pManager = m_pPlayerManager.lock())
        pManager->releaseFinishedPlayers(m_activePlayers);
}

void TSoundControllerBase::setStartScreenMode(bool StartScreen)
{
    m_startScreen = StartScreen;
}

// Does nothing by default, so a derived controller overrides it only if it has running sounds to
// adjust.
void TSoundControllerBase::onSoundConfigurationChanged() { }

// Takes ownership of the player, which lives on until update finds that it no longer plays. Null
// is ignored, so a caller may pass a player it never created.
void TSoundControllerBase::keepFadingOut(std::unique_ptr<TActiveSoundPlayer> pPlayer)
{
    if (pPlayer)
        m_fadingOutPlayers.push_back(std::move(pPlayer));
}

TSoundPlayRequest TSoundControllerBase::makePlayRequest(const TNumericSound& Sound) const
{
    const std::optional<TNumericSoundEffectInfo> effect = m_pMetadataManager
        ? m_pMetadataManager->getNumericSoundEffect(Sound.numericSoundEffectId)
        : std::nullopt;
    // An effect that is unknown, or can't be looked up for lack of a metadata manager, gives a
    // default request instead of an error.
    if (!effect)
        return TSoundPlayRequest();
    return drawPlayRequest(*effect, volumeLevelOf(*effect, Sound.context, Sound.source));
}

quint8 TSoundControllerBase::volumeLevelOf(const TNumericSoundEffectInfo& Effect, const TSoundContext& Context,
                                           qint32 Source) const
{
    // Without a configuration the level is 0, the same as for an effect the options have disabled.
    // The request is still drawn, only with no volume.
    if (!m_pConfiguration)
        return 0;
    const TSoundEffectSettings settings = m_pConfiguration->getEffectSettings(Effect.type, Context,
                                                                              static_cast<ESoundSource>(Source));
    return settings.enabled ? settings.volume : 0;
}

TSoundPlayRequest TSoundControllerBase::drawPlayRequest(const TNumericSoundEffectInfo& Effect, quint8 VolumeLevel)
{
    TSoundPlayRequest request;
    ::shared::TRandomNumberGenerator& generator = *::shared::TRandomNumberGenerator::instance();
    request.soundId = chooseSound(generator, Effect.sounds);
    request.pitch = drawBetween(generator, Effect.pitchMin, Effect.pitchMax);
    // The random share is kept apart from the option's level so that either can change alone. An
    // effect with both volume bounds at 0.5 gets a random volume of 50, while a level of 80 stays
    // 80 beside it.
    request.volume.randomVolume = percentOf(drawBetween(generator, Effect.volumeMin, Effect.volumeMax));
    request.volume.volume = VolumeLevel;
    return request;
}

std::optional<TSoundPlayerHandle> TSoundControllerBase::playSingleShotEffect(TSoundEffectID SoundId,
                                                                             const TSoundVolume& Volume, float Pitch)
{
    const TSoundAsset asset = m_pSoundManager ? m_pSoundManager->getSoundAsset(SoundId) : TSoundAsset();
    // The locked pointer keeps the manager alive until this method returns.
    const auto pManager = m_pPlayerManager.lock();
    if (!pManager || !asset.isValid()) {
        qDebug() << "Could not find Sound Effect ID" << SoundId;
        return std::nullopt;
    }
    std::optional<TSoundPlayerHandle> handle = pManager->acquireFreePlayer();
    // When every player is busy the sound is dropped, not queued; the caller sees an empty result.
    if (!handle) {
        qDebug() << "Could not get free player for single shot sound effect" << SoundId;
        return std::nullopt;
    }

    // Only built when the line is wanted: a busy fight plays many single shots a second.
    if (soundLog().isDebugEnabled()) {
        QString line = QStringLiteral("Play single shot effect %1 (free sound effects %2)")
                           .arg(describeSound(SoundId))
                           .arg(pManager->countFreePlayers());
        // A modifier is logged only when it differs from its neutral value, 1.0 for the pitch and
        // 100 for the two volume parts.
        if (Pitch != 1.0f)
            line += QStringLiteral(" with pitch of %1")
                        .arg(static_cast<double>(Pitch), 0, 'g', QLocale::FloatingPointShortest);
        if (Volume.distance != 100)
            line += QStringLiteral(" and distance modifier %1").arg(Volume.distance);
        if (Volume.randomVolume != 100)
            line += QStringLiteral(" and random volume modifier of %1").arg(Volume.randomVolume);
        qCDebug(soundLog).noquote() << line;
    }

    TSoundPlayer& player = handle->player();
    // Asset, volume, looping and pitch are all set before play, since a player taken from the
    // manager may have served another sound.
    player.setSound(asset);
    player.setVolume(Volume);
    player.setLooping(false);
    player.setPitch(Pitch);
    player.play();
    // The handle is not stored here. The caller adds it with addActivePlayer, and from then on
    // update has it released when the sound is over.
    return handle;
}

void TSoundControllerBase::addActivePlayer(TSoundPlayerHandle&& Handle)
{
    m_activePlayers.push_back(std::move(Handle));
}

std::unique_ptr<TActiveSoundPlayer> TSoundControllerBase::createActiveSoundPlayer() const
{
    auto pPlayer = std::make_unique<TActiveSoundPlayer>(m_pPlayerManager);
    // A QObject without a parent can be claimed by the QML engine when it is handed to script
    // code. The explicit C++ ownership keeps the garbage collector from deleting what the
    // unique_ptr owns.
    QQmlEngine::setObjectOwnership(pPlayer.get(), QQmlEngine::CppOwnership);
    return pPlayer;
}

QString TSoundControllerBase::describeSound(TSoundEffectID SoundId) const
{
    const TSoundAsset asset = m_pSoundManager ? m_pSoundManager->getSoundAsset(SoundId) : TSoundAsset();
    if (!asset.isValid())
        return QStringLiteral("Unknown");
    // The original file name is preferred and the stored one is the fallback. A sound 12 named
    // fire.ogg reads "fire.ogg (12)"; with neither name only "12" remains.
    const QString name = !asset.originalFilename.isEmpty() ? asset.originalFilename : asset.filename;
    if (name.isEmpty())
        return QString::number(SoundId);
    return QStringLiteral("%1 (%2)").arg(name).arg(SoundId);
}

QString TSoundControllerBase::describeNumericSoundEffect(TSoundEffectID NumericSoundEffectId) const
{
    const std::optional<TNumericSoundEffectInfo> effect = m_pMetadataManager
        ? m_pMetadataManager->getNumericSoundEffect(NumericSoundEffectId)
        : std::nullopt;
    // This text stays when the effect isn't found. A single sound and a list are each spelled out
    // with the names from describeSound, so the log shows every sound that could have been drawn.
    QString description = QStringLiteral("Unknown");
    if (effect) {
        if (const auto* pSingle = std::get_if<TSoundEffectID>(&effect->sounds)) {
            description = QStringLiteral("Single sound effect(%1)").arg(describeSound(*pSingle));
        } else if (const auto* pList = std::get_if<std::vector<TSoundEffectID>>(&effect->sounds)) {
            QStringList names;
            for (const TSoundEffectID id : *pList)
                names << describeSound(id);
            description = QStringLiteral("Random Sound Effect(%1)").arg(names.join(QLatin1Char(',')));
        } else {
            description = QStringLiteral("unknown");
        }
    }
    return QStringLiteral("Numeric sound effect (%1, %2)").arg(NumericSoundEffectId).arg(description);
}

}  // namespace marok::sound
