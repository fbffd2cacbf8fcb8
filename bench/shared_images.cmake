# The one-pixel-border provider beside a bare QPainter nine-part fill.
marok_benchmark(shared_images DEPENDS marok_shared Qt5::Gui)
target_sources(bench_shared_images PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/shared_images/shared_images.qrc)
