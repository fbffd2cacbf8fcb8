#pragma once

// The sample bodies' catalogue, which the fake world serves and the live tests send: one JSON
// file per feature under tests/fixtures/gameserver/catalogue/.
#include <QJsonObject>
#include <QString>

namespace marok::test {

// The catalogue file `fileName`, e.g. "store.json"; a file that is missing or unreadable fails
// the running test and gives an empty object.
QJsonObject readSampleCatalogue(const QString& fileName);

}  // namespace marok::test
