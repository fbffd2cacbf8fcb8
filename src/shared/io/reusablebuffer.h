#pragma once

#include <QByteArray>

namespace marok::shared {

// Gives `buffer` `size` bytes for the caller to overwrite. A stage that hands each result on and
// refills the same buffer for the next one allocates nothing while its receivers let go in
// time: the memory is kept when nobody else holds it and it is at most about twice `size`, so
// a receiver that keeps every result holds at most about twice their bytes.
void resizeForReuse(QByteArray& buffer, int size);

}  // namespace marok::shared
