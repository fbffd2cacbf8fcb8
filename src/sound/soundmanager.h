#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::sound {

class TSoundDecompressorThreadpool;
class TSoundMetadataManager;

// Loads the sound files the metadata names. So far it keeps what the asset loading hands over:
// effects go to its decompressor, streams are registered by file, and it counts both.
class TSoundManager : public QObject
{
    Q_OBJECT

public:
    TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                  std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent = nullptr);
    ~TSoundManager() override;

    // Never null.
    std::shared_ptr<TSoundDecompressorThreadpool> getSoundDecompressor() const { return m_pSoundDecompressor; }
    // The number of sound effects and streams handed over by the asset loading.
    int getNumberOfHandedOverSoundAssets() const { return m_numberOfHandedOverSoundAssets; }
    void increaseNumberOfHandedOverSoundAssets() { ++m_numberOfHandedOverSoundAssets; }
    // Registers a music stream that is played from its file.
    virtual void addUncompressedMusicWithFilename(const QString& FileName, const QString& FilePath);
    QMap<QString, QString> getUncompressedMusicFiles() const { return m_uncompressedMusicFiles; }

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<TSoundDecompressorThreadpool> m_pSoundDecompressor;
    int m_numberOfHandedOverSoundAssets = 0;
    QMap<QString, QString> m_uncompressedMusicFiles;
};

}  // namespace marok::sound
