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

// Passes every delivered asset to the component that owns its kind of data, by asset type, and
// relays the further assets that the cyclopedia map storage and the sound metadata manager ask
// for while they read theirs. This slot is the error boundary of a delivery: a consumer's
// exception, or an absent collaborator of a delivered type, becomes assetDataRejected.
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
    // The asset's consumer could not take its data; Reason is the consumer's error text.
    void assetDataRejected(marok::assets::TAsset Asset, QString Reason);

public Q_SLOTS:
    // Types 1 and 8 to the spritesheet manager, 2 to the appearances manager (which needs the
    // spritesheet metadata first) and then the trader storage, 5 and 6 to the static-data
    // consumers, 7 to the cyclopedia map storage, 9 to the sound metadata manager, 10 and 11
    // to the sound manager; other types are ignored.
    void handleAssetData(marok::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // Replaces the metadata kept before.
    void handleSpritesheetMetadata(marok::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);

private:
    void passToConsumer(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);

    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    TStaticContentInformationConsumer m_staticContentInformationConsumer;
    TStaticMapDataConsumer m_staticMapDataConsumer;
    sprites::TSpritesMetadataManagerPointer m_pSpritesheetsMetadataManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

}  // namespace marok::assets
