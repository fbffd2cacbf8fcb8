#pragma once

#include "animation/spriteanimation.h"
#include "sprites/spritefromspritesheetinfo.h"

#include <QRect>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {

// A pattern of a frame group: x, y and z indices below the pattern width, height and depth.
// What the axes mean depends on the type (directions, addon rows, stack sizes, map position).
struct TAppearancePattern
{
    quint32 x = 0;
    quint32 y = 0;
    quint32 z = 0;
};

using TSpriteFromSpritesheetInfoPointer = std::shared_ptr<sprites::TSpriteFromSpritesheetInfo>;

// The sprite layout of one frame group: per animation phase, width * height * depth * layers
// sprites, phase-major; the sprite of pattern (x, y, z), layer l and phase p is at index
// ((((p * depth + z) * height + y) * width + x) * layers + l). A value type, copied freely;
// the sprite locations themselves are shared.
class TSpriteInfo
{
public:
    // The sprite of a pattern, layer and phase; empty when the index lies past the list.
    TSpriteFromSpritesheetInfoPointer getSprite(const TAppearancePattern& pattern, int layer, int phase) const;
    // The layer-0 sprite of the pattern in every phase, in phase order; an index past the list
    // gives an empty entry. Empty when the layout has no sprites per phase.
    std::vector<TSpriteFromSpritesheetInfoPointer> getPhaseSprites(const TAppearancePattern& pattern) const;
    // The bounding box of the pattern's x (its direction), or the whole first sprite (32 x 32
    // without sprites) when the layout has no box for it.
    QRect getBoundingBox(const TAppearancePattern& pattern) const;

    // width * height * depth * layers, computed without overflow; 0 for an empty layout.
    qint64 getSpritesPerPhase() const;

    int m_patternWidth = 1;
    int m_patternHeight = 1;
    int m_patternDepth = 1;
    int m_layers = 1;
    std::vector<QRect> m_boundingBoxes;
    std::vector<TSpriteFromSpritesheetInfoPointer> m_sprites;
    bool m_hasAnimation = false;
    bool m_opaque = false;
    TSpriteAnimation m_animation;
};

// The program-wide stand-in for frame groups that cannot be drawn: pattern 1 x 1 x 1, one
// layer, one sprite of id 0 on no sheet with the null rectangle, no boxes, no animation.
const TSpriteInfo& dummySpriteInfo();

}  // namespace marok::appearances
