/*
 * Turns boss slot data into values that QML can bind to. The slot object holds copies of a slot
 * and its two tables, and its getters work out texts and numbers from those copies on demand. The
 * assignable bosses sit in a list model that the sorting and filtering proxy owns, so a view reads
 * the proxy while new rows and points go into the model inside it. Figures that depend on the boss
 * fall back to defaults while the slot has no boss detail.
 */
#include "gamewindow/cyclopedia/bossslotobjects.h"

#include "gamewindow/cyclopedia/bossesmodel.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"

namespace marok::gamewindow {

TBossSlotQMLInformation::TBossSlotQMLInformation(QObject* pParent)
    : QObject(pParent)
{
}

TBossSlotQMLInformation::~TBossSlotQMLInformation() = default;

void TBossSlotQMLInformation::set(const marok::bossbestiary::TBossSlot& slot,
                                  const marok::bossbestiary::TBossUnlockKillThresholds& requirements,
                                  const marok::bossbestiary::TBossPointsGranted& points)
{
    // All three copies are in place before the signal, because the rarity tooltip and the kill
    // stages combine the slot with the tables, and bound views may read them as soon as it fires.
    m_slot = slot;
    m_requirements = requirements;
    m_points = points;
    Q_EMIT changed();
}

int TBossSlotQMLInformation::numberOfKills() const
{
    return m_slot.bossDetail ? int(m_slot.bossDetail->kills) : 0;
}

int TBossSlotQMLInformation::currentLootBonus() const
{
    return m_slot.bossDetail ? int(m_slot.bossDetail->lootBonus) : 0;
}

int TBossSlotQMLInformation::killBonus() const
{
    return m_slot.bossDetail ? int(m_slot.bossDetail->killBonus) : 0;
}

QString TBossSlotQMLInformation::priceForReset() const
{
    // Passes the price on without the cap that resetPriceNumber applies.
    return marok::shared::formatNumberWithThousandSeparators(m_slot.bossDetail ? m_slot.bossDetail->resetPrice : 0u);
}

int TBossSlotQMLInformation::resetPriceNumber() const
{
    // The price is unsigned, so it is capped before the cast: 3000000000 becomes 2147483647 and
    // not a negative number, which a test for a free reset would take as free.
    return m_slot.bossDetail ? int(std::min<quint32>(m_slot.bossDetail->resetPrice, quint32(INT_MAX))) : 0;
}

QString TBossSlotQMLInformation::bossRaritySource() const
{
    return m_slot.bossDetail ? marok::uihelpers::bosstiaryCategoryIconUrl(int(m_slot.bossDetail->rarity)) : QString();
}

QString TBossSlotQMLInformation::bossRarityTooltip() const
{
    return m_slot.bossDetail ? bossCategoryTooltip(int(m_slot.bossDetail->rarity), m_points) : QString();
}

marok::bossbestiary::TBossUnlockKills TBossSlotQMLInformation::stageKills() const
{
    // The boss's rarity picks its row from the threshold table; the three killsFor getters each
    // read one stage of that row.
    return m_slot.bossDetail ? marok::bossbestiary::unlockKillsForRarity(m_requirements, int(m_slot.bossDetail->rarity))
                             : marok::bossbestiary::TBossUnlockKills{};
}

int TBossSlotQMLInformation::killsForProwess() const
{
    return int(stageKills().m_prowess);
}

int TBossSlotQMLInformation::killsForExpertise() const
{
    return int(stageKills().m_expertise);
}

int TBossSlotQMLInformation::killsForMastery() const
{
    return int(stageKills().m_mastery);
}

bool TBossSlotQMLInformation::isInBoostedSlot() const
{
    return m_slot.bossDetail && m_slot.bossDetail->isBoosted != 0;
}

TAssignableBossModel::TAssignableBossModel(QObject* pParent)
    : ::shared::TSimpleVectorAbstractListModel<marok::bossbestiary::TAssignableBoss>(pParent)
{
    // The count property is notified by rowCountChanged, so each way the list can gain, lose or
    // replace rows has to lead to it.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TAssignableBossModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TAssignableBossModel::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &TAssignableBossModel::rowCountChanged);
}

TAssignableBossModel::~TAssignableBossModel() = default;

QHash<int, QByteArray> TAssignableBossModel::roleNames() const
{
    return {{BossRaceIdRole, "bossRaceId"},
            {NameRole, "name"},
            {BossRaritySourceRole, "bossRaritySource"},
            {BossRarityTooltipRole, "bossRarityTooltip"}};
}

QVariant TAssignableBossModel::entryData(const marok::bossbestiary::TAssignableBoss& row, int role) const
{
    switch (role) {
    case BossRaceIdRole:
        return int(row.raceId);
    case NameRole:
        return row.name;
    case BossRaritySourceRole:
        return marok::uihelpers::bosstiaryCategoryIconUrl(row.category);
    case BossRarityTooltipRole:
        return bossCategoryTooltip(row.category, m_points);
    default:
        return {};
    }
}

void TAssignableBossModel::setBossPointsGranted(const marok::bossbestiary::TBossPointsGranted& points)
{
    m_points = points;
    // An empty list has no last row to name: index(-1) would be invalid. With 5 rows the range
    // runs from 0 to 4, and only the tooltip role depends on the points.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {BossRarityTooltipRole});
}

TAssignableBossSortProxyModel::TAssignableBossSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_bosses);
    setSortRole(TAssignableBossModel::NameRole);
    // Sorting once is enough, as the proxy's dynamic sorting, on by default in Qt, keeps later
    // rows in name order.
    sort(0, Qt::AscendingOrder);
}

TAssignableBossSortProxyModel::~TAssignableBossSortProxyModel()
{
    // The source model is a member and dies before the QSortFilterProxyModel base, so the base
    // lets go of it first.
    setSourceModel(nullptr);
}

void TAssignableBossSortProxyModel::setNameFilter(const QString& NameFilter)
{
    // An unchanged text stops here, which spares a new filter run and keeps a two-way binding from
    // looping.
    if (NameFilter == m_nameFilter)
        return;
    // The new text must be stored before invalidateFilter, which runs filterAcceptsRow against it.
    m_nameFilter = NameFilter;
    invalidateFilter();
    Q_EMIT filterChanged();
}

void TAssignableBossSortProxyModel::resetFilter()
{
    setNameFilter(QString());
}

bool TAssignableBossSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_nameFilter.isEmpty())
        return true;
    const QModelIndex index = m_bosses.index(sourceRow, 0, sourceParent);
    return m_bosses.data(index, TAssignableBossModel::NameRole).toString().contains(m_nameFilter, Qt::CaseInsensitive);
}

}  // namespace marok::gamewindow
