#include "assets/assetasyncloader.h"

#include "assets/assetfilesystemhelper.h"

namespace marok::assets {

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, QObject* pParent)
    : QObject(pParent), m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
{
}

TAssetAsyncLoader::~TAssetAsyncLoader() = default;

void TAssetAsyncLoader::priorityLoadOfSpritesheet(marok::sprites::TSpritesheetID SpritesheetID)
{
    Q_UNUSED(SpritesheetID)
}

}  // namespace marok::assets
