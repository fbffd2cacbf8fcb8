#pragma once

#include <QString>

#include <memory>

namespace sf {
class SoundBuffer;
}

namespace marok::sound {

enum class EAudioStatus { Stopped, Paused, Playing };

// One sound object of the audio library: either a sound over a decoded buffer or a stream
// played from a file. Volume is 0 to 100; times are milliseconds.
class IAudioSource
{
public:
    virtual ~IAudioSource();

    virtual bool isStream() const = 0;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual EAudioStatus getStatus() const = 0;
    virtual void setVolume(float Volume) = 0;
    virtual float getVolume() const = 0;
    virtual void setPitch(float Pitch) = 0;
    virtual float getPitch() const = 0;
    virtual void setLoop(bool Loop) = 0;
    virtual bool getLoop() const = 0;
    virtual void setPlayingOffset(int Milliseconds) = 0;
    virtual int getPlayingOffset() const = 0;
    // The length of the buffer or the stream; 0 without one.
    virtual int getDuration() const = 0;

    // Buffer sounds only; a null buffer detaches the sound from its buffer.
    virtual void setBuffer(const sf::SoundBuffer* pBuffer) = 0;
    // Streams only; false when the file cannot be opened or decoded.
    virtual bool openFromFile(const QString& Path) = 0;
};

// Makes the sound objects a player plays through.
class IAudioBackend
{
public:
    virtual ~IAudioBackend();

    virtual std::unique_ptr<IAudioSource> createBufferSource() = 0;
    virtual std::unique_ptr<IAudioSource> createStreamSource() = 0;
};

}  // namespace marok::sound
