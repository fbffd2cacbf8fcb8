#pragma once

#include "input/Container/myexception.h"

#include <string>
#include <vector>

namespace marok::input {

// A two-dimensional array addressed by offsets from an origin that may be negative.
template <typename TCell>
class TOffsetGrid
{
public:
    TOffsetGrid(int xmin, int ymin, int dx, int dy)
        : xmin(xmin)
        , ymin(ymin)
        , dx(dx)
        , dy(dy)
        , m_cells(std::size_t(dx) * std::size_t(dy))
    {
    }

    TCell& cell(int x, int y)
    {
        const int column = x - xmin;
        const int row = y - ymin;
        if (column < 0 || column >= dx || row < 0 || row >= dy)
            throwOutOfRange(x, y, column, row);
        return m_cells[std::size_t(column) + std::size_t(row) * std::size_t(dx)];
    }

    const int xmin;
    const int ymin;
    const int dx;
    const int dy;

private:
    // Out of line, so that the message's building does not keep cell() from being inlined.
    [[noreturn]] __attribute__((noinline, cold)) void throwOutOfRange(int x, int y, int column, int row) const
    {
        throw TMyException(__FILE__, __LINE__,
                           "index out of range (original x: " + std::to_string(x) + ", original y: " + std::to_string(y)
                               + ", x: " + std::to_string(column) + ", y: " + std::to_string(row)
                               + ", xmin: " + std::to_string(xmin) + ", ymin: " + std::to_string(ymin)
                               + ", dx: " + std::to_string(dx) + ", dy: " + std::to_string(dy) + ")");
    }

    std::vector<TCell> m_cells;
};

}  // namespace marok::input
