#include "shared/io/reusablebuffer.h"

#include <algorithm>

namespace marok::shared {

namespace {

// Bytes a reused buffer may hold beyond twice the size; small results of varying sizes then
// share one allocation.
constexpr int REUSE_SLACK = 256;
constexpr int MINIMUM_CAPACITY = 128;

}  // namespace

void resizeForReuse(QByteArray& buffer, int size)
{
    const bool reusable = buffer.isDetached() && buffer.capacity() >= size
        && static_cast<qint64>(buffer.capacity()) <= 2 * static_cast<qint64>(size) + REUSE_SLACK;
    if (reusable) {
        buffer.resize(size);
        return;
    }
    QByteArray fresh;
    fresh.reserve(std::max(size, MINIMUM_CAPACITY));
    fresh.resize(size);
    buffer = std::move(fresh);
}

}  // namespace marok::shared
