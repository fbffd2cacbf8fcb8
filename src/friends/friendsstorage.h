#pragma once

#include <QObject>

#include <memory>

namespace marok::friends {
class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;
}  // namespace marok::friends

namespace marok::friends {

// The friend system's state: it joins the friend list, the account search and the invitations.
class TFriendsStorage : public QObject
{
    Q_OBJECT

public:
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendsFriendListStorage,
                    std::shared_ptr<TFriendsAccountSearchStorage> pFriendsAccountSearchStorage,
                    std::shared_ptr<TFriendsInviteStorage> pFriendsInviteStorage, QObject* pParent = nullptr);
    ~TFriendsStorage() override;

    std::shared_ptr<TFriendsFriendListStorage> getFriendsFriendListStorage() const
    {
        return m_pFriendsFriendListStorage;
    }
    std::shared_ptr<TFriendsAccountSearchStorage> getFriendsAccountSearchStorage() const
    {
        return m_pFriendsAccountSearchStorage;
    }
    std::shared_ptr<TFriendsInviteStorage> getFriendsInviteStorage() const { return m_pFriendsInviteStorage; }

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendsFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pFriendsInviteStorage;
};

}  // namespace marok::friends
