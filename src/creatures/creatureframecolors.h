#pragma once

#include <QColor>

#include <vector>

namespace marok::creatures {

// The frames drawn around a creature: target, PvP and creature mark.
struct TCreatureFrameColors
{
    QColor first;
    QColor second;
    QColor third;
    bool hasThird = false;
};

// The frames to draw, in drawing order, as the process-wide frame options allow; with
// FilterWhite a white target frame is left out.
std::vector<QColor> collectCreatureFrameColors(const TCreatureFrameColors& Colors, bool FilterWhite);

}  // namespace marok::creatures
