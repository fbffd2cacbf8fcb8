/*
 * Keeps the friend list, replaces it as a whole, and finds a character name by account.
 */
#include "friends/friendsfriendliststorage.h"

namespace marok::friends {

TFriendsFriendListStorage::TFriendsFriendListStorage(QObject* pParent)
    : QObject(pParent)
{
}

TFriendsFriendListStorage::~TFriendsFriendListStorage() = default;

void TFriendsFriendListStorage::setFriendList(std::vector<TFriendListEntry> friendList)
{
    m_friendList = std::move(friendList);
    Q_EMIT friendListChanged();
}

QString TFriendsFriendListStorage::mainCharacterNameOfAccount(quint32 accountID) const
{
    // Row order decides: with two rows for one account, the earlier one supplies the name.
    for (const TFriendListEntry& entry : m_friendList) {
        if (entry.character.accountID == accountID)
            return entry.character.characterName;
    }
    return {};
}

}  // namespace marok::friends
