# Loading the appearances asset into the appearances manager beside a bare parse of the same
# bytes, and reading the static data beside its bare parse, over the synthetic asset kit: the
# large profile when it was built (target bench_appearances_load_large builds it and runs the
# benchmark on it), else the small one.
marok_benchmark(appearances_load DEPENDS marok_appearances marok_assets marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_appearances_load)
add_custom_target(bench_appearances_load_large
  COMMAND ${CMAKE_COMMAND} -E env MAROK_BENCH_ASSETKIT_DIR=${MAROK_ASSETKIT_LARGE_DIR}
          $<TARGET_FILE:bench_appearances_load>
  DEPENDS bench_appearances_load marok_assetkit_large
  USES_TERMINAL
  VERBATIM)
