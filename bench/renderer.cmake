# Building and sorting the sprite records of a full world-map view, beside a bare sort of their
# keys, and making one sprite command per record.
marok_benchmark(renderer_drawcommands DEPENDS marok_renderer)
# Preparing a frame over a full world map: the frame updater and the render volume.
marok_benchmark(renderer_frame DEPENDS marok_renderer marok_worldmap marok_protobuf)
# Trimming the sprite texture cache at several fill levels, beside a bare collection and sort of
# the same (frame, texels) pairs.
marok_benchmark(renderer_trim DEPENDS marok_renderer marok_sprites Qt5::Quick)
