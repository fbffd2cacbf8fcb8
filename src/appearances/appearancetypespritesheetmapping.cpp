#include "appearances/appearancetypespritesheetmapping.h"

#include "appearances/appearancetype.h"
#include "appearances/invalidmapkey.h"

namespace marok::sprites {

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const int category : {appearances::APPEARANCE_CATEGORY_EFFECTS, appearances::APPEARANCE_CATEGORY_MISSILES,
                               appearances::APPEARANCE_CATEGORY_OBJECTS, appearances::APPEARANCE_CATEGORY_OUTFITS})
        m_spritesheetIds[category];
}

TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

void TAppearanceTypeSpritesheetMapping::addAppearanceType(const TSpritesheetsMetadataManager&,
                                                          const appearances::TAppearanceType& type)
{
    TSpritesheetIdSet sheets;
    for (const auto& [kind, spriteInfo] : type.m_frameGroups) {
        Q_UNUSED(kind)
        for (const auto& pSprite : spriteInfo.m_sprites) {
            // The dummy layout's sprite has no sheet at all; neither it nor a sprite placed on
            // the invalid sheet names a sheet that could be loaded.
            if (pSprite && !pSprite->m_spritesheetID.isEmpty() && pSprite->m_spritesheetID != INVALID_SPRITESHEET_ID)
                sheets.insert(pSprite->m_spritesheetID);
        }
    }
    // Types come by ascending id within their category, so each one goes to the end in constant time.
    std::map<quint16, TSpritesheetIdSet>& category = m_spritesheetIds[type.m_category];
    category.insert_or_assign(category.end(), type.m_id, std::move(sheets));
}

const TAppearanceTypeSpritesheetMapping::TSpritesheetIdSet& TAppearanceTypeSpritesheetMapping::getSpritesheetIds(
    const TAppearanceTypeKey& key) const
{
    static const TSpritesheetIdSet EMPTY_SET;
    const auto category = m_spritesheetIds.find(key.m_category);
    if (category == m_spritesheetIds.end())
        appearances::throwInvalidMapKey();
    const auto found = category->second.find(key.m_typeId);
    return found == category->second.end() ? EMPTY_SET : found->second;
}

}  // namespace marok::sprites
