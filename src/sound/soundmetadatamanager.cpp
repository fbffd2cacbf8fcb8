/*
 * Turns the serialized sounds asset into plain structs, kept in hash tables by 16-bit id, and
 * answers lookups with copies of them. loadSounds drives the work: it parses, refills the file
 * table while requesting the files, rebuilds the other four tables and then signals the change.
 * The helpers above it each convert one protobuf record, and rebuild files the result under its
 * shortened id. Lookups by id are hash lookups; those by filename or music type walk a whole
 * table.
 */
#include "sound/soundmetadatamanager.h"

#include "protobuf/sound/sounds.pb.h"

#include <QDebug>

#include <cmath>

namespace marok::sound {

namespace {

namespace pb = marok::protobuf::sound;

// Ids that differ by a multiple of 65536 become the same: 65541 turns into 5. An id of 65536 turns
// into 0, which means none.
TSoundEffectID lowBits(quint32 Id)
{
    return static_cast<TSoundEffectID>(Id & 0xFFFFu);
}

TSoundFileInfo soundFileInfo(const pb::Sound& Sound)
{
    TSoundFileInfo info;
    info.filename = QString::fromStdString(Sound.filename());
    info.originalFilename = QString::fromStdString(Sound.original_filename());
    info.id = lowBits(Sound.id());
    info.isStream = Sound.is_stream();
    return info;
}

TNumericSoundEffectInfo numericSoundEffectInfo(const pb::NumericSoundEffect& Effect)
{
    TNumericSoundEffectInfo info;
    info.id = lowBits(Effect.id());
    // Without a range in the record, minimum and maximum both stay at the struct's 1.0.
    if (Effect.has_random_pitch()) {
        info.pitchMin = Effect.random_pitch().min();
        info.pitchMax = Effect.random_pitch().max();
    }
    if (Effect.has_random_volume()) {
        info.volumeMin = Effect.random_volume().min();
        info.volumeMax = Effect.random_volume().max();
    }
    if (Effect.has_numeric_sound_type())
        info.type = Effect.numeric_sound_type();
    switch (Effect.numericsoundeffect_oneof_case()) {
    case pb::NumericSoundEffect::kSimpleSoundEffect:
        info.sounds = lowBits(Effect.simple_sound_effect().sound_id());
        break;
    // The order and any repeated ids of the asset are kept. An empty list gives an empty vector,
    // which is not the same variant state as no sound at all.
    case pb::NumericSoundEffect::kRandomSoundEffect: {
        std::vector<TSoundEffectID> sounds;
        for (const quint32 id : Effect.random_sound_effect().random_sound_id())
            sounds.push_back(lowBits(id));
        info.sounds = std::move(sounds);
        break;
    }
    // With neither kind set, sounds stays std::monostate.
    default:
        break;
    }
    return info;
}

// The seconds of the asset in milliseconds, scaled in float precision and truncated.
qint64 scaledDelay(quint32 DelaySeconds, float Multiplier)
{
    // Multiplied in 64 bits, since 32 bits would overflow from 4294968 seconds on. Example: 1
    // second at a multiplier of 0.3333 gives 1000, then 333.3, then 333 milliseconds.
    const float milliseconds = static_cast<float>(static_cast<double>(static_cast<qint64>(DelaySeconds) * 1000));
    return static_cast<qint64>(std::trunc(milliseconds * Multiplier));
}

TAmbienceStreamInfo ambienceStreamInfo(const pb::AmbienceStream& Stream, float DelayMultiplier)
{
    TAmbienceStreamInfo info;
    info.id = lowBits(Stream.id());
    info.loopingSoundId = lowBits(Stream.looping_sound_id());
    for (const pb::DelayedSoundEffect& effect : Stream.delayed_effects())
        info.delayedEffects.push_back(
            {lowBits(effect.numeric_sound_effect_id()), scaledDelay(effect.delay_seconds(), DelayMultiplier)});
    return info;
}

TMusicTemplateInfo musicTemplateInfo(const pb::MusicTemplate& Template)
{
    return {lowBits(Template.id()), lowBits(Template.sound_id()), static_cast<int>(Template.music_type())};
}

TAmbienceObjectStreamInfo ambienceObjectStreamInfo(const pb::AmbienceObjectStream& Stream)
{
    TAmbienceObjectStreamInfo info;
    info.id = lowBits(Stream.id());
    for (const quint32 type : Stream.counted_appearance_types())
        info.countedAppearanceTypes.push_back(static_cast<quint16>(type));
    // The map sorts by count, so the order in the asset does not matter; of two records with the
    // same count the later one wins.
    for (const pb::AppearanceTypesCountSoundEffect& effect : Stream.sound_effects())
        info.soundEffectsByCount[static_cast<quint16>(effect.count())] = lowBits(effect.looping_sound_id());
    // Only an absent field leaves the struct's default of 10; a distance of 0 that is present is
    // taken over.
    if (Stream.has_max_sound_distance())
        info.maxSoundDistance = Stream.max_sound_distance();
    return info;
}

// Rebuilds `Table` from `Records`, a later record replacing an earlier one of the same id.
template <typename TInfo, typename TRecords, typename TMake>
void rebuild(QHash<TSoundEffectID, TInfo>& Table, const TRecords& Records, TMake Make)
{
    Table.clear();
    for (const auto& record : Records) {
        TInfo info = Make(record);
        // The key is the id after shortening, so records 5 and 65541 share one entry and the later
        // one stays.
        Table.insert(info.id, std::move(info));
    }
}

template <typename TInfo>
std::optional<TInfo> find(const QHash<TSoundEffectID, TInfo>& Table, TSoundEffectID Id)
{
    const auto it = Table.constFind(Id);
    if (it == Table.constEnd())
        return std::nullopt;
    // Returned as a copy, so a caller's result stays usable after the next loadSounds has cleared
    // the table.
    return *it;
}

}  // namespace

TSoundMetadataManager::TSoundMetadataManager(float DelayMultiplier, QObject* pParent)
    : QObject(pParent)
    , m_delayMultiplier(DelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::loadSounds(const QByteArray& Data)
{
    pb::Sounds sounds;
    // Parsed into a local message before any member changes; this is what keeps the old tables
    // whole on failure.
    if (!sounds.ParseFromArray(Data.constData(), Data.size())) {
        qCritical() << "Sounds asset could not be parsed";
        return;
    }

    m_soundFiles.clear();
    // Set before the first request goes out, so that a directly connected listener already sees
    // the final total. Two records with one id count twice here but fill one table entry.
    m_requestedFileCount = static_cast<quint32>(sounds.sound_size());
    for (const pb::Sound& sound : sounds.sound()) {
        TSoundFileInfo info = soundFileInfo(sound);
        assets::TAsset asset(info.isStream ? assets::AssetTypeSoundStream : assets::AssetTypeSoundEffect,
                             info.filename);
        asset.m_Valid = true;
        asset.m_ReportLoadError = false;
        // Stored before the signal, because a listener may look up the file's id by name as soon
        // as it is asked to load it.
        m_soundFiles.insert(info.id, std::move(info));
        // During these signals the other four tables still hold the previous asset; listeners that
        // need them must wait for metadataChanged.
        Q_EMIT newAssetDataToLoad(asset, false);
    }
    rebuild(m_numericSoundEffects, sounds.numeric_sound_effect(), numericSoundEffectInfo);
    rebuild(m_ambienceStreams, sounds.ambience_stream(),
            [this](const pb::AmbienceStream& stream) { return ambienceStreamInfo(stream, m_delayMultiplier); });
    rebuild(m_musicTemplates, sounds.music_template(), musicTemplateInfo);
    rebuild(m_ambienceObjectStreams, sounds.ambience_object_stream(), ambienceObjectStreamInfo);
    // Last, when all five tables come from the same asset.
    Q_EMIT metadataChanged();
}

TSoundEffectID TSoundMetadataManager::getSoundIdForFilename(const QString& Filename) const
{
    // The hash has no fixed order, so if two ids share a filename, either may be found.
    for (const TSoundFileInfo& info : m_soundFiles)
        if (info.filename == Filename)
            return info.id;
    return 0;
}

QString TSoundMetadataManager::getOriginalFilename(const QString& Filename) const
{
    for (const TSoundFileInfo& info : m_soundFiles)
        if (info.filename == Filename)
            return info.originalFilename;
    return QString();
}

std::optional<TNumericSoundEffectInfo> TSoundMetadataManager::getNumericSoundEffect(TSoundEffectID Id) const
{
    return find(m_numericSoundEffects, Id);
}

std::optional<TAmbienceStreamInfo> TSoundMetadataManager::getAmbienceStream(TSoundEffectID Id) const
{
    return find(m_ambienceStreams, Id);
}

std::optional<TMusicTemplateInfo> TSoundMetadataManager::getMusicTemplate(TSoundEffectID Id) const
{
    return find(m_musicTemplates, Id);
}

std::optional<TMusicTemplateInfo> TSoundMetadataManager::getTitleMusicTemplate() const
{
    for (const TMusicTemplateInfo& info : m_musicTemplates)
        if (info.musicType == pb::MUSIC_TYPE_MUSIC_TITLE)
            return info;
    return std::nullopt;
}

std::optional<TAmbienceObjectStreamInfo> TSoundMetadataManager::getAmbienceObjectStream(TSoundEffectID Id) const
{
    return find(m_ambienceObjectStreams, Id);
}

}  // namespace marok::sound
