#pragma once

#include "cyclopedia/partyhuntstorage.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

namespace marok::gamewindow {

// The members of the party's shared hunt, one row each, as the server reports them.
class TPartyHuntMembersListModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TPartyMemberData>
{
public:
    enum ERole {
        CHARACTER_ID_ROLE = Qt::UserRole + 1,
        NAME_ROLE,
        IS_IN_PARTY_ROLE,
        GAIN_ROLE,
        WASTE_ROLE,
        BALANCE_ROLE,
        DAMAGE_ROLE,
        HEALING_ROLE,
        IS_LEADER_ROLE,
    };

    QHash<int, QByteArray> roleNames() const override;
    // Each message of the server names every member again: a row is reported only with the
    // figures that changed, so that the view redraws only those.
    void setMembers(const std::vector<cyclopedia::TPartyMemberData>& members);
    // A new leader changes only the rows' leader flag.
    void setLeaderId(quint32 leaderId);
    quint32 leaderId() const { return m_leaderId; }

protected:
    QVariant entryData(const cyclopedia::TPartyMemberData& row, int role) const override;

private:
    quint32 m_leaderId = 0;
};

// The members by name, ignoring case; the proxy owns its rows.
class TPartyHuntMembersListModelSortFilterProxy : public QSortFilterProxyModel
{
public:
    TPartyHuntMembersListModelSortFilterProxy();
    TPartyHuntMembersListModel& members() { return m_members; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TPartyHuntMembersListModel m_members;
};

}  // namespace marok::gamewindow
