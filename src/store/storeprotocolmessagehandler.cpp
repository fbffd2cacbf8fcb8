/*
 * Receives the server's store messages on behalf of the session and holds the storages that the
 * request methods of the same class work on. Of the handlers here, the one for the store button's
 * deep link has an effect: it converts the link and passes it on as a signal, without touching
 * either storage. The others accept their message and change nothing.
 */
#include "store/storeprotocolmessagehandler.h"

#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protocol/protocolstructureconversions.h"

namespace marok::store {

// Takes shared ownership, so both storages live at least as long as this object. The store storage
// must not be null, because openStore and openTransactionHistory use it without a test.
TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(
    std::shared_ptr<TStoreStorage> pStoreStorage, std::shared_ptr<marok::market::TMarketStorage> pMarketStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pStoreStorage(std::move(pStoreStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageLoginSuccess&)
{
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(
    const marok::protobuf::protocol::GameserverMessageStoreCategories&)
{
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(
    const marok::protobuf::protocol::GameserverMessageStoreOffers&)
{
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const marok::protobuf::protocol::GameserverMessageRequestPurchaseData&)
{
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageCreditBalance&)
{
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageUpdatingShopBalance&)
{
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const marok::protobuf::protocol::GameserverMessageTransactionHistory&)
{
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(
    const marok::protobuf::protocol::GameserverMessageStoreSuccess&)
{
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(
    const marok::protobuf::protocol::GameserverMessageStoreError&)
{
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const marok::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message)
{
    // The conversion finishes before the signal goes out, so if it throws, no receiver hears of
    // the link. The emitted type is the one openStore takes, so a receiver can hand it straight
    // back.
    Q_EMIT storeButtonDeeplinkChanged(marok::protocol::convertStoreOpenParameters(Message.deeplink()));
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const marok::protobuf::protocol::GameserverMessageStoreButtonIndicators&)
{
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(
    const marok::protobuf::protocol::GameserverMessageOfferDescription&)
{
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    const marok::protobuf::protocol::GameserverMessageTransactionDetails&)
{
}

}  // namespace marok::store
