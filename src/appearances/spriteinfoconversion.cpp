/*
 * Turns a frame group's protobuf message into the runtime layout: sprite locations, animation,
 * bounding boxes and pattern sizes. Sprite ids are resolved first, each to a sheet and a rectangle
 * on that sheet's grid, since the default bounding box is then measured from the first sprite. The
 * locations lie in blocks taken from a pool, and each returned pointer shares ownership of its
 * whole block. The overloads without a pool make one sized for the single message. Values too
 * large for an int are clamped, so damaged input cannot turn into negative sizes.
 */
#include "appearances/spriteinfoconversion.h"

#include "appearances/appearances.pb.h"
#include "sprites/spritesheetmetadata.h"

#include <QSize>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace marok::appearances {

namespace {

constexpr int DEFAULT_BOX_SIDE = 32;
constexpr int EMPTY_LIST_SPRITE_SIDE = 64;

// 4,294,967,295 becomes 2,147,483,647, where a plain cast would give -1 and pass for a negative
// size.
int clampedInt(quint32 value)
{
    return static_cast<int>(std::min<quint32>(value, std::numeric_limits<int>::max()));
}

// A sheet as the sprites on it are placed: its id, range and the size and grid of its sprites.
struct TSheetLayout
{
    explicit TSheetLayout(sprites::TSpritesheetMetadata sheet)
        : m_sheet(std::move(sheet))
        , m_size(sprites::spriteSizeForType(m_sheet.m_spriteType))
    {
        // A size with a zero or negative side would make the divisions below fail or yield a
        // useless grid, so the counts then stay 0.
        if (!m_size.isEmpty()) {
            m_columns = static_cast<quint32>(sprites::SPRITESHEET_SIDE_LENGTH / m_size.width());
            m_rows = static_cast<quint32>(sprites::SPRITESHEET_SIDE_LENGTH / m_size.height());
        }
    }

    bool holdsInItsRange(quint32 spriteID) const
    {
        return m_sheet.m_firstSpriteID <= spriteID && spriteID <= m_sheet.m_lastSpriteID;
    }

    // Must stay declared before m_size: members are initialized in declaration order, and the size
    // is looked up from this member after the constructor's parameter has been moved from.
    sprites::TSpritesheetMetadata m_sheet;
    QSize m_size;
    // 0 for a sprite type without a size: nothing is placed on the sheet.
    quint32 m_columns = 0;
    quint32 m_rows = 0;
};

// `layout` is the sheet the metadata gives for the sprite.
void locateSprite(sprites::TSpriteFromSpritesheetInfo& sprite, quint32 spriteID, bool opaque,
                  const TSheetLayout& layout)
{
    sprite.m_spriteID = spriteID;
    sprite.m_opaque = opaque;
    // The test against the first id keeps the unsigned subtraction from wrapping. On a sheet that
    // starts at id 100 with 12 columns of 32 x 32 sprites, id 125 has offset 25, row 2 and column
    // 1, hence the rectangle at (32, 64).
    if (layout.m_columns != 0 && spriteID >= layout.m_sheet.m_firstSpriteID) {
        const quint32 offset = spriteID - layout.m_sheet.m_firstSpriteID;
        const quint32 row = offset / layout.m_columns;
        // The sheet's id range may claim more sprites than its grid has cells; those past the last
        // row fall through to the place on no sheet.
        if (row < layout.m_rows) {
            const int width = layout.m_size.width();
            const int height = layout.m_size.height();
            sprite.m_spritesheetID = layout.m_sheet.m_spritesheetID;
            sprite.m_rect = QRect(static_cast<int>(offset - row * layout.m_columns) * width,
                                  static_cast<int>(row) * height, width, height);
            sprite.m_width = width;
            sprite.m_height = height;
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
    // The random start is read only for an unsynchronized animation; a synchronized one keeps the
    // member's default whatever the message says.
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
    // Also takes loop types this code does not know, so an unexpected value still gives an
    // animation that runs.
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

// A block size of 0 is raised to 1.
TSpriteLocationPool::TSpriteLocationPool(std::size_t blockSprites)
    : m_blockSprites(std::max<std::size_t>(blockSprites, 1))
{
}

// The owner comes back as a reference to the pool's own member, which the next call may point at
// another block. Copy it into the sprite pointers before taking again and while the pool still
// exists. A count of 0 on a fresh pool gives a null pointer and an empty owner.
std::pair<sprites::TSpriteFromSpritesheetInfo*, const std::shared_ptr<void>&> TSpriteLocationPool::take(
    std::size_t count)
{
    // A list is never split over two blocks. With blocks of 2048 and 48 places left, a request for
    // 60 starts a new block and the 48 are left unused.
    if (count > m_placesLeft) {
        const std::size_t places = std::max(count, m_blockSprites);
        auto pBlock = std::make_shared<std::vector<sprites::TSpriteFromSpritesheetInfo>>(places);
        m_pNextPlace = pBlock->data();
        m_placesLeft = places;
        // The pool lets go of the previous block here, which then lives on only through the sprite
        // pointers into it. The void pointer still destroys the vector properly, as a shared_ptr
        // keeps the deleter it was created with.
        m_pBlock = std::move(pBlock);
    }
    sprites::TSpriteFromSpritesheetInfo* const pFirst = m_pNextPlace;
    m_pNextPlace += count;
    m_placesLeft -= count;
    return {pFirst, m_pBlock};
}

std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata)
{
    // The block fits the list exactly, so these sprites share their memory with no other frame
    // group.
    TSpriteLocationPool pool(static_cast<std::size_t>(message.sprite_id_size()));
    return makeSpritesFromSpritesheetInfos(message, metadata, pool);
}

std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata,
    TSpriteLocationPool& pool)
{
    const auto count = static_cast<std::size_t>(message.sprite_id_size());
    std::vector<TSpriteFromSpritesheetInfoPointer> result;
    if (count == 0)
        return result;
    const auto [pPlaces, pOwner] = pool.take(count);
    result.reserve(count);
    // A frame group's sprites mostly lie on one sheet: the metadata is asked again only for a
    // sprite outside the last answer's range, as its own lookup would answer it from that range.
    // The list is read through its data: its element access is not inlined.
    const quint32* const spriteIDs = message.sprite_id().data();
    // Reading the first id needs the early return for an empty list above.
    TSheetLayout layout(metadata.getSpritesheetMetadataForSprite(spriteIDs[0]));
    const bool opaque = message.is_opaque();
    for (std::size_t i = 0; i < count; ++i) {
        const quint32 spriteID = spriteIDs[i];
        if (!layout.holdsInItsRange(spriteID))
            layout = TSheetLayout(metadata.getSpritesheetMetadataForSprite(spriteID));
        sprites::TSpriteFromSpritesheetInfo& sprite = pPlaces[i];
        locateSprite(sprite, spriteID, opaque, layout);
        // The aliasing constructor points at the one sprite but counts on the block's owner, so no
        // sprite needs an allocation of its own, and a single surviving pointer keeps the whole
        // block alive.
        result.emplace_back(pOwner, &sprite);
    }
    return result;
}

TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata)
{
    TSpriteLocationPool pool(static_cast<std::size_t>(message.sprite_id_size()));
    return makeSpriteInfo(message, metadata, pool);
}

TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata, TSpriteLocationPool& pool)
{
    TSpriteInfo info;
    info.m_sprites = makeSpritesFromSpritesheetInfos(message, metadata, pool);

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
        // The box sits in the sprite's bottom right corner: a 64 x 64 sprite with a bounding
        // square of 32 gets the box at (32, 32) sized 32 x 32. Without a bounding square the
        // default stays at the top left.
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
    // Only grows the list, so explicit boxes keep their places and surplus ones stay. A width of 4
    // with 8 sprites and 2 explicit boxes gets 2 default boxes appended; a width of 4 with one
    // sprite and no boxes gets just one.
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
