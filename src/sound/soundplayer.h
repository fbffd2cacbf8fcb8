#pragma once

#include "sound/soundasset.h"
#include "sound/soundvolume.h"

#include <QObject>

#include <memory>

namespace marok::sound {

class IAudioBackend;
class IAudioSource;

// One playback slot: a sound object of the audio library (a buffer sound, or a stream for
// streamed sounds) with the sound, loop flag, volume and pitch last given to it. Each of these
// reaches the audio library only when it changes.
class TSoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit TSoundPlayer(std::shared_ptr<IAudioBackend> pBackend, QObject* pParent = nullptr);
    ~TSoundPlayer() override;

    virtual bool hasSound(TSoundEffectID Id) const;
    virtual const IAudioSource& soundSource() const;
    virtual IAudioSource& soundSource();

    // Nothing happens for the sound the player holds. A new sound keeps the player playing or
    // stopped as it was; a sound that is not valid silences it.
    void setSound(const TSoundAsset& Asset);
    void setLooping(bool Looping);
    void setPitch(float Pitch);
    void setVolume(const TSoundVolume& Volume);
    void applyVolume();
    void play();
    // Stopped, at pitch 1, full volume, no sound and no loop.
    void reset();

    const TSoundAsset& currentSound() const { return m_currentSound; }
    const TSoundVolume& volume() const { return m_volume; }
    TSoundVolume& volume() { return m_volume; }
    bool isLooping() const { return m_looping; }
    float pitch() const { return m_pitch; }
    bool isPlaying() const;

private:
    // Makes the sound object a stream or a buffer sound; true when it had to be replaced.
    bool ensureSourceKind(bool Stream);

    std::shared_ptr<IAudioBackend> m_pBackend;
    std::unique_ptr<IAudioSource> m_pSource;
    TSoundAsset m_currentSound;
    bool m_looping = false;
    TSoundVolume m_volume;
    float m_pitch = 1.0f;
};

}  // namespace marok::sound
