// Feeds arbitrary files to the asset catalogue reader, as the asset manager reads
// "catalog-content.json". A damaged catalogue is an exception the manager reports; any crash,
// sanitizer report or other escaping exception is a finding.
#include "assets/catalogdocument.h"
#include "shared/assets/assetcatalog.h"

#include <QLoggingCategory>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    return 0;
}

namespace {

// The two steps of readCatalogData. Qt's JSON parser (5.15) loses part of a document that
// repeats a key whose value holds an object or an array, as the sanitized test run's leak
// suppressions note; its frames carry no frame pointers, so a suppression cannot name it at
// fuzzing speed. Its allocations go unchecked instead, and every other leak is still one.
void readCatalog(marok::assets::TAssetCatalog& catalog, const QByteArray& data)
{
    QJsonDocument document;
    {
        const __lsan::ScopedDisabler parserLeaks;
        document = marok::assets::parseCatalogDocument(data);
    }
    if (!catalog.readFromJson(document))
        throw std::runtime_error(marok::assets::INVALID_CATALOG_DATA_TEXT);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    marok::assets::TAssetCatalog catalog;
    try {
        readCatalog(catalog, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
