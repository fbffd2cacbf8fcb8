#pragma once

#include <QObject>

#include <memory>

namespace marok::friends {

// Friend invitations sent and received.
class TFriendsInviteStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsInviteStorage(QObject* pParent = nullptr);
    ~TFriendsInviteStorage() override;
};

}  // namespace marok::friends
