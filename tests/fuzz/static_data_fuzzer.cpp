// Feeds arbitrary files to the static-data readers (monsters, bosses, achievements, houses,
// quests, and the houses' map areas), unpacked first when they are packed, as the asset loader
// does. Bytes that do not parse are an exception the loader reports; any crash, sanitizer report
// or other escaping exception is a finding.
#include "assets/staticdata.h"
#include "shared/compression/containerunpacker.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QByteArray assetData;
    ::shared::unpackContainer(assetData, input);
    try {
        marok::assets::readStaticContentInformation(assetData);
    } catch (const std::runtime_error&) {
    }
    try {
        marok::assets::readStaticMapData(assetData);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
