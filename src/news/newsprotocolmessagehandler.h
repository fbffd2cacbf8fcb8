#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageMarkGameNewsAsRead;
class GameserverMessageLoginSuccess;
class GameserverMessageShowGameNews;
}  // namespace marok::protobuf::protocol

namespace marok::news {

// Shows the server's game news and marks them read.
class TNewsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TNewsProtocolMessageHandler(QObject* pParent = nullptr);
    ~TNewsProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleShowGameNewsMessage(const marok::protobuf::protocol::GameserverMessageShowGameNews& Message);

Q_SIGNALS:
    void sendMarkGameNewsAsRead(const marok::protobuf::protocol::GameclientMessageMarkGameNewsAsRead& Message);
};

}  // namespace marok::news
