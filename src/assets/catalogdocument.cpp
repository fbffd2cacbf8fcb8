/*
 * Turns a catalogue file's bytes into a filled catalogue by parsing and then reading them; a
 * failed step ends in an exception.
 */
#include "assets/catalogdocument.h"

#include "shared/assets/assetcatalog.h"

#include <QJsonParseError>
#include <QString>

#include <stdexcept>

namespace marok::assets {

const char* const INVALID_CATALOG_DATA_TEXT = "Invalid catalog data.";

QJsonDocument parseCatalogDocument(const QByteArray& data)
{
    // Through QString, so that invalid UTF-8 sequences become replacement characters instead
    // of parse errors.
    const QByteArray text = QString::fromUtf8(data).toUtf8();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // fromJson does not throw; it reports malformed input only through `error` and a null
    // document.
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(error.errorString().toStdString());
    return document;
}

void readCatalogData(TAssetCatalog& catalog, const QByteArray& data)
{
    // Parsing finishes before the catalogue is called, so malformed JSON leaves it untouched.
    if (!catalog.readFromJson(parseCatalogDocument(data)))
        throw std::runtime_error(INVALID_CATALOG_DATA_TEXT);
}

}  // namespace marok::assets
