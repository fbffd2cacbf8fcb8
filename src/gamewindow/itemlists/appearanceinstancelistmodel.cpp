/*
 * Presents objects as list rows, with padding rows after them up to a minimum count. data splits
 * the two kinds: rows within m_rows go through entryData to the shared role functions, and later
 * ones get the empty values. The storages and options do not change the rows themselves; their
 * signals only report the affected roles as changed, and views then read again. Whatever alters
 * the entries or the minimum must do so between the matching begin and end calls, since rowCount
 * is computed from both.
 */
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"

#include "appearances/expireobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <algorithm>
#include <typeinfo>

namespace marok::gamewindow {

namespace appearanceinstancelist {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The list's roles are the role indexes from the first user role on.
constexpr int FIRST_ROLE = TAppearanceInstanceListModel::TypeIdRole;

// Role 261 has index 4. A role below the first, such as Qt::DisplayRole (0), gives a negative
// difference and so -1.
int roleIndexOf(int role)
{
    const int index = role - FIRST_ROLE;
    return index >= 0 && index < OBJECT_ROLE_COUNT ? index : -1;
}

// Shared, so that a frame's change report copies no list.
const QVector<int>& expiryRoles()
{
    static const QVector<int> roles{TAppearanceInstanceListModel::AlternativeSlotStringRole};
    return roles;
}

}  // namespace appearanceinstancelist

TAppearanceInstanceListModel::TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                           int minimumRowCount, bool useShortCountTexts,
                                                           QObject* pParent)
    : TVectorRowsListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_minimumRowCount(std::max(minimumRowCount, 0))
    , m_useShortCountTexts(useShortCountTexts)
{
    // Kept apart from the storage connections, so that setStorages and clearStorages can drop
    // theirs without cutting off the options.
    if (m_pClientOptions)
        m_optionsConnections.addConnection(connect(m_pClientOptions.get(),
                                                   &config::TClientOptions::appearanceTypeListModelOptionsChanged, this,
                                                   &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
}

TAppearanceInstanceListModel::~TAppearanceInstanceListModel() = default;

QHash<int, QByteArray> TAppearanceInstanceListModel::roleNames() const
{
    return objectAppearanceInstanceRoleNames(TypeIdRole);
}

int TAppearanceInstanceListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list, so a valid parent has no children. With a minimum of 20, 3 entries give 20 rows
    // and 25 entries give 25.
    return parent.isValid() ? 0 : std::max(static_cast<int>(m_rows.size()), m_minimumRowCount);
}

QVariant TAppearanceInstanceListModel::data(const QModelIndex& index, int role) const
{
    // The bound is the number of entries, not rowCount: with 3 entries and 20 rows, rows 3 to 19
    // take the path below, as does an invalid index.
    if (index.isValid() && index.row() >= 0 && index.row() < static_cast<int>(m_rows.size()))
        return entryData(m_rows[static_cast<std::size_t>(index.row())], role);
    return emptyObjectRoleData(appearanceinstancelist::roleIndexOf(role));
}

QVariant TAppearanceInstanceListModel::entryData(const TObjectPtr& entry, int role) const
{
    return objectAppearanceInstanceRoleData(appearanceinstancelist::roleIndexOf(role), m_pClientOptions.get(),
                                            m_useShortCountTexts, m_pObjectCountStorage.get(),
                                            m_pItemPriceStorage.get(), entry);
}

void TAppearanceInstanceListModel::setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                                               std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage)
{
    // Cut before the pointers are replaced; a former storage that lives on elsewhere would
    // otherwise keep reporting changes to this model.
    m_storageConnections.disconnectAll();
    m_pItemPriceStorage = std::move(pItemPriceStorage);
    m_pObjectCountStorage = std::move(pObjectCountStorage);
    if (m_pItemPriceStorage) {
        m_storageConnections.addConnection(
            connect(m_pItemPriceStorage.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                    &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
        m_storageConnections.addConnection(connect(m_pItemPriceStorage.get(),
                                                   &cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
                                                   &TAppearanceInstanceListModel::onItemPriceVisualizationChanged));
    }
    if (m_pObjectCountStorage)
        m_storageConnections.addConnection(connect(m_pObjectCountStorage.get(),
                                                   &container::TObjectCountStorage::objectCountsChanged, this,
                                                   &TAppearanceInstanceListModel::onObjectCountsChanged));
    // Rows already shown were computed with the former storages, so both groups of roles are
    // reported, also when a new storage is null.
    onItemPriceVisualizationChanged();
    onObjectCountsChanged();
}

// Unlike setStorages with two null pointers, this drops the storages without reporting a change.
void TAppearanceInstanceListModel::clearStorages()
{
    m_storageConnections.disconnectAll();
    m_pItemPriceStorage.reset();
    m_pObjectCountStorage.reset();
}

void TAppearanceInstanceListModel::setMinimumRowCount(int minimumRowCount)
{
    minimumRowCount = std::max(minimumRowCount, 0);
    if (minimumRowCount == m_minimumRowCount)
        return;
    // The entries step aside while the model counts no rows, and come back with the new count.
    std::vector<TObjectPtr> entries;
    // Both parts of rowCount must be zero before endRemoveRows. Going from a minimum of 20 to 8
    // with 3 entries removes rows 0 to 19, then inserts rows 0 to 7.
    if (rowCount() > 0) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        entries.swap(m_rows);
        m_minimumRowCount = 0;
        endRemoveRows();
    } else {
        entries.swap(m_rows);
    }
    const int newCount = std::max(static_cast<int>(entries.size()), minimumRowCount);
    // With no entries and a minimum of 0 there is nothing to insert, and a range of 0 to -1 would
    // be invalid.
    if (newCount > 0)
        beginInsertRows(QModelIndex(), 0, newCount - 1);
    m_rows.swap(entries);
    m_minimumRowCount = minimumRowCount;
    if (newCount > 0)
        endInsertRows();
}

void TAppearanceInstanceListModel::setEntries(const std::vector<TObjectPtr>& entries)
{
    // Compares the pointers, not the objects: an object altered in place counts as unchanged and
    // is not reported here.
    if (entries == m_rows)
        return;
    const int oldCount = rowCount();
    const int newCount = std::max(static_cast<int>(entries.size()), m_minimumRowCount);
    // Row counts are compared, not entry counts. With a minimum of 20, going from 25 entries to 22
    // removes rows 22 to 24, while going from 3 to 5 leaves 20 rows and only swaps the entries.
    if (newCount < oldCount) {
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_rows = entries;
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_rows = entries;
        endInsertRows();
    } else {
        m_rows = entries;
    }
    // A row that stays may now hold another object or padding, so the report names no roles, which
    // means all of them.
    const int sharedCount = std::min(oldCount, newCount);
    if (sharedCount > 0)
        Q_EMIT dataChanged(index(0), index(sharedCount - 1));
}

void TAppearanceInstanceListModel::updateWithTimestamp(quint64 timestamp)
{
    // Read once a frame, and only when an expiring object changed.
    int showExpiry = -1;
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        appearances::TObjectAppearanceInstance* pObject = m_rows[row].get();
        // updateAnimation has to run for every object, whatever its type; only the report below is
        // limited to expiring ones.
        if (pObject == nullptr || !pObject->updateAnimation(timestamp))
            continue;
        // An exact type match: an object of a class derived from this one would be skipped.
        if (typeid(*pObject) != typeid(appearances::TExpireObjectAppearanceInstance))
            continue;
        // -1 means not read yet, 0 off and 1 on. Without client options it becomes 0.
        if (showExpiry < 0)
            showExpiry = m_pClientOptions
                && m_pClientOptions->getBoolOption(config::EClientOption::ShowExpireInContainers);
        if (showExpiry == 1) {
            const QModelIndex changed = index(static_cast<int>(row));
            Q_EMIT dataChanged(changed, changed, appearanceinstancelist::expiryRoles());
        }
    }
}

void TAppearanceInstanceListModel::onItemPriceVisualizationChanged()
{
    // Listens to the options as well as the prices, so the slot text is reported together with the
    // loot value marks.
    emitAllRowsChanged(
        {LootValueImageSourceUnderItemRole, LootValueImageSourceOverItemRole, AlternativeSlotStringRole});
}

void TAppearanceInstanceListModel::onObjectCountsChanged()
{
    emitAllRowsChanged({TypeCountRole, CountStringRole});
}

// One signal covers the whole range, padding included: 3 entries with a minimum of 20 report rows
// 0 to 19.
void TAppearanceInstanceListModel::emitAllRowsChanged(const QVector<int>& roles)
{
    // Padding rows show the empty values whatever the storages and options say, so a list of
    // padding alone (an empty container, depot or inbox) has nothing to report.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
}

}  // namespace marok::gamewindow
