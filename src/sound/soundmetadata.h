#pragma once

#include "protobuf/sound/sounds-common.pb.h"
#include "sound/soundeffectid.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <variant>
#include <vector>

namespace marok::sound {

// One sound file of the sounds asset.
struct TSoundFileInfo
{
    QString filename;
    QString originalFilename;
    TSoundEffectID id = 0;
    bool isStream = false;
};

// The sounds of a numeric sound effect: none, always the same one, or one of several chosen
// per play (in asset order).
using TNumericSoundEffectSounds = std::variant<std::monostate, TSoundEffectID, std::vector<TSoundEffectID>>;

struct TNumericSoundEffectInfo
{
    TSoundEffectID id = 0;
    float pitchMin = 1.0f;
    float pitchMax = 1.0f;
    float volumeMin = 1.0f;
    float volumeMax = 1.0f;
    TNumericSoundEffectSounds sounds;
    marok::protobuf::sound::ENumericSoundType type = marok::protobuf::sound::NUMERIC_SOUND_TYPE_UNKNOWN;
};

struct TDelayedSoundEffectInfo
{
    TSoundEffectID numericSoundEffectId = 0;
    qint64 delay = 0;  // milliseconds, already scaled by the ambience delay multiplier
};

struct TAmbienceStreamInfo
{
    TSoundEffectID id = 0;
    TSoundEffectID loopingSoundId = 0;
    std::vector<TDelayedSoundEffectInfo> delayedEffects;
};

struct TMusicTemplateInfo
{
    TSoundEffectID id = 0;
    TSoundEffectID soundId = 0;
    int musicType = marok::protobuf::sound::MUSIC_TYPE_UNKNOWN;
};

struct TAmbienceObjectStreamInfo
{
    TSoundEffectID id = 0;
    std::vector<quint16> countedAppearanceTypes;
    // From this many objects on, this sound loops; ascending by count.
    std::map<quint16, TSoundEffectID> soundEffectsByCount;
    quint32 maxSoundDistance = 10;
};

}  // namespace marok::sound
