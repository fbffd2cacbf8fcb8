#pragma once

#include "appearances/objectappearanceinstance.h"

#include <set>

namespace marok::appearances {

// A container as the server describes it: the categories its contents are sorted into and,
// for some, how many objects it holds.
class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TContainerObjectAppearanceInstance(const TAppearanceType& appearanceType, bool hasCategories,
                                       const std::set<EObjectCategory>& categories, bool hasCount, quint32 count,
                                       const TAnimationInfo& animationInfo);
    ~TContainerObjectAppearanceInstance() override;

    bool hasCategories() const { return m_hasCategories; }
    const std::set<EObjectCategory>& getCategories() const { return m_categories; }
    bool hasCount() const { return m_hasCount; }
    quint32 getCount() const { return m_count; }

private:
    std::set<EObjectCategory> m_categories;
    bool m_hasCategories;
    bool m_hasCount;
    quint32 m_count;
};

}  // namespace marok::appearances
