# The map asset fixture of the schema's tests, encoded by protoc into the calling folder's build
# folder in its two parts: mapfixture.bin in the map schema's own text format, and
# mapfixtureextras.bin with the extras that only a looser schema with the same field numbers can
# write. A test reads them one after the other; `test_target` waits for both.
function(marok_encode_map_fixture test_target)
  set(schema_tests_dir ${PROJECT_SOURCE_DIR}/tests/protobuf/mapschema)
  set(map_import_dir ${PROJECT_SOURCE_DIR}/src/protobuf)
  set(fixture_main ${CMAKE_CURRENT_BINARY_DIR}/mapfixture.bin)
  set(fixture_extras ${CMAKE_CURRENT_BINARY_DIR}/mapfixtureextras.bin)
  add_custom_command(
    OUTPUT ${fixture_main}
    COMMAND ${CMAKE_COMMAND} -DPROTOC=$<TARGET_FILE:protobuf::protoc> -DMESSAGE=marok.protobuf.map.Map
            -DIMPORT_DIR=${map_import_dir} -DPROTO=${map_import_dir}/map/map.proto
            -DTEXT=${schema_tests_dir}/mapfixture.txtpb -DOUTPUT=${fixture_main}
            -P ${schema_tests_dir}/encodefixture.cmake
    DEPENDS ${schema_tests_dir}/mapfixture.txtpb ${map_import_dir}/map/map.proto
            ${map_import_dir}/appearances/shared.proto ${schema_tests_dir}/encodefixture.cmake
    COMMENT "protoc --encode the map fixture for ${test_target}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${fixture_extras}
    COMMAND ${CMAKE_COMMAND} -DPROTOC=$<TARGET_FILE:protobuf::protoc> -DMESSAGE=marok.test.mapfixture.Map
            -DIMPORT_DIR=${schema_tests_dir} -DPROTO=${schema_tests_dir}/mapfixtureextras.proto
            -DTEXT=${schema_tests_dir}/mapfixtureextras.txtpb -DOUTPUT=${fixture_extras}
            -P ${schema_tests_dir}/encodefixture.cmake
    DEPENDS ${schema_tests_dir}/mapfixtureextras.txtpb ${schema_tests_dir}/mapfixtureextras.proto
            ${schema_tests_dir}/encodefixture.cmake
    COMMENT "protoc --encode the map fixture's extras for ${test_target}"
    VERBATIM)
  add_custom_target(${test_target}_fixture DEPENDS ${fixture_main} ${fixture_extras})
  add_dependencies(${test_target} ${test_target}_fixture)
endfunction()
