#include "friends/friendsfriendliststorage.h"

namespace marok::friends {

TFriendsFriendListStorage::TFriendsFriendListStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsFriendListStorage::~TFriendsFriendListStorage() = default;

}  // namespace marok::friends
