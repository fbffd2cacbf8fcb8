# Helpers that keep each component's CMakeLists.txt to a few lines.

set(MAROK_WARNING_FLAGS -Wall -Wextra)

# Adds every directory below `parent` that has a CMakeLists.txt of its own.
function(marok_add_subdirectories parent)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${parent} ${parent}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${parent}/${child} AND EXISTS ${parent}/${child}/CMakeLists.txt)
      add_subdirectory(${parent}/${child})
    endif()
  endforeach()
endfunction()

# marok_include_interface(<target> <name> <source dir>)
# Makes the headers below <source dir> visible as "<name>/..." to `target` and to whatever
# links it, and no other folder of src/: the build tree gets include/<name>/<name>, a link to
# the source folder, and include/<name> becomes the target's public include directory. So a
# component compiles against the headers of the components it links (directly or through
# them) and an undeclared dependency fails to compile.
function(marok_include_interface target name source_dir)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  set(link ${root}/${name})
  file(MAKE_DIRECTORY ${root})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} linked_dir)
    if(NOT linked_dir STREQUAL source_dir)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${source_dir} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# marok_component(<name> [DEPENDS <targets>...] [SOURCES <extra>...])
# One static library `marok_<name>` from every source below the calling directory.
function(marok_component name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A component's main.cpp belongs to its executable, not to the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(marok_${name} STATIC ${sources} ${ARG_SOURCES})
  marok_include_interface(marok_${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(marok_${name} PRIVATE ${MAROK_WARNING_FLAGS})
  target_link_libraries(marok_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# marok_test(<name> [DEPENDS <targets>...])
# One test executable `test_<name>` from every source in the calling directory, linked
# with the shared test main; each GoogleTest case becomes one ctest test.
function(marok_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_compile_options(test_${name} PRIVATE ${MAROK_WARNING_FLAGS})
  target_compile_definitions(test_${name} PRIVATE
    MAROK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    MAROK_TOOLS_DIR="${PROJECT_SOURCE_DIR}/tools")
  target_link_libraries(test_${name} PRIVATE marok_test_main ${ARG_DEPENDS})
  # Every test source sees the printers of Qt values, so failures show text, not bytes.
  target_compile_options(test_${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/main/qtprinters.h)
  # Test names stay stable from run to run: never the printed parameter, which may hold pointers.
  gtest_discover_tests(test_${name}
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
endfunction()

# marok_benchmark(<name> [DEPENDS <targets>...])
# One Google Benchmark executable `bench_<name>` from bench/<name>.cpp (or a folder of that
# name); CI runs each once as a short smoke.
function(marok_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  else()
    set(sources ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  endif()
  add_executable(bench_${name} ${sources})
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin)
  target_compile_options(bench_${name} PRIVATE ${MAROK_WARNING_FLAGS})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
  if(MAROK_BUILD_TESTS)
    add_test(NAME bench_smoke.${name} COMMAND bench_${name} --benchmark_min_time=0.001)
    set_tests_properties(bench_smoke.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS benchmark TIMEOUT 1200)
  endif()
endfunction()
