#pragma once

#include "friends/frienddata.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::friends {

// Friend invitations sent and received, and the blacklist, as the server last sent them.
class TFriendsInviteStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsInviteStorage(QObject* pParent = nullptr);
    ~TFriendsInviteStorage() override;

    const std::vector<TFriendInviteEntry>& sentInvites() const { return m_sentInvites; }
    const std::vector<TFriendInviteEntry>& receivedInvites() const { return m_receivedInvites; }
    const std::vector<TFriendBlacklistEntry>& blacklist() const { return m_blacklist; }

    // Replaces both invitation lists and signals once.
    void setInvites(std::vector<TFriendInviteEntry> sentInvites, std::vector<TFriendInviteEntry> receivedInvites);
    void setBlacklist(std::vector<TFriendBlacklistEntry> blacklist);

Q_SIGNALS:
    void inviteListChanged();
    void blacklistChanged();

private:
    std::vector<TFriendInviteEntry> m_sentInvites;
    std::vector<TFriendInviteEntry> m_receivedInvites;
    std::vector<TFriendBlacklistEntry> m_blacklist;
};

}  // namespace marok::friends
