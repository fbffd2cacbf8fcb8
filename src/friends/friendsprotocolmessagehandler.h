#pragma once

#include "friends/frienddata.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::friends {
class TFriendsStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageFriendSystemAction;
class GameserverMessageFriendSystemData;
}  // namespace marok::protobuf::protocol

namespace marok::friends {

// Keeps the friend system in step with the server and sends the player's friend actions. The
// social dialog's pages call the request operations directly.
class TFriendsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage,
                                            QObject* pParent = nullptr);
    ~TFriendsProtocolMessageHandler() override;

    std::shared_ptr<TFriendsStorage> getFriendsStorage() const { return m_pFriendsStorage; }

    // A friend group outside the protocol's four is logged and the request is not sent.
    void requestFriendList();
    void requestInviteList();
    void requestBlacklist();
    void sendInvite(quint32 accountID);
    void acceptInvite(quint32 accountID, EFriendGroup friendGroup);
    void declineInvite(quint32 accountID);
    void cancelInvite(quint32 accountID);
    void addToBlacklist(quint32 accountID);
    void removeFromBlacklist(quint32 accountID);
    void removeFriend(quint32 accountID);
    void changeFriendGroup(quint32 accountID, EFriendGroup friendGroup);
    void searchAccount(const QString& searchText);
    void requestBadges();
    void changeBadgeVisibility(quint32 badgeID, bool visible);
    // 0 clears the title.
    void setCharacterTitle(quint8 titleID);
    void requestSettings();
    void changeSetting(const TVisibilitySetting& setting);

public Q_SLOTS:
    // Server messages, as the session's queue passes them. A friend group outside the
    // protocol's four throws, and nothing of the message is stored.
    virtual void handleFriendSystemDataMessage(
        const marok::protobuf::protocol::GameserverMessageFriendSystemData& Message);

Q_SIGNALS:
    void sendFriendSystemAction(const marok::protobuf::protocol::GameclientMessageFriendSystemAction& Message);
    void errorReceived();
    void cannotUseFriendSystemError();
    void genericFriendSystemError(const QString& ErrorText);
    void newFriendInviteReceived();
    void newFriendshipReceived();

private:
    void handleError(const marok::protobuf::protocol::GameserverMessageFriendSystemData& Message);
    void sendAccountAction(int action, quint32 accountID);
    void sendGroupAction(int action, quint32 accountID, EFriendGroup friendGroup);
    void sendAction(const marok::protobuf::protocol::GameclientMessageFriendSystemAction& Message);

    std::shared_ptr<TFriendsStorage> m_pFriendsStorage;
};

}  // namespace marok::friends
