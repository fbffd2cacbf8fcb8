#pragma once

#include <QtGlobal>

namespace marok::appearances {

// The server's id of one object instance on the map, in a container or in a dialog.
using TAppearanceInstanceUniqueID = quint32;

}  // namespace marok::appearances
