#pragma once

#include "shared/assets/assetcatalog.h"
#include "sprites/spritesheetmetadata.h"

#include <memory>

namespace marok::assets {

// "catalog-content.json": while it is read, every spritesheet entry with a valid sprite range
// is registered in the spritesheet metadata, and the appearances asset's version is kept.
class TContentCatalog : public TAssetCatalog
{
public:
    TContentCatalog();

    // Never null; filled by readFromJson.
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> getSpritesheetsMetadataManager() const;
    // The "version" of the last appearances entry that has one; 0 until then.
    int getVersion() const { return m_Version; }

protected:
    // A sheet entry without integral "spritetype", "firstspriteid" and "lastspriteid", or with
    // a sprite type the client cannot lay out, stays a valid entry but is not registered; a
    // sheet id registered before throws std::invalid_argument "Spritesheet already stored".
    void onAssetRead(const TAsset& asset, const QJsonObject& entry) override;

private:
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    int m_Version = 0;
};

}  // namespace marok::assets
