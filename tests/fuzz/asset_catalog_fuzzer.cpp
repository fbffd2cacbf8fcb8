// Feeds arbitrary files to the asset catalogue reader, as the asset manager reads
// "catalog-content.json". A damaged catalogue is an exception the manager reports; any crash,
// sanitizer report or other escaping exception is a finding.
#include "assets/catalogdocument.h"
#include "shared/assets/assetcatalog.h"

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
    marok::assets::TAssetCatalog catalog;
    try {
        marok::assets::readCatalogData(catalog,
                                       QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
