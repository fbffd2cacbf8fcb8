marok_benchmark(prey_data DEPENDS marok_prey marok_assets marok_cyclopedia marok_protobuf Qt5::Core)
