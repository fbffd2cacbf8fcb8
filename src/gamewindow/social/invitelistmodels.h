/*
 * Declares two list models for QML, one over invites and one over blacklist entries. Both build on
 * the same template and supply the names of their roles and the value of one field of an entry.
 * Each adds a count property that QML can bind to.
 */
#pragma once

#include "friends/frienddata.h"
#include "shared/models/simplevectorabstractlistmodel.h"

namespace marok::gamewindow {

// Friendship invites, received or sent, in the server's order.
class TInviteListModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TFriendInviteEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    // Starts above Qt's own roles: Qt::UserRole is 256, so accountID is 257 and isTournamentWinner
    // 262. A new role also needs a name in roleNames() and a case in entryData().
    enum ERole {
        AccountIdRole = Qt::UserRole + 1,
        MaincharNameRole,
        TitleRole,
        InviterNameRole,
        InviteDateRole,
        IsTournamentWinnerRole,
    };

    explicit TInviteListModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const marok::friends::TFriendInviteEntry& entry, int role) const override;
};

// The accounts the player put on the blacklist, in the server's order.
class TBlacklistModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TFriendBlacklistEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    // The numbers overlap with TInviteListModel's: 259 is blacklistDate here but title there, so a
    // role number is valid for its own model alone.
    enum ERole { AccountIdRole = Qt::UserRole + 1, MaincharNameRole, BlacklistDateRole };

    explicit TBlacklistModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const marok::friends::TFriendBlacklistEntry& entry, int role) const override;
};

}  // namespace marok::gamewindow
