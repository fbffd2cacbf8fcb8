# Making and releasing a full map view of kit objects through the instance factory (type
# lookup, protocol extensions, tracker counts) beside constructing the same classes directly.
marok_benchmark(instance_factory DEPENDS marok_appearances marok_assets marok_protobuf marok_shared Qt5::Gui)
marok_path_definitions(bench_instance_factory
  MAROK_ASSETKIT_SMALL_DIR="${MAROK_ASSETKIT_SMALL_DIR}"
  MAROK_ASSETKIT_LARGE_DIR="${MAROK_ASSETKIT_LARGE_DIR}")
add_dependencies(bench_instance_factory marok_assetkit)
