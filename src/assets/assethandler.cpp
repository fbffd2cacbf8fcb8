#include "assets/assethandler.h"

namespace marok::assets {

TAssetHandler::TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
                             std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                             std::shared_ptr<sound::TSoundMetadataManager> pSoundMetadataManager,
                             std::shared_ptr<sound::TSoundManager> pSoundManager,
                             std::shared_ptr<game::TTraderStorage> pTraderStorage,
                             TStaticContentInformationConsumer StaticContentInformationConsumer,
                             TStaticMapDataConsumer StaticMapDataConsumer,
                             std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>
                                 pCyclopediaMapStaticDataStorage,
                             QObject* pParent)
    : QObject(pParent)
    , m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_StaticContentInformationConsumer(std::move(StaticContentInformationConsumer))
    , m_StaticMapDataConsumer(std::move(StaticMapDataConsumer))
    , m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleAssetData(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    Q_UNUSED(Asset)
    Q_UNUSED(pData)
}

void TAssetHandler::handleSpritesheetMetadata(
    marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager)
{
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

}  // namespace marok::assets
