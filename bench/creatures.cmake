# One frame of 200 and of 800 walking kit creatures (step animation, outfit, placeholder draw records)
# beside the bare duration-tween and offset arithmetic of the same steps.
marok_benchmark(creatures_frame DEPENDS marok_creatures marok_appearances marok_assets marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_creatures_frame)
# What each mouse move costs for the cursor choice: the candidates of a map field with five kit
# objects and a creature plus the mouse bindings' pick, beside the pick alone on a prebuilt list;
# and the pointer moving over that field in a session's map window, beside a bare move.
marok_benchmark(mouse_candidates DEPENDS marok_creatures marok_appearances marok_assets marok_input marok_quickloot
                marok_gamewindow marok_game marok_renderer marok_worldmap marok_protobuf marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_mouse_candidates)
