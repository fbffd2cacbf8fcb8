/*
 * Keeps a used range, low to high, inside an allocated range that starts at base and holds size
 * elements. Access through at() first enlarges the allocation until the index fits and then
 * stretches the used range up to it. Growing copies the used range alone.
 */
#pragma once

#include "input/Container/myexception.h"

#include <QtGlobal>

#include <limits>
#include <vector>

namespace marok::input {

// A one-dimensional array over an index range that grows on demand in steps of `extend`
// (0: by its current size), in either direction.
template <typename TElement>
class TOffsetArray
{
public:
    TOffsetArray(int low, int high, int base, int size, int extend, bool fill, TElement defaultValue = {})
        : low(low)
        , high(high)
        , base(base)
        , size(size)
        , extend(extend)
        , fill(fill)
        , defaultValue(defaultValue)
        , m_elements(std::size_t(size), defaultValue)
    {
    }

    // The returned reference is good only until a later call grows the array, because growing
    // replaces the vector.
    TElement& at(int index)
    {
        while (index < base)
            grow(true, __LINE__);
        // Compared in 64 bits, since base + size can pass the int maximum.
        while (qint64(index) >= qint64(base) + size)
            grow(false, __LINE__);
        // Each index between the old edge and the new one joins the used range. With `fill` it is
        // reset on joining, which clears what an earlier, wider range left behind if a caller has
        // narrowed low or high.
        for (int used = low - 1; used >= index; --used) {
            low = used;
            if (fill)
                m_elements[std::size_t(used - base)] = defaultValue;
        }
        for (int used = high + 1; used <= index; ++used) {
            high = used;
            if (fill)
                m_elements[std::size_t(used - base)] = defaultValue;
        }
        return m_elements[std::size_t(index - base)];
    }

    int low;
    int high;
    int base;
    int size;
    int extend;
    bool fill;
    TElement defaultValue;

private:
    // The used range keeps its indexes; only the allocated range moves.
    void grow(bool downwards, int line)
    {
        // With extend 0 the size doubles: from base 0 and size 4, index 9 takes two rounds, to 8
        // and then 16.
        const qint64 step = extend != 0 ? extend : size;
        const qint64 newSize = qint64(size) + step;
        if (newSize < 0 || newSize > qint64(std::numeric_limits<int>::max()))
            throw TMyException(__FILE__, line, "assertion failed", "space", size, "extend", step, "space+extend>=0");
        const qint64 newBase = downwards ? qint64(base) - step : qint64(base);
        if (newBase < qint64(std::numeric_limits<int>::min()))
            throw TMyException(__FILE__, line, "assertion failed", "base", base, "extend", step,
                               "base-extend>=INT_MIN");
        std::vector<TElement> grown(std::size_t(newSize), defaultValue);
        // Positions shift with the base: going from base 0 to -2 moves index 0 from position 0 to
        // 2.
        for (int used = low; used <= high; ++used)
            grown[std::size_t(qint64(used) - newBase)] = m_elements[std::size_t(used - base)];
        m_elements.swap(grown);
        base = int(newBase);
        size = int(newSize);
    }

    std::vector<TElement> m_elements;
};

}  // namespace marok::input
