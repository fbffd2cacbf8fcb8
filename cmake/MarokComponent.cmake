# Helpers that keep each component's CMakeLists.txt to a few lines.

set(MAROK_WARNING_FLAGS -Wall -Wextra)

# A test's own time limit only ends a hung run. Under the sanitizers code runs several times
# slower, and the on-screen road cases, each a whole client drawn in software, take half a
# minute apiece there.
if(MAROK_SANITIZE)
  set(MAROK_TEST_TIMEOUT 3600)
else()
  set(MAROK_TEST_TIMEOUT 1200)
endif()

# marok_keep_gl_driver_loaded(<program>)
# In a sanitized build, the program loads Mesa's software driver at its start and never unloads
# it (tests/sanitizers/helper/keepgldriverloaded.cpp says why); elsewhere it does nothing.
if(MAROK_SANITIZE)
  find_file(MAROK_SOFTWARE_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
  if(MAROK_SOFTWARE_GL_DRIVER)
    add_library(marok_sanitizer_gl_driver STATIC ${PROJECT_SOURCE_DIR}/tests/sanitizers/helper/keepgldriverloaded.cpp)
    target_compile_definitions(marok_sanitizer_gl_driver PRIVATE MAROK_SOFTWARE_GL_DRIVER="${MAROK_SOFTWARE_GL_DRIVER}")
    target_compile_options(marok_sanitizer_gl_driver PRIVATE ${MAROK_WARNING_FLAGS})
    target_link_libraries(marok_sanitizer_gl_driver PRIVATE ${CMAKE_DL_LIBS})
  else()
    message(WARNING "Mesa's swrast_dri.so is missing: the sanitized OpenGL tests will report the driver's allocations")
  endif()
endif()
function(marok_keep_gl_driver_loaded target)
  if(TARGET marok_sanitizer_gl_driver)
    # Nothing calls into it: only its start-up function is wanted, which a plain link would drop.
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,marok_sanitizer_gl_driver>")
  endif()
endfunction()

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

# marok_install_library(<target>)
# Installs a shared component into the installed tree's lib/; a static one is inside the programs.
function(marok_install_library target)
  if(MAROK_SHARED_COMPONENTS)
    # Beside the components it needs.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} LIBRARY DESTINATION lib)
  endif()
endfunction()

# marok_component(<name> [DEPENDS <targets>...] [SOURCES <extra>...] [NO_BATCH <sources>...])
# One library `marok_<name>` (shared or static, MAROK_SHARED_COMPONENTS) from every source below
# the calling directory. Its sources are compiled MAROK_COMPONENT_BATCH_SIZE at a time, as a test
# program's are (tests/CMakeLists.txt says what that asks of a source); NO_BATCH names sources,
# relative to the calling directory, that are compiled on their own.
function(marok_component name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES;NO_BATCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A component's main.cpp belongs to its executable, not to the library.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(marok_${name} ${MAROK_LIBRARY_TYPE} ${sources} ${ARG_SOURCES})
  marok_install_library(marok_${name})
  marok_include_interface(marok_${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(marok_${name} PRIVATE ${MAROK_WARNING_FLAGS})
  target_link_libraries(marok_${name} PUBLIC ${ARG_DEPENDS})
  marok_defer_batching(marok_${name} MAROK_COMPONENT_BATCH_SIZE "${sources}" "${ARG_NO_BATCH}")
  marok_automoc_only_where_declared(marok_${name})
endfunction()

# marok_automoc_only_where_declared(<target>)
# Turns AUTOMOC off, at the end of the calling directory (so that sources added after the call
# count), for a target none of whose sources declares a meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE), nor the header beside each .cpp, which AUTOMOC reads as well: there moc has
# nothing to do, yet its step runs in every build folder and writes an empty file that costs a
# compile of its own. A source not written yet (generated) is taken to declare one.
function(marok_automoc_only_where_declared target)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL marok_turn_off_idle_automoc [[${target}]])")
endfunction()

function(marok_turn_off_idle_automoc target)
  marok_sources_match(declares ${target} "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
  if(NOT declares)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# marok_sources_match(<result variable> <target> <regex>)
# Sets the variable to TRUE when a line of one of the target's sources, or of the header beside
# one of its .cpp files, matches <regex>, and also when a source is not written yet (generated),
# so that what is decided on the answer is the safe choice there.
function(marok_sources_match result target regex)
  set(${result} TRUE PARENT_SCOPE)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    get_filename_component(source "${source}" ABSOLUTE)
    if(NOT EXISTS "${source}")
      return()
    endif()
    set(candidates ${source})
    if(source MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
      list(APPEND candidates ${header})
    endif()
    foreach(candidate IN LISTS candidates)
      if(EXISTS "${candidate}")
        file(STRINGS "${candidate}" matches REGEX "${regex}" LIMIT_COUNT 1)
        if(matches)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# marok_defer_batching(<target> <size variable> <sources> <unbatched sources>)
# Batches the target's sources (marok_batch_sources) at the end of the calling directory, so that
# sources and per-source settings added after the call (target_sources, source properties) are
# batched with the rest. The unbatched sources are relative to the calling directory.
function(marok_defer_batching target size_variable sources no_batch)
  set(unbatched)
  foreach(source IN LISTS no_batch)
    get_filename_component(source "${source}" ABSOLUTE)
    if(NOT source IN_LIST sources)
      message(FATAL_ERROR "${target}: NO_BATCH source ${source} is not a source of the target")
    endif()
    list(APPEND unbatched ${source})
  endforeach()
  set_property(TARGET ${target} PROPERTY MAROK_NO_BATCH ${unbatched})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL marok_batch_sources [[${target}]] [[${${size_variable}}]])")
endfunction()

# marok_checkout_paths()
# The library through which tests and benchmarks find the checkout and the build tree
# (tests/main/checkoutpaths.h). The two folders differ from clone to clone: written into every
# source that reads a fixture or a built file, they would make those sources miss the compiler
# cache in any other clone, so they are compiled into this library's one small source only.
# tests/ and bench/ both ask for it; the first makes it.
function(marok_checkout_paths)
  if(TARGET marok_checkout_paths)
    return()
  endif()
  add_library(marok_checkout_paths STATIC ${PROJECT_SOURCE_DIR}/tests/main/checkoutpaths.cpp
              ${PROJECT_SOURCE_DIR}/tests/main/checkoutpaths.h)
  target_include_directories(marok_checkout_paths PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(marok_checkout_paths PRIVATE ${MAROK_WARNING_FLAGS})
  target_compile_definitions(marok_checkout_paths PRIVATE MAROK_SOURCE_ROOT="${PROJECT_SOURCE_DIR}"
                             MAROK_BUILD_ROOT="${PROJECT_BINARY_DIR}")
  set_target_properties(marok_checkout_paths PROPERTIES AUTOMOC OFF)
  target_link_libraries(marok_checkout_paths PUBLIC Qt5::Core)
endfunction()

# marok_test(<name> [DEPENDS <targets>...] [SHARDS <count>] [ENVIRONMENT <VAR=value>...]
#            [NO_BATCH <sources>...])
# One test executable `test_<name>` from every source in the calling directory, linked
# with the shared test main. The program is one ctest test (or SHARDS tests, each running its
# share of the cases): starting a process per case cost more than most cases. Each run writes
# its cases' names and results to tests/results/, which scripts/test-report lists.
# Its sources are compiled in batches (tests/CMakeLists.txt says why and how); NO_BATCH names
# sources, relative to the calling directory, that are compiled on their own.
function(marok_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPENDS;ENVIRONMENT;NO_BATCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A subfolder with a CMakeLists.txt of its own builds its own target (a feature's test support
  # beside its tests), so its sources are not the program's.
  file(GLOB_RECURSE own_lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(own_list IN LISTS own_lists)
    get_filename_component(own_dir ${own_list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${own_dir}/")
  endforeach()
  add_executable(test_${name} ${sources})
  marok_defer_batching(test_${name} MAROK_TEST_BATCH_SIZE "${sources}" "${ARG_NO_BATCH}")
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  # Most test programs declare no QObject of their own.
  marok_automoc_only_where_declared(test_${name})
  target_compile_options(test_${name} PRIVATE ${MAROK_WARNING_FLAGS})
  target_link_libraries(test_${name} PRIVATE marok_test_main ${ARG_DEPENDS})
  marok_keep_gl_driver_loaded(test_${name})
  # Every test source sees the printers of Qt values, so failures show text, not bytes: the
  # shared precompiled headers begin with them (tests/CMakeLists.txt).
  if(MAROK_TEST_PCH)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL marok_reuse_test_pch [[test_${name}]])")
  else()
    target_compile_options(test_${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/main/qtprinters.h)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    if(ARG_SHARDS EQUAL 1)
      set(test_name ${name})
    else()
      math(EXPR number "${shard} + 1")
      set(test_name ${name}.${number}of${ARG_SHARDS})
    endif()
    add_test(NAME ${test_name}
             COMMAND test_${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/tests/results/${test_name}.xml)
    set(environment QT_QPA_PLATFORM=offscreen GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard}
        ${ARG_ENVIRONMENT})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "${environment}"
      LABELS gtest TIMEOUT ${MAROK_TEST_TIMEOUT})
  endforeach()
endfunction()

# marok_reuse_test_pch(<test program>)
# Gives a test program the tests' precompiled header that fits it (tests/CMakeLists.txt): the one
# with Qt's test events, images and Qt Quick when one of its own sources includes them, else the
# lean one, whose load each source pays seconds less for. Called at the end of the directory, so
# that sources added after marok_test() count.
function(marok_reuse_test_pch target)
  marok_sources_match(drives_gui ${target}
    "#include [<\"](QTest|QtTest|QImage|QQuick|QtQuick|QQml|QtQml|main/quickviewfixture\\.h|main/scenegrab\\.h)")
  if(drives_gui)
    target_precompile_headers(${target} REUSE_FROM marok_test_gui_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM marok_test_pch)
  endif()
endfunction()

# marok_batch_sources(<target> <size>)
# Replaces the target's own .cpp files (below the source root, not generated, not listed in its
# MAROK_NO_BATCH property) by batch files of at most <size> of them each. A batch
# file includes its members by their path below the source root, found through an include
# directory of the source root, so that its text is the same in every checkout. Members with
# per-source settings (definitions, options, include directories) are batched only with members
# of the same settings, and the batch carries those settings. The members stay sources of the
# target, not compiled, so that AUTOMOC still sees them.
function(marok_batch_sources target batch_size)
  if(batch_size LESS 2)
    return()
  endif()
  set(settings_properties COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
  get_target_property(sources ${target} SOURCES)
  get_target_property(unbatched ${target} MAROK_NO_BATCH)
  set(keys)
  foreach(source IN LISTS sources)
    get_filename_component(source "${source}" ABSOLUTE)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    get_source_file_property(generated ${source} GENERATED)
    if(NOT source MATCHES "\\.cpp$" OR source IN_LIST unbatched OR relative MATCHES "^\\.\\./" OR generated)
      continue()
    endif()
    set(settings)
    foreach(property IN LISTS settings_properties)
      get_source_file_property(value ${source} ${property})
      if(value)
        string(APPEND settings "${property}=${value}\n")
      endif()
    endforeach()
    string(MD5 key "${settings}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(example_${key} ${source})
    endif()
    list(APPEND members_${key} ${source})
  endforeach()
  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  set(number 0)
  foreach(key IN LISTS keys)
    list(LENGTH members_${key} count)
    # A lone source gains nothing from a batch of one.
    if(count LESS 2)
      continue()
    endif()
    set(content)
    set(size 0)
    foreach(member IN LISTS members_${key})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${member})
      string(APPEND content "#include \"${relative}\"\n")
      set_property(SOURCE ${member} PROPERTY HEADER_FILE_ONLY ON)
      math(EXPR size "${size} + 1")
      math(EXPR count "${count} - 1")
      if(size EQUAL batch_size OR count EQUAL 0)
        math(EXPR number "${number} + 1")
        set(batch ${batch_dir}/batch${number}.cpp)
        # Written only when it changes, so that a new configure recompiles no batch in vain.
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        target_sources(${target} PRIVATE ${batch})
        set_property(SOURCE ${batch} PROPERTY SKIP_AUTOGEN ON)
        set_property(SOURCE ${batch} APPEND PROPERTY INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR})
        # g++ takes an included file for a header that other translation units include too, and
        # warns about its fixtures in anonymous namespaces; a member is included once, here.
        set_property(SOURCE ${batch} APPEND PROPERTY COMPILE_OPTIONS
                     $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
        foreach(property IN LISTS settings_properties)
          get_source_file_property(value ${example_${key}} ${property})
          if(value)
            set_property(SOURCE ${batch} APPEND PROPERTY ${property} "${value}")
          endif()
        endforeach()
        set(content)
        set(size 0)
      endif()
    endforeach()
  endforeach()
endfunction()

# marok_xvfb_gl_test(<name> <gtest filter>)
# A second ctest entry `<name>.gl` of the test program `test_<name>` that runs the cases the
# filter selects on a virtual X display with OpenGL's scene graph (QSG_RENDER_LOOP=basic), for
# pictures that need shaders; the cases see MAROK_TEST_SCENEGRAPH=gl.
function(marok_xvfb_gl_test name filter)
  add_test(NAME ${name}.gl
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/with-virtual-display --screen 1024x768x24
                   $<TARGET_FILE:test_${name}> --gtest_filter=${filter}
                   --gtest_output=xml:${CMAKE_BINARY_DIR}/tests/results/${name}.gl.xml)
  set_tests_properties(${name}.gl PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QSG_RENDER_LOOP=basic;MAROK_TEST_SCENEGRAPH=gl;ALSOFT_DRIVERS=null"
    LABELS gtest TIMEOUT ${MAROK_TEST_TIMEOUT})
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
  # Line tables are what a profile of a benchmark reads; full debug information made its -O2
  # compile a tenth slower.
  target_compile_options(bench_${name} PRIVATE ${MAROK_WARNING_FLAGS} $<$<CONFIG:RelWithDebInfo>:-g1>)
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark marok_checkout_paths ${ARG_DEPENDS})
  # Most benchmarks declare no QObject of their own.
  marok_automoc_only_where_declared(bench_${name})
  if(MAROK_BUILD_TESTS)
    add_test(NAME bench_smoke.${name} COMMAND bench_${name} --benchmark_min_time=0.001)
    set_tests_properties(bench_smoke.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MAROK_BENCHMARK_SMOKE=1" LABELS benchmark TIMEOUT ${MAROK_TEST_TIMEOUT})
  endif()
endfunction()

# marok_benchmark_uses_asset_kit(<benchmark target>)
# The benchmark reads the synthetic asset kits (bench/assetkitdirectory.h), which the build writes
# first.
function(marok_benchmark_uses_asset_kit target)
  add_dependencies(${target} marok_assetkit)
endfunction()
