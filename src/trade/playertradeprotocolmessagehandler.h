#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances
namespace marok::trade {
class TPlayerTradeStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageAcceptTrade;
class GameclientMessageInspectObject;
class GameclientMessageLookTrade;
class GameclientMessageRejectTrade;
class GameserverMessageCloseTrade;
class GameserverMessageCounterOffer;
class GameserverMessageOwnOffer;
}  // namespace marok::protobuf::protocol

namespace marok::trade {

// Keeps a trade between players in step with the server.
class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeProtocolMessageHandler(
        std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TPlayerTradeProtocolMessageHandler() override;

    std::shared_ptr<TPlayerTradeStorage> getPlayerTradeStorage() const { return m_pPlayerTradeStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    virtual void acceptTrade();
    // Clears the trade at once; the widget closes on the server's close message.
    virtual void rejectTrade();
    // The side is 0 (own) or 1 (counter); any other throws std::runtime_error before sending.
    virtual void lookAtTradeObject(quint32 slotIndex, int side);
    virtual void inspectTradeObject(quint32 slotIndex, int side);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleOwnOfferMessage(const marok::protobuf::protocol::GameserverMessageOwnOffer& Message);
    virtual void handleCounterOfferMessage(const marok::protobuf::protocol::GameserverMessageCounterOffer& Message);
    virtual void handleCloseTradeMessage(const marok::protobuf::protocol::GameserverMessageCloseTrade& Message);

Q_SIGNALS:
    // A trade with another player started with the own offer, or ended: its widget follows.
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const marok::protobuf::protocol::GameclientMessageLookTrade& Message);
    void sendInspectObject(const marok::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendAcceptTrade(const marok::protobuf::protocol::GameclientMessageAcceptTrade& Message);
    void sendRejectTrade(const marok::protobuf::protocol::GameclientMessageRejectTrade& Message);

private:
    template <typename Message>
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> offerObjects(const Message& message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::trade
