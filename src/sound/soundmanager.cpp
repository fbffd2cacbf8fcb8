#include "sound/soundmanager.h"

#include "shared/product/marokfilesystemhelper.h"
#include "sound/sounddecompressorthreadpool.h"
#include "sound/soundmetadatamanager.h"

namespace marok::sound {

TSoundManager::TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                             std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundDecompressor(std::make_shared<TSoundDecompressorThreadpool>())
{
}

TSoundManager::~TSoundManager() = default;

void TSoundManager::addUncompressedMusicWithFilename(const QString& FileName, const QString& FilePath)
{
    m_uncompressedMusicFiles.insert(FileName, FilePath);
}

}  // namespace marok::sound
