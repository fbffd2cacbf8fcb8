#pragma once

#include "market/marketrecords.h"

#include <QObject>
#include <QString>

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

class TMarketStorage;

// Keeps the market storage in step with the server, asks the dialog to open, close and show the
// market's messages, and sends the player's market requests.
class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage, QObject* pParent = nullptr);
    ~TMarketProtocolMessageHandler() override;

    std::shared_ptr<TMarketStorage> getMarketStorage() const { return m_pMarketStorage; }

    // Type id 0 names no item and sends nothing.
    virtual void browseObject(quint16 typeId, bool hasTier, quint8 tier);
    virtual void browseOwnOffers();
    virtual void browseHistory();
    virtual void leaveMarket();
    virtual void cancelOffer(quint32 terminationTimestamp, quint32 terminationTimestampUniqueIdentifier);
    virtual void acceptOffer(quint32 terminationTimestamp, quint32 terminationTimestampUniqueIdentifier,
                             quint32 amount);
    // Any kind but 0 (buy) is a sell offer.
    virtual void createOffer(qint32 offerKind, quint16 typeId, bool hasTier, quint8 tier, quint32 amount,
                             quint64 piecePrice, bool anonymous);

public Q_SLOTS:
    // Server messages, as the session's queue passes them. An offer state the market does not
    // know throws std::runtime_error "unhandled enum value" before the storage changes.
    virtual void handleMarketEnterMessage(
        const marok::protobuf::protocol::GameserverMessageMarketEnter& MarketEnterMessage);
    virtual void handleMarketDetailMessage(
        const marok::protobuf::protocol::GameserverMessageMarketDetail& MarketDetailMessage);
    virtual void handleMarketLeaveMessage(
        const marok::protobuf::protocol::GameserverMessageMarketLeave& MarketLeaveMessage);
    virtual void handleMarketBrowseMessage(
        const marok::protobuf::protocol::GameserverMessageMarketBrowse& MarketBrowseMessage);
    // Only the market's mode; the chat handles the others.
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& MessageMessage);

Q_SIGNALS:
    void sendMarketBrowse(const marok::protobuf::protocol::GameclientMessageMarketBrowse& MarketBrowseMessage);
    void sendMarketLeave(const marok::protobuf::protocol::GameclientMessageMarketLeave& MarketLeaveMessage);
    void sendMarketCancel(const marok::protobuf::protocol::GameclientMessageMarketCancel& MarketCancelMessage);
    void sendMarketAccept(const marok::protobuf::protocol::GameclientMessageMarketAccept& MarketAcceptMessage);
    void sendMarketCreate(const marok::protobuf::protocol::GameclientMessageMarketCreate& MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(const QString& Message);

private:
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
};

}  // namespace marok::market
