#include "sound/soundmanager.h"

#include "shared/product/marokfilesystemhelper.h"
#include "sound/audiooutput.h"
#include "sound/sounddecompressorthreadpool.h"
#include "sound/soundmetadatamanager.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <QDebug>

namespace marok::sound {

namespace {

// The packed form of an asset file; a stream is played from its file and cannot be unpacked.
const QString PACKED_SUFFIX = QStringLiteral(".lzma");

// False for a RIFF WAVE file whose "data" chunk comes before any "fmt " chunk: the decoder
// divides the data's size by a sample size it has not read then, and the process ends with a
// floating-point exception. Other formats are the decoder's to judge.
bool waveFormatPrecedesData(const QByteArray& bytes)
{
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return true;
    for (qint64 chunk = 12; chunk + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(int(chunk), 4);
        if (id == "fmt ")
            return true;
        if (id == "data")
            return false;
        const auto* pSize = reinterpret_cast<const uchar*>(bytes.constData() + chunk + 4);
        const quint32 size = quint32(pSize[0]) | quint32(pSize[1]) << 8 | quint32(pSize[2]) << 16
            | quint32(pSize[3]) << 24;
        // Chunks are padded to an even length.
        chunk += 8 + qint64(size) + (size & 1);
    }
    return true;
}

}  // namespace

TSoundManager::TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                             std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundDecompressor(std::make_unique<TSoundDecompressorThreadpool>())
{
    connect(m_pSoundDecompressor.get(), &TSoundDecompressorThreadpool::decompressingSoundFinished, this,
            &TSoundManager::addUncompressedSoundEffectWithFilename);
    connect(m_pSoundDecompressor.get(), &TSoundDecompressorThreadpool::decompressingMusicFinished, this,
            [this](const QString& Filename, const QByteArray& Path) {
                addUncompressedMusicWithFilename(Filename, QString::fromUtf8(Path));
            });
    // Before the first buffer, so that a machine without audio says so once, not per sound.
    audioOutputAvailable();
}

TSoundManager::~TSoundManager() = default;

TSoundAsset TSoundManager::getSoundAsset(TSoundEffectID Id) const
{
    const auto it = m_sounds.find(Id);
    if (it == m_sounds.end())
        return m_emptyAsset;
    const TLoadedSound& sound = it->second;
    TSoundAsset asset;
    asset.id = sound.id;
    asset.filename = sound.filename;
    asset.originalFilename = sound.originalFilename;
    asset.isStream = sound.isStream;
    if (sound.isStream)
        asset.source = sound.filePath;
    else
        asset.source = static_cast<const sf::SoundBuffer*>(sound.buffer.get());
    return asset;
}

void TSoundManager::addUncompressedSoundEffectWithFilename(QString Filename, QByteArray pData)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    TLoadedSound sound = newRecord(Filename, false);
    sound.buffer = std::make_unique<sf::SoundBuffer>();
    if (pData.isEmpty()) {
        qDebug() << "can't find sound effect file" << sound.id;
    } else {
        sf::MemoryInputStream stream;
        stream.open(pData.constData(), static_cast<std::size_t>(pData.size()));
        // The decoder allocates every sample the header names before it reads one: a damaged
        // header must not make it ask for gigabytes.
        sf::InputSoundFile header;
        if (!waveFormatPrecedesData(pData)) {
            qWarning() << "sound effect file" << sound.id << "is a WAVE file without a format before its data";
        } else if (header.openFromStream(stream) && header.getSampleCount() > SOUND_EFFECT_MAXIMUM_SAMPLES) {
            qWarning() << "sound effect file" << sound.id << "declares" << header.getSampleCount()
                       << "samples, more than the" << SOUND_EFFECT_MAXIMUM_SAMPLES << "an effect may have";
        } else if (stream.seek(0) == 0 && sound.buffer->loadFromStream(stream)) {
            store(std::move(sound));
        } else {
            qDebug() << "can't load sound effect file" << sound.id;
        }
    }
    countStored();
}

void TSoundManager::addUncompressedMusicWithFilename(QString Filename, QString Filepath)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    TLoadedSound sound = newRecord(Filename, true);
    sound.filePath = Filepath;
    if (Filepath.endsWith(PACKED_SUFFIX))
        qWarning() << "sound stream" << sound.id << "is only found packed, streams must be plain files:" << Filepath;
    else
        store(std::move(sound));
    countStored();
}

TLoadedSound TSoundManager::newRecord(const QString& Filename, bool IsStream) const
{
    TLoadedSound sound;
    sound.id = m_pMetadataManager ? m_pMetadataManager->getSoundIdForFilename(Filename) : 0;
    sound.filename = Filename;
    sound.isStream = IsStream;
    sound.originalFilename = m_pMetadataManager ? m_pMetadataManager->getOriginalFilename(Filename) : QString();
    return sound;
}

void TSoundManager::store(TLoadedSound Sound)
{
    const TSoundEffectID id = Sound.id;
    m_sounds.try_emplace(id, std::move(Sound));
}

void TSoundManager::countStored()
{
    ++m_storedCount;
    // Effects are decoded while later files are still being handed over, so the two counts
    // can meet before the end; the end is when every file of the metadata has come.
    const quint32 expected = m_pMetadataManager ? m_pMetadataManager->getRequestedFileCount() : 0;
    if (m_storedCount == m_requestedCount && m_requestedCount >= expected)
        qDebug() << "All sound assets loaded";
}

}  // namespace marok::sound
