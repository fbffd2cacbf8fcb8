// Feeds arbitrary files to the cyclopedia map asset's reader, unpacked first when they are
// packed, as the asset loader does: the protobuf, the map's bounds and the area, marker and tile
// indexes built from them, then the queries the map views make over the whole map. Bytes that do
// not parse leave the storage empty; any crash, sanitizer report, escaping exception or
// allocation beyond the limit is a finding.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/minimaptiletype.h"
#include "fuzzcoreapplication.h"
#include "shared/compression/containerunpacker.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QByteArray assetData;
    ::shared::unpackContainer(assetData, input);
    using marok::cyclopedia::EMinimapTileType;
    marok::cyclopedia::TCyclopediaMapStaticDataStorage storage;
    storage.setMapAssetData(assetData);
    // The mask requests go out once the main window is there.
    storage.onGameClientMainWindowInitialized();
    const marok::worldmap::TWorldMapCuboid& bounds = storage.getMapBounds();
    storage.queryAreaLabels(bounds);
    storage.querySubAreas(bounds);
    storage.queryPointMarkers(bounds);
    for (const EMinimapTileType type :
         {EMinimapTileType::Minimap, EMinimapTileType::Satellite, EMinimapTileType::LocalMinimap})
        storage.queryMapTiles(type, bounds, 1);
    for (const std::uint16_t areaId : storage.getAreaIds()) {
        for (const std::uint16_t subAreaId : storage.getSubAreaIdsOfArea(areaId))
            storage.isCoordinateInSubArea(subAreaId, bounds.first);
    }
    return 0;
}
