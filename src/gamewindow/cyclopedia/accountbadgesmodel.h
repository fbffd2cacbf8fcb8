#pragma once

#include "friends/frienddata.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QObject>

namespace marok::gamewindow {

// The public badges of an account, in the server's order: a found account's in the social
// dialog, the character's own in the cyclopedia's account page.
class TAccountBadgesModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TFriendBadge>
{
    Q_OBJECT

public:
    enum ERole { BadgeIdRole = Qt::UserRole + 1, BadgeNameRole, BadgeIconRole };

    explicit TAccountBadgesModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::friends::TFriendBadge& entry, int role) const override;
};

}  // namespace marok::gamewindow
