/*
 * Answers questions about a sound's data by looking at which alternative its source variant holds;
 * an asset with the other alternative, or none, yields a null buffer or an empty path.
 */
#include "sound/soundasset.h"

#include <SFML/Audio/SoundBuffer.hpp>

#include <QFileInfo>

namespace marok::sound {

bool TSoundAsset::isValid() const
{
    if (id == 0)
        return false;
    if (const auto* ppBuffer = std::get_if<const sf::SoundBuffer*>(&source))
        return *ppBuffer != nullptr && (*ppBuffer)->getSampleCount() > 0;
    if (const auto* pPath = std::get_if<QString>(&source))
        return QFileInfo(*pPath).isFile();
    return false;
}

QString TSoundAsset::toLogString() const
{
    if (!isValid())
        return QStringLiteral("none");
    return QStringLiteral("%1 (ID: %2)").arg(originalFilename.isEmpty() ? filename : originalFilename).arg(id);
}

const sf::SoundBuffer* TSoundAsset::buffer() const
{
    const auto* ppBuffer = std::get_if<const sf::SoundBuffer*>(&source);
    return ppBuffer ? *ppBuffer : nullptr;
}

QString TSoundAsset::filePath() const
{
    const auto* pPath = std::get_if<QString>(&source);
    return pPath ? *pPath : QString();
}

// Defaulted here and not in the header, where sf::SoundBuffer is only declared: destroying the
// unique_ptr member needs the complete type.
TLoadedSound::TLoadedSound() = default;
TLoadedSound::TLoadedSound(TLoadedSound&&) noexcept = default;
TLoadedSound& TLoadedSound::operator=(TLoadedSound&&) noexcept = default;
TLoadedSound::~TLoadedSound() = default;

}  // namespace marok::sound
