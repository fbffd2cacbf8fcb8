/*
 * Turns a position and an area kind into per-floor rectangles, and maps between those rectangles
 * and a flat field index. A row or column message first shifts the position through movedPosition,
 * and forWindow then cuts that strip out of the window around the result. coordinateAt and
 * fieldCount rely on the equal floor sizes that both factories produce.
 */
#include "protobuf/mapwindow.h"

#include "protobuf/protocol/world_mapfields.pb.h"

#include <algorithm>

namespace marok::protobuf {

namespace {

// Offsets of the window's first column and row from the centre on the centre floor.
constexpr int WINDOW_LEFT_OFFSET = -8;
// With 18 columns and 14 rows, the centre floor spans x - 8 to x + 9 and y - 6 to y + 7, so the
// centre is not in the middle.
constexpr int WINDOW_TOP_OFFSET = -6;

}  // namespace

std::vector<int> TMapAreaLayout::windowFloors(int z)
{
    std::vector<int> floors;
    if (z <= GROUND_FLOOR) {
        for (int floor = GROUND_FLOOR; floor >= 0; --floor)
            floors.push_back(floor);
        return floors;
    }
    // z = 8 gives 6 to 10 and z = 15 gives 13 to 15. From z = 18 on, lowest exceeds highest and
    // the list stays empty.
    const int lowest = z - UNDERGROUND_FLOOR_REACH;
    const int highest = std::min(z + UNDERGROUND_FLOOR_REACH, DEEPEST_FLOOR);
    for (int floor = lowest; floor <= highest; ++floor)
        floors.push_back(floor);
    return floors;
}

TMapFloorRectangle TMapAreaLayout::windowRectangle(const TMapPosition& centre, int floor)
{
    // Positive above the centre, because smaller z is higher: centre (100, 100, 7) on floor 5
    // gives shift 2, so left 94 and top 96.
    const int shift = centre.z - floor;
    TMapFloorRectangle rectangle;
    rectangle.floor = floor;
    rectangle.left = centre.x + WINDOW_LEFT_OFFSET + shift;
    rectangle.top = centre.y + WINDOW_TOP_OFFSET + shift;
    rectangle.width = WINDOW_WIDTH;
    rectangle.height = WINDOW_HEIGHT;
    return rectangle;
}

TMapPosition TMapAreaLayout::movedPosition(EMapAreaKind kind, const TMapPosition& position)
{
    TMapPosition moved = position;
    switch (kind) {
    case EMapAreaKind::TopRow:
        --moved.y;
        break;
    case EMapAreaKind::BottomRow:
        ++moved.y;
        break;
    case EMapAreaKind::LeftColumn:
        --moved.x;
        break;
    case EMapAreaKind::RightColumn:
        ++moved.x;
        break;
    case EMapAreaKind::FullMap:
    case EMapAreaKind::SingleField:
        break;
    }
    return moved;
}

TMapAreaLayout TMapAreaLayout::forWindow(EMapAreaKind kind, const TMapPosition& position)
{
    // Handled before the window floors are built, since a single field lies on one floor only.
    if (kind == EMapAreaKind::SingleField)
        return forBox(position, 1, 1, 1);

    std::vector<TMapFloorRectangle> floors;
    for (int floor : windowFloors(position.z)) {
        TMapFloorRectangle rectangle = windowRectangle(position, floor);
        switch (kind) {
        case EMapAreaKind::TopRow:
            rectangle.height = 1;
            break;
        case EMapAreaKind::BottomRow:
            // For centre y = 100 on its own floor, top moves from 94 to 107, the last row of the
            // window.
            rectangle.top += WINDOW_HEIGHT - 1;
            rectangle.height = 1;
            break;
        case EMapAreaKind::LeftColumn:
            rectangle.width = 1;
            break;
        case EMapAreaKind::RightColumn:
            rectangle.left += WINDOW_WIDTH - 1;
            rectangle.width = 1;
            break;
        case EMapAreaKind::FullMap:
        case EMapAreaKind::SingleField:
            break;
        }
        floors.push_back(rectangle);
    }
    // Every floor was trimmed alike, so the first one gives the common size; without floors the
    // layout is 0 by 0.
    const int width = floors.empty() ? 0 : floors.front().width;
    const int height = floors.empty() ? 0 : floors.front().height;
    return TMapAreaLayout(width, height, std::move(floors));
}

TMapAreaLayout TMapAreaLayout::forBox(const TMapPosition& origin, int width, int height, int depth)
{
    // Must precede the reserve below, where a negative depth would convert to a huge size.
    if (width <= 0 || height <= 0 || depth <= 0)
        return TMapAreaLayout(0, 0, {});
    std::vector<TMapFloorRectangle> floors;
    floors.reserve(static_cast<size_t>(depth));
    for (int offset = 0; offset < depth; ++offset)
        floors.push_back({origin.z + offset, origin.x, origin.y, width, height});
    return TMapAreaLayout(width, height, std::move(floors));
}

qint64 TMapAreaLayout::coveredFieldCount(const protocol::MapFields& fields)
{
    qint64 count = 0;
    for (const protocol::MapField& field : fields.fields())
        count += 1 + static_cast<qint64>(field.skip_count());
    return count;
}

TMapAreaLayout::TMapAreaLayout(int width, int height, std::vector<TMapFloorRectangle> floors)
    : m_width(width)
    , m_height(height)
    , m_floors(std::move(floors))
{
}

qint64 TMapAreaLayout::fieldCount() const
{
    return static_cast<qint64>(m_width) * m_height * depth();
}

std::optional<TMapPosition> TMapAreaLayout::coordinateAt(qint64 index) const
{
    // Also rejects every index of an empty layout, which keeps the divisions below from dividing
    // by zero.
    if (index < 0 || index >= fieldCount())
        return std::nullopt;
    const qint64 fieldsPerFloor = static_cast<qint64>(m_width) * m_height;
    const TMapFloorRectangle& rectangle = m_floors[static_cast<size_t>(index / fieldsPerFloor)];
    // The division counts columns across all floors, and the modulo drops those of earlier floors.
    // In a full map of 252 fields per floor, index 266 is the second floor, column 19 % 18 = 1,
    // row 0.
    const qint64 column = (index / m_height) % m_width;
    const qint64 row = index % m_height;
    return TMapPosition{rectangle.left + static_cast<int>(column), rectangle.top + static_cast<int>(row),
                        rectangle.floor};
}

bool TMapAreaLayout::isCoveredExactlyBy(const protocol::MapFields& fields) const
{
    // Compares totals only; an empty list matches an empty layout.
    return coveredFieldCount(fields) == fieldCount();
}

}  // namespace marok::protobuf
