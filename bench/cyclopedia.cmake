# The cyclopedia's world map: its draw-command tree of a zoomed-out view and a pulsing highlight's
# frame (build and conversion), beside building as many sprite commands from ready records.
marok_benchmark(cyclopedia_map DEPENDS marok_cyclopedia marok_minimap marok_qmlcomponents marok_renderer marok_sprites
                marok_protobuf_map Qt5::Quick)
target_include_directories(bench_cyclopedia_map PRIVATE ${PROJECT_SOURCE_DIR}/tests/renderer/support
                           ${PROJECT_SOURCE_DIR}/tests/cyclopedia/maprender)

# The impact analyser's refresh and session-view graph on full windows, beside plain loops doing
# the same arithmetic; both with their heap allocations per iteration.
marok_benchmark(cyclopedia_analysers DEPENDS marok_cyclopedia Qt5::Core)
