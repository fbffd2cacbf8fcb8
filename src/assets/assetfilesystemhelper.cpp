#include "assets/assetfilesystemhelper.h"

#include "shared/product/marokfilesystemhelper.h"

namespace marok::assets {

TAssetFileSystemHelper::TAssetFileSystemHelper(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

}  // namespace marok::assets
