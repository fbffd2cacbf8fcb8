#pragma once

#include <QString>

namespace marok::gamewindow {

// The label of an assign menu entry: "edit" when the kind is already assigned, else "assign",
// with the kind's text (spell, object, text, ...) filled in.
QString assignActionMenuText(bool edit, const char* kindTextId);

}  // namespace marok::gamewindow
