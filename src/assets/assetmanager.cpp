#include "assets/assetmanager.h"

#include "assets/assetasyncloader.h"
#include "assets/contentcatalog.h"

#include <stdexcept>

namespace marok::assets {

const QString TAssetManager::CONTENT_CATALOG_FILENAME = QStringLiteral("catalog-content.json");
const QString TAssetManager::SOUND_CATALOG_FILENAME = QStringLiteral("catalog-sound.json");

TAssetManager::TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent)
    : QObject(pParent), m_pLoader(std::move(pLoader)), m_pContentCatalog(std::make_shared<TContentCatalog>())
{
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::start()
{
    if (m_State != INITIAL)
        throw std::runtime_error("m_State != INITIAL");
    m_State = LOADING_CATALOGS;
}

void TAssetManager::terminateLoader()
{
    m_pLoader.reset();
}

void TAssetManager::onNewAdditionalAssetToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized)
{
    Q_UNUSED(AssetToLoad)
    Q_UNUSED(Prioritized)
}

}  // namespace marok::assets
