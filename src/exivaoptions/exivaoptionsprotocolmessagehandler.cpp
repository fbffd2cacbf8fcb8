#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"

namespace marok::exivaoptions {

TExivaOptionsProtocolMessageHandler::TExivaOptionsProtocolMessageHandler(
    std::shared_ptr<TExivaOptionsStorage> pExivaOptionsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TExivaOptionsProtocolMessageHandler::~TExivaOptionsProtocolMessageHandler() = default;

void TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage(
    const marok::protobuf::protocol::GameserverMessageExivaSuppressed&)
{
}

void TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage(
    const marok::protobuf::protocol::GameserverMessageUpdateExivaOptions&)
{
}

}  // namespace marok::exivaoptions
