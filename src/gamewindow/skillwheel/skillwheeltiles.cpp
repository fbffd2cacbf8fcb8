/*
 * Converts between the QML enumeration's tile numbers and the grid's indices through two constant
 * tables, one for each direction, both read by convert(), which turns a missing key into an
 * exception.
 */
#include "gamewindow/skillwheel/skillwheeltiles.h"

#include "skillwheelgrid/gridtiles.h"

#include <map>
#include <stdexcept>

namespace marok::gamewindow {

namespace {

using ESkillGridTile = marok::qmlcomponents::TMarokEnumsQmlType::ESkillGridTile;

const std::map<int, int>& qmlToIndex()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<int, int> table = [] {
        std::map<int, int> built;
        for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile)
            built.emplace(tile, tile);
        return built;
    }();
    return table;
}

const std::map<int, ESkillGridTile>& indexToQml()
{
    static const std::map<int, ESkillGridTile> table = [] {
        std::map<int, ESkillGridTile> built;
        // The cast relies on the enumeration numbering its tiles from 0 in the grid's order.
        for (int tile = 0; tile < ::skillwheel::TILE_COUNT; ++tile)
            built.emplace(tile, static_cast<ESkillGridTile>(tile));
        return built;
    }();
    return table;
}

template <typename TMap>
typename TMap::mapped_type convert(const TMap& table, int value)
{
    const auto found = table.find(value);
    if (found == table.end())
        throw std::runtime_error("unhandled enum value");
    return found->second;
}

}  // namespace

int tileIndexOfQmlTile(int qmlTile)
{
    return convert(qmlToIndex(), qmlTile);
}

ESkillGridTile qmlTileOfIndex(int tileIndex)
{
    return convert(indexToQml(), tileIndex);
}

}  // namespace marok::gamewindow
