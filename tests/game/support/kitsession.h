#pragma once

#include "gamesessiondouble.h"
#include "worldmapframereference.h"

#include "shared/geometry/worldmapcoordinate.h"

#include <QString>

#include <map>
#include <memory>

namespace marok::assets {
class TAssetLoadingRoad;
}

namespace marok::test {

// A session over the synthetic asset kit's appearances, fed through its receive road, its
// clock at 1250 ms.
struct TKitSession
{
    TKitSession();
    ~TKitSession();

    // False (after a test failure) when the kit cannot be loaded.
    bool isLoaded() const { return pSession != nullptr; }

    std::unique_ptr<marok::assets::TAssetLoadingRoad> pRoad;
    TGameSessionServices services;
    std::shared_ptr<TGameSessionDouble> pSession;
    std::unique_ptr<TSessionBodyFeeder> pFeeder;
};

// The click scenario of tests/fixtures/worldmap/clickmap.py: its lines ("FullMap", "Darkness"
// and the fields) and the coordinates of its named fields. Empty (after a test failure) when the
// script fails.
struct TClickScenario
{
    TWorldMapFrameReference reference;
    std::map<QString, marok::worldmap::TWorldMapCoordinate> fields;
    std::map<QString, quint32> creatures;
};

TClickScenario loadClickScenario();

}  // namespace marok::test
