# Sprite identifiers as texture keys beside plain struct keys, and outfit colouring beside a
# bare pixel loop.
marok_benchmark(sprite_identifiers DEPENDS marok_sprites)
