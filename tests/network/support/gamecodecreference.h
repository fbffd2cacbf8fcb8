#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace marok::test {

// Runs `body` as Python with the reference codec imported as `g` (and struct, zlib); every
// value the body passes to `out(bytes)` comes back, in order.
QList<QByteArray> referenceBytes(const QString& body);

// The directory of the reference codec and the fake game server.
QString gameserverFixturesDir();

}  // namespace marok::test
