# A full world-map view converted into scene-graph nodes (still and walking, beside a bare
# baseline of textured rectangles) and the world-map item's whole paint, without a window. The
# texture fakes of the renderer's tests stand in for the upload.
marok_benchmark(qmlcomponents_scenegraph DEPENDS marok_gamewindow marok_qmlcomponents marok_renderer marok_sprites
                Qt5::Quick)
target_include_directories(bench_qmlcomponents_scenegraph PRIVATE ${PROJECT_SOURCE_DIR}/tests/renderer/support)
# The drop-target search of the drag filter over a window of about 2,000 items, beside a bare walk.
marok_benchmark(qmlcomponents_itemtree DEPENDS marok_qmlcomponents Qt5::Quick)
# An appearance preview of 40 animated entries rebuilding its draw commands every frame, beside
# the bare cost of the same sprite commands from ready records.
marok_benchmark(qmlcomponents_previews DEPENDS marok_qmlcomponents marok_appearances marok_assets marok_renderer
                Qt5::Quick Qt5::Qml)
marok_benchmark_uses_asset_kit(bench_qmlcomponents_previews)
