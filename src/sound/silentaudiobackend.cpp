/*
 * Works out a sound's position and end only when asked, from a start offset and an elapsed timer;
 * no thread or callback runs. A source needs a length before it can play: setBuffer gives it to a
 * buffer source, openFromFile to a stream, and each ignores the other kind.
 */
#include "sound/silentaudiobackend.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <QElapsedTimer>
#include <QFile>

namespace marok::sound {

namespace {

// Keeps the position of a sound on a steady clock: the offset it was started from plus the
// time played since.
class TSilentSource : public IAudioSource
{
public:
    explicit TSilentSource(bool Stream)
        : m_stream(Stream)
    {
    }

    bool isStream() const override { return m_stream; }

    void play() override
    {
        // Without this check a looping source that holds no data would report Playing until it is
        // stopped.
        if (m_durationMilliseconds <= 0)
            return;
        if (getStatus() == EAudioStatus::Stopped && m_startOffset >= m_durationMilliseconds)
            m_startOffset = 0;
        m_clock.start();
        m_playing = true;
    }

    void stop() override
    {
        m_playing = false;
        m_startOffset = 0;
    }

    EAudioStatus getStatus() const override
    {
        // m_playing stays true when a sound runs out, so its natural end shows only in this
        // comparison.
        if (m_playing && !m_loop && playedMilliseconds() >= m_durationMilliseconds)
            return EAudioStatus::Stopped;
        return m_playing ? EAudioStatus::Playing : EAudioStatus::Stopped;
    }

    void setVolume(float Volume) override { m_volume = Volume; }
    float getVolume() const override { return m_volume; }
    void setPitch(float Pitch) override { m_pitch = Pitch; }
    float getPitch() const override { return m_pitch; }

    void setLoop(bool Loop) override
    {
        // Folds the position into one pass before the mode changes. A looping sound of 1000 ms
        // that has run for 2300 ms continues at 300 and ends 700 ms later; with the unfolded 2300
        // it would count as ended at once.
        if (Loop != m_loop && m_playing)
            restartAt(getPlayingOffset());
        m_loop = Loop;
    }

    bool getLoop() const override { return m_loop; }

    // An offset of 5000 in a sound of 3000 ms becomes 3000, the very end, from which play() on a
    // stopped source starts over at 0.
    void setPlayingOffset(int Milliseconds) override { restartAt(qBound(0, Milliseconds, m_durationMilliseconds)); }

    int getPlayingOffset() const override
    {
        // The length check also keeps the remainder below from dividing by zero.
        if (m_durationMilliseconds <= 0 || getStatus() == EAudioStatus::Stopped)
            return 0;
        const qint64 played = playedMilliseconds();
        return static_cast<int>(m_loop ? played % m_durationMilliseconds : played);
    }

    int getDuration() const override { return m_durationMilliseconds; }

    void setBuffer(const sf::SoundBuffer* pBuffer) override
    {
        if (m_stream)
            return;
        stop();
        m_durationMilliseconds = pBuffer ? pBuffer->getDuration().asMilliseconds() : 0;
    }

    // Decoding needs no device, so a file that does not open fails here as it would there.
    bool openFromFile(const QString& Path) override
    {
        if (!m_stream)
            return false;
        stop();
        sf::InputSoundFile file;
        if (!file.openFromFile(QFile::encodeName(Path).toStdString())) {
            m_durationMilliseconds = 0;
            return false;
        }
        m_durationMilliseconds = file.getDuration().asMilliseconds();
        return true;
    }

private:
    qint64 playedMilliseconds() const { return m_startOffset + (m_playing ? m_clock.elapsed() : 0); }

    void restartAt(int Milliseconds)
    {
        m_startOffset = Milliseconds;
        if (m_playing)
            m_clock.start();
    }

    const bool m_stream;
    bool m_playing = false;
    bool m_loop = false;
    float m_volume = 100.0f;
    float m_pitch = 1.0f;
    int m_durationMilliseconds = 0;
    qint64 m_startOffset = 0;
    QElapsedTimer m_clock;
};

}  // namespace

std::unique_ptr<IAudioSource> TSilentAudioBackend::createBufferSource()
{
    return std::make_unique<TSilentSource>(false);
}

std::unique_ptr<IAudioSource> TSilentAudioBackend::createStreamSource()
{
    return std::make_unique<TSilentSource>(true);
}

}  // namespace marok::sound
