/*
 * Turns one wheel's allocation into sums that can be read without walking the tiles again. count()
 * refreshes the stored layout when needed, clears the sums, adds up the tiles' points and then
 * derives the quarter levels. The getters report the last count, so count() must run again after
 * points change.
 */
#include "gamewindow/skillwheel/skillwheeltally.h"

#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"
#include "skillwheelgrid/wheellayout.h"

namespace marok::gamewindow {

void TSkillWheelTally::count(const ::skillwheel::TSkillWheelModel& wheel)
{
    // The grid is recognised by its address, so its tables must stay unchanged while a tally keeps
    // the layout read from them. The configuration must not be null.
    if (m_pLayoutOf != wheel.configuration || m_vocation != wheel.vocation)
        lookUpLayout(wheel);
    m_smallPerkPoints.fill(0);
    m_fullTiles.fill(0);
    for (TQuarter& quarter : m_quarters)
        quarter.points = 0;
    for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile) {
        TTile& facts = m_tiles[index(tile)];
        facts.points = wheel.allocation.points[index(tile)];
        if (facts.smallPerk >= 0 && facts.smallPerk < SMALL_PERK_COUNT)
            m_smallPerkPoints[index(facts.smallPerk)] += facts.points;
        if (facts.points == facts.maximum && facts.mediumPerk >= 0 && facts.mediumPerk < MEDIUM_PERK_LIMIT)
            ++m_fullTiles[index(facts.mediumPerk)];
        m_quarters[index(facts.quarter)].points += facts.points;
    }
    // Levels come last because a quarter's stage depends on the sum over all its tiles.
    for (TQuarter& quarter : m_quarters)
        quarter.level = wheel.configuration->getLargePerkStage(quarter.points);
}

void TSkillWheelTally::lookUpLayout(const ::skillwheel::TSkillWheelModel& wheel)
{
    // Forgotten first: a table that throws leaves no half-read layout taken for a whole one.
    m_pLayoutOf = nullptr;
    const ::skillwheel::TGridConfiguration& grid = *wheel.configuration;
    for (int quarter = 0; quarter < ::skillwheel::QUADRANT_COUNT; ++quarter) {
        m_quarters[index(quarter)].largePerk = grid.getLargePerk(quarter, wheel.vocation);
        for (const int tile : ::skillwheel::quadrantTiles.at(quarter))
            m_tiles.at(index(tile)).quarter = quarter;
    }
    for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile) {
        TTile& facts = m_tiles[index(tile)];
        facts.maximum = wheel.allocation.configuration->getMaximumPoints(tile);
        facts.smallPerk = grid.getStatKind(tile, wheel.vocation);
        facts.mediumPerk = grid.getPerk(tile, wheel.vocation);
    }
    // Set only once the loops have succeeded; from here on a count with the same grid and vocation
    // skips the lookup.
    m_pLayoutOf = wheel.configuration;
    m_vocation = wheel.vocation;
}

int TSkillWheelTally::pointsOfSmallPerk(int smallPerk) const
{
    return smallPerk >= 0 && smallPerk < SMALL_PERK_COUNT ? m_smallPerkPoints[index(smallPerk)] : 0;
}

int TSkillWheelTally::fullTilesOf(int mediumPerk) const
{
    return mediumPerk >= 0 && mediumPerk < MEDIUM_PERK_LIMIT ? m_fullTiles[index(mediumPerk)] : 0;
}

}  // namespace marok::gamewindow
