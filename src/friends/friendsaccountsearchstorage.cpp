#include "friends/friendsaccountsearchstorage.h"

namespace marok::friends {

TFriendsAccountSearchStorage::TFriendsAccountSearchStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsAccountSearchStorage::~TFriendsAccountSearchStorage() = default;

}  // namespace marok::friends
