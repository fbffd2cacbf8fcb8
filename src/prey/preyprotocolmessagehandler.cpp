#include "prey/preyprotocolmessagehandler.h"

namespace marok::prey {

TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(
    std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QObject* pParent)
    : QObject(pParent)
    , m_pPreyStorage(std::move(pPreyStorage))
    , m_pPreyHuntingTaskStorage(std::move(pPreyHuntingTaskStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(
    const marok::protobuf::protocol::GameserverMessagePreyTimeLeft&)
{
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(const marok::protobuf::protocol::GameserverMessagePreyData&) { }

void TPreyProtocolMessageHandler::handlePreyPricesMessage(const marok::protobuf::protocol::GameserverMessagePreyPrices&)
{
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog&)
{
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData&)
{
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData&)
{
}

}  // namespace marok::prey
