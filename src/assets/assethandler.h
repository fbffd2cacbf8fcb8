#pragma once

#include "shared/assets/asset.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::appearances {
class TAppearancesManager;
}

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
struct TStaticContentInformation;
struct TStaticMapData;
}  // namespace marok::cyclopedia

namespace marok::game {
class TTraderStorage;
}

namespace marok::sound {
class TSoundManager;
class TSoundMetadataManager;
}  // namespace marok::sound

namespace marok::sprites {
class TSpritesheetManager;
}

namespace marok::assets {

// Passes every delivered asset to the component that owns its kind of data. The hand-over by
// asset type joins this class when the asset loading is built; until then it passes nothing
// on and asks for no further asset. It keeps the spritesheet metadata it is given.
class TAssetHandler : public QObject
{
    Q_OBJECT

public:
    using TStaticContentInformationConsumer = std::function<void(cyclopedia::TStaticContentInformation)>;
    using TStaticMapDataConsumer = std::function<void(cyclopedia::TStaticMapData)>;

    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
                  std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                  std::shared_ptr<sound::TSoundMetadataManager> pSoundMetadataManager,
                  std::shared_ptr<sound::TSoundManager> pSoundManager,
                  std::shared_ptr<game::TTraderStorage> pTraderStorage,
                  TStaticContentInformationConsumer StaticContentInformationConsumer,
                  TStaticMapDataConsumer StaticMapDataConsumer,
                  std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage,
                  QObject* pParent = nullptr);
    ~TAssetHandler() override;

    std::shared_ptr<game::TTraderStorage> getTraderStorage() const { return m_pTraderStorage; }
    // Null until handleSpritesheetMetadata.
    sprites::TSpritesMetadataManagerPointer getSpritesheetsMetadataManager() const
    {
        return m_pSpritesheetsMetadataManager;
    }

Q_SIGNALS:
    void newAssetDataToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);

public Q_SLOTS:
    void handleAssetData(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // Replaces the metadata kept before.
    void handleSpritesheetMetadata(marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    TStaticContentInformationConsumer m_StaticContentInformationConsumer;
    TStaticMapDataConsumer m_StaticMapDataConsumer;
    sprites::TSpritesMetadataManagerPointer m_pSpritesheetsMetadataManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

}  // namespace marok::assets
