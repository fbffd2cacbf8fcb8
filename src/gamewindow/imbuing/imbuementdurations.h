#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

// The remaining time of an imbuement as a multi-length text: the short duration text, then
// the compact one ("1h30"), of the whole seconds truncated toward zero.
QString formatDurationAsMultiString(qint64 milliseconds);

// How worn an imbuement looks by its remaining whole hours: less than one AlmostGone (2), one
// or two Used (1), three and more AlmostNew (0), as the QML enumeration EVisualizationType.
int imbuementDurationCategory(qint64 milliseconds);

}  // namespace marok::gamewindow
