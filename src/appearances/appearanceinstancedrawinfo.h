#pragma once

#include "appearances/appearanceinstancespritesequence.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QtGlobal>

#include <cstdint>
#include <ostream>
#include <utility>

namespace marok::appearances {

class TAppearanceType;

// A sprite info borrowed from the place that keeps it (an instance's sprite sequence, an outfit,
// a creature's frame): no shared count is taken, so a record is filled and dropped without
// touching the sprite's control block. It reads what that place holds when asked and is valid
// while the instance that gave it lives and is not changed; a reader that keeps the sprite
// beyond that takes a share of it with `shared()`. A temporary cannot be borrowed.
class TBorrowedSpriteInfo
{
public:
    TBorrowedSpriteInfo() = default;
    TBorrowedSpriteInfo(const TAppearanceInstanceSpriteInfoPointer& keeper)
        : m_pKeeper(&keeper)
    {
    }
    TBorrowedSpriteInfo(TAppearanceInstanceSpriteInfoPointer&&) = delete;

    IAppearanceInstanceSpriteInfo* get() const { return m_pKeeper ? m_pKeeper->get() : nullptr; }
    IAppearanceInstanceSpriteInfo* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The keeper's own pointer, to share the sprite; empty when nothing was borrowed.
    const TAppearanceInstanceSpriteInfoPointer& shared() const { return m_pKeeper ? *m_pKeeper : none(); }

    friend bool operator==(const TBorrowedSpriteInfo& borrowed, const TAppearanceInstanceSpriteInfoPointer& pSprite)
    {
        return borrowed.get() == pSprite.get();
    }
    friend bool operator!=(const TBorrowedSpriteInfo& borrowed, const TAppearanceInstanceSpriteInfoPointer& pSprite)
    {
        return !(borrowed == pSprite);
    }

private:
    static const TAppearanceInstanceSpriteInfoPointer& none()
    {
        static const TAppearanceInstanceSpriteInfoPointer empty;
        return empty;
    }

    const TAppearanceInstanceSpriteInfoPointer* m_pKeeper = nullptr;
};

// A geometry value held in a draw record as its three numbers, without the value's table pointer:
// a frame writes a record for every sprite in view, and the pointers would make each a line and
// a half instead of less than one. It reads and converts as the value it holds.
template <class TValue>
struct TPackedGeometry
{
    TPackedGeometry() = default;
    TPackedGeometry(const TValue& value)
        : x(value.x)
        , y(value.y)
        , z(value.z)
    {
    }

    operator TValue() const { return TValue(x, y, z); }

    friend bool operator==(const TPackedGeometry& first, const TPackedGeometry& second)
    {
        return first.x == second.x && first.y == second.y && first.z == second.z;
    }
    friend bool operator!=(const TPackedGeometry& first, const TPackedGeometry& second) { return !(first == second); }
    friend bool operator==(const TPackedGeometry& packed, const TValue& value)
    {
        return packed == TPackedGeometry(value);
    }
    friend bool operator==(const TValue& value, const TPackedGeometry& packed)
    {
        return packed == TPackedGeometry(value);
    }
    friend bool operator!=(const TPackedGeometry& packed, const TValue& value) { return !(packed == value); }
    friend bool operator!=(const TValue& value, const TPackedGeometry& packed) { return !(packed == value); }
    // Written as x,y,z.
    friend std::ostream& operator<<(std::ostream& stream, const TPackedGeometry& packed)
    {
        return stream << packed.x << ',' << packed.y << ',' << packed.z;
    }

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

// One sprite to draw on the world map or in an item view. A record borrows its sprite (see
// TBorrowedSpriteInfo): it is read in the frame that made it, while the instance lives.
struct TAppearanceInstanceDrawInfo
{
    const TAppearanceType* m_pAppearanceType = nullptr;
    TBorrowedSpriteInfo m_pSpriteInfo;
    TPackedGeometry<worldmap::TWorldMapCoordinate> m_coordinate;
    TPackedGeometry<worldmap::TWorldMapSubfieldExtent> m_displacement;
    TPackedGeometry<worldmap::TWorldMapSubfieldExtent> m_offset;
    // 0 for an instance's own sprite, 1 and 2 for what a show-off socket holds.
    quint8 m_drawLayer = 0;
    bool m_isCreature = false;

    // The field and the sprite's shift from it: up and left by the displacement and by the
    // elevation (the displacement's z), plus the offset of moving things. Inline, as the frame
    // asks it of every sprite.
    std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent> getDrawPosition() const
    {
        return {worldmap::TWorldMapCoordinate(m_coordinate),
                worldmap::TWorldMapSubfieldExtent(m_offset.x - m_displacement.x - m_displacement.z,
                                                  m_offset.y - m_displacement.y - m_displacement.z, m_offset.z)};
    }
};

}  // namespace marok::appearances
