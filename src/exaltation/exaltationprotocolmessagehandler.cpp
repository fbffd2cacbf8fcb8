#include "exaltation/exaltationprotocolmessagehandler.h"

namespace marok::exaltation {

TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(
    std::shared_ptr<TExaltationStorage> pExaltationStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationProtocolMessageHandler::~TExaltationProtocolMessageHandler() = default;

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const marok::protobuf::protocol::GameserverMessageExaltationBaseData&)
{
}

void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const marok::protobuf::protocol::GameserverMessageCloseExaltationDialog&)
{
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const marok::protobuf::protocol::GameserverMessageExaltationDialogRefresh&)
{
}

void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const marok::protobuf::protocol::GameserverMessageExaltationHistory&)
{
}

void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const marok::protobuf::protocol::GameserverMessageExaltationResult&)
{
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

}  // namespace marok::exaltation
