#include "game/edittextprotocolmessagehandler.h"

namespace marok::game {

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::handleEditTextMessage(const marok::protobuf::protocol::GameserverMessageEditText&)
{
}

void TEditTextProtocolMessageHandler::handleEditListMessage(const marok::protobuf::protocol::GameserverMessageEditList&)
{
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const marok::protobuf::protocol::GameserverMessageEditGuildMessage&)
{
}

}  // namespace marok::game
