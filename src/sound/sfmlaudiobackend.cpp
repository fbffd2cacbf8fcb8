#include "sound/sfmlaudiobackend.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <QFile>

namespace marok::sound {

namespace {

EAudioStatus toStatus(sf::SoundSource::Status Status)
{
    switch (Status) {
    case sf::SoundSource::Playing:
        return EAudioStatus::Playing;
    case sf::SoundSource::Paused:
        return EAudioStatus::Paused;
    default:
        return EAudioStatus::Stopped;
    }
}

// What sf::Sound and sf::Music share, forwarded; `TObject` is one of the two. Every volume
// change passes here, so the volume is kept rather than asked of the audio library, which
// would cost a call into its locked context on every frame of a fade.
template <typename TObject>
class TSfmlSource : public IAudioSource
{
public:
    void play() override { m_object.play(); }
    void stop() override { m_object.stop(); }
    EAudioStatus getStatus() const override { return toStatus(m_object.getStatus()); }
    void setVolume(float Volume) override
    {
        m_object.setVolume(Volume);
        m_volume = Volume;
    }
    float getVolume() const override { return m_volume; }
    void setPitch(float Pitch) override { m_object.setPitch(Pitch); }
    float getPitch() const override { return m_object.getPitch(); }
    void setLoop(bool Loop) override { m_object.setLoop(Loop); }
    bool getLoop() const override { return m_object.getLoop(); }
    void setPlayingOffset(int Milliseconds) override { m_object.setPlayingOffset(sf::milliseconds(Milliseconds)); }
    int getPlayingOffset() const override { return m_object.getPlayingOffset().asMilliseconds(); }

protected:
    TObject m_object;
    float m_volume = 100.0f;
};

class TSfmlBufferSource : public TSfmlSource<sf::Sound>
{
public:
    bool isStream() const override { return false; }
    int getDuration() const override
    {
        const sf::SoundBuffer* pBuffer = m_object.getBuffer();
        return pBuffer ? pBuffer->getDuration().asMilliseconds() : 0;
    }
    void setBuffer(const sf::SoundBuffer* pBuffer) override
    {
        if (pBuffer)
            m_object.setBuffer(*pBuffer);
        else
            m_object.resetBuffer();
    }
    bool openFromFile(const QString&) override { return false; }
};

class TSfmlStreamSource : public TSfmlSource<sf::Music>
{
public:
    bool isStream() const override { return true; }
    int getDuration() const override { return m_object.getDuration().asMilliseconds(); }
    void setBuffer(const sf::SoundBuffer*) override { }
    // The path in the file system's own encoding, so that any name the asset gives opens.
    bool openFromFile(const QString& Path) override
    {
        return m_object.openFromFile(QFile::encodeName(Path).toStdString());
    }
};

}  // namespace

std::unique_ptr<IAudioSource> TSfmlAudioBackend::createBufferSource()
{
    return std::make_unique<TSfmlBufferSource>();
}

std::unique_ptr<IAudioSource> TSfmlAudioBackend::createStreamSource()
{
    return std::make_unique<TSfmlStreamSource>();
}

}  // namespace marok::sound
