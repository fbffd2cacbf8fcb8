# Benchmarks of the world-map model.
marok_benchmark(worldmap_lookup DEPENDS marok_worldmap)
marok_benchmark(worldmap_updates DEPENDS marok_worldmap marok_protobuf)
marok_benchmark(worldmap_lightmap DEPENDS marok_worldmap)
# The frame's sprite list and the picker over a full stored window.
marok_benchmark(worldmap_frame DEPENDS marok_worldmap marok_renderer marok_protobuf)
# The candidate actions at the pointer, as the hover step asks for them every frame, beside the
# bare pick at the same point.
marok_benchmark(worldmap_actions DEPENDS marok_worldmap marok_renderer marok_creatures marok_protobuf)
