#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances
namespace marok::trade {
class TNPCTradeStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageBuyObject;
class GameclientMessageCloseNPCTrade;
class GameclientMessageInspectObject;
class GameclientMessageLookNPCTrade;
class GameclientMessageSellObject;
class GameserverMessageCloseNPCTrade;
class GameserverMessageDead;
class GameserverMessageNPCOffer;
class GameserverMessagePlayerGoods;
class GameserverMessageResourceBalance;
}  // namespace marok::protobuf::protocol

namespace marok::trade {

// Keeps the NPC trade in step with the server and sends the player's purchases and sales.
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TNPCTradeProtocolMessageHandler(
        std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TNPCTradeProtocolMessageHandler() override;

    std::shared_ptr<TNPCTradeStorage> getNPCTradeStorage() const { return m_pNPCTradeStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    using TObjectPtr = std::shared_ptr<marok::appearances::TAppearanceInstance>;

    // The player's close clears the trade at once, without waiting for the server.
    virtual void closeNPCTrade();
    virtual void lookAtNPCTradeObject(const TObjectPtr& pObject);
    virtual void inspectNPCTradeObject(const TObjectPtr& pObject);
    // An amount above 65535 does not fit the request and is refused with a warning.
    virtual void buyObject(const TObjectPtr& pObject, quint32 amount, bool ignoreCapacity, bool useShoppingBags);
    virtual void sellObject(const TObjectPtr& pObject, quint32 amount, bool keepEquipped);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleNPCOfferMessage(const marok::protobuf::protocol::GameserverMessageNPCOffer& Message);
    virtual void handlePlayerGoodsMessage(const marok::protobuf::protocol::GameserverMessagePlayerGoods& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleCloseNPCTradeMessage(const marok::protobuf::protocol::GameserverMessageCloseNPCTrade& Message);
    virtual void handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead& Message);

Q_SIGNALS:
    // The server opened or ended a trade with an NPC: its widget follows.
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(const marok::protobuf::protocol::GameclientMessageCloseNPCTrade& Message);
    void sendLookNPCTrade(const marok::protobuf::protocol::GameclientMessageLookNPCTrade& Message);
    void sendInspectObject(const marok::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendBuyObject(const marok::protobuf::protocol::GameclientMessageBuyObject& Message);
    void sendSellObject(const marok::protobuf::protocol::GameclientMessageSellObject& Message);

private:
    void resetStorage();

    std::shared_ptr<TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::trade
