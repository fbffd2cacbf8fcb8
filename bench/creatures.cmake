# One frame of 200 walking kit creatures (step animation, outfit, placeholder draw records)
# beside the bare duration-tween and offset arithmetic of the same steps.
marok_benchmark(creatures_frame DEPENDS marok_creatures marok_appearances marok_assets marok_shared Qt5::Gui)
target_compile_definitions(bench_creatures_frame PRIVATE
  MAROK_ASSETKIT_SMALL_DIR="${MAROK_ASSETKIT_SMALL_DIR}"
  MAROK_ASSETKIT_LARGE_DIR="${MAROK_ASSETKIT_LARGE_DIR}")
add_dependencies(bench_creatures_frame marok_assetkit)
