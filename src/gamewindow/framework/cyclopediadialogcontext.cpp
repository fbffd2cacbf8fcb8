/*
 * Compares saved cyclopedia pages field by field, which also gives the variant that holds them its
 * equality, since boost compares two values of the same alternative with these operators. Larger
 * structs go through a tuple of references, smaller ones compare their fields directly. A field
 * added to a struct must be added to its operator too, or contexts that differ only there count as
 * equal.
 */
#include "gamewindow/framework/cyclopediadialogcontext.h"

#include <tuple>

namespace marok::gamewindow {

bool operator==(const TItemInfoBacklogContext& left, const TItemInfoBacklogContext& right)
{
    // The parameter is a reference, so the tied references point into left and right and stay
    // valid after the lambda returns; nothing is copied.
    const auto fields = [](const TItemInfoBacklogContext& c) {
        return std::tie(c.categoryId, c.nameFilter, c.filterByLevel, c.filterByVocation, c.onlyOneHandedWeapons,
                        c.onlyTwoHandedWeapons, c.selectedAppearanceTypeId);
    };
    return fields(left) == fields(right);
}

bool operator==(const TMonsterBacklogContext& left, const TMonsterBacklogContext& right)
{
    const auto fields = [](const TMonsterBacklogContext& c) {
        return std::tie(c.dialogState, c.classificationCurrentPage, c.classificationId, c.searchString,
                        c.raceListCurrentPage, c.selectedRaceId);
    };
    return fields(left) == fields(right);
}

bool operator==(const TMonsterBonusEffectCyclopediaContext& left, const TMonsterBonusEffectCyclopediaContext& right)
{
    return left.selectedBonusEffectId == right.selectedBonusEffectId
        && left.temporarilySelectedMonsterIndex == right.temporarilySelectedMonsterIndex;
}

bool operator==(const TMapInfoCyclopediaContext& left, const TMapInfoCyclopediaContext& right)
{
    // Scale factors compare exactly, without a tolerance: 1.0 and 1.25 at the same corner are two
    // contexts.
    return left.topLeft == right.topLeft && left.scaleFactor == right.scaleFactor;
}

bool operator==(const THousesBacklogContext& left, const THousesBacklogContext& right)
{
    const auto fields = [](const THousesBacklogContext& c) {
        return std::tie(c.townFilter, c.stateFilter, c.houseTypeFilter, c.sortOrder, c.selectedHouseId, c.cameraCentre,
                        c.scaleFactor);
    };
    return fields(left) == fields(right);
}

bool operator==(const TCharacterInfoCyclopediaContext& left, const TCharacterInfoCyclopediaContext& right)
{
    return left.characterId == right.characterId && left.category == right.category && left.page == right.page;
}

bool operator==(const TBosstiaryCyclopediaContext& left, const TBosstiaryCyclopediaContext& right)
{
    return left.filter == right.filter && left.currentPage == right.currentPage
        && left.entriesPerPage == right.entriesPerPage;
}

bool operator==(const TBossSlotsCyclopediaContext&, const TBossSlotsCyclopediaContext&)
{
    // There are no fields to differ, so within the variant the alternative alone decides.
    return true;
}

}  // namespace marok::gamewindow
