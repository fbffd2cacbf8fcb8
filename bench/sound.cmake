# The sound road over the asset kit's effects against a bare decoding loop, and a cross-fading
# active player's update against a bare loop setting the same two volumes. Both play through
# OpenAL's null output.
marok_benchmark(sound_loading DEPENDS marok_sound marok_shared Qt5::Core)
marok_benchmark_uses_asset_kit(bench_sound_loading)
marok_benchmark(sound_crossfade DEPENDS marok_sound Qt5::Core)
# A combat batch of 200 effect sounds against a bare loop keeping the loudest per effect.
marok_benchmark(sound_combat DEPENDS marok_sound marok_config Qt5::Core)
# One frame of object sound counting against a bare loop summing the same table rows.
marok_benchmark(sound_objectcounts DEPENDS marok_sound Qt5::Core)
# One frame of the whole sound controller with its players busy against a bare loop reading as
# many sounds' status.
marok_benchmark(sound_controller DEPENDS marok_sound marok_config sfml-audio sfml-system Qt5::Core)
if(MAROK_BUILD_TESTS)
  set_tests_properties(bench_smoke.sound_loading bench_smoke.sound_crossfade bench_smoke.sound_combat
    bench_smoke.sound_objectcounts bench_smoke.sound_controller PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ALSOFT_DRIVERS=null")
endif()
