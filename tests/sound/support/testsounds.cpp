/*
 * Builds assets on demand, keeping effect buffers in a map and stream files in a temporary
 * directory that vanishes with the object.
 */
#include "testsounds.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace marok::sound::test {

// Asking twice for one id gives the same buffer. Map nodes do not move, so earlier pointers
// survive later insertions.
TSoundAsset TTestSounds::effect(TSoundEffectID Id)
{
    sf::SoundBuffer& buffer = m_buffers[Id];
    if (buffer.getSampleCount() == 0) {
        // 4410 mono samples at 44100 per second last 100 ms.
        const std::vector<sf::Int16> silence(4410, 0);
        buffer.loadFromSamples(silence.data(), silence.size(), 1, 44100);
    }
    TSoundAsset asset;
    asset.id = Id;
    asset.filename = QStringLiteral("effect-%1.wav").arg(Id);
    asset.source = static_cast<const sf::SoundBuffer*>(&buffer);
    return asset;
}

TSoundAsset TTestSounds::stream(TSoundEffectID Id)
{
    const QString path = QDir(m_directory.path()).filePath(QStringLiteral("stream-%1.ogg").arg(Id));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not played by the fake");
    TSoundAsset asset;
    asset.id = Id;
    asset.filename = QStringLiteral("stream-%1.ogg").arg(Id);
    asset.isStream = true;
    asset.source = path;
    return asset;
}

}  // namespace marok::sound::test
