# One skill-wheel dialog refresh (can each tile be filled, can it be cleared) beside as many runs
# of the plain reachability check the tests compare the point rules with.
if(MAROK_BUILD_TESTS)
  marok_benchmark(skillwheelgrid_refresh DEPENDS marok_skillwheelgrid marok_skillwheelgrid_testsupport)
endif()
