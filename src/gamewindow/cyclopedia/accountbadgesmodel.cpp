/*
 * Exposes account badges to QML by role name, with each badge's icon URL derived from its id when
 * asked for.
 */
#include "gamewindow/cyclopedia/accountbadgesmodel.h"

#include "shared/images/imageurls.h"

namespace marok::gamewindow {

TAccountBadgesModel::TAccountBadgesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TAccountBadgesModel::roleNames() const
{
    // Starts from the base names, so the standard ones such as "display" stay available beside the
    // three badge roles.
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    roles.insert({{BadgeIdRole, "badgeID"}, {BadgeNameRole, "badgeName"}, {BadgeIconRole, "badgeIcon"}});
    return roles;
}

QVariant TAccountBadgesModel::entryData(const marok::friends::TFriendBadge& entry, int role) const
{
    switch (role) {
    case BadgeIdRole:
        return entry.badgeID;
    case BadgeNameRole:
        return entry.badgeName;
    case BadgeIconRole:
        return marok::shared::friendBadgeIconImageUrl(static_cast<int>(entry.badgeID));
    // The inherited standard roles end here and give an invalid QVariant.
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
