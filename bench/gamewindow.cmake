# Benchmarks of the game window's controllers.
marok_benchmark(gamewindow_dragmove DEPENDS marok_gamewindow marok_qmlcomponents Qt5::Quick)
marok_benchmark(gamewindow_bosstracker DEPENDS marok_gamewindow marok_bossbestiary Qt5::Quick)
# The map window's frame step over a full view with the pointer on a field, light map on and
# off, beside the bare work any step needs (item update, the point's actions, the mapper).
marok_benchmark(gamewindow_mapwindow DEPENDS marok_client marok_gamewindow marok_game marok_renderer marok_worldmap
                marok_creatures marok_protobuf Qt5::Quick)
# The widgets manager's frame with every widget open beside an empty manager; it runs on the
# tests' session double, with every feature's widget kinds of the sidebar tests' support.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_widgetsmanager DEPENDS marok_gamewindow marok_bossbestiary marok_game_testsupport
                  marok_sidebar_testsupport Qt5::Quick)
endif()
# The overlays' per-frame calls without a change beside an empty call and plain member writes.
marok_benchmark(gamewindow_overlays DEPENDS marok_gamewindow Qt5::Quick Qt5::Test)
# The tutorial overlay's frame over 3,000 items with 10 markers, nothing moved, beside the bare
# search for the markers.
marok_benchmark(gamewindow_tutorialoverlay DEPENDS marok_gamewindow marok_qmlcomponents marok_input marok_gameactions
                Qt5::Quick Qt5::Test)
# The sidebar panels' frame with every inventory slot animated beside a bare loop that advances
# the same animations.
marok_benchmark(gamewindow_panelsframe DEPENDS marok_gamewindow marok_qmlcomponents marok_appearances marok_assets
                marok_minimap marok_shared Qt5::Quick)
marok_benchmark_uses_asset_kit(bench_gamewindow_panelsframe)
# The balance helper's gold slot on player data changes without gold beside a bare slot, and a
# 300-offer store page through the store dialog beside its QML offers alone; on the tests'
# session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_store DEPENDS marok_gamewindow marok_store marok_exaltation marok_game_testsupport
                  Qt5::Quick)
endif()
# The container windows' frame, 20 windows of 36 animated slots, beside a bare loop that
# advances the same animations.
marok_benchmark(gamewindow_containersframe DEPENDS marok_gamewindow marok_qmlcomponents marok_appearances marok_assets
                marok_minimap marok_shared Qt5::Quick)
marok_benchmark_uses_asset_kit(bench_gamewindow_containersframe)
# The action bars' frame with nine full bars beside a bare walk over the same cooldown records,
# and the signals of a frame whose time did not move; it runs on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_actionbars DEPENDS marok_gamewindow marok_game_testsupport marok_appearances marok_assets
                  marok_chat marok_config Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_actionbars)
endif()
# The battle lists' frame: the merge of 200 creatures with a tenth changing, shown by 5 and 20
# lists, beside a model reset in the same run, and an unchanged frame's signals and allocations.
marok_benchmark(gamewindow_battlelist DEPENDS marok_gamewindow marok_creatures marok_config Qt5::Core)
# The imbuement tracker's frame between two countdown steps beside a bare call, its step over 10
# worn objects, and the supply stash's refresh of 2,000 types beside sorting their names alone; on
# the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_imbuing DEPENDS marok_gamewindow marok_container marok_imbuing marok_game_testsupport
                  Qt5::Quick)
endif()
# 500 VIPs of one login burst through the VIP list's model and proxy beside one rebuild of the
# same rows.
marok_benchmark(gamewindow_vipwidget DEPENDS marok_gamewindow marok_creatures Qt5::Core)
# The skills widget's refresh on a player-data change beside the entry updater called on the same
# rows directly; it runs on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_skillswidget DEPENDS marok_gamewindow marok_game_testsupport marok_uihelpers Qt5::Quick)
  # The rows' texts in English, as the client shows them.
  add_dependencies(bench_gamewindow_skillswidget marok_client_translation)
endif()
# The NPC trade widget's rebuild and amount sort of 500 goods beside a bare model's setEntries of
# the same rows, with the storage's sellable-count queries per row; on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_npctrade DEPENDS marok_gamewindow marok_game_testsupport marok_trade marok_appearances
                  marok_assets marok_config Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_npctrade)
endif()
# The quest tracker's frame call with 20 tracked quests, none highlighted, beside an empty virtual
# call, and with all highlighted, counting allocations; on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_questtracker DEPENDS marok_gamewindow marok_questlog marok_game_testsupport Qt5::Quick)
endif()
# A name-search keystroke over 10,000 rows of the character information's item summary beside
# the same search through a bare sort-filter proxy.
marok_benchmark(gamewindow_characterinfoitems DEPENDS marok_gamewindow Qt5::Gui)
# A combat minute with the loot, waste, hunting session and damage input analysers open beside
# the lists the storages build for them, their controllers and models once with a stand-in of
# each view and once with the real views; it runs on the tests' session double over the kit.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_analysers DEPENDS marok_gamewindow marok_game_testsupport marok_cyclopedia
                  marok_appearances marok_assets Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_analysers)
  target_sources(bench_gamewindow_analysers PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/analyserviewstandin.cpp)
  add_dependencies(bench_gamewindow_analysers marok_client_translation marok_graphics_resources)
endif()
# A busy minute with the impact, progress, loot tracker and party hunt analysers open beside what
# their storages compute, their controllers and models once with a stand-in of each view and once
# with the real views, and the allocations of an experience change the progress throttle drops;
# on the tests' session double over the kit.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_analysersdealt DEPENDS marok_gamewindow marok_game_testsupport marok_cyclopedia
                  marok_appearances marok_assets Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_analysersdealt)
  target_sources(bench_gamewindow_analysersdealt PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/analyserviewstandin.cpp)
  add_dependencies(bench_gamewindow_analysersdealt marok_client_translation marok_graphics_resources)
endif()
# The item pickers' list refiltered by name with the full object filter beside a name-only
# filter, and the object rows' role function with its allocations.
marok_benchmark(gamewindow_itemlists DEPENDS marok_gamewindow marok_appearances marok_assets marok_cyclopedia
                marok_container marok_config marok_game marok_shared Qt5::Core)
marok_benchmark_uses_asset_kit(bench_gamewindow_itemlists)
# The forge's fusion page rebuilding 300 objects beside a bare object list's setEntries of the same
# rows, counting the appearance type lookups per row; on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_forge DEPENDS marok_gamewindow marok_exaltation marok_game_testsupport marok_appearances
                  marok_assets Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_forge)
endif()
# A keystroke of the team finder's two-word search over 3,000 activities and 3,000 teams beside a
# bare loop of case-insensitive searches over the same texts.
marok_benchmark(gamewindow_teamfinder DEPENDS marok_gamewindow marok_teamfinder Qt5::Quick)
# A keystroke in a prey slot's bestiary filter over 1,000 races (rebuild, filter, sort) beside
# the same proxy only filtering again.
marok_benchmark(gamewindow_preyselection DEPENDS marok_gamewindow marok_prey marok_assets Qt5::Quick)
# The cyclopedia map tab's hover and cursor poll over 2,000 markers beside the bare query of the
# field, with their allocations beyond it, and a rent factor change on 1,000 houses of the houses
# tab with its dataChanged signals.
marok_benchmark(gamewindow_cyclopediamap DEPENDS marok_gamewindow marok_cyclopedia marok_minimap marok_input
                marok_renderer marok_sprites marok_protobuf_map Qt5::Quick Qt5::Qml)
target_include_directories(bench_gamewindow_cyclopediamap PRIVATE ${PROJECT_SOURCE_DIR}/tests/cyclopedia/maprender)
# The depot search's list of every object type filled and refiltered by one keystroke beside a
# bare collator sort and name match of the same names, and the hovered slot's frame update beside
# the bare question for that slot's actions; on the tests' session double over the asset kit.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_depotsearch DEPENDS marok_gamewindow marok_container marok_game_testsupport
                  marok_appearances marok_assets Qt5::Quick)
  marok_benchmark_uses_asset_kit(bench_gamewindow_depotsearch)
endif()
# One point taken off and put back on a full skill wheel, each with the dialog's rebuild, beside
# the 72 validity checks of the grid library (fill and clear of every tile) such a rebuild needs.
marok_benchmark(gamewindow_skillwheel DEPENDS marok_gamewindow marok_skillwheelgrid marok_gameactions Qt5::Quick)
# The texts in English, as the client shows them.
add_dependencies(bench_gamewindow_skillwheel marok_client_translation)
# The tournament leaderboard widget's update on 50 pushes of 10 rows beside building the same
# leaderboard object bare; on the tests' session double.
if(MAROK_BUILD_TESTS)
  marok_benchmark(gamewindow_tournamentwidget DEPENDS marok_gamewindow marok_tournament marok_game_testsupport
                  Qt5::Quick)
endif()
