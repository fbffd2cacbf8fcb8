#pragma once

#include <QColor>

#include <ostream>

// Failure messages show a colour as its channels.
inline void PrintTo(const QColor& color, std::ostream* pStream)
{
    *pStream << "rgba(" << color.red() << ", " << color.green() << ", " << color.blue() << ", " << color.alpha() << ")";
}
