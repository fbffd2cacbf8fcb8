#pragma once

#include <QString>

namespace marok::test {

// Where tests and benchmarks find the checkout and the build tree. The two folders differ from
// clone to clone, so they are compiled into this library's one small source only: written into
// the sources that use them, they would make each of those sources miss the compiler cache in
// every other clone, and keep it out of its program's batches.

// `relative` below the checkout's root folder, e.g. "tests/fixtures/gameserver".
QString sourcePath(const QString& relative);
// `relative` below the build tree's root folder, e.g. "bin/client.en".
QString buildPath(const QString& relative);

// The client's placeholder graphics resource file, as the build writes it beside the client.
QString graphicsResourcesFile();

}  // namespace marok::test
