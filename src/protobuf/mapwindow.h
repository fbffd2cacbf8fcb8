#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace marok::protobuf {

namespace protocol {
class MapFields;
}

// A field of the game world. Signed, so that window edges near the map border can be
// represented without wrapping.
struct TMapPosition
{
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const TMapPosition& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const TMapPosition& other) const { return !(*this == other); }
};

// The part of the map window that a world map message covers.
enum class EMapAreaKind {
    FullMap,
    TopRow,
    RightColumn,
    BottomRow,
    LeftColumn,
    SingleField,
};

// The fields of one floor of an area: a rectangle of columns and rows.
struct TMapFloorRectangle
{
    int floor = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The shape of a map area and the order in which its fields are listed: floor by floor
// (in the order of floors()), within a floor column by column in increasing x, and
// within a column in increasing y. Every floor has the same width and height.
class TMapAreaLayout
{
public:
    static constexpr int WINDOW_WIDTH = 18;
    static constexpr int WINDOW_HEIGHT = 14;
    static constexpr int GROUND_FLOOR = 7;
    static constexpr int DEEPEST_FLOOR = 15;
    // Below ground the window reaches this many floors up and down from the centre.
    static constexpr int UNDERGROUND_FLOOR_REACH = 2;

    // The floors of the window around a position on floor z, in traversal order: 7 down
    // to 0 above ground, z - 2 up to z + 2 (cut at the deepest floor) below ground.
    static std::vector<int> windowFloors(int z);

    // The full window rectangle on one floor. Floors above the centre are shifted by one
    // field towards +x/+y per floor of difference, floors below it towards -x/-y.
    static TMapFloorRectangle windowRectangle(const TMapPosition& centre, int floor);

    // Where the current map position goes before a row or column message's area is
    // taken; the position itself for the other kinds.
    static TMapPosition movedPosition(EMapAreaKind kind, const TMapPosition& position);

    // The area a message of this kind covers around the (already moved) position.
    static TMapAreaLayout forWindow(EMapAreaKind kind, const TMapPosition& position);

    // A box without floor shift whose floors run from the origin's z upwards, as house
    // areas are stored. Negative extents give an empty layout.
    static TMapAreaLayout forBox(const TMapPosition& origin, int width, int height, int depth);

    // The number of fields an entry list covers: its entries plus all their skip counts.
    static qint64 coveredFieldCount(const protocol::MapFields& fields);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int depth() const { return static_cast<int>(m_floors.size()); }
    qint64 fieldCount() const;
    const std::vector<TMapFloorRectangle>& floors() const { return m_floors; }

    // The world coordinate of the field at this position of the traversal order, or
    // nothing when the index lies outside the area.
    std::optional<TMapPosition> coordinateAt(qint64 index) const;

    // True when the entries and their skip counts cover the area exactly.
    bool isCoveredExactlyBy(const protocol::MapFields& fields) const;

private:
    TMapAreaLayout(int width, int height, std::vector<TMapFloorRectangle> floors);

    int m_width = 0;
    int m_height = 0;
    std::vector<TMapFloorRectangle> m_floors;
};

}  // namespace marok::protobuf
