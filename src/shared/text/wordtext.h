#pragma once

#include <QString>

namespace marok::uihelpers {

// The first letter of every space-separated word in upper case, the rest unchanged.
QString capitalizeWords(const QString& text);

}  // namespace marok::uihelpers
