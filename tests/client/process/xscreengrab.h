#pragma once

#include <QImage>
#include <QString>

namespace marok::client::test {

// The whole screen of the X display `displayName` as the X server holds it now; a null image
// when the display cannot be opened or read.
QImage grabXScreen(const QString& displayName);

}  // namespace marok::client::test
