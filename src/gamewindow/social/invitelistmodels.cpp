/*
 * Turns friend invites and blacklist entries into values that a QML list can show by name.
 * roleNames() ties each role number to a QML name and entryData() answers for that number, so the
 * two must cover the same roles. The rows themselves are kept by the base class template.
 */
#include "gamewindow/social/invitelistmodels.h"

#include "gamewindow/framework/rowcountsignal.h"
#include "uihelpers/texts.h"

namespace marok::gamewindow {

TInviteListModel::TInviteListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Nothing else here emits rowCountChanged, so QML bindings to count rely on this call to
    // follow the rows.
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TInviteListModel::roleNames() const
{
    return {{AccountIdRole, "accountID"},   {MaincharNameRole, "maincharName"},
            {TitleRole, "title"},           {InviterNameRole, "inviterName"},
            {InviteDateRole, "inviteDate"}, {IsTournamentWinnerRole, "isTournamentWinner"}};
}

QVariant TInviteListModel::entryData(const marok::friends::TFriendInviteEntry& entry, int role) const
{
    switch (role) {
    case AccountIdRole:
        return entry.accountID;
    case MaincharNameRole:
        return entry.characterName;
    case TitleRole:
        return entry.characterTitle;
    case InviterNameRole:
        return entry.inviterName;
    case InviteDateRole:
        return marok::uihelpers::dateTimeText(entry.inviteDate, true);
    case IsTournamentWinnerRole:
        return entry.isTournamentWinner;
    default:
        // Roles without a name above, Qt::DisplayRole among them, give an invalid QVariant, which
        // QML sees as undefined.
        return {};
    }
}

TBlacklistModel::TBlacklistModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TBlacklistModel::roleNames() const
{
    return {{AccountIdRole, "accountID"}, {MaincharNameRole, "maincharName"}, {BlacklistDateRole, "blacklistDate"}};
}

QVariant TBlacklistModel::entryData(const marok::friends::TFriendBlacklistEntry& entry, int role) const
{
    switch (role) {
    case AccountIdRole:
        return entry.accountID;
    case MaincharNameRole:
        return entry.characterName;
    case BlacklistDateRole:
        return marok::uihelpers::dateTimeText(entry.blacklistDate, true);
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
