// Feeds arbitrary files to the appearances loader, unpacked first when they are packed, as the
// asset loader does, then to its post-processing. What the loader documents as its refusals are
// exceptions the asset manager reports; any crash, sanitizer report or other escaping exception
// is a finding.
#include "appearances/appearancesmanager.h"
#include "shared/compression/containerunpacker.h"
#include "sprites/spritesheetmetadata.h"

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
    QByteArray assetBytes;
    ::shared::unpackContainer(assetBytes, input);
    const auto pMetadata = std::make_shared<marok::sprites::TSpritesheetsMetadataManager>();
    marok::appearances::TAppearancesManager appearances;
    try {
        appearances.loadAppearances(assetBytes, pMetadata);
        appearances.postprocessAppearances(*pMetadata);
    } catch (const std::runtime_error&) {
    } catch (const std::logic_error&) {
        // std::invalid_argument and std::out_of_range, as documented.
    }
    return 0;
}
