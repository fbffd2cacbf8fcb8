#include "worldmap/worldmapcuboid.h"

#include <algorithm>

namespace marok::worldmap {

namespace {

constexpr qint32 WindowWidth = 18;
constexpr qint32 WindowHeight = 14;
constexpr qint32 GroundFloor = 7;
constexpr qint32 DeepestFloor = 15;

qint32 firstWindowFloor(qint32 z)
{
    return z <= GroundFloor ? 0 : z - 2;
}

TWorldMapCoordinate windowOrigin(const TWorldMapCoordinate& position)
{
    const qint32 f = firstWindowFloor(position.z());
    return {position.x() + position.z() - f - 8, position.y() + position.z() - f - 6, f};
}

}  // namespace

qint64 TWorldMapCuboid::fieldCount() const
{
    if (m_extent.dx() < 1 || m_extent.dy() < 1 || m_extent.dz() < 1)
        return 0;
    return qint64(m_extent.dx()) * m_extent.dy() * m_extent.dz();
}

TWorldMapCuboid TWorldMapCuboid::fullVolume(const TWorldMapCoordinate& position)
{
    const qint32 z = position.z();
    if (z <= GroundFloor)
        return {{position.x() + z - 8, position.y() + z - 6, 0}, {WindowWidth, WindowHeight, GroundFloor + 1}};
    return {{position.x() - 6, position.y() - 4, z - 2},
            {WindowWidth, WindowHeight, 3 + std::min(2, DeepestFloor - z)}};
}

TWorldMapCuboid TWorldMapCuboid::leftColumn(const TWorldMapCoordinate& position)
{
    const TWorldMapCuboid full = fullVolume(position);
    return {full.origin(), {1, WindowHeight, full.extent().dz()}};
}

TWorldMapCuboid TWorldMapCuboid::rightColumn(const TWorldMapCoordinate& position)
{
    const TWorldMapCuboid full = fullVolume(position);
    return {full.origin().offset({WindowWidth - 1, 0, 0}), {1, WindowHeight, full.extent().dz()}};
}

TWorldMapCuboid TWorldMapCuboid::topRow(const TWorldMapCoordinate& position)
{
    const TWorldMapCuboid full = fullVolume(position);
    return {full.origin(), {WindowWidth, 1, full.extent().dz()}};
}

TWorldMapCuboid TWorldMapCuboid::bottomRow(const TWorldMapCoordinate& position)
{
    const TWorldMapCuboid full = fullVolume(position);
    return {full.origin().offset({0, WindowHeight - 1, 0}), {WindowWidth, 1, full.extent().dz()}};
}

TWorldMapCuboid TWorldMapCuboid::topFloorVolume(const TWorldMapCoordinate& position)
{
    const TWorldMapCoordinate origin = windowOrigin(position);
    if (position.z() >= 8)
        return {origin, {WindowWidth, WindowHeight, 1}};
    if (position.z() == GroundFloor)
        return {origin, {WindowWidth, WindowHeight, 6}};
    return {};
}

TWorldMapCuboid TWorldMapCuboid::bottomFloorVolume(const TWorldMapCoordinate& position)
{
    const qint32 z = position.z();
    const TWorldMapCoordinate origin = windowOrigin(position);
    if (z >= 9 && z <= 13)
        return {{origin.x() - 4, origin.y() - 4, z + 2}, {WindowWidth, WindowHeight, 1}};
    if (z == 8)
        return {{origin.x() - 2, origin.y() - 2, 8}, {WindowWidth, WindowHeight, 3}};
    return {};
}

}  // namespace marok::worldmap
