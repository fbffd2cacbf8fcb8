#include "appearances/spriteinfoconversion.h"

#include "appearances/appearances.pb.h"
#include "sprites/spritesheetmetadata.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace marok::appearances {

namespace {

constexpr int DEFAULT_BOX_SIDE = 32;
constexpr int EMPTY_LIST_SPRITE_SIDE = 64;

int clampedInt(quint32 value)
{
    return static_cast<int>(std::min<quint32>(value, std::numeric_limits<int>::max()));
}

// `sheet` is the sheet the metadata gives for the sprite.
void locateSprite(sprites::TSpriteFromSpritesheetInfo& sprite, quint32 spriteID, bool opaque,
                  const sprites::TSpritesheetMetadata& sheet)
{
    const QSize size = sprites::spriteSizeForType(sheet.m_spriteType);
    sprite.m_spriteID = spriteID;
    sprite.m_opaque = opaque;
    if (!size.isEmpty() && spriteID >= sheet.m_firstSpriteID) {
        const quint32 perRow = static_cast<quint32>(sprites::SPRITESHEET_SIDE_LENGTH / size.width());
        const quint32 offset = spriteID - sheet.m_firstSpriteID;
        const quint64 row = offset / perRow;
        const quint64 rows = static_cast<quint64>(sprites::SPRITESHEET_SIDE_LENGTH / size.height());
        if (row < rows) {
            sprite.m_spritesheetID = sheet.m_spritesheetID;
            sprite.m_rect = QRect(static_cast<int>(offset % perRow) * size.width(),
                                  static_cast<int>(row) * size.height(), size.width(), size.height());
            sprite.m_width = size.width();
            sprite.m_height = size.height();
            return;
        }
    }
    // Never a wrapped offset: the sprite gets a place on no sheet.
    sprite.m_spritesheetID = sprites::INVALID_SPRITESHEET_ID;
    sprite.m_rect = QRect(0, 0, DEFAULT_BOX_SIDE, DEFAULT_BOX_SIDE);
    sprite.m_width = DEFAULT_BOX_SIDE;
    sprite.m_height = DEFAULT_BOX_SIDE;
}

TSpriteAnimation makeAnimation(const protobuf::appearances::SpriteAnimation& message)
{
    TSpriteAnimation animation;
    animation.m_defaultStartPhase = message.default_start_phase();
    animation.m_synchronized = message.synchronized();
    if (!animation.m_synchronized)
        animation.m_randomStartPhase = message.random_start_phase();
    switch (message.loop_type()) {
    case protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED:
        animation.m_loopKind = SPRITE_ANIMATION_LOOP_COUNTED;
        animation.m_loopCount = clampedInt(message.loop_count());
        break;
    case protobuf::shared::ANIMATION_LOOP_TYPE_PINGPONG:
        animation.m_loopKind = SPRITE_ANIMATION_LOOP_PINGPONG;
        break;
    default:
        animation.m_loopKind = SPRITE_ANIMATION_LOOP_INFINITE;
        break;
    }
    animation.m_phases.reserve(static_cast<std::size_t>(message.sprite_phase_size()));
    for (const auto& phase : message.sprite_phase())
        animation.appendPhase(phase.duration_min(), phase.duration_max());
    return animation;
}

}  // namespace

std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata)
{
    // The sprites of a frame group live in one block that their pointers share: an asset holds
    // tens of thousands of sprites, and one allocation each made loading mostly heap work.
    const auto count = static_cast<std::size_t>(message.sprite_id_size());
    std::vector<TSpriteFromSpritesheetInfoPointer> result;
    if (count == 0)
        return result;
    const auto pBlock = std::make_shared<std::vector<sprites::TSpriteFromSpritesheetInfo>>(count);
    result.reserve(count);
    // A frame group's sprites mostly lie on one sheet: the metadata is asked again only for a
    // sprite outside the last answer's range, as its own lookup would answer it from that range.
    sprites::TSpritesheetMetadata sheet = metadata.getSpritesheetMetadataForSprite(message.sprite_id(0));
    for (std::size_t i = 0; i < count; ++i) {
        const quint32 spriteID = message.sprite_id(static_cast<int>(i));
        if (spriteID < sheet.m_firstSpriteID || spriteID > sheet.m_lastSpriteID)
            sheet = metadata.getSpritesheetMetadataForSprite(spriteID);
        sprites::TSpriteFromSpritesheetInfo& sprite = (*pBlock)[i];
        locateSprite(sprite, spriteID, message.is_opaque(), sheet);
        result.emplace_back(pBlock, &sprite);
    }
    return result;
}

TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata)
{
    TSpriteInfo info;
    info.m_sprites = makeSpritesFromSpritesheetInfos(message, metadata);

    if (message.has_animation()) {
        info.m_animation = makeAnimation(message.animation());
        info.m_hasAnimation = true;
    }

    QRect defaultBox(0, 0, DEFAULT_BOX_SIDE, DEFAULT_BOX_SIDE);
    if (message.has_bounding_square()) {
        const int side = clampedInt(message.bounding_square());
        const int width = info.m_sprites.empty() ? EMPTY_LIST_SPRITE_SIDE : info.m_sprites.front()->m_width;
        const int height = info.m_sprites.empty() ? EMPTY_LIST_SPRITE_SIDE : info.m_sprites.front()->m_height;
        defaultBox = QRect(0, 0, std::min(width, side), std::min(height, side));
        defaultBox.moveBottomRight(QPoint(width - 1, height - 1));
    }

    for (const auto& box : message.bounding_box_per_direction())
        info.m_boundingBoxes.emplace_back(clampedInt(box.x()), clampedInt(box.y()), clampedInt(box.width()),
                                          clampedInt(box.height()));
    // Every direction has a sprite, so a pattern wider than the sprite list only asks for boxes
    // of directions that cannot be drawn; they are not made (a damaged width would otherwise
    // ask for billions).
    const std::size_t directions = std::min<std::size_t>(
        message.pattern_width(), std::max({info.m_sprites.size(), info.m_boundingBoxes.size(), std::size_t(1)}));
    if (info.m_boundingBoxes.size() < directions)
        info.m_boundingBoxes.resize(directions, defaultBox);

    info.m_patternWidth = clampedInt(message.pattern_width());
    info.m_patternHeight = clampedInt(message.pattern_height());
    info.m_patternDepth = clampedInt(message.pattern_depth());
    info.m_layers = clampedInt(message.layers());
    info.m_opaque = message.is_opaque();
    return info;
}

}  // namespace marok::appearances
