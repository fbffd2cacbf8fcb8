#pragma once

#include <QObject>

#include <memory>

namespace marok::friends {

// The player's friends with their groups.
class TFriendsFriendListStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsFriendListStorage(QObject* pParent = nullptr);
    ~TFriendsFriendListStorage() override;
};

}  // namespace marok::friends
