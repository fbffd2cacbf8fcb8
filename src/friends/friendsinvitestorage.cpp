#include "friends/friendsinvitestorage.h"

namespace marok::friends {

TFriendsInviteStorage::TFriendsInviteStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsInviteStorage::~TFriendsInviteStorage() = default;

}  // namespace marok::friends
