#pragma once

#include "shared/assets/assetcatalog.h"

namespace marok::assets {

// "catalog-sound.json": the catalogue of the sounds directory; its entries need no reading
// beyond the shared loop.
class TSoundCatalog : public TAssetCatalog
{
};

}  // namespace marok::assets
