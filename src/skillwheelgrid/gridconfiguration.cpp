/*
 * Answers layout questions from static tables and keeps no state of its own.
 */
#include "skillwheelgrid/gridconfiguration.h"

#include "skillwheelgrid/maplookup.h"
#include "skillwheelgrid/tileconfigurations.h"
#include "skillwheelgrid/wheellayout.h"

namespace skillwheel {

int TGridConfiguration::getMaximumPoints(int tile) const
{
    return getTileConfiguration(tile).maximumPoints;
}

int TGridConfiguration::getStatKind(int tile, int vocation) const
{
    return lookupTableValue(getTileConfiguration(tile).statKindByVocation, vocation);
}

int TGridConfiguration::getPerk(int tile, int vocation) const
{
    return lookupTableValue(getTileConfiguration(tile).perkByVocation, vocation);
}

// The quadrant selects an inner table, which the vocation then searches; a miss in either throws.
int TGridConfiguration::getLargePerk(int quadrant, int vocation) const
{
    return lookupTableValue(lookupTableValue(largePerkTable, quadrant), vocation);
}

int TGridConfiguration::getLargePerkStage(int points) const
{
    int stage = 0;
    // The last threshold reached wins, so the thresholds must ascend for the result to be the
    // highest stage.
    for (std::size_t candidate = 0; candidate < largePerkStageThresholds.size(); ++candidate) {
        if (largePerkStageThresholds[candidate] <= points)
            stage = static_cast<int>(candidate);
    }
    return stage;
}

// The bare pointer carries no length; callers rely on the fixed count of QUADRANT_COUNT entries.
const int* TGridConfiguration::getCentreTiles() const
{
    return centreTiles.data();
}

const int* TGridConfiguration::getTilesFromCentre() const
{
    return tilesFromCentre.data();
}

// The constexpr constructor initialises this object before any dynamic initialisation runs.
const TGridConfiguration defaultGridConfiguration;

}  // namespace skillwheel
