/*
 * Records what a player tells its sound object without producing sound: each setter logs the call,
 * then keeps the value for the matching getter. The status moves to playing through play alone and
 * back to stopped through stop, a detached buffer, a newly opened file or finish. The backend
 * hands out such sources and counts buffer and stream sources together.
 */
#include "fakeaudiobackend.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <QFileInfo>

namespace marok::sound::test {

TFakeAudioSource::TFakeAudioSource(bool Stream)
    : m_stream(Stream)
{
}

// Without a buffer or an opened file the call is logged but the status stays as it was.
void TFakeAudioSource::play()
{
    m_calls.append(QStringLiteral("play"));
    if (m_pBuffer || !m_openedFile.isEmpty())
        m_status = EAudioStatus::Playing;
}

// Rewinds as well, whereas finish leaves the offset standing.
void TFakeAudioSource::stop()
{
    m_calls.append(QStringLiteral("stop"));
    m_status = EAudioStatus::Stopped;
    m_offset = 0;
}

void TFakeAudioSource::setVolume(float Volume)
{
    m_calls.append(QStringLiteral("volume %1").arg(Volume));
    m_volume = Volume;
}

void TFakeAudioSource::setPitch(float Pitch)
{
    m_calls.append(QStringLiteral("pitch %1").arg(Pitch));
    m_pitch = Pitch;
}

void TFakeAudioSource::setLoop(bool Loop)
{
    m_calls.append(QStringLiteral("loop %1").arg(Loop ? 1 : 0));
    m_loop = Loop;
}

void TFakeAudioSource::setPlayingOffset(int Milliseconds)
{
    m_calls.append(QStringLiteral("offset %1").arg(Milliseconds));
    m_offset = Milliseconds;
}

// A buffer wins over an opened file; a file counts as a nominal 1000 ms, and nothing loaded gives
// 0.
int TFakeAudioSource::getDuration() const
{
    if (m_pBuffer)
        return m_pBuffer->getDuration().asMilliseconds();
    return m_openedFile.isEmpty() ? 0 : 1000;
}

// The buffer is borrowed, so its owner must keep it alive. Attaching one leaves the status alone.
void TFakeAudioSource::setBuffer(const sf::SoundBuffer* pBuffer)
{
    m_calls.append(pBuffer ? QStringLiteral("buffer") : QStringLiteral("no buffer"));
    m_pBuffer = pBuffer;
    if (!pBuffer)
        m_status = EAudioStatus::Stopped;
}

// A failed open also forgets the file opened before; a missing file has size 0 and fails too.
bool TFakeAudioSource::openFromFile(const QString& Path)
{
    m_calls.append(QStringLiteral("open ") + Path);
    m_status = EAudioStatus::Stopped;
    // An empty file stands for one the audio library cannot decode.
    m_openedFile = QFileInfo(Path).size() > 0 ? Path : QString();
    return !m_openedFile.isEmpty();
}

std::unique_ptr<IAudioSource> TFakeAudioBackend::createBufferSource()
{
    ++m_createdCount;
    return std::make_unique<TFakeAudioSource>(false);
}

std::unique_ptr<IAudioSource> TFakeAudioBackend::createStreamSource()
{
    ++m_createdCount;
    return std::make_unique<TFakeAudioSource>(true);
}

// Throws std::bad_cast when the source is not a fake.
TFakeAudioSource& fakeSource(IAudioSource& Source)
{
    return dynamic_cast<TFakeAudioSource&>(Source);
}

}  // namespace marok::sound::test
