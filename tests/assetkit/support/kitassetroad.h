#pragma once

#include "assets/assetloadingroad.h"

#include <memory>

namespace marok::test::assetkit {

// The client's asset loading road over the kit's asset set, started and waited for until every
// asset is there; empty (after a test failure) when it does not complete in time.
std::unique_ptr<marok::assets::TAssetLoadingRoad> loadKitAssetRoad();

}  // namespace marok::test::assetkit
