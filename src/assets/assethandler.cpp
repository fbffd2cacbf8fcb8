/*
 * Takes delivered assets one at a time and calls the consumer that belongs to the asset's type, on
 * the caller's thread and before returning. handleAssetData wraps passToConsumer and turns
 * whatever it throws into one assetDataRejected signal, so consumers and the null checks can
 * simply throw. The spritesheet metadata comes by a separate slot and is kept as state; it has to
 * be there before the appearances are delivered. Requests for further assets pass straight through
 * from two of the consumers.
 */
#include "assets/assethandler.h"

#include "appearances/appearancesmanager.h"
#include "appearances/traderstorage.h"
#include "assets/staticdata.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "shared/files/readonlymemoryblob.h"
#include "sound/sounddecompressorthreadpool.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sprites/spritesheetmanager.h"

#include <stdexcept>
#include <string>

namespace marok::assets {

namespace {

// Gives the object behind a pointer, or throws with the name in the text, for example
// "m_pSoundManager == nullptr". That text ends up as the reason of assetDataRejected.
template <typename TPointer>
auto& required(const TPointer& pCollaborator, const char* name)
{
    if (!pCollaborator)
        throw std::runtime_error(std::string(name) + " == nullptr");
    return *pCollaborator;
}

}  // namespace

TAssetHandler::TAssetHandler(
    std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<sound::TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<sound::TSoundManager> pSoundManager, std::shared_ptr<game::TTraderStorage> pTraderStorage,
    TStaticContentInformationConsumer StaticContentInformationConsumer, TStaticMapDataConsumer StaticMapDataConsumer,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_staticContentInformationConsumer(std::move(StaticContentInformationConsumer))
    , m_staticMapDataConsumer(std::move(StaticMapDataConsumer))
    , m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
    // Uses the members, as the parameters were moved from in the initialiser list. A null
    // collaborator is accepted here and shows up later, when an asset that needs it is delivered.
    if (m_pCyclopediaMapStaticDataStorage)
        connect(m_pCyclopediaMapStaticDataStorage.get(),
                &cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, this,
                &TAssetHandler::newAssetDataToLoad);
    if (m_pSoundMetadataManager)
        connect(m_pSoundMetadataManager.get(), &sound::TSoundMetadataManager::newAssetDataToLoad, this,
                &TAssetHandler::newAssetDataToLoad);
}

TAssetHandler::~TAssetHandler() = default;

// The rejection is emitted before this slot returns. TAssetManager::deliverAsset relies on that:
// it looks for a refusal right after its own signal, so these connections must stay direct.
void TAssetHandler::handleAssetData(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    QString failure;
    try {
        passToConsumer(Asset, pData);
        return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    Q_EMIT assetDataRejected(Asset, failure);
}

void TAssetHandler::passToConsumer(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    // These types return before the blob is looked at, so null data is no error for them. For any
    // other type, even one the switch ignores, null data is a rejection.
    if (Asset.m_Type == AssetTypeInvalid || Asset.m_Type == AssetTypeContentCatalog
        || Asset.m_Type == AssetTypeSoundCatalog)
        return;
    const ::shared::TReadOnlyMemoryBlob& blob = required(pData, "pData");
    switch (Asset.m_Type) {
    case AssetTypeSprite:
    case AssetTypeMapResource:
        required(m_pSpritesheetManager, "m_pSpritesheetManager").addCompressedSpritesheet(Asset.m_Filename, pData);
        break;
    case AssetTypeAppearances: {
        // The metadata is checked before loading starts, so appearances that arrive too early are
        // rejected without touching the appearances manager.
        const auto& pMetadata = m_pSpritesheetsMetadataManager;
        required(pMetadata, "m_pSpritesheetsMetadataManager");
        auto& appearancesManager = required(m_pAppearancesManager, "m_pAppearancesManager");
        appearancesManager.loadAppearances(blob.getData(), pMetadata);
        // The order matters: postprocessing works on the loaded appearances, and the trader
        // storage is filled from the manager afterwards. An exception in one step skips the later
        // ones.
        appearancesManager.postprocessAppearances(*pMetadata);
        required(m_pTraderStorage, "m_pTraderStorage")
            .updateFromAppearanceTypes(appearancesManager.getAppearanceTypesWithNpcTradeData());
        break;
    }
    case AssetTypeStaticData:
        // The data is decoded first and then handed over. An empty consumer function throws
        // std::bad_function_call, which is reported as a rejection like a decoding error.
        m_staticContentInformationConsumer(readStaticContentInformation(blob.getData()));
        break;
    case AssetTypeStaticMapData:
        m_staticMapDataConsumer(readStaticMapData(blob.getData()));
        break;
    case AssetTypeMap:
        required(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage")
            .setMapAssetData(blob.getData());
        break;
    case AssetTypeSounds:
        required(m_pSoundMetadataManager, "m_pSoundMetadataManager").loadSounds(blob.getData());
        break;
    case AssetTypeSoundEffect: {
        auto& soundManager = required(m_pSoundManager, "m_pSoundManager");
        soundManager.getSoundDecompressor()->decompressSoundEffect(Asset.m_Filename, pData);
        // Counted after the hand-over, so an effect whose hand-over throws does not raise the
        // requested count.
        soundManager.increaseRequestedCount();
        break;
    }
    case AssetTypeSoundStream: {
        auto& soundManager = required(m_pSoundManager, "m_pSoundManager");
        // A stream is registered under its asset name with the path of its file; the blob's data
        // is not fetched here.
        soundManager.addUncompressedMusicWithFilename(Asset.m_Filename, blob.getFileName());
        soundManager.increaseRequestedCount();
        break;
    }
    default:
        break;
    }
}

void TAssetHandler::handleSpritesheetMetadata(
    marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager)
{
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

}  // namespace marok::assets
