// Feeds arbitrary files to the reader of the news cache ("compendium.json" in the cache folder,
// the same format as the web service's reply). Any crash or sanitizer report is a finding, and
// so is a cache that changes when it is saved and read again: what was read once must survive
// every later start unchanged.
#include "news/newsentry.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace marok::news;
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QJsonDocument saved = newsDataToJson(*parseNewsData(QJsonDocument::fromJson(file)));
    const QJsonDocument savedAgain = newsDataToJson(*parseNewsData(QJsonDocument::fromJson(saved.toJson())));
    if (saved != savedAgain)
        std::abort();
    return 0;
}
