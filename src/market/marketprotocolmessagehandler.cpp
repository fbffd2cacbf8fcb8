#include "market/marketprotocolmessagehandler.h"

namespace marok::market {

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

void TMarketProtocolMessageHandler::handleMarketEnterMessage(
    const marok::protobuf::protocol::GameserverMessageMarketEnter&)
{
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(
    const marok::protobuf::protocol::GameserverMessageMarketLeave&)
{
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(
    const marok::protobuf::protocol::GameserverMessageMarketDetail&)
{
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(
    const marok::protobuf::protocol::GameserverMessageMarketBrowse&)
{
}

void TMarketProtocolMessageHandler::handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage&) { }

}  // namespace marok::market
