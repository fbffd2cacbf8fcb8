#pragma once

#include <QtGlobal>

namespace marok::container {

// The server's number of an open container window.
using TContainerID = quint8;

}  // namespace marok::container
