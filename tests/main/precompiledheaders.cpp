// The owner of the test programs' shared precompiled header (tests/CMakeLists.txt): CMake builds
// a target's precompiled header only for a target with a source of its own.
