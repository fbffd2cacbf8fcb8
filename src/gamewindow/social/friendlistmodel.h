#pragma once

#include "friends/frienddata.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>

namespace marok::gamewindow {

// The player's friends as the friend list page shows them, one row per friend.
class TFriendListModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TFriendListEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        AccountIdRole = Qt::UserRole + 1,
        MaincharNameRole,
        IsTournamentWinnerRole,
        TitleRole,
        FriendGroupRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        OutfitHeadColorRole,
        OutfitTorsoColorRole,
        OutfitLegsColorRole,
        OutfitDetailColorRole,
        OutfitFirstAddOnRole,
        OutfitSecondAddOnRole,
    };

    explicit TFriendListModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const marok::friends::TFriendListEntry& entry, int role) const override;
};

// The friend list ordered by name without regard to case (friends of equal names keep the
// server's order) and filtered by friend group.
class TFriendListSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The values of the page's show filter: all, close friends, friends, contacts.
    enum EShowFilter { ShowAll = 0, ShowCloseFriends = 1, ShowFriends = 2, ShowContacts = 3 };

    explicit TFriendListSortProxyModel(QObject* pParent = nullptr);

    TFriendListModel& friendListModel() { return m_model; }
    int showFilter() const { return m_showFilter; }
    // Stores the filter and runs it again.
    void setShowFilter(int showFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TFriendListModel m_model;
    int m_showFilter = ShowAll;
};

}  // namespace marok::gamewindow
