#pragma once

#include "sound/soundasset.h"
#include "sound/soundeffectid.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::sound {

class TSoundDecompressorThreadpool;
class TSoundMetadataManager;

// Every playable sound of the client by id. Effects arrive through its decompressor and are
// decoded once into buffers that live as long as the manager; streams are registered with the
// path of their file. Nothing is ever removed.
class TSoundManager : public QObject
{
    Q_OBJECT

public:
    // An effect is decoded whole into memory: ten minutes of 48 kHz stereo at most, 110 MiB.
    static constexpr quint64 SOUND_EFFECT_MAXIMUM_SAMPLES = 48000ULL * 2 * 600;

    TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                  std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent = nullptr);
    ~TSoundManager() override;

    // Never null. The asset loading hands it every effect file.
    TSoundDecompressorThreadpool* getSoundDecompressor() const { return m_pSoundDecompressor.get(); }
    // The empty asset (not valid) for an id that was never stored.
    TSoundAsset getSoundAsset(TSoundEffectID Id) const;

    // How many sound files the asset loading has handed over; it raises the count after each.
    quint32 getRequestedCount() const { return m_requestedCount; }
    void increaseRequestedCount() { ++m_requestedCount; }
    // How many add operations have run, whatever their outcome.
    quint32 getStoredCount() const { return m_storedCount; }

public Q_SLOTS:
    // Decodes one effect (Ogg Vorbis, FLAC or WAV, recognised by content) and stores it.
    void addUncompressedSoundEffectWithFilename(QString Filename, QByteArray pData);
    // Registers one stream, played from Filepath; the file is not opened here. Streams must be
    // plain files: one found only packed is logged and not registered.
    void addUncompressedMusicWithFilename(QString Filename, QString Filepath);

private:
    TLoadedSound newRecord(const QString& Filename, bool IsStream) const;
    // The first record stored for an id stays.
    void store(TLoadedSound Sound);
    void countStored();

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::unique_ptr<TSoundDecompressorThreadpool> m_pSoundDecompressor;
    std::unordered_map<TSoundEffectID, TLoadedSound> m_sounds;
    const TSoundAsset m_emptyAsset;
    std::mutex m_mutex;
    quint32 m_requestedCount = 0;
    quint32 m_storedCount = 0;
};

}  // namespace marok::sound
