#pragma once

#include <QByteArray>

namespace marok::shared {

namespace detail {

// Bytes a reused buffer may hold beyond twice the size; small results of varying sizes then
// share one allocation.
constexpr int REUSE_SLACK = 256;

// The buffer anew, for a size its memory does not suit.
void reallocateForReuse(QByteArray& buffer, int size);

}  // namespace detail

// Gives `buffer` `size` bytes for the caller to overwrite. A stage that hands each result on and
// refills the same buffer for the next one allocates nothing while its receivers let go in
// time: the memory is kept when nobody else holds it and it is at most about twice `size`, so
// a receiver that keeps every result holds at most about twice their bytes. Inline: it is on the
// way of every packet, most often with memory that suits.
inline void resizeForReuse(QByteArray& buffer, int size)
{
    const int capacity = buffer.capacity();
    if (capacity >= size && static_cast<qint64>(capacity) <= 2 * static_cast<qint64>(size) + detail::REUSE_SLACK
        && buffer.isDetached()) {
        // resize()'s own path for memory that is unshared and large enough, without its call.
        QByteArray::DataPtr& data = buffer.data_ptr();
        data->size = size;
        data->data()[size] = '\0';
        return;
    }
    detail::reallocateForReuse(buffer, size);
}

}  // namespace marok::shared
