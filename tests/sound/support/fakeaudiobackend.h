#pragma once

#include "sound/audiobackend.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace marok::sound::test {

// A sound object that plays nothing: it keeps what it was told and logs every call that reaches
// the audio library, so tests see what was passed on and when. A test scripts the audio side
// by finishing sounds itself (`finish`).
class TFakeAudioSource : public IAudioSource
{
public:
    explicit TFakeAudioSource(bool Stream);

    bool isStream() const override { return m_stream; }
    void play() override;
    void stop() override;
    EAudioStatus getStatus() const override { return m_status; }
    void setVolume(float Volume) override;
    float getVolume() const override { return m_volume; }
    void setPitch(float Pitch) override;
    float getPitch() const override { return m_pitch; }
    void setLoop(bool Loop) override;
    bool getLoop() const override { return m_loop; }
    void setPlayingOffset(int Milliseconds) override;
    int getPlayingOffset() const override { return m_offset; }
    int getDuration() const override;
    void setBuffer(const sf::SoundBuffer* pBuffer) override;
    bool openFromFile(const QString& Path) override;

    // The sound ended by itself, as a non-looping sound does.
    void finish() { m_status = EAudioStatus::Stopped; }

    const sf::SoundBuffer* buffer() const { return m_pBuffer; }
    QString openedFile() const { return m_openedFile; }
    // "play", "stop", "volume 50", "pitch 1.5", "loop 1", "buffer", "open <path>", ...
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    const bool m_stream;
    EAudioStatus m_status = EAudioStatus::Stopped;
    float m_volume = 100.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    int m_offset = 0;
    const sf::SoundBuffer* m_pBuffer = nullptr;
    QString m_openedFile;
    QStringList m_calls;
};

// Makes fake sound objects and counts them.
class TFakeAudioBackend : public IAudioBackend
{
public:
    std::unique_ptr<IAudioSource> createBufferSource() override;
    std::unique_ptr<IAudioSource> createStreamSource() override;

    int createdCount() const { return m_createdCount; }

private:
    int m_createdCount = 0;
};

// The fake behind a player's sound object.
TFakeAudioSource& fakeSource(IAudioSource& Source);

}  // namespace marok::sound::test
