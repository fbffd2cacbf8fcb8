/*
 * Tests each frame colour against its own display option and its own sign of being set, so the
 * result holds zero to three colours.
 */
#include "creatures/creatureframecolors.h"

#include "shared/displayvalues.h"

namespace marok::creatures {

std::vector<QColor> collectCreatureFrameColors(const TCreatureFrameColors& Colors, bool FilterWhite)
{
    const auto& values = marok::shared::displayValues;
    std::vector<QColor> frames;
    if (values.showTargetFrame && Colors.first.alpha() > 0 && !(FilterWhite && Colors.first == QColor(Qt::white)))
        frames.push_back(Colors.first);
    if (values.showPvpFrames && Colors.second.alpha() > 0)
        frames.push_back(Colors.second);
    // Presence comes from the flag alone here; the alpha is not looked at.
    if (values.showCreatureFrames && Colors.hasThird)
        frames.push_back(Colors.third);
    return frames;
}

}  // namespace marok::creatures
