/*
 * Starts an asset loading road over the kit's directory and runs the Qt event loop until its
 * manager reports completion or the wait limit passes.
 */
#include "kitassetroad.h"

#include "assetkitfiles.h"

#include "assets/assetmanager.h"
#include "main/testwaits.h"

#include <QTest>

#include <gtest/gtest.h>

namespace marok::test::assetkit {

std::unique_ptr<marok::assets::TAssetLoadingRoad> loadKitAssetRoad()
{
    auto pRoad = std::make_unique<marok::assets::TAssetLoadingRoad>(kitDirectory());
    bool complete = false;
    // Connected before start(), so that a completion signalled during that call is not missed.
    QObject::connect(pRoad->m_pManager.get(), &marok::assets::TAssetManager::assetsComplete,
                     [&complete] { complete = true; });
    pRoad->m_pManager->start();
    if (!QTest::qWaitFor([&] { return complete; }, waitLimitMilliseconds())) {
        ADD_FAILURE() << "the kit's assets did not finish loading";
        return nullptr;
    }
    return pRoad;
}

}  // namespace marok::test::assetkit
