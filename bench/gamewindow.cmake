# Benchmarks of the game window's controllers.
marok_benchmark(gamewindow_dragmove DEPENDS marok_gamewindow marok_qmlcomponents Qt5::Quick)
marok_benchmark(gamewindow_bosstracker DEPENDS marok_gamewindow marok_bossbestiary Qt5::Quick)
