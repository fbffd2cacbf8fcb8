#include "assets/assetmanager.h"

namespace marok::assets {

const QString TAssetManager::CONTENT_CATALOG_FILENAME = QStringLiteral("catalog-content.json");
const QString TAssetManager::SOUND_CATALOG_FILENAME = QStringLiteral("catalog-sound.json");

}  // namespace marok::assets
