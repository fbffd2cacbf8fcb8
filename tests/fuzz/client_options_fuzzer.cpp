// Feeds arbitrary files to the reader of the user's "clientoptions.json" as the client loads it
// at start: parsing, the upgrade of older versions and every section. A damaged file is a load
// failure the options report; any crash, sanitizer report or escaping exception is a finding.
// Whether what was read survives a save and a load is the round-trip target's question.
#include "fuzzclientoptions.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static marok::fuzz::TFuzzedClientOptions<marok::fuzz::TFuzzMemoryFiles> fuzzed;
    fuzzed.load(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
