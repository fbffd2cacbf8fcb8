# Benchmarks of the minimap and map data.
marok_benchmark(minimap_areaindex DEPENDS marok_minimap)
