# Decoding one kit spritesheet through the spritesheet pipeline beside bare liblzma and bare
# QImage::fromData, and the whole asset load of the kit until completion: the large profile
# when it was built (target bench_spritesheets_large builds it and runs on it), else the small.
marok_benchmark(spritesheets DEPENDS marok_assets marok_appearances marok_sprites marok_shared Qt5::Gui)
target_link_libraries(bench_spritesheets PRIVATE LibLZMA::LibLZMA)
marok_benchmark_uses_asset_kit(bench_spritesheets)
add_custom_target(bench_spritesheets_large
  COMMAND ${CMAKE_COMMAND} -E env MAROK_BENCH_ASSETKIT_DIR=${MAROK_ASSETKIT_LARGE_DIR}
          $<TARGET_FILE:bench_spritesheets>
  DEPENDS bench_spritesheets marok_assetkit_large
  USES_TERMINAL
  VERBATIM)
