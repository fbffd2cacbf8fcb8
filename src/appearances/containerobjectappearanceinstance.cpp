/*
 * Builds on the object instance and adds the container's own values, fixed at construction.
 */
#include "appearances/containerobjectappearanceinstance.h"

namespace marok::appearances {

// The category set is copied, so the caller's set may go afterwards. Flags are stored as given
// beside their values, which keeps a count of 0 with hasCount true distinct from no count.
TContainerObjectAppearanceInstance::TContainerObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                       bool hasCategories,
                                                                       const std::set<EObjectCategory>& categories,
                                                                       bool hasCount, quint32 count,
                                                                       const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_categories(categories)
    , m_hasCategories(hasCategories)
    , m_hasCount(hasCount)
    , m_count(count)
{
}

TContainerObjectAppearanceInstance::~TContainerObjectAppearanceInstance() = default;

}  // namespace marok::appearances
