# Making and releasing a full map view of kit objects through the instance factory (type
# lookup, protocol extensions, tracker counts) beside constructing the same classes directly.
marok_benchmark(instance_factory DEPENDS marok_appearances marok_assets marok_protobuf marok_shared Qt5::Gui)
marok_benchmark_uses_asset_kit(bench_instance_factory)
