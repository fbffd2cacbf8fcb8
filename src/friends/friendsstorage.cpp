/*
 * Holds the badges and visibility settings and hands out the three storages it shares. Each setter
 * replaces its whole list and then signals the change, so slots already read the new data.
 */
#include "friends/friendsstorage.h"

#include <initializer_list>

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

// The signal is emitted even if the new badges equal the old ones.
void TFriendsStorage::setBadges(std::vector<TFriendBadge> badges)
{
    m_badges = std::move(badges);
    Q_EMIT accountBadgesChanged();
}

std::vector<TVisibilitySetting> TFriendsStorage::visibilitySettings() const
{
    // Empty stands for "nothing received", so storing an empty list also brings back the defaults.
    // They are built anew on each call and never stored.
    if (!m_visibilitySettings.empty())
        return m_visibilitySettings;
    std::vector<TVisibilitySetting> defaults;
    for (const EFriendGroup group :
         {EFriendGroup::NoFriend, EFriendGroup::Contact, EFriendGroup::Friend, EFriendGroup::CloseFriend}) {
        TVisibilitySetting setting;
        setting.friendGroup = static_cast<qint32>(group);
        defaults.push_back(setting);
    }
    return defaults;
}

void TFriendsStorage::setVisibilitySettings(std::vector<TVisibilitySetting> visibilitySettings)
{
    m_visibilitySettings = std::move(visibilitySettings);
    Q_EMIT visibilitySettingsChanged();
}

}  // namespace marok::friends
