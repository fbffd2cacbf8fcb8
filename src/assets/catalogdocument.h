#pragma once

#include <QByteArray>
#include <QJsonDocument>

namespace marok::assets {

class TAssetCatalog;

// The reason given for a catalogue that parses but is not valid.
extern const char* const INVALID_CATALOG_DATA_TEXT;  // "Invalid catalog data."

// The catalogue file's bytes as a JSON document, read as UTF-8. Malformed JSON throws
// std::runtime_error with Qt's parse-error text (QJsonParseError::errorString).
QJsonDocument parseCatalogDocument(const QByteArray& data);

// Parses the bytes and reads them into `catalog`, as the asset manager decodes a catalogue
// file. Throws std::runtime_error with the parse-error text, or with "Invalid catalog data."
// when the catalogue is not valid; a sheet registered twice passes on the catalogue's
// std::invalid_argument "Spritesheet already stored". Each text is the reason of a report.
void readCatalogData(TAssetCatalog& catalog, const QByteArray& data);

}  // namespace marok::assets
