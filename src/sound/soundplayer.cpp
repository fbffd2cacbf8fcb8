/*
 * Drives one audio source and remembers the settings given to it, so that the source can be
 * exchanged without losing them. setSound chooses between a buffer and a stream source through
 * ensureSourceKind, loads the sound and, after an exchange, applies loop flag, volume and pitch
 * again. The setters skip values that are already remembered.
 */
#include "sound/soundplayer.h"

#include "sound/audiobackend.h"

#include <QDebug>

namespace marok::sound {

// The backend must not be null: it creates the first source here, which relies on m_pBackend being
// declared before m_pSource.
TSoundPlayer::TSoundPlayer(std::shared_ptr<IAudioBackend> pBackend, QObject* pParent)
    : QObject(pParent)
    , m_pBackend(std::move(pBackend))
    , m_pSource(m_pBackend->createBufferSource())
{
}

TSoundPlayer::~TSoundPlayer() = default;

bool TSoundPlayer::hasSound(TSoundEffectID Id) const
{
    return m_currentSound.id == Id;
}

const IAudioSource& TSoundPlayer::soundSource() const
{
    return *m_pSource;
}

// The reference is valid only until setSound switches between buffer and stream, which destroys
// the old source.
IAudioSource& TSoundPlayer::soundSource()
{
    return *m_pSource;
}

bool TSoundPlayer::isPlaying() const
{
    return m_pSource->getStatus() == EAudioStatus::Playing;
}

bool TSoundPlayer::ensureSourceKind(bool Stream)
{
    if (m_pSource->isStream() == Stream)
        return false;
    m_pSource = Stream ? m_pBackend->createStreamSource() : m_pBackend->createBufferSource();
    return true;
}

void TSoundPlayer::setSound(const TSoundAsset& Asset)
{
    if (hasSound(Asset.id))
        return;
    m_currentSound = Asset;
    if (!Asset.isValid()) {
        if (isPlaying())
            m_pSource->stop();
        if (!m_pSource->isStream())
            m_pSource->setBuffer(nullptr);
        return;
    }

    // Read before the stop and a possible exchange, after which the source no longer tells.
    const bool wasPlaying = isPlaying();
    if (wasPlaying)
        m_pSource->stop();
    const bool stream = std::holds_alternative<QString>(Asset.source);
    const bool replaced = ensureSourceKind(stream);
    if (stream) {
        if (!m_pSource->openFromFile(Asset.filePath()))
            qWarning() << "can't open sound stream" << Asset.id << Asset.filePath();
    } else {
        m_pSource->setBuffer(Asset.buffer());
    }
    // A new source knows none of the settings, and the setters would return early because the
    // remembered values have not changed.
    if (replaced) {
        m_pSource->setLoop(m_looping);
        applyVolume();
        m_pSource->setPitch(m_pitch);
    }
    if (wasPlaying)
        m_pSource->play();
}

void TSoundPlayer::setLooping(bool Looping)
{
    if (m_looping == Looping)
        return;
    m_looping = Looping;
    m_pSource->setLoop(Looping);
}

void TSoundPlayer::setPitch(float Pitch)
{
    if (m_pitch == Pitch)
        return;
    m_pitch = Pitch;
    m_pSource->setPitch(Pitch);
}

void TSoundPlayer::setVolume(const TSoundVolume& Volume)
{
    if (m_volume == Volume)
        return;
    m_volume = Volume;
    applyVolume();
}

void TSoundPlayer::applyVolume()
{
    const auto volume = static_cast<quint8>(m_volume.effectiveVolume());
    // Compared with the source and not with m_volume, which callers can change through volume()
    // before they call this.
    if (static_cast<float>(volume) != m_pSource->getVolume())
        m_pSource->setVolume(volume);
}

void TSoundPlayer::play()
{
    m_pSource->play();
}

void TSoundPlayer::reset()
{
    m_pSource->stop();
    setPitch(1.0f);
    // Assigned directly, as setVolume would skip applying a value equal to the remembered one.
    m_volume = TSoundVolume();
    applyVolume();
    setSound(TSoundAsset());
    setLooping(false);
}

}  // namespace marok::sound
