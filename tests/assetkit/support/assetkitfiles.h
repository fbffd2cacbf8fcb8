#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace marok::test::assetkit {

// The base directory of the tests' asset set ("assets", "sounds" and the manifest), written at
// build time by tools/assetkit.
QString kitDirectory();
// The base directory of one error variant's asset set.
QString variantDirectory(const QString& variant);

// Copies the kit's "assets" and "sounds" under `baseDirectory`, where an installed client looks
// for them; false when a file could not be copied.
bool installKitAssets(const QString& baseDirectory);

// The kit's manifest (assetkit-manifest.json): sheets, sprites with their sheet, rectangle and
// marker, and the key fields of every appearance type. Read once.
const QJsonObject& manifest();

// The bytes of a catalogued asset under `baseDirectory`/`directory`: the file itself, or the
// file with ".lzma" appended; container files are unpacked. A file that cannot be read fails
// the running test and gives empty bytes.
QByteArray readAsset(const QString& baseDirectory, const QString& directory, const QString& catalogName);
QByteArray readKitAsset(const QString& directory, const QString& catalogName);

}  // namespace marok::test::assetkit
