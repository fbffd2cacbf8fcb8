# Benchmarks of the world-map model.
marok_benchmark(worldmap_lookup DEPENDS marok_worldmap)
marok_benchmark(worldmap_updates DEPENDS marok_worldmap marok_protobuf)
