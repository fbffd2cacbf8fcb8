# Cipher and inflater benchmarks, each beside the bare Crypto++ or zlib cost of the same work.
marok_benchmark(shared_crypto DEPENDS marok_shared)
