#pragma once

#include <QByteArray>

namespace shared {

// `utf8` as a JSON string literal, quotes included: quotation marks, backslashes and control
// characters escaped, everything else (UTF-8 included) as it is.
QByteArray quotedJsonString(const QByteArray& utf8);

}  // namespace shared
