#pragma once

#include "friends/frienddata.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::friends {
class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;
}  // namespace marok::friends

namespace marok::friends {

// The friend system's state: it joins the friend list, the account search and the invitations,
// and keeps the account's badges and the per-group visibility settings.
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

    const std::vector<TFriendBadge>& badges() const { return m_badges; }
    void setBadges(std::vector<TFriendBadge> badges);
    // Before the server sent any, the four groups in order, every flag off.
    std::vector<TVisibilitySetting> visibilitySettings() const;
    void setVisibilitySettings(std::vector<TVisibilitySetting> visibilitySettings);

Q_SIGNALS:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendsFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pFriendsAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pFriendsInviteStorage;
    std::vector<TFriendBadge> m_badges;
    std::vector<TVisibilitySetting> m_visibilitySettings;
};

}  // namespace marok::friends
