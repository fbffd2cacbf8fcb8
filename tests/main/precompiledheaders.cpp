// The owner of each of the test programs' shared precompiled headers (tests/CMakeLists.txt):
// CMake builds a target's precompiled header only for a target with a source of its own.
