# Benchmarks of the minimap and map data.
marok_benchmark(minimap_areaindex DEPENDS marok_minimap)
marok_benchmark(minimap_tiles DEPENDS marok_minimap marok_worldmap marok_protobuf)
