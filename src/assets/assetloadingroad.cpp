/*
 * Builds the loader, the manager, the handler and the data consumers over one base directory and
 * joins them by signals. Data runs from the loader through the manager to the handler and its
 * consumers, while refusals and requests for more assets run back from the handler to the manager.
 * Construction makes the connections but requests nothing; loading begins with
 * TAssetManager::start.
 */
#include "assets/assetloadingroad.h"

#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assethandler.h"
#include "assets/assetmanager.h"
#include "assets/staticdata.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorthreadpool.h"
#include "sprites/spritesheetmanager.h"

#include <QDir>
#include <QThread>

namespace marok::assets {

// The manager and the handler must live on the same thread. Qt then calls their slots directly,
// and the manager depends on it: a refusal or a further request has to reach it before its
// delivery signal returns.
void connectAssetLoading(TAssetManager& manager, TAssetHandler& handler, TAssetAsyncLoader& loader,
                         sprites::TSpritesheetManager& spritesheetManager)
{
    QObject::connect(&manager, &TAssetManager::spritesheetMetadataComplete, &handler,
                     &TAssetHandler::handleSpritesheetMetadata);
    QObject::connect(&manager, &TAssetManager::assetDataAccessible, &handler, &TAssetHandler::handleAssetData);
    QObject::connect(&handler, &TAssetHandler::assetDataRejected, &manager, &TAssetManager::onAssetDataRejected);
    QObject::connect(&handler, &TAssetHandler::newAssetDataToLoad, &manager,
                     &TAssetManager::onNewAdditionalAssetToLoad);
    QObject::connect(&spritesheetManager, &sprites::TSpritesheetManager::spritesheetMissing, &loader,
                     &TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

// Members are built in the order of their declaration in the class, and each is passed to later
// ones, so moving a declaration can hand a null pointer on. Destruction runs the other way: the
// handler goes first, then the consumers, then the manager and the loader.
TAssetLoadingRoad::TAssetLoadingRoad(const QString& baseDirectory, int idealThreadCount, unsigned spritesheetCacheSize)
    : m_pFileSystemHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(baseDirectory), std::make_shared<::shared::TFileSystemHelper>()))
    , m_pAssetFileSystemHelper(std::make_shared<TAssetFileSystemHelper>(m_pFileSystemHelper))
    , m_pLoader(idealThreadCount > 0 ? std::make_shared<TAssetAsyncLoader>(m_pAssetFileSystemHelper, idealThreadCount)
                                     : std::make_shared<TAssetAsyncLoader>(m_pAssetFileSystemHelper))
    , m_pManager(std::make_unique<TAssetManager>(m_pLoader))
    , m_pSpritesheetManager(std::make_shared<sprites::TSpritesheetManager>(
          std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
          std::make_shared<sprites::TSpritesheetCache>(spritesheetCacheSize)))
    , m_pAppearancesManager(std::make_shared<appearances::TAppearancesManager>())
    , m_pTraderStorage(std::make_shared<game::TTraderStorage>())
    , m_pSoundMetadataManager(std::make_shared<sound::TSoundMetadataManager>(1.0f))
    , m_pSoundManager(std::make_shared<sound::TSoundManager>(m_pFileSystemHelper, m_pSoundMetadataManager))
    , m_pMapStorage(std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>())
    , m_pHandler(std::make_unique<TAssetHandler>(m_pSpritesheetManager, m_pAppearancesManager, m_pSoundMetadataManager,
                                                 m_pSoundManager, m_pTraderStorage, &storeStaticContentInformation,
                                                 &storeStaticMapData, m_pMapStorage))
{
    connectAssetLoading(*m_pManager, *m_pHandler, *m_pLoader, *m_pSpritesheetManager);
}

// Defined here because the unique_ptr members need the complete manager and handler types to
// delete them, and the header only declares those.
TAssetLoadingRoad::~TAssetLoadingRoad() = default;

}  // namespace marok::assets
