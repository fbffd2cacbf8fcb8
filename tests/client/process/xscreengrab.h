#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace marok::client::test {

// The screen of the X display `displayName` as the X server holds it now, or the part of it in
// `area` when that is given; a null image when the display cannot be opened or read. The test's
// own server has a 24-bit true-colour screen.
QImage grabXScreen(const QString& displayName, const QRect& area = QRect());

}  // namespace marok::client::test
