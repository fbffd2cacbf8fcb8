#pragma once

#include "shared/assets/asset.h"
#include "shared/progress/normalizedprogress.h"
#include "sprites/spritesheetmetadata.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::assets {

class TAssetAsyncLoader;
class TContentCatalog;
class TSoundCatalog;

// The run's states; other components compare against APPEARANCES_LOADED and COMPLETE.
enum EAssetManagerState : int {
    INITIAL = 0,
    LOADING_CATALOGS = 1,
    APPEARANCES_LOADED = 2,
    LOADING_ASSETS = 3,
    COMPLETE = 4,
};

// Drives the loading run: the two catalogues first, then every asset they list and every
// asset requested on the way; reports progress, completion and errors. GUI thread only.
//
// Completion counts distinct file names: a name requested twice is expected once. A failure
// of an asset whose report flag is false settles that asset silently; a reported failure, or
// a consumer that throws while it takes an asset over, does not settle it, so completion never
// comes and `error` tells why. A consumer that throws on the appearances asset leaves the
// state in LOADING_ASSETS.
class TAssetManager : public QObject
{
    Q_OBJECT

public:
    static const QString CONTENT_CATALOG_FILENAME;  // "catalog-content.json", in the assets directory
    static const QString SOUND_CATALOG_FILENAME;    // "catalog-sound.json", in the sounds directory

    explicit TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent = nullptr);
    ~TAssetManager() override;

    // Requests the two catalogues. A second call throws std::runtime_error "m_State != INITIAL".
    void start();
    int getState() const { return m_State; }
    // Never null.
    std::shared_ptr<TContentCatalog> getContentCatalog() const { return m_pContentCatalog; }
    // Null until "catalog-sound.json" has been decoded.
    std::shared_ptr<TSoundCatalog> getSoundCatalog() const { return m_pSoundCatalog; }
    // Stops the loader and lets it go; later additional assets are refused.
    void terminateLoader();
    bool hasLoader() const { return m_pLoader != nullptr; }

    int getExpectedAssetCount() const { return m_expectedAssets.size(); }
    int getLoadedAssetCount() const { return m_loadedAssets.size(); }

Q_SIGNALS:
    // Not logged here: the receiver that shows the text logs it.
    void error(QString Reason);
    void normalizedProgress(::shared::NormalizedProgress Progress);
    void spritesheetMetadataComplete(marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

public Q_SLOTS:
    void onNewAdditionalAssetToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);
    // A consumer refused a delivered asset: reported, and the asset never counts as loaded.
    void onAssetDataRejected(marok::assets::TAsset Asset, QString Reason);

private Q_SLOTS:
    void assetLoaded(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob);
    void assetLoadError(marok::assets::TAsset Asset, std::string ErrorText);
    void assetLoadErrorIgnored(marok::assets::TAsset Asset);

private:
    // Emits `error`; whoever shows the text logs it.
    void reportError(const QString& text);
    // The catalogue has answered, with the failure text or an empty one; once both have, their
    // failures are reported together.
    void settleCatalog(const TAsset& catalog, const QString& failure);
    // " <preposition> '<folder>'" for the folder the asset is looked for in; empty without a loader.
    QString folderText(const TAsset& asset, const char* preposition) const;
    QString loadFailureText(const TAsset& asset, const QString& reason) const;
    QString decodeFailureText(const TAsset& asset, const char* reason) const;
    void loadCatalog(const TAsset& asset, const ::shared::TReadOnlyMemoryBlob& blob);
    void requestCatalogEntries();
    void deliverAsset(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob);
    void requestAsset(const TAsset& asset, bool prioritized);
    void emitProgressAndCheckCompletion();

    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    std::shared_ptr<TSoundCatalog> m_pSoundCatalog;
    bool m_contentCatalogLoaded = false;
    int m_State = INITIAL;
    QSet<QString> m_loadedAssets;
    // Delivered assets and silently dropped failures.
    QSet<QString> m_settledAssets;
    QSet<QString> m_rejectedAssets;
    QSet<QString> m_expectedAssets;
    // By the catalogue's place in the request order: its failure text, empty when it loaded.
    QMap<int, QString> m_catalogAnswers;
};

}  // namespace marok::assets
