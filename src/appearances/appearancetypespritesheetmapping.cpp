#include "appearances/appearancetypespritesheetmapping.h"

#include "appearances/appearancetype.h"
#include "appearances/invalidmapkey.h"

#include <algorithm>

namespace marok::sprites {

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const int category : {appearances::APPEARANCE_CATEGORY_EFFECTS, appearances::APPEARANCE_CATEGORY_MISSILES,
                               appearances::APPEARANCE_CATEGORY_OBJECTS, appearances::APPEARANCE_CATEGORY_OUTFITS})
        m_spritesheetIds[category];
}

TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

std::shared_ptr<const TAppearanceTypeSpritesheetMapping::TSpritesheetIdSet>
TAppearanceTypeSpritesheetMapping::shareSet()
{
    const auto holdsExactlyTheTypeSheets = [this](const TSpritesheetIdSet& set) {
        return set.size() == m_typeSheets.size()
            && std::all_of(m_typeSheets.begin(), m_typeSheets.end(),
                           [&set](const TSpritesheetID* pSheet) { return set.count(*pSheet) != 0; });
    };
    if (!m_pLastSet || !holdsExactlyTheTypeSheets(*m_pLastSet)) {
        TSpritesheetIdSet set;
        for (const TSpritesheetID* pSheet : m_typeSheets)
            set.insert(set.end(), *pSheet);
        m_pLastSet = std::make_shared<const TSpritesheetIdSet>(std::move(set));
    }
    return m_pLastSet;
}

void TAppearanceTypeSpritesheetMapping::addAppearanceType(const TSpritesheetsMetadataManager&,
                                                          const appearances::TAppearanceType& type)
{
    // A type draws from a few sheets, and its sprites mostly come in runs on one sheet whose
    // id they all share: a run costs one comparison of pointers.
    m_typeSheets.clear();
    const TSpritesheetID* pLastSheet = nullptr;
    for (const auto& [kind, spriteInfo] : type.m_frameGroups) {
        Q_UNUSED(kind)
        for (const auto& pSprite : spriteInfo.m_sprites) {
            if (!pSprite || (pLastSheet && pSprite->m_spritesheetID.isSharedWith(*pLastSheet)))
                continue;
            const TSpritesheetID& sheet = pSprite->m_spritesheetID;
            // The dummy layout's sprite has no sheet at all; neither it nor a sprite placed on
            // the invalid sheet names a sheet that could be loaded.
            if (sheet.isEmpty() || sheet == INVALID_SPRITESHEET_ID)
                continue;
            pLastSheet = &sheet;
            const auto sameSheet = [&sheet](const TSpritesheetID* pSeen) { return *pSeen == sheet; };
            if (std::none_of(m_typeSheets.begin(), m_typeSheets.end(), sameSheet))
                m_typeSheets.push_back(&sheet);
        }
    }
    TCategorySets& category = m_spritesheetIds[type.m_category];
    std::shared_ptr<const TSpritesheetIdSet> pSet = shareSet();
    // Types come by ascending id within their category, so each one mostly goes to the end.
    const auto byId = [](const TCategorySets::value_type& entry, quint16 id) { return entry.first < id; };
    const auto found = category.empty() || category.back().first < type.m_id
        ? category.end()
        : std::lower_bound(category.begin(), category.end(), type.m_id, byId);
    if (found != category.end() && found->first == type.m_id)
        found->second = std::move(pSet);
    else
        category.emplace(found, type.m_id, std::move(pSet));
}

const TAppearanceTypeSpritesheetMapping::TSpritesheetIdSet& TAppearanceTypeSpritesheetMapping::getSpritesheetIds(
    const TAppearanceTypeKey& key) const
{
    static const TSpritesheetIdSet EMPTY_SET;
    const auto category = m_spritesheetIds.find(key.m_category);
    if (category == m_spritesheetIds.end())
        appearances::throwInvalidMapKey();
    const TCategorySets& sets = category->second;
    const auto found = std::lower_bound(
        sets.begin(), sets.end(), key.m_typeId,
        [](const TCategorySets::value_type& entry, quint16 id) { return entry.first < id; });
    return found == sets.end() || found->first != key.m_typeId ? EMPTY_SET : *found->second;
}

}  // namespace marok::sprites
