#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationstorage.h"
#include "gamewindow/forge/forgepagesupport.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

namespace marok::gamewindow {

using TObjectCounts = container::TObjectCountStorage::TObjectCounts;

// Walks forge object lines into rows and counts: every line is counted under its type and tier (a
// later equal one overwrites), and becomes a row of its own tier when its type has an upgrade
// classification.
class TForgeRowsBuilder
{
public:
    // The rows of the last refresh lend their objects to the same type and tier at the same row:
    // a refresh whose lines stayed makes no object and leaves the list as it was.
    // The counts of the last refresh, handed back by takeCounts, lend their map nodes to this
    // one's, so that a refresh of as many lines allocates none.
    TForgeRowsBuilder(const appearances::TAppearanceInstanceFactory* pInstanceFactory,
                      const std::vector<TObjectPtr>& previousRows, TObjectCounts* pSpareCounts = nullptr)
        : m_pInstanceFactory(pInstanceFactory)
        , m_previousRows(previousRows)
        , m_pSpareCounts(pSpareCounts)
    {
        m_rows.reserve(previousRows.size());
    }

    void count(const exaltation::TExaltationObject& object)
    {
        const container::TObjectCountKey key{object.typeId, object.upgradeTier};
        const quint32 count = quint32(std::max(object.count, 0));
        const auto found = m_counts.lower_bound(key);
        if (found != m_counts.end() && !(key < found->first)) {
            found->second = count;
        } else if (m_pSpareCounts != nullptr && !m_pSpareCounts->empty()) {
            auto node = m_pSpareCounts->extract(m_pSpareCounts->begin());
            node.key() = key;
            node.mapped() = count;
            m_counts.insert(found, std::move(node));
        } else {
            m_counts.emplace_hint(found, key, count);
        }
    }

    // The line's type when it carries tiers at all; the row reads it again to match its last object.
    const appearances::TAppearanceType* upgradeableTypeOf(const exaltation::TExaltationObject& object) const
    {
        if (m_pInstanceFactory == nullptr
            || !m_pInstanceFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, object.typeId))
            return nullptr;
        const appearances::TAppearanceType& type = m_pInstanceFactory->getAppearanceType(
            appearances::APPEARANCE_CATEGORY_OBJECTS, object.typeId);
        return type.m_upgradeClassification.value_or(0) != 0 ? &type : nullptr;
    }

    void addRow(const exaltation::TExaltationObject& object)
    {
        const appearances::TAppearanceType* pType = upgradeableTypeOf(object);
        if (pType == nullptr)
            return;
        if (TObjectPtr pKept = previousObject(object, *pType)) {
            m_rows.push_back(std::move(pKept));
            return;
        }
        m_rows.push_back(m_pInstanceFactory->createUpgradeableObject(object.typeId, object.upgradeTier,
                                                                     appearances::TAnimationInfo{}));
    }

    void countAndAddRow(const exaltation::TExaltationObject& object)
    {
        count(object);
        addRow(object);
    }

    const std::vector<TObjectPtr>& rows() const { return m_rows; }
    const TObjectCounts& counts() const { return m_counts; }
    TObjectCounts takeCounts() { return std::move(m_counts); }

private:
    // The last refresh's object at this row when it is of the line's type (as the factory has it
    // now) and tier.
    TObjectPtr previousObject(const exaltation::TExaltationObject& object,
                              const appearances::TAppearanceType& type) const
    {
        if (m_rows.size() >= m_previousRows.size())
            return nullptr;
        const TObjectPtr& pPrevious = m_previousRows[m_rows.size()];
        // The exact class by its type info: a cast across libraries would compare type names.
        if (!pPrevious || typeid(*pPrevious) != typeid(appearances::TUpgradeableObjectAppearanceInstance))
            return nullptr;
        const auto& previous = static_cast<const appearances::TUpgradeableObjectAppearanceInstance&>(*pPrevious);
        const bool same = previous.getTier() == object.upgradeTier && &previous.getAppearanceType() == &type;
        return same ? pPrevious : nullptr;
    }

    const appearances::TAppearanceInstanceFactory* m_pInstanceFactory;
    const std::vector<TObjectPtr>& m_previousRows;
    TObjectCounts* m_pSpareCounts;
    std::vector<TObjectPtr> m_rows;
    TObjectCounts m_counts;
};

inline bool containsObject(const std::vector<exaltation::TExaltationObject>& objects, quint16 typeId, quint8 tier)
{
    return std::any_of(objects.begin(), objects.end(), [&](const exaltation::TExaltationObject& object) {
        return object.typeId == typeId && object.upgradeTier == tier;
    });
}

inline ushort cappedCount(quint32 count)
{
    return ushort(std::min<quint32>(count, std::numeric_limits<ushort>::max()));
}

}  // namespace marok::gamewindow
