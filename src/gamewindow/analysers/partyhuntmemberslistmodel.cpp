/*
 * Presents the members of a party hunt as rows for QML, ordered by name. setMembers passes new
 * rows to the base list with a comparison that names the changed roles, while leadership is no
 * part of a row: entryData works it out from m_leaderId, so setLeaderId has to announce it
 * separately. The proxy holds the model as its own source. A new figure needs a role, a name in
 * roleNames, a case in entryData and a line in the comparison, or the view will miss it.
 */
#include "gamewindow/analysers/partyhuntmemberslistmodel.h"

namespace marok::gamewindow {

QHash<int, QByteArray> TPartyHuntMembersListModel::roleNames() const
{
    return {{CHARACTER_ID_ROLE, "characterID"},
            {NAME_ROLE, "name"},
            {IS_IN_PARTY_ROLE, "isInParty"},
            {GAIN_ROLE, "gain"},
            {WASTE_ROLE, "waste"},
            {BALANCE_ROLE, "balance"},
            {DAMAGE_ROLE, "damage"},
            {HEALING_ROLE, "healing"},
            {IS_LEADER_ROLE, "isLeader"}};
}

QVariant TPartyHuntMembersListModel::entryData(const cyclopedia::TPartyMemberData& row, int role) const
{
    switch (role) {
    case CHARACTER_ID_ROLE:
        return uint(row.characterId);
    case NAME_ROLE:
        return row.name;
    case IS_IN_PARTY_ROLE:
        return row.inParty;
    case GAIN_ROLE:
        return qulonglong(row.gain);
    case WASTE_ROLE:
        return qulonglong(row.waste);
    case BALANCE_ROLE:
        return qlonglong(row.balance);
    case DAMAGE_ROLE:
        return uint(row.damage);
    case HEALING_ROLE:
        return uint(row.healing);
    case IS_LEADER_ROLE:
        return row.characterId == m_leaderId;
    default:
        return {};
    }
}

void TPartyHuntMembersListModel::setMembers(const std::vector<cyclopedia::TPartyMemberData>& members)
{
    setEntries(members, [](const cyclopedia::TPartyMemberData& before, const cyclopedia::TPartyMemberData& after) {
        QVector<int> roles;
        // The leader flag depends on the id, so both roles go together: with leader 7, a row that
        // passes from member 7 to member 9 also turns isLeader from true to false.
        if (before.characterId != after.characterId)
            roles << CHARACTER_ID_ROLE << IS_LEADER_ROLE;
        if (before.name != after.name)
            roles << NAME_ROLE;
        if (before.inParty != after.inParty)
            roles << IS_IN_PARTY_ROLE;
        if (before.gain != after.gain)
            roles << GAIN_ROLE;
        if (before.waste != after.waste)
            roles << WASTE_ROLE;
        if (before.balance != after.balance)
            roles << BALANCE_ROLE;
        if (before.damage != after.damage)
            roles << DAMAGE_ROLE;
        if (before.healing != after.healing)
            roles << HEALING_ROLE;
        return roles;
    });
}

void TPartyHuntMembersListModel::setLeaderId(quint32 leaderId)
{
    if (leaderId == m_leaderId)
        return;
    m_leaderId = leaderId;
    // With no rows the last index would be index(-1), which is invalid, so nothing is announced.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {IS_LEADER_ROLE});
}

TPartyHuntMembersListModelSortFilterProxy::TPartyHuntMembersListModelSortFilterProxy()
{
    setSourceModel(&m_members);
    // Rows are sorted by name alone: changed figures need no new order.
    setSortRole(TPartyHuntMembersListModel::NAME_ROLE);
    setFilterRole(TPartyHuntMembersListModel::NAME_ROLE);
    setDynamicSortFilter(true);
    // Names the column to keep sorted; together with the dynamic setting, rows added or renamed
    // later are moved into place without another call.
    sort(0, Qt::AscendingOrder);
}

bool TPartyHuntMembersListModelSortFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Replaces the base class's pattern match: a row passes when its source index is valid, so no
    // name is filtered out.
    return sourceModel()->index(sourceRow, 0, sourceParent).isValid();
}

bool TPartyHuntMembersListModelSortFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Names that differ in case alone count as equal, and "bolt" comes before "Zed", which a
    // comparison by character code would reverse.
    return QString::compare(left.data(TPartyHuntMembersListModel::NAME_ROLE).toString(),
                            right.data(TPartyHuntMembersListModel::NAME_ROLE).toString(), Qt::CaseInsensitive)
        < 0;
}

}  // namespace marok::gamewindow
