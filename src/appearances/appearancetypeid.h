#pragma once

#include <QtGlobal>

namespace marok::appearances {

// The id of an object appearance type (the object type id); 0 names none.
using TAppearanceTypeID = quint16;

}  // namespace marok::appearances
