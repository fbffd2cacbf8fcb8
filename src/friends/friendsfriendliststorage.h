#pragma once

#include "friends/frienddata.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::friends {

// The player's friends with their groups, as the server last sent them.
class TFriendsFriendListStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsFriendListStorage(QObject* pParent = nullptr);
    ~TFriendsFriendListStorage() override;

    const std::vector<TFriendListEntry>& friendList() const { return m_friendList; }
    // Replaces the whole list.
    void setFriendList(std::vector<TFriendListEntry> friendList);
    // The name of the first friend row of the account, else empty.
    QString mainCharacterNameOfAccount(quint32 accountID) const;

Q_SIGNALS:
    void friendListChanged();

private:
    std::vector<TFriendListEntry> m_friendList;
};

}  // namespace marok::friends
