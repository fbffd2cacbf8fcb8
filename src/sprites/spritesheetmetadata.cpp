/*
 * Answers which spritesheet holds a sprite id, by binary search over a vector kept sorted by first
 * sprite id. Adding a sheet inserts it at its sorted place; a lookup tries the last answer first
 * and searches only when the id lies outside it. The searches rely on the last ids ascending too,
 * which holds as long as the sheets' ranges do not overlap.
 */
#include "sprites/spritesheetmetadata.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::sprites {

const QString INVALID_SPRITESHEET_ID = QStringLiteral("invalid_spritesheet_id");

// A side of 384 holds 12 x 12 = 144 sprites of type 0, 12 x 6 = 72 of type 1 and 6 x 6 = 36 of
// type 3. A caller must test for the empty size before dividing by it.
QSize spriteSizeForType(int spriteType)
{
    switch (spriteType) {
    case 0:
        return {32, 32};
    case 1:
        return {32, 64};
    case 2:
        return {64, 32};
    case 3:
        return {64, 64};
    default:
        return {0, 0};
    }
}

TSpritesheetMetadata TSpritesheetMetadata::invalid()
{
    constexpr quint32 NO_SPRITE = std::numeric_limits<quint32>::max();
    return {INVALID_SPRITESHEET_ID, NO_SPRITE, NO_SPRITE, 0};
}

bool TSpritesheetMetadata::operator==(const TSpritesheetMetadata& other) const
{
    return m_spritesheetID == other.m_spritesheetID && m_firstSpriteID == other.m_firstSpriteID
        && m_lastSpriteID == other.m_lastSpriteID && m_spriteType == other.m_spriteType;
}

TSpritesheetsMetadataManager::TSpritesheetsMetadataManager()
    : m_lastLookup(TSpritesheetMetadata::invalid())
{
}

TSpritesheetsMetadataManager::~TSpritesheetsMetadataManager() = default;

void TSpritesheetsMetadataManager::addSpritesheet(const TSpritesheetMetadata& metadata)
{
    // The id is claimed before the index is touched, so a duplicate throws with everything
    // unchanged.
    if (!m_spritesheetIds.insert(metadata.m_spritesheetID).second)
        throw std::invalid_argument("Spritesheet already stored");
    // With first ids 0, 144 and 144 stored, another 144 goes to the end, behind its equals.
    const auto position = std::upper_bound(m_metadata.begin(), m_metadata.end(), metadata.m_firstSpriteID,
                                           [](quint32 first, const std::shared_ptr<TSpritesheetMetadata>& stored) {
                                               return first < stored->m_firstSpriteID;
                                           });
    m_metadata.insert(position, std::make_shared<TSpritesheetMetadata>(metadata));
    // A remembered answer must not outlive a change of the index it came from.
    m_lastLookup = TSpritesheetMetadata::invalid();
}

std::vector<TSpritesheetID> TSpritesheetsMetadataManager::getSpritesheetIds() const
{
    std::vector<TSpritesheetID> ids;
    ids.reserve(m_metadata.size());
    for (const auto& metadata : m_metadata)
        ids.push_back(metadata->m_spritesheetID);
    return ids;
}

TSpritesheetID TSpritesheetsMetadataManager::getSpritesheetIdForSprite(quint32 spriteID)
{
    return getSpritesheetMetadataForSprite(spriteID).m_spritesheetID;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataForSprite(quint32 spriteID)
{
    // The remembered invalid entry spans only 4294967295, so any other id falls through to the
    // search.
    if (m_lastLookup.m_firstSpriteID <= spriteID && spriteID <= m_lastLookup.m_lastSpriteID)
        return m_lastLookup;
    // With sheets 0-143 and 200-343, id 150 skips the first (143 < 150) and finds the second.
    const auto found = std::lower_bound(
        m_metadata.begin(), m_metadata.end(), spriteID,
        [](const std::shared_ptr<TSpritesheetMetadata>& stored, quint32 id) { return stored->m_lastSpriteID < id; });
    m_lastLookup = found == m_metadata.end() ? TSpritesheetMetadata::invalid() : **found;
    return m_lastLookup;
}

bool TSpritesheetsMetadataManager::hasExtendedSpritesheetLayout() const
{
    return false;
}

void registerSpritesMetaTypes()
{
    qRegisterMetaType<TSpritesMetadataManagerPointer>("TSpritesMetadataManagerPointer");
}

}  // namespace marok::sprites
