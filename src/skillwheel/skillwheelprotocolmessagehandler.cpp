#include "skillwheel/skillwheelprotocolmessagehandler.h"

namespace marok::skillwheel {

TSkillWheelProtocolMessageHandler::TSkillWheelProtocolMessageHandler(
    std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSkillWheelStorage(std::move(pSkillWheelStorage))
{
}

TSkillWheelProtocolMessageHandler::~TSkillWheelProtocolMessageHandler() = default;

void TSkillWheelProtocolMessageHandler::handleSkillGridMessage(
    const marok::protobuf::protocol::GameserverMessageSkillGrid&)
{
}

void TSkillWheelProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

}  // namespace marok::skillwheel
