# Reading the content catalogue, laying out every frame group of the appearances asset and
# decoding a spritesheet, over the synthetic asset kit: the large profile when it was built
# (target bench_assets_large builds it and runs the benchmark on it), else the small one.
marok_benchmark(assets DEPENDS marok_assets marok_appearances marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_assets)
add_custom_target(bench_assets_large
  COMMAND ${CMAKE_COMMAND} -E env MAROK_BENCH_ASSETKIT_DIR=${MAROK_ASSETKIT_LARGE_DIR}
          $<TARGET_FILE:bench_assets>
  DEPENDS bench_assets marok_assetkit_large
  USES_TERMINAL
  VERBATIM)
