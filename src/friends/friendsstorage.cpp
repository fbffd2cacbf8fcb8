#include "friends/friendsstorage.h"

namespace marok::friends {

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendsFriendListStorage,
                                 std::shared_ptr<TFriendsAccountSearchStorage> pFriendsAccountSearchStorage,
                                 std::shared_ptr<TFriendsInviteStorage> pFriendsInviteStorage, QObject* pParent)
    : QObject(pParent)
    , m_pFriendsFriendListStorage(std::move(pFriendsFriendListStorage))
    , m_pFriendsAccountSearchStorage(std::move(pFriendsAccountSearchStorage))
    , m_pFriendsInviteStorage(std::move(pFriendsInviteStorage))
{
}

TFriendsStorage::~TFriendsStorage() = default;

}  // namespace marok::friends
