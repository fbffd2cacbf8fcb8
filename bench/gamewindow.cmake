# Benchmarks of the game window's controllers.
marok_benchmark(gamewindow_dragmove DEPENDS marok_gamewindow marok_qmlcomponents Qt5::Quick)
