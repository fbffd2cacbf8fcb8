# Benchmarks of the minimap and map data.
marok_benchmark(minimap_areaindex DEPENDS marok_minimap)
marok_benchmark(minimap_tiles DEPENDS marok_minimap marok_worldmap marok_protobuf)
# The sidebar minimap's paint while panning over nine loaded tiles, beside a bare baseline that
# attaches nine ready image nodes under one transform by hand.
marok_benchmark(minimap_paint DEPENDS marok_gamewindow marok_minimap Qt5::Quick)
