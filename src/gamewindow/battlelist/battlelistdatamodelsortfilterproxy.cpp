/*
 * Filters and sorts the rows of TBattleListDataModel for one battle list. Qt calls
 * filterAcceptsRow() and lessThan() with source rows: the first looks the row's creature up in the
 * storage and applies the party or viewport test and then the filters, the second compares values
 * read through the model's roles. Both read m_options, so new options show their effect after an
 * invalidate().
 */
#include "gamewindow/battlelist/battlelistdatamodelsortfilterproxy.h"

#include "creatures/battlelistordering.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/igamesession.h"
#include "gamewindow/battlelist/battlelistdatamodel.h"

namespace marok::gamewindow {

namespace {

// Filled by position: swapping the first two values would still compile and sort by the wrong key.
creatures::TBattleListSortValues battleListSortValuesAt(const QModelIndex& index)
{
    using ERole = TBattleListDataModel::ERole;
    return {index.data(ERole::CreatureBecomesVisibleOrderRole).toUInt(),
            index.data(ERole::DistanceToPlayerRole).toUInt(), index.data(ERole::HealthProgressbarPercentRole).toFloat(),
            index.data(ERole::CreatureNameRole).toString(), index.data(ERole::CreatureIdRole).toUInt()};
}

}  // namespace

TBattleListDataModelSortFilterProxy::TBattleListDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    // The proxy sorts nothing until sort() names a column; with the dynamic flag it then keeps the
    // rows in order as the source changes.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

TBattleListDataModelSortFilterProxy::~TBattleListDataModelSortFilterProxy() = default;

void TBattleListDataModelSortFilterProxy::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    setCreatureStorage(pGameSession ? pGameSession->getCreatureStorage() : nullptr);
}

void TBattleListDataModelSortFilterProxy::setCreatureStorage(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
{
    m_pCreatureStorage = std::move(pCreatureStorage);
    // filterAcceptsRow() reads the storage, so its earlier verdicts no longer hold.
    invalidate();
}

bool TBattleListDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceModel() == nullptr)
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    if (!m_pCreatureStorage)
        return true;
    const auto pCreature = m_pCreatureStorage->getCreature(row.data(TBattleListDataModel::CreatureIdRole).toUInt());
    // A creature already gone stays until the next snapshot drops its row.
    if (!pCreature)
        return true;
    // The party view leaves the viewport role out, so a member out of view still passes; the
    // filters apply in both views.
    const bool baseVisible = m_options.isPartyView ? creatures::isBattleListPartyMember(*pCreature)
                                                   : row.data(TBattleListDataModel::IsInViewportRole).toBool();
    return baseVisible && !creatures::battleListFiltersHide(m_options.filters, *pCreature);
}

bool TBattleListDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (sourceModel() == nullptr)
        return false;
    return creatures::battleListLessThan(m_options.sortOrder, battleListSortValuesAt(left),
                                         battleListSortValuesAt(right));
}

}  // namespace marok::gamewindow
