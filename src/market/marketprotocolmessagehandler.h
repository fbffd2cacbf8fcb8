#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class GameclientMessageMarketLeave;
class GameserverMessageMarketBrowse;
class GameserverMessageMarketDetail;
class GameserverMessageMarketEnter;
class GameserverMessageMarketLeave;
class GameserverMessageMessage;
}  // namespace marok::protobuf::protocol

namespace marok::market {

// Keeps the market in step with the server and sends the player's market requests.
class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(QObject* pParent = nullptr);
    ~TMarketProtocolMessageHandler() override;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleMarketEnterMessage(const marok::protobuf::protocol::GameserverMessageMarketEnter& Message);
    virtual void handleMarketLeaveMessage(const marok::protobuf::protocol::GameserverMessageMarketLeave& Message);
    virtual void handleMarketDetailMessage(const marok::protobuf::protocol::GameserverMessageMarketDetail& Message);
    virtual void handleMarketBrowseMessage(const marok::protobuf::protocol::GameserverMessageMarketBrowse& Message);
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);

Q_SIGNALS:
    void sendMarketLeave(const marok::protobuf::protocol::GameclientMessageMarketLeave& Message);
    void sendMarketBrowse(const marok::protobuf::protocol::GameclientMessageMarketBrowse& Message);
    void sendMarketCancel(const marok::protobuf::protocol::GameclientMessageMarketCancel& Message);
    void sendMarketAccept(const marok::protobuf::protocol::GameclientMessageMarketAccept& Message);
    void sendMarketCreate(const marok::protobuf::protocol::GameclientMessageMarketCreate& Message);
};

}  // namespace marok::market
