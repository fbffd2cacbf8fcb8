#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "gamewindow/forge/forgecosts.h"
#include "gamewindow/forge/forgepagesupport.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <set>
#include <vector>

namespace marok::gamewindow {

// Objects the forge offers, best first: higher tiers, then higher classifications, then lower ids.
// The sort keys are taken once per row when the rows are set, so that a comparison reads two keys
// instead of asking the appearances for both types.
class TUpgradeableObjectModel : public QSortFilterProxyModel
{
public:
    explicit TUpgradeableObjectModel(std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_sourceModel(std::move(pClientOptions), 0, true)
    {
        setSourceModel(&m_sourceModel);
        // The rows change only as a whole, and setEntries sorts them once afterwards; sorting
        // dynamically as well would sort each new list three times (inserted, changed, invalidated).
        setDynamicSortFilter(false);
        sort(0, Qt::AscendingOrder);
    }

    void setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage,
                     std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory)
    {
        m_sourceModel.setStorages(std::move(pItemPriceStorage), std::move(pObjectCountStorage));
        m_pInstanceFactory = std::move(pInstanceFactory);
    }

    void clearStorages()
    {
        m_sourceModel.clearStorages();
        m_pInstanceFactory.reset();
    }

    void setEntries(const std::vector<TObjectPtr>& entries)
    {
        // The keys follow from the objects alone: the same objects keep their rows and order.
        if (entries == m_entries)
            return;
        m_entries = entries;
        m_sortKeys.clear();
        m_sortKeys.reserve(entries.size());
        for (const TObjectPtr& pEntry : entries)
            m_sortKeys.push_back(sortKeyOf(pEntry));
        m_sourceModel.setEntries(entries);
        invalidate();
    }

    void setExcludedTypes(std::set<quint16> excludedTypes)
    {
        m_excludedTypes = std::move(excludedTypes);
        invalidateFilter();
    }

    const std::vector<TObjectPtr>& entries() const { return m_entries; }

    // The type id of the one row the filter lets through, or 0.
    quint16 onlyTypeId() const
    {
        return rowCount() == 1 ? quint16(data(index(0, 0), TAppearanceInstanceListModel::TypeIdRole).toUInt()) : 0;
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        const QModelIndex row = m_sourceModel.index(sourceRow, 0, sourceParent);
        if (!row.isValid())
            return false;
        return m_excludedTypes.count(quint16(row.data(TAppearanceInstanceListModel::TypeIdRole).toUInt())) == 0;
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const TSortKey leftKey = sortKeyOfRow(left);
        const TSortKey rightKey = sortKeyOfRow(right);
        if (leftKey.tier != rightKey.tier)
            return leftKey.tier > rightKey.tier;
        if (leftKey.classification != rightKey.classification)
            return leftKey.classification > rightKey.classification;
        return leftKey.typeId < rightKey.typeId;
    }

private:
    struct TSortKey
    {
        int tier = 0;
        quint8 classification = 0;
        quint16 typeId = 0;
    };

    static TSortKey sortKeyOf(const TObjectPtr& pEntry)
    {
        if (!pEntry)
            return {};
        const appearances::TAppearanceType& type = pEntry->getAppearanceType();
        const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pEntry.get());
        return {pUpgradeable ? int(pUpgradeable->getTier()) : 0, type.m_upgradeClassification.value_or(0), type.m_id};
    }

    TSortKey sortKeyOfRow(const QModelIndex& row) const
    {
        if (row.row() >= 0 && std::size_t(row.row()) < m_sortKeys.size())
            return m_sortKeys[std::size_t(row.row())];
        // A row the keys do not cover yet: read it as the view does.
        const quint16 typeId = quint16(row.data(TAppearanceInstanceListModel::TypeIdRole).toUInt());
        return {row.data(TAppearanceInstanceListModel::UpgradeTierRole).toInt(),
                m_pInstanceFactory ? upgradeClassificationOf(*m_pInstanceFactory, typeId) : quint8(0), typeId};
    }

    TAppearanceInstanceListModel m_sourceModel;
    std::vector<TObjectPtr> m_entries;
    std::set<quint16> m_excludedTypes;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pInstanceFactory;
    std::vector<TSortKey> m_sortKeys;
};

}  // namespace marok::gamewindow
