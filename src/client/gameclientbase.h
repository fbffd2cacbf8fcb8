#pragma once

#include "shared/clock/timeunits.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlContext;
class QQmlEngine;
class QQuickWindow;

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
class TAppearancesManager;
}  // namespace marok::appearances

namespace marok::assets {
class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;
}  // namespace marok::assets

namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace marok::game {
class TGameActionRouter;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
class TTraderStorage;
}  // namespace marok::game

namespace marok::gamewindow {
class TStoreAndResourceBalanceHelperController;
}

namespace marok::minimap {
class TMinimapDiskIOAsync;
class TMinimapManager;
class TMinimapMarkerStorage;
class TMinimapTileManager;
class TMinimapTileStorage;
}  // namespace marok::minimap

namespace marok::qmlcomponents {
class TAppearanceTypeHelperQmlService;
}

namespace marok::renderer {
class TSpriteTextureProvider;
}

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::sound {
class TSoundConfiguration;
class TSoundController;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;
}  // namespace marok::sound

namespace marok::sprites {
class TResourceSpritesManager;
class TSpriteResolver;
class TSpritesheetManager;
}  // namespace marok::sprites

namespace marok::client {

// The composition root of the client's long-lived services: the asset pipeline, appearances,
// sprites, minimap, sound, the client's game-action router and a few QML helpers. They are
// built by the init phases in a fixed order (initialize), the last two once the main window
// is handed over (setMainWindow). The game client derives from it and reaches the services
// through the accessors, which throw std::logic_error "<member> was not initialized yet"
// when asked before their phase. Everything runs on the GUI thread.
class TGameClientBase : public QObject
{
    Q_OBJECT

public:
    // Takes over the shared pointers; creates the two info storages and the marker save timer,
    // and no service of the phases. Throws std::invalid_argument without an engine.
    TGameClientBase(QQmlEngine* pQmlEngine, std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<config::TClientOptions> pClientOptions,
                    std::shared_ptr<config::TMarokConfig> pConfiguration, QObject* pParent = nullptr);
    // Releases the sound controller, then the sound player manager, then the rest in reverse
    // order of declaration. The asset loader goes with deleteLater.
    ~TGameClientBase() override;

    // The core, sound, UI-helper, assets, sprite, appearance-instance and minimap phases, in
    // this order; then initialized. A phase that fails throws, and the later ones do not run.
    virtual void initialize();

protected:
    virtual void initializeUiHelperControllers();
    virtual void initializeCoreServices();
    virtual void initializeMinimap();
    virtual void initializeSpriteResolver();
    virtual void initializeSpriteTextureProvider();
    virtual void initializeAssets();
    virtual void initializeAppearanceInstances();
    virtual void initializeSound();
    virtual void initializeGameActionWiring();

public:
    // Stores the window; with a window, runs the texture and the wiring phases and emits
    // mainWindowInitialized. The window is not owned.
    virtual void setMainWindow(QQuickWindow* pMainWindow);
    virtual QQuickWindow* getMainWindow() const;
    // Null once the engine is gone.
    QQmlEngine* getQmlEngine() const;

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> getMarokFileSystemHelper() const;
    std::shared_ptr<assets::TAssetManager> getAssetManager() const;
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    std::shared_ptr<game::TTraderStorage> getTraderStorage() const;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> getMinimapTileDiskIO() const;
    std::shared_ptr<minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    std::shared_ptr<minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const;
    std::shared_ptr<sound::TSoundController> getSoundController() const;
    gamewindow::TStoreAndResourceBalanceHelperController* getStoreAndResourceBalanceHelperController() const;
    // These three answer an empty pointer instead of throwing.
    std::shared_ptr<config::TClientOptions> getClientOptions() const;
    std::shared_ptr<config::TMarokConfig> getConfiguration() const;
    std::shared_ptr<sound::TSoundConfiguration> getSoundConfiguration() const;
    // Owned for the whole life of this object; never null.
    game::TSpellInfoStorage* getSpellInfoStorage() const;
    game::TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const;

    // A product file-system helper over a new plain one for the directory. Its user-data
    // directory is the one of this client's helper (the default one without a helper), so
    // that what it reads there is what the application reads.
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> makeMarokFileSystemHelper(
        const QString& DirectoryPath) const;
    // The configuration read afresh from config.ini, through a new helper for the canonical
    // base directory.
    std::shared_ptr<config::TMarokConfig> makeConfiguration() const;
    // The spritesheet manager over a new thread pool and a cache whose size the
    // configuration gives, by default from the machine's memory.
    std::shared_ptr<sprites::TSpritesheetManager> createSpritesheetManager(
        const config::TMarokConfig& Configuration) const;

public Q_SLOTS:
    virtual void onSpritesheetUncompressFailed(marok::sprites::TSpritesheetID SpritesheetID);
    virtual void onAssetsComplete();
    virtual void onAssetsError();
    // Once per frame with the frame time: the appearance-instance storages and the sound
    // controller, when they exist, and highlightPulseOpacity.
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& TimestampMilliseconds);

Q_SIGNALS:
    void initialized();
    void mainWindowInitialized();

private:
    QQmlContext* getRootContext() const;
    // Leaves no root-context property pointing at a service that goes with this object.
    void clearRootContextProperties();

    const QPointer<QQmlEngine> m_pQmlEngine;
    QPointer<QQuickWindow> m_pMainWindow;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pMarokFileSystemHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<config::TMarokConfig> m_pConfiguration;
    std::shared_ptr<assets::TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> m_pMinimapTileDiskIO;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<minimap::TMinimapManager> m_pMinimapManager;
    std::shared_ptr<minimap::TMinimapTileManager> m_pMinimapTileManager;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStoragesManager> m_pAppearanceInstanceGenericStoragesManager;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::unique_ptr<game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::unique_ptr<game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<game::TGameActionRouter> m_pGameActionRouter;
    QTimer m_markerSaveTimer;
    // Children of the QML engine, which deletes them.
    QPointer<gamewindow::TStoreAndResourceBalanceHelperController> m_pStoreAndResourceBalanceHelperController;
    QPointer<qmlcomponents::TAppearanceTypeHelperQmlService> m_pAppearanceTypeHelper;
    std::shared_ptr<sound::TSoundConfiguration> m_pSoundConfiguration;
    std::shared_ptr<sound::TSoundController> m_pSoundController;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<sound::TSoundPlayerManager> m_pSoundPlayerManager;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
};

}  // namespace marok::client
