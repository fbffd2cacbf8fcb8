# One frame of 200 walking kit creatures (step animation, outfit, placeholder draw records)
# beside the bare duration-tween and offset arithmetic of the same steps.
marok_benchmark(creatures_frame DEPENDS marok_creatures marok_appearances marok_assets marok_shared Qt5::Gui)
marok_path_definitions(bench_creatures_frame
  MAROK_ASSETKIT_SMALL_DIR="${MAROK_ASSETKIT_SMALL_DIR}"
  MAROK_ASSETKIT_LARGE_DIR="${MAROK_ASSETKIT_LARGE_DIR}")
add_dependencies(bench_creatures_frame marok_assetkit)
# What each mouse move costs for the cursor choice: the candidates of a map field with five kit
# objects and a creature plus the mouse bindings' pick, beside the pick alone on a prebuilt list.
marok_benchmark(mouse_candidates DEPENDS marok_creatures marok_appearances marok_assets marok_input marok_quickloot
                marok_shared Qt5::Gui)
marok_path_definitions(bench_mouse_candidates
  MAROK_ASSETKIT_SMALL_DIR="${MAROK_ASSETKIT_SMALL_DIR}"
  MAROK_ASSETKIT_LARGE_DIR="${MAROK_ASSETKIT_LARGE_DIR}")
add_dependencies(bench_mouse_candidates marok_assetkit)
