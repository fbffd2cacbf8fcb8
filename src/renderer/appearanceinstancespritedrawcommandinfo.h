#pragma once

#include "appearances/appearancetype.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "sprites/appearanceinstancespriteinfo.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::renderer {

// How a sprite takes part in the painter's order of the world map.
enum EDrawKind : int {
    DRAW_KIND_MISSILE = 0,
    DRAW_KIND_TOP_EFFECT = 1,
    DRAW_KIND_EFFECT = 2,
    DRAW_KIND_TOP_OBJECT = 3,
    DRAW_KIND_CREATURE = 4,
    DRAW_KIND_LYING_OBJECT = 5,
    DRAW_KIND_OTHER_OBJECT = 6,
    DRAW_KIND_BOTTOM_OBJECT = 7,
    DRAW_KIND_CLIP_OBJECT = 8,
    DRAW_KIND_GROUND = 9,
};

// The draw kind of a type, the first that applies of: missile, top effect, effect, top object,
// creature, bottom object, clip object, ground, lying object, other object. So a ground type
// with the clip flag draws as a clip object. Inline, as the frame asks it of every sprite.
inline EDrawKind getDrawKind(const appearances::TAppearanceType& appearanceType, bool isCreature)
{
    if (appearanceType.m_category == appearances::APPEARANCE_CATEGORY_MISSILES)
        return DRAW_KIND_MISSILE;
    if (appearanceType.m_category == appearances::APPEARANCE_CATEGORY_EFFECTS)
        return appearanceType.m_topEffect ? DRAW_KIND_TOP_EFFECT : DRAW_KIND_EFFECT;
    if (appearanceType.m_top)
        return DRAW_KIND_TOP_OBJECT;
    if (isCreature)
        return DRAW_KIND_CREATURE;
    if (appearanceType.m_bottom)
        return DRAW_KIND_BOTTOM_OBJECT;
    if (appearanceType.m_clip)
        return DRAW_KIND_CLIP_OBJECT;
    if (appearanceType.m_bank)
        return DRAW_KIND_GROUND;
    if (appearanceType.m_lyingObject)
        return DRAW_KIND_LYING_OBJECT;
    return DRAW_KIND_OTHER_OBJECT;
}

// Where a kind is painted: its layer class (1 ground and clip, 2 objects and creatures, 3
// effects, 4 top effects, 5 missiles) and its order within the class.
struct TDrawKindOrder
{
    qint32 layerClass;
    quint8 orderByte;
};

inline TDrawKindOrder getDrawKindOrder(EDrawKind drawKind)
{
    switch (drawKind) {
    case DRAW_KIND_MISSILE:
        return {5, 8};
    case DRAW_KIND_TOP_EFFECT:
        return {4, 0};
    case DRAW_KIND_EFFECT:
        return {3, 7};
    case DRAW_KIND_TOP_OBJECT:
        return {2, 6};
    case DRAW_KIND_CREATURE:
        return {2, 5};
    case DRAW_KIND_BOTTOM_OBJECT:
        return {2, 2};
    case DRAW_KIND_CLIP_OBJECT:
        return {1, 1};
    case DRAW_KIND_GROUND:
        return {1, 0};
    case DRAW_KIND_LYING_OBJECT:
    case DRAW_KIND_OTHER_OBJECT:
        break;
    }
    return {2, 3};
}

inline qint32 getLayerClass(EDrawKind drawKind)
{
    return getDrawKindOrder(drawKind).layerClass;
}

// The order of the kinds within a layer class.
inline quint8 getOrderByte(EDrawKind drawKind)
{
    return getDrawKindOrder(drawKind).orderByte;
}

using TAppearanceInstanceSpriteInfoPointer = std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>;

// One sprite of a world-map frame before sorting.
class TAppearanceInstanceSpriteDrawCommandInfo
{
public:
    TAppearanceInstanceSpriteDrawCommandInfo() = default;
    // `coordinate` and `pixelOffset` are the draw position: the field and the instance's own
    // offset with displacement and elevation applied. The sprite's frame ends at the bottom
    // right of its field, one field further right and down per floor. The sprite info must
    // not be empty.
    TAppearanceInstanceSpriteDrawCommandInfo(TAppearanceInstanceSpriteInfoPointer pSpriteInfo,
                                             const worldmap::TWorldMapCoordinate& coordinate, const QPoint& pixelOffset,
                                             qint32 stackIndex, EDrawKind drawKind, quint8 subOrder);

    // The painter's key: ascending keys are painted first. Floors from the deepest up; within
    // a floor ground and clip items, then objects and creatures from back to front along the
    // diagonals, then effects, top effects and missiles. Field x and y count relative to
    // `origin` (the first corner of the frame's volume), so that no frame wraps the 12-bit
    // columns and rows: with origin (0, 0) x = 3200 and y = 2304 are column and row 0.
    quint64 getSortKey(const worldmap::TWorldMapCoordinate& origin = worldmap::TWorldMapCoordinate()) const;

    TAppearanceInstanceSpriteInfoPointer m_pSpriteInfo;
    // The field the sprite is ordered with.
    worldmap::TWorldMapCoordinate m_coordinate;
    qint32 m_stackIndex = 0;
    // Non-zero only when the record is ordered with an item of another field: then
    // `m_stackIndex` is that item's index and this the instance's own.
    qint32 m_ownStackIndex = 0;
    qint32 m_layerClass = 0;
    quint8 m_orderByte = 0;
    // The sprite's index within its instance; only the low 2 bits count.
    quint8 m_subOrder = 0;
    // Top-left of the sprite frame in world pixels.
    qint32 m_pixelX = 0;
    qint32 m_pixelY = 0;
};

// A sortable world-map sprite: what the item needs to make its sprite command.
class TAppearanceInstanceSpriteDrawCommandInfoCompact
{
public:
    TAppearanceInstanceSpriteDrawCommandInfoCompact() = default;
    // The key counts relative to `origin` (see getSortKey); hidden and highlight mode start at 0.
    explicit TAppearanceInstanceSpriteDrawCommandInfoCompact(
        const TAppearanceInstanceSpriteDrawCommandInfo& info,
        const worldmap::TWorldMapCoordinate& origin = worldmap::TWorldMapCoordinate());
    // The same taking over the sprite of an info that is not needed any more.
    TAppearanceInstanceSpriteDrawCommandInfoCompact(TAppearanceInstanceSpriteDrawCommandInfo&& info,
                                                    const worldmap::TWorldMapCoordinate& origin);

    // The sprite's bounding rectangle placed at the pixel position.
    QRect getTargetRect() const;

    TAppearanceInstanceSpriteInfoPointer m_pSpriteInfo;
    quint64 m_sortKey = 0;
    qint32 m_pixelX = 0;
    qint32 m_pixelY = 0;
    qint32 m_floor = 0;
    // Non-zero when higher floors cover the sprite completely.
    qint32 m_hidden = 0;
    qint32 m_highlightMode = 0;
};

// Replaces `output` with the records of `input` that are not hidden, by ascending key; records
// with equal keys keep their input order. Any number of records; `input` and `output` may be
// the same vector.
void sortSpriteDrawCommandInfos(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output);
// The same with the packed keys in `scratch`, so that a caller that keeps `output` and
// `scratch` from frame to frame allocates nothing once they are large enough.
void sortSpriteDrawCommandInfos(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output,
                                std::vector<quint64>& scratch);
// The same moving the records out of `input`, which is left empty: no sprite is shared twice.
void sortSpriteDrawCommandInfosFrom(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output,
                                    std::vector<quint64>& scratch);

}  // namespace marok::renderer
