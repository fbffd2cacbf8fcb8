#include "sprites/spritesheetmetadata.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace marok::sprites {

const QString INVALID_SPRITESHEET_ID = QStringLiteral("invalid_spritesheet_id");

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
    return m_SpritesheetID == other.m_SpritesheetID && m_FirstSpriteID == other.m_FirstSpriteID
        && m_LastSpriteID == other.m_LastSpriteID && m_SpriteType == other.m_SpriteType;
}

TSpritesheetsMetadataManager::TSpritesheetsMetadataManager()
    : m_LastLookup(TSpritesheetMetadata::invalid())
{
}

TSpritesheetsMetadataManager::~TSpritesheetsMetadataManager() = default;

void TSpritesheetsMetadataManager::addSpritesheet(const TSpritesheetMetadata& metadata)
{
    if (!m_SpritesheetIds.insert(metadata.m_SpritesheetID).second)
        throw std::invalid_argument("Spritesheet already stored");
    const auto position = std::upper_bound(
        m_Metadata.begin(), m_Metadata.end(), metadata.m_FirstSpriteID,
        [](quint32 first, const std::shared_ptr<TSpritesheetMetadata>& stored) { return first < stored->m_FirstSpriteID; });
    m_Metadata.insert(position, std::make_shared<TSpritesheetMetadata>(metadata));
    // A remembered answer must not outlive a change of the index it came from.
    m_LastLookup = TSpritesheetMetadata::invalid();
}

std::vector<TSpritesheetID> TSpritesheetsMetadataManager::getSpritesheetIds() const
{
    std::vector<TSpritesheetID> ids;
    ids.reserve(m_Metadata.size());
    for (const auto& metadata : m_Metadata)
        ids.push_back(metadata->m_SpritesheetID);
    return ids;
}

TSpritesheetID TSpritesheetsMetadataManager::getSpritesheetIdForSprite(quint32 spriteID)
{
    return getSpritesheetMetadataForSprite(spriteID).m_SpritesheetID;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataForSprite(quint32 spriteID)
{
    if (m_LastLookup.m_FirstSpriteID <= spriteID && spriteID <= m_LastLookup.m_LastSpriteID)
        return m_LastLookup;
    const auto found = std::lower_bound(
        m_Metadata.begin(), m_Metadata.end(), spriteID,
        [](const std::shared_ptr<TSpritesheetMetadata>& stored, quint32 id) { return stored->m_LastSpriteID < id; });
    m_LastLookup = found == m_Metadata.end() ? TSpritesheetMetadata::invalid() : **found;
    return m_LastLookup;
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
