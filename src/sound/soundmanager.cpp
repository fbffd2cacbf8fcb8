#include "sound/soundmanager.h"

#include "shared/product/marokfilesystemhelper.h"
#include "sound/soundmetadatamanager.h"

namespace marok::sound {

TSoundManager::TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                             std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMetadataManager(std::move(pMetadataManager))
{
}

TSoundManager::~TSoundManager() = default;

}  // namespace marok::sound
