# Unpacking a spritesheet-sized LZMA container, beside a bare liblzma decode of the same payload.
marok_benchmark(shared_container DEPENDS marok_shared LibLZMA::LibLZMA)
