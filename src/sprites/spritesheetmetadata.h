#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <set>
#include <vector>

namespace marok::sprites {

// A spritesheet's identity: its asset file name as the content catalogue gives it.
using TSpritesheetID = QString;

// Spritesheets are square images of this side length in which sprites of one size lie in
// rows, left to right and top to bottom, from the sheet's first sprite id on.
constexpr int SPRITESHEET_SIDE_LENGTH = 384;

// The id of no spritesheet: sprites that no catalogued sheet holds are placed on it.
extern const QString INVALID_SPRITESHEET_ID;

// The sprite size of a sprite type: 0 32 x 32, 1 32 x 64, 2 64 x 32, 3 64 x 64 (width x
// height); any other type has the empty size 0 x 0 and cannot be laid out.
QSize spriteSizeForType(int spriteType);

// One spritesheet of the content catalogue: the contiguous, inclusive range of sprite ids it
// holds and the type (size) of its sprites.
struct TSpritesheetMetadata
{
    TSpritesheetID m_spritesheetID;
    quint32 m_firstSpriteID = 0;
    quint32 m_lastSpriteID = 0;
    int m_spriteType = 0;

    // {INVALID_SPRITESHEET_ID, all bits set, all bits set, type 0}: no sheet holds the sprite.
    static TSpritesheetMetadata invalid();

    bool operator==(const TSpritesheetMetadata& other) const;
    bool operator!=(const TSpritesheetMetadata& other) const { return !(*this == other); }
};

// The catalogue's spritesheets as an index from sprite id to sheet. Filled while the content
// catalogue is read, then only queried. Lookups remember their last answer, so they write
// state: the manager belongs to one thread (the GUI thread).
class TSpritesheetsMetadataManager
{
public:
    TSpritesheetsMetadataManager();
    virtual ~TSpritesheetsMetadataManager();

    // Stores a sheet after every sheet whose first sprite id is not above its own, so sheets
    // stay sorted and sheets with equal first ids keep their order. A sheet id that is already
    // stored throws std::invalid_argument "Spritesheet already stored".
    virtual void addSpritesheet(const TSpritesheetMetadata& metadata);
    // All sheet ids, ascending by first sprite id.
    virtual std::vector<TSpritesheetID> getSpritesheetIds() const;
    virtual TSpritesheetID getSpritesheetIdForSprite(quint32 spriteID);
    // The first sheet whose last sprite id is not below `spriteID`, or the invalid metadata
    // past the last sheet. The first sprite id is not compared: an id in a gap between two
    // sheets yields the next sheet, and callers that lay sprites out must check the range.
    virtual TSpritesheetMetadata getSpritesheetMetadataForSprite(quint32 spriteID);
    // Whether the sheets were laid out by a later catalogue format; this client reads none.
    virtual bool hasExtendedSpritesheetLayout() const;

private:
    std::set<TSpritesheetID> m_spritesheetIds;
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_metadata;
    TSpritesheetMetadata m_lastLookup;
};

using TSpritesMetadataManagerPointer = std::shared_ptr<TSpritesheetsMetadataManager>;

// Registers TSpritesMetadataManagerPointer for queued signals; safe to call more than once.
void registerSpritesMetaTypes();

}  // namespace marok::sprites

Q_DECLARE_METATYPE(marok::sprites::TSpritesMetadataManagerPointer)
