// Feeds arbitrary files to the packed-container unpacker of the ".lzma" assets: header, sizes
// and every decoding method. A refused file comes back as a copy with a reason; any crash,
// sanitizer report or exception is a finding.
#include "shared/compression/containerunpacker.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QByteArray output;
    QString failureReason;
    const bool unpacked = ::shared::unpackContainer(output, input, failureReason);
    // Either the declared size was decoded whole, or the input is handed back untouched.
    if (!unpacked && (output != input || failureReason.isEmpty()))
        std::abort();
    return 0;
}
