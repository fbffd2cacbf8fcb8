# The creature HUD overlay's frame over 50 still creatures, beside the bare record listing.
marok_benchmark(mapwindow_overlays DEPENDS marok_gamewindow marok_qmlcomponents marok_game marok_renderer marok_worldmap
                marok_protobuf Qt5::Quick Qt5::Test)
