/*
 * Turns the VIP storage into list rows, then filters and sorts them for the view. The source model
 * makes one row for each group a VIP is in, or a single ungrouped row, and marks the VIP's first
 * row as primary. Changed data or groups rebuild all rows through a zero timer, while state
 * changes and removals act on the present rows at once. The proxy reads the rows by role, drops
 * those the options hide and compares group names before the sort keys.
 */
#include "gamewindow/vip/vipwidgetmodels.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {

using creatures::EVipState;

// Decides both which rows "hide offline" drops and from which states a login can light up. A
// pending VIP is not away and stays listed.
bool isVipAway(EVipState state)
{
    return state == creatures::VIP_STATE_OFFLINE || state == creatures::VIP_STATE_LOGOUT;
}

// Exercise training is missing here, so a change from offline to it lights nothing, although it
// ranks with the online states in the sort.
bool isVipComingOnline(EVipState state)
{
    return state == creatures::VIP_STATE_ONLINE || state == creatures::VIP_STATE_INITIAL_LOGIN;
}

// Online kinds first, then the away and pending ones, then anything unknown.
int vipStateRank(int state)
{
    // States of one rank compare as equal: a VIP going from VIP_STATE_INITIAL_LOGIN to
    // VIP_STATE_ONLINE stays at 0 and keeps its place when sorted by state.
    switch (state) {
    case creatures::VIP_STATE_ONLINE:
    case creatures::VIP_STATE_EXERCISE_WEAPON_TRAINING:
    case creatures::VIP_STATE_INITIAL_LOGIN:
        return 0;
    case creatures::VIP_STATE_PENDING:
    case creatures::VIP_STATE_OFFLINE:
    case creatures::VIP_STATE_LOGOUT:
        return 1;
    default:
        return 2;
    }
}

// Rows are labelled with this text and compareVipGroupNames recognises them by it, so both have to
// use the same translation id.
QString vipUngroupedName()
{
    return qtTrId("vip_ungrouped_group_name");
}

}  // namespace

namespace {

// Runs during static initialisation. Qt needs the type registered to carry it through queued
// connections and to find it by name.
const int CHARACTER_ID_METATYPE = qRegisterMetaType<creatures::TCharacterID>("marok::creatures::TCharacterID");

}  // namespace

// The row copies the entry's values. Afterwards only setVipState changes one of them; other
// changes reach the view through new rows.
TVipRenderInfo::TVipRenderInfo(const creatures::TVipData& vipData, QString groupName, bool primary)
    : m_CharacterId(vipData.characterId)
    , m_name(vipData.name)
    , m_iconId(vipData.icon)
    , m_State(vipData.state)
    , m_groupIds(vipData.groups)
    , m_groupName(std::move(groupName))
    , m_primary(primary)
{
    m_highlightTimer.setSingleShot(true);
    m_highlightTimer.setInterval(HIGHLIGHT_MILLISECONDS);
    connect(&m_highlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

TVipRenderInfo::~TVipRenderInfo() = default;

void TVipRenderInfo::setVipState(creatures::EVipState state)
{
    if (state == m_State)
        return;
    m_highlightTimer.stop();
    // This compares the old state with the new one, so m_State may be overwritten only afterwards.
    // VIP_STATE_OFFLINE to VIP_STATE_INITIAL_LOGIN lights the row; VIP_STATE_PENDING to
    // VIP_STATE_ONLINE does not.
    if (isVipAway(m_State) && isVipComingOnline(state)) {
        m_highlighted = true;
        m_highlightTimer.start();
    }
    m_State = state;
    Q_EMIT vipRenderInfoChanged(m_CharacterId);
}

// Lets a rebuilt row take over the light of the row it replaces with the time left: at 400 ms
// remaining, the new row goes dark after 400 ms.
void TVipRenderInfo::continueHighlightOf(const TVipRenderInfo& replaced)
{
    if (!replaced.m_highlighted)
        return;
    m_highlighted = true;
    // A light whose timer was stopped by a later change stays until the next login ends.
    if (replaced.m_highlightTimer.isActive())
        m_highlightTimer.start(std::max(0, replaced.m_highlightTimer.remainingTime()));
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_highlighted = false;
    Q_EMIT vipRenderInfoChanged(m_CharacterId);
}

TVipWidgetDataModel::TVipWidgetDataModel()
{
    // The timer fires once control is back in the event loop, after the storage has finished its
    // current run of signals.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &TVipWidgetDataModel::rebuildFromStorage);
}

TVipWidgetDataModel::~TVipWidgetDataModel() = default;

int TVipWidgetDataModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TVipWidgetDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const TVipRenderInfo& row = *m_rows[size_t(index.row())];
    switch (role) {
    case VipNameRole:
        return row.getName();
    case VipStateRole:
        return int(row.getVipState());
    case VipHighlightedRole:
        return row.isHighlighted();
    case VipIconIdRole:
        return int(row.getIconId());
    case GroupNameRole:
        return row.getGroupName();
    case PrimaryRole:
        return row.isPrimary();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TVipWidgetDataModel::roleNames() const
{
    // The delegates find the values under these names, so renaming one here means changing the QML
    // too.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert(VipNameRole, "vipName");
    roles.insert(VipStateRole, "vipState");
    roles.insert(VipHighlightedRole, "vipHighlighted");
    roles.insert(VipIconIdRole, "vipIconId");
    roles.insert(GroupNameRole, "groupName");
    return roles;
}

void TVipWidgetDataModel::setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage)
{
    // The old storage is disconnected before the pointer to it is given up, so none of its later
    // signals can reach rows built from the new one.
    m_storageConnections.disconnectAll();
    m_pVipStorage = std::move(pVipStorage);
    // Cleared here because rebuildFromStorage returns before it loads the groups when the storage
    // is null.
    m_groups.clear();
    if (m_pVipStorage) {
        creatures::TVipStorage* pStorage = m_pVipStorage.get();
        m_storageConnections.addConnection(connect(pStorage, &creatures::TVipStorage::vipDataChangedOrAdded, this,
                                                   &TVipWidgetDataModel::onVipDataChangedOrAdded));
        m_storageConnections.addConnection(connect(pStorage, &creatures::TVipStorage::vipGroupDataChanged, this,
                                                   &TVipWidgetDataModel::onVipGroupDataChanged));
        m_storageConnections.addConnection(
            connect(pStorage, &creatures::TVipStorage::vipStateChanged, this, &TVipWidgetDataModel::onVipStateChanged));
        m_storageConnections.addConnection(
            connect(pStorage, &creatures::TVipStorage::vipDataRemoved, this, &TVipWidgetDataModel::onVipRemoved));
    }
    // Rebuilt directly rather than by the timer, so no row of the old storage is left when this
    // returns.
    rebuildFromStorage();
}

void TVipWidgetDataModel::onVipDataChangedOrAdded(const creatures::TVipData&)
{
    scheduleRebuild();
}

void TVipWidgetDataModel::onVipGroupDataChanged()
{
    scheduleRebuild();
}

void TVipWidgetDataModel::scheduleRebuild()
{
    // Starting a running timer only restarts it, so ten signals in one turn end in one rebuild.
    m_rebuildTimer.start();
}

void TVipWidgetDataModel::rebuildFromStorage()
{
    // A direct call makes a waiting rebuild needless.
    m_rebuildTimer.stop();
    std::vector<std::shared_ptr<TVipRenderInfo>> oldRows;
    // An empty list would give the range 0 to -1, which beginRemoveRows does not accept.
    if (!m_rows.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        // The old rows leave the model but live on in oldRows until the end, so that appendRows
        // can carry their lights over.
        oldRows.swap(m_rows);
        endRemoveRows();
    }
    if (!m_pVipStorage)
        return;
    m_groups = m_pVipStorage->getVipGroupMap();
    for (const creatures::TVipData& vip : m_pVipStorage->getAllVipData())
        appendRows(vip, oldRows);
}

// A VIP in groups 1 and 3, with 3 unknown to m_groups, gets a primary row under the name of group
// 1 and a second, ungrouped row.
void TVipWidgetDataModel::appendRows(const creatures::TVipData& vip,
                                     const std::vector<std::shared_ptr<TVipRenderInfo>>& replacedRows)
{
    std::vector<QString> groupNames;
    for (const quint8 groupId : vip.groups) {
        const auto group = m_groups.find(groupId);
        groupNames.push_back(group != m_groups.end() ? group->second.name : vipUngroupedName());
    }
    if (groupNames.empty())
        groupNames.push_back(vipUngroupedName());
    const int first = rowCount();
    // The last index is inclusive: with 5 rows present and two names, the new rows are 5 and 6.
    // There is at least one name by now, so the range is never empty.
    beginInsertRows(QModelIndex(), first, first + int(groupNames.size()) - 1);
    for (size_t position = 0; position < groupNames.size(); ++position) {
        auto pRow = std::make_shared<TVipRenderInfo>(vip, groupNames[position], position == 0);
        // A login that came in the same turn as the change keeps its light, shown from the start.
        for (const auto& pOld : replacedRows) {
            // A VIP can have several old rows, so the group name has to match as well as the id.
            if (pOld->getCharacterId() == vip.characterId && pOld->getGroupName() == groupNames[position])
                pRow->continueHighlightOf(*pOld);
        }
        connect(pRow.get(), &TVipRenderInfo::vipRenderInfoChanged, this, &TVipWidgetDataModel::onVipRenderInfoChanged);
        m_rows.push_back(std::move(pRow));
    }
    endInsertRows();
}

void TVipWidgetDataModel::onVipStateChanged(creatures::TCharacterID CharacterID, creatures::EVipState State)
{
    // There is no stop at the first hit, since a VIP has a row in each of its groups.
    for (const auto& pRow : m_rows) {
        if (pRow->getCharacterId() == CharacterID)
            pRow->setVipState(State);
    }
}

void TVipWidgetDataModel::onVipRemoved(creatures::TCharacterID CharacterID)
{
    // Erasing invalidates the iterators and shifts later rows, so the search starts anew each
    // time: rows 2 and 3 of a VIP are both removed at index 2. An unknown id ends the loop at
    // once.
    for (;;) {
        const auto found = std::find_if(m_rows.begin(), m_rows.end(), [CharacterID](const auto& pRow) {
            return pRow->getCharacterId() == CharacterID;
        });
        if (found == m_rows.end())
            return;
        const int row = int(found - m_rows.begin());
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.erase(found);
        endRemoveRows();
    }
}

// Reached from a row's state change or the end of its light. The dataChanged signal also makes the
// proxy filter and sort the row again.
void TVipWidgetDataModel::onVipRenderInfoChanged(creatures::TCharacterID CharacterID)
{
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row]->getCharacterId() == CharacterID)
            Q_EMIT dataChanged(index(int(row)), index(int(row)),
                               {VipNameRole, VipHighlightedRole, VipStateRole, VipIconIdRole, GroupNameRole});
    }
}

// Puts ungrouped last: an empty name compares as less than "Friends", and the negated result moves
// it behind. Two ungrouped names give 0.
int compareVipGroupNames(const QString& left, const QString& right)
{
    const QString ungrouped = vipUngroupedName();
    const QString leftName = left == ungrouped ? QString() : left;
    const QString rightName = right == ungrouped ? QString() : right;
    const int result = QString::compare(leftName, rightName, Qt::CaseInsensitive);
    return leftName.isEmpty() || rightName.isEmpty() ? -result : result;
}

TVipWidgetDataModelSortFilterProxy::TVipWidgetDataModelSortFilterProxy(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setDynamicSortFilter(true);
    // Without this call the proxy has no sort column and keeps the source order, never asking
    // lessThan.
    sort(0, Qt::AscendingOrder);
}

TVipWidgetDataModelSortFilterProxy::~TVipWidgetDataModelSortFilterProxy() = default;

// Makes the key the first criterion and keeps the others in their order as tie-breakers: choosing
// 2 turns 0, 1, 2 into 2, 0, 1. A key not yet listed is added first.
void TVipWidgetDataModelSortFilterProxy::selectSortKey(int key)
{
    if (std::find(m_sortKeys.begin(), m_sortKeys.end(), key) == m_sortKeys.end())
        m_sortKeys.push_back(key);
    std::stable_partition(m_sortKeys.begin(), m_sortKeys.end(), [key](qint32 candidate) { return candidate == key; });
    invalidate();
    Q_EMIT sortOrderChanged();
    Q_EMIT configChanged();
}

void TVipWidgetDataModelSortFilterProxy::setHideOffline(bool hide)
{
    // An unchanged value returns early, which spares a new filter run and a needless save.
    if (m_hideOffline == hide)
        return;
    m_hideOffline = hide;
    invalidate();
    Q_EMIT configChanged();
}

void TVipWidgetDataModelSortFilterProxy::setShowGroups(bool show)
{
    if (m_showGroups == show)
        return;
    m_showGroups = show;
    Q_EMIT showGroupsChanged();
    invalidate();
    Q_EMIT configChanged();
}

// Takes over the stored options in one step with a single invalidate(). It emits no configChanged,
// since these values come from the store and need no saving.
void TVipWidgetDataModelSortFilterProxy::applyStoredOptions(const std::vector<qint32>& sortKeys, bool hideOffline,
                                                            bool showGroups)
{
    m_sortKeys = sortKeys;
    m_hideOffline = hideOffline;
    if (m_showGroups != showGroups) {
        m_showGroups = showGroups;
        Q_EMIT showGroupsChanged();
    }
    invalidate();
    Q_EMIT sortOrderChanged();
}

bool TVipWidgetDataModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceModel() == nullptr)
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (m_hideOffline && isVipAway(EVipState(index.data(TVipWidgetDataModel::VipStateRole).toInt())))
        return false;
    // A VIP in three groups has three rows. With groups hidden only the primary one passes, so the
    // VIP is listed once.
    return m_showGroups || index.data(TVipWidgetDataModel::PrimaryRole).toBool();
}

bool TVipWidgetDataModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    using M = TVipWidgetDataModel;
    // The group comes before the sort keys, so that the rows of one section stay together
    // whichever key leads.
    if (m_showGroups) {
        const int groups = compareVipGroupNames(left.data(M::GroupNameRole).toString(),
                                                right.data(M::GroupNameRole).toString());
        if (groups != 0)
            return groups < 0;
    }
    for (const qint32 key : m_sortKeys) {
        int result = 0;
        switch (key) {
        case SORT_BY_NAME:
            result = QString::compare(left.data(M::VipNameRole).toString(), right.data(M::VipNameRole).toString(),
                                      Qt::CaseInsensitive);
            break;
        case SORT_BY_ICON:
            // Icon ids are compared as unsigned bytes, so an id of -1 counts as 255 and sorts
            // after the small ids.
            result = int(quint8(left.data(M::VipIconIdRole).toInt()))
                - int(quint8(right.data(M::VipIconIdRole).toInt()));
            break;
        case SORT_BY_STATE:
            result = vipStateRank(left.data(M::VipStateRole).toInt())
                - vipStateRank(right.data(M::VipStateRole).toInt());
            break;
        // An unknown key, which stored options may contain, leaves the result at 0 and the next
        // key decides.
        default:
            break;
        }
        if (result != 0)
            return result < 0;
    }
    // Rows equal in all keys must not be less than each other in either direction, as sorting
    // needs a strict order.
    return false;
}

}  // namespace marok::gamewindow
