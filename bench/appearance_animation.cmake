# Animating a screenful of kit instances per frame (animated objects and walking outfits)
# beside a bare loop stepping the same number of (phase end, phase) pairs.
marok_benchmark(appearance_animation DEPENDS marok_appearances marok_assets marok_shared Qt5::Gui)
marok_path_definitions(bench_appearance_animation
  MAROK_ASSETKIT_SMALL_DIR="${MAROK_ASSETKIT_SMALL_DIR}"
  MAROK_ASSETKIT_LARGE_DIR="${MAROK_ASSETKIT_LARGE_DIR}")
add_dependencies(bench_appearance_animation marok_assetkit)
