# Benchmarks of the foundation library.
