#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QString>

#include <vector>

namespace marok::effects {
class TEffectStorage;
}
namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::chat {

// One rising number of the map overlay.
struct TNumericalEffectText
{
    // How far the number has risen, 0 to 1.
    double animationValue = 0;
    QString text;
    QColor color;
};

struct TNumericalEffectTextGroup
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    std::vector<TNumericalEffectText> texts;
};

// The numbers on the floors firstFloor to lastFloor, per field in the effect storage's order.
// A field off the current floor is left out when a ground of a floor above, down to firstFloor,
// hides it.
std::vector<TNumericalEffectTextGroup> getNumericalEffectEntries(
    const marok::effects::TEffectStorage& effectStorage, const marok::worldmap::TWorldMapStorage& worldMapStorage,
    int firstFloor, int lastFloor, int currentFloor);

}  // namespace marok::chat
