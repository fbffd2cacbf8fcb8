/*
 * Keeps invitations and the blacklist, each replaced wholesale and announced by its own signal.
 */
#include "friends/friendsinvitestorage.h"

namespace marok::friends {

TFriendsInviteStorage::TFriendsInviteStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsInviteStorage::~TFriendsInviteStorage() = default;

void TFriendsInviteStorage::setInvites(std::vector<TFriendInviteEntry> sentInvites,
                                       std::vector<TFriendInviteEntry> receivedInvites)
{
    m_sentInvites = std::move(sentInvites);
    m_receivedInvites = std::move(receivedInvites);
    // Emitted after both moves, so a slot never sees new sent invitations beside old received
    // ones.
    Q_EMIT inviteListChanged();
}

void TFriendsInviteStorage::setBlacklist(std::vector<TFriendBlacklistEntry> blacklist)
{
    m_blacklist = std::move(blacklist);
    Q_EMIT blacklistChanged();
}

}  // namespace marok::friends
