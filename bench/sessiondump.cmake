# The session-dump recorder against serializing alone, and playing 50 MB dumps of either
# encoding against a bare loop that decodes the same bodies from memory. The dumps are made
# at start from the session-dump kit's fixtures.
marok_benchmark(sessiondump DEPENDS marok_sessiondump marok_protocol marok_protobuf Qt5::Core Qt5::Network)
add_dependencies(bench_sessiondump marok_sessiondumpkit)
