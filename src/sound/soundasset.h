#pragma once

#include "sound/soundeffectid.h"

#include <QString>

#include <memory>
#include <variant>

namespace sf {
class SoundBuffer;
}

namespace marok::sound {

// A sound as the sound manager hands it out: where its data is. Decoded effects point at the
// manager's buffer (not owned); streams name their file, which is opened each time they play.
struct TSoundAsset
{
    using TSource = std::variant<std::monostate, const sf::SoundBuffer*, QString>;

    TSoundEffectID id = 0;
    QString filename;
    QString originalFilename;
    bool isStream = false;
    TSource source;

    // A nonzero id with a buffer of at least one sample, or with a path to an existing file.
    bool isValid() const;
    // "none" when not valid, else "<original file name or file name> (ID: <id>)".
    QString toLogString() const;

    const sf::SoundBuffer* buffer() const;
    // Empty unless the asset is a stream.
    QString filePath() const;
};

// A sound as the sound manager stores it: a decoded effect owns its samples, a stream only
// names its file.
struct TLoadedSound
{
    TSoundEffectID id = 0;
    QString filename;
    bool isStream = false;
    QString originalFilename;
    QString filePath;
    std::unique_ptr<sf::SoundBuffer> buffer;

    TLoadedSound();
    TLoadedSound(TLoadedSound&&) noexcept;
    TLoadedSound& operator=(TLoadedSound&&) noexcept;
    ~TLoadedSound();
};

}  // namespace marok::sound
