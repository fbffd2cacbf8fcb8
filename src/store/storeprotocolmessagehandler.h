/*
 * Declares the QObject that stands between the store and the connection to the server. Messages
 * from the server come in through virtual slots, and requests go out as signals that each carry a
 * finished protobuf message, so the class needs no knowledge of how messages are transported. The
 * two storages are shared with whoever else holds them and can be fetched through the getters.
 * Protobuf and storage types are only forward-declared, which is enough for references and shared
 * pointers; code that reads a message or calls a storage must include the full definition.
 */
#pragma once

#include "protocol/storeopenparameters.h"

#include <QObject>

#include <memory>

namespace marok::market {
class TMarketStorage;
}
namespace marok::store {
class TStoreStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageBuyStoreOffer;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageOpenTransactionHistory;
class GameclientMessageRequestStoreCategories;
class GameclientMessageRequestStoreOffers;
class GameclientMessageStoreEvent;
class GameclientMessageTransferCurrency;
class GameserverMessageCreditBalance;
class GameserverMessageLoginSuccess;
class GameserverMessageOfferDescription;
class GameserverMessageRequestPurchaseData;
class GameserverMessageSetStoreButtonDeeplink;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageStoreCategories;
class GameserverMessageStoreError;
class GameserverMessageStoreOffers;
class GameserverMessageStoreSuccess;
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class GameserverMessageUpdatingShopBalance;
}  // namespace marok::protobuf::protocol

namespace marok::store {

// Keeps the store in step with the server and sends the player's store requests.
class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The parent, if given, deletes this object in the usual Qt way; the storages are released
    // then, but live on while others still share them.
    TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage,
                                 std::shared_ptr<marok::market::TMarketStorage> pMarketStorage,
                                 QObject* pParent = nullptr);
    ~TStoreProtocolMessageHandler() override;

    // Returns another shared owner, so the storage stays valid for the caller even after the
    // handler is gone.
    std::shared_ptr<TStoreStorage> getStoreStorage() const { return m_pStoreStorage; }
    std::shared_ptr<marok::market::TMarketStorage> getMarketStorage() const { return m_pMarketStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // The slots are virtual, so a subclass can replace the reaction to a message and existing
    // connections reach the override. Messages come by reference; an override that needs one after
    // it returns has to copy it.
    virtual void handleStoreCategoriesMessage(
        const marok::protobuf::protocol::GameserverMessageStoreCategories& Message);
    virtual void handleStoreOffersMessage(const marok::protobuf::protocol::GameserverMessageStoreOffers& Message);
    virtual void handleRequestPurchaseDataMessage(
        const marok::protobuf::protocol::GameserverMessageRequestPurchaseData& Message);
    virtual void handleCreditBalanceMessage(const marok::protobuf::protocol::GameserverMessageCreditBalance& Message);
    virtual void handleUpdatingShopBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageUpdatingShopBalance& Message);
    virtual void handleTransactionHistoryMessage(
        const marok::protobuf::protocol::GameserverMessageTransactionHistory& Message);
    virtual void handleStoreSuccessMessage(const marok::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    virtual void handleStoreErrorMessage(const marok::protobuf::protocol::GameserverMessageStoreError& Message);
    // Ends in storeButtonDeeplinkChanged, emitted for each such message, even if the link equals
    // the previous one.
    virtual void handleSetStoreButtonDeeplinkMessage(
        const marok::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message);
    virtual void handleStoreButtonIndicatorsMessage(
        const marok::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    virtual void handleOfferDescriptionMessage(
        const marok::protobuf::protocol::GameserverMessageOfferDescription& Message);
    virtual void handleTransactionDetailsMessage(
        const marok::protobuf::protocol::GameserverMessageTransactionDetails& Message);

Q_SIGNALS:
    // Emitted by openStore, and only while the storage has no categories. As with the other send
    // signals, the message is a temporary or local of the emitting method, so a directly connected
    // receiver must not keep the reference.
    void sendRequestStoreCategories(const marok::protobuf::protocol::GameclientMessageRequestStoreCategories& Message);
    // Emitted on every openStore that gets past its parameter conversion, after the category
    // request if there is one.
    void sendRequestStoreOffers(const marok::protobuf::protocol::GameclientMessageRequestStoreOffers& Message);
    // Carries every kind of purchase as well as the confirmation; the message's offer type tells
    // them apart.
    void sendBuyStoreOffer(const marok::protobuf::protocol::GameclientMessageBuyStoreOffer& Message);
    void sendOpenTransactionHistory(const marok::protobuf::protocol::GameclientMessageOpenTransactionHistory& Message);
    void sendGetTransactionHistory(const marok::protobuf::protocol::GameclientMessageGetTransactionHistory& Message);
    void sendTransferCurrency(const marok::protobuf::protocol::GameclientMessageTransferCurrency& Message);
    // One signal for several events: viewing an offer, using a filter, sorting and closing the
    // store. Each sets a different extra field beside the event type.
    void sendStoreEvent(const marok::protobuf::protocol::GameclientMessageStoreEvent& Message);
    void sendGetOfferDescription(const marok::protobuf::protocol::GameclientMessageGetOfferDescription& Message);
    void sendRequestTransactionDetails(
        const marok::protobuf::protocol::GameclientMessageGetTransactionDetails& Message);
    // The store button's new deep link: where a click on it opens the store.
    void storeButtonDeeplinkChanged(const marok::store::TStoreOpenParameters& StoreDeeplink);

private:
    // The store storage is what openStore reads for categories and where the search text and the
    // emptied transaction history go.
    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<marok::market::TMarketStorage> m_pMarketStorage;
};

}  // namespace marok::store
