# Benchmarks of the world-map model.
marok_benchmark(worldmap_lookup DEPENDS marok_worldmap)
marok_benchmark(worldmap_updates DEPENDS marok_worldmap marok_protobuf)
marok_benchmark(worldmap_lightmap DEPENDS marok_worldmap)
