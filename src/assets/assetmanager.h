#pragma once

#include "shared/assets/asset.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::assets {

class TAssetAsyncLoader;
class TContentCatalog;

// The values of the asset manager's state; other components compare against 2 and 4.
enum EAssetManagerState : int {
    INITIAL = 0,
    LOADING_CATALOGS = 1,
    APPEARANCES_LOADED = 2,
    LOADING_ASSETS = 3,
    COMPLETE = 4,
};

// The asset manager loads the two catalogues first and then every asset they list. Loading
// joins this class when the asset loading is built; until then it loads nothing and reports
// nothing, and its content catalogue stays empty.
class TAssetManager : public QObject
{
    Q_OBJECT

public:
    static const QString CONTENT_CATALOG_FILENAME;  // "catalog-content.json", in the assets directory
    static const QString SOUND_CATALOG_FILENAME;    // "catalog-sound.json", in the sounds directory

    explicit TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent = nullptr);
    ~TAssetManager() override;

    // Never null.
    std::shared_ptr<TContentCatalog> getContentCatalog() const { return m_pContentCatalog; }

    // The first step of the run. A second call throws std::runtime_error "m_State != INITIAL".
    void start();
    int getState() const { return m_State; }
    // Stops the loader and lets it go; later additional assets are refused.
    void terminateLoader();
    bool hasLoader() const { return m_pLoader != nullptr; }

Q_SIGNALS:
    void error(QString Reason);
    void spritesheetMetadataComplete(marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

public Q_SLOTS:
    void onNewAdditionalAssetToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);

private:
    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    int m_State = INITIAL;
};

}  // namespace marok::assets
