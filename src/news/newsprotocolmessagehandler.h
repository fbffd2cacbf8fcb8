#pragma once

#include "news/newsentry.h"

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageMarkGameNewsAsRead;
class GameserverMessageLoginSuccess;
class GameserverMessageShowGameNews;
}  // namespace marok::protobuf::protocol

namespace marok::news {

class TNewsStorage;

// The game server's news messages of one session: it points the player at the news entry of a
// type and is told which entries the player read.
class TNewsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TNewsProtocolMessageHandler(QObject* pParent = nullptr);
    ~TNewsProtocolMessageHandler() override;

    virtual void setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage);
    virtual void markGameNewsAsRead(TNewsEntryID id, bool selectedActively);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleShowGameNewsMessage(const marok::protobuf::protocol::GameserverMessageShowGameNews& Message);

Q_SIGNALS:
    void sendMarkGameNewsAsRead(const marok::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& Message);
    void showGameNewsMessage(int NewsType, bool NotificationOnly);

private:
    std::shared_ptr<TNewsStorage> m_pNewsStorage;
};

}  // namespace marok::news
