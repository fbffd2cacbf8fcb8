include_guard(GLOBAL)

# marok_protobuf_schema(<target> PROTOS <files>... [IMPORTS <files>...] [LINK <targets>...]
#                       [INCLUDE_PREFIX <prefix>])
# A library `<target>` (of MAROK_LIBRARY_TYPE) of the message classes that protoc generates, at build time,
# from PROTOS. Files are named relative to src/protobuf, which is also the import root, so a
# generated header is included as "<folder>/<name>.pb.h", or as "<prefix>/<folder>/<name>.pb.h"
# with INCLUDE_PREFIX (then the schema is compiled under that name too). IMPORTS are the
# schemas of other targets that PROTOS import (their changes regenerate these); LINK the
# targets that compile them. The generated code is compiled without our warning flags: it is
# not ours to fix. Every target links the full protobuf runtime, which contains the lite one:
# lite-generated classes work with it, and the two libraries in one process would start and
# shut down the runtime twice.
function(marok_protobuf_schema target)
  cmake_parse_arguments(ARG "" "INCLUDE_PREFIX" "PROTOS;IMPORTS;LINK" ${ARGN})
  set(import_dir ${PROJECT_SOURCE_DIR}/src/protobuf)
  set(base_out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(out_dir ${base_out_dir})
  set(staging_dir ${CMAKE_CURRENT_BINARY_DIR}/staging)
  set(import_args -I protobuf/protocol=${import_dir}/protocol -I ${import_dir})
  if(ARG_INCLUDE_PREFIX)
    set(out_dir ${base_out_dir}/${ARG_INCLUDE_PREFIX})
    set(staging_dir ${staging_dir}/${ARG_INCLUDE_PREFIX})
    set(import_args -I ${ARG_INCLUDE_PREFIX}=${import_dir})
  endif()
  set(all_protos)
  foreach(proto IN LISTS ARG_PROTOS)
    list(APPEND all_protos ${import_dir}/${proto})
  endforeach()
  set(generated_sources)
  foreach(proto IN LISTS ARG_PROTOS)
    string(REGEX REPLACE "\\.proto$" "" stem ${proto})
    get_filename_component(folder ${proto} DIRECTORY)
    add_custom_command(
      OUTPUT ${out_dir}/${stem}.pb.cc ${out_dir}/${stem}.pb.h
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/staging ${out_dir}/${folder}
      COMMAND protobuf::protoc --cpp_out=${CMAKE_CURRENT_BINARY_DIR}/staging ${import_args} ${import_dir}/${proto}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${staging_dir}/${stem}.pb.cc ${out_dir}/${stem}.pb.cc
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${staging_dir}/${stem}.pb.h ${out_dir}/${stem}.pb.h
      DEPENDS ${all_protos} ${ARG_IMPORTS} protobuf::protoc
      COMMENT "protoc ${proto}"
      VERBATIM)
    list(APPEND generated_sources ${out_dir}/${stem}.pb.cc ${out_dir}/${stem}.pb.h)
  endforeach()
  add_library(${target} ${MAROK_LIBRARY_TYPE} ${generated_sources})
  marok_install_library(${target})
  target_include_directories(${target} PUBLIC ${base_out_dir})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf ${ARG_LINK})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
endfunction()
