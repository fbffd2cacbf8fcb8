# Animating a screenful of kit instances per frame (animated objects and walking outfits)
# beside a bare loop stepping the same number of (phase end, phase) pairs.
marok_benchmark(appearance_animation DEPENDS marok_appearances marok_assets marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_appearance_animation)
