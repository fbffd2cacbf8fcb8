#include "appearances/appearancekindtable.h"

#include <limits>

namespace marok::appearances {

namespace {

constexpr std::size_t TYPE_ID_COUNT = std::size_t(std::numeric_limits<quint16>::max()) + 1;

}  // namespace

TAppearanceKindTable::TAppearanceKindTable()
    : m_kinds(std::make_unique<EAppearanceTypeKind[]>(TYPE_ID_COUNT))
{
    static_assert(EAppearanceTypeKind{} == EAppearanceTypeKind::None);
}

TAppearanceKindTable::TAppearanceKindTable(const TAppearanceTypeSets& sets)
    : TAppearanceKindTable()
{
    // Only types in some set can differ from None, so the sets' own precedence decides each.
    for (const TAppearanceTypeSets::TTypeIdSet* pSet :
         {&sets.cumulative, &sets.liquid, &sets.container, &sets.showOffPlatform, &sets.upgradeable, &sets.wearout,
          &sets.expire, &sets.expireStop}) {
        for (const quint16 typeId : *pSet)
            m_kinds[typeId] = sets.kindOf(typeId);
    }
}

}  // namespace marok::appearances
