/*
 * Replaces a reused buffer's memory with a fresh allocation of at least 128 bytes, without copying
 * the old contents.
 */
#include "shared/io/reusablebuffer.h"

#include <algorithm>

namespace marok::shared::detail {

namespace {

constexpr int MINIMUM_CAPACITY = 128;

}  // namespace

void reallocateForReuse(QByteArray& buffer, int size)
{
    QByteArray fresh;
    fresh.reserve(std::max(size, MINIMUM_CAPACITY));
    fresh.resize(size);
    buffer = std::move(fresh);
}

}  // namespace marok::shared::detail
