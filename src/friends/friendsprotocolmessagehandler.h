#pragma once

#include <QObject>

#include <memory>

namespace marok::friends {
class TFriendsStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageFriendSystemAction;
class GameserverMessageFriendSystemData;
}  // namespace marok::protobuf::protocol

namespace marok::friends {

// Keeps the friend system in step with the server and sends the player's friend actions.
class TFriendsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage,
                                            QObject* pParent = nullptr);
    ~TFriendsProtocolMessageHandler() override;

    std::shared_ptr<TFriendsStorage> getFriendsStorage() const { return m_pFriendsStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleFriendSystemDataMessage(
        const marok::protobuf::protocol::GameserverMessageFriendSystemData& Message);

Q_SIGNALS:
    void sendFriendSystemAction(const marok::protobuf::protocol::GameclientMessageFriendSystemAction& Message);

private:
    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

}  // namespace marok::friends
