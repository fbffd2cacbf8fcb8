# Building and sorting the sprite records of a full world-map view, beside a bare sort of their
# keys, and making one sprite command per record.
marok_benchmark(renderer_drawcommands DEPENDS marok_renderer)
