# Benchmarks of the input component.
marok_benchmark(path_finder DEPENDS marok_input)
