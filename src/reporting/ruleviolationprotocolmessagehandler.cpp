#include "reporting/ruleviolationprotocolmessagehandler.h"

namespace marok::reporting {

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TRuleViolationProtocolMessageHandler::~TRuleViolationProtocolMessageHandler() = default;

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    const marok::protobuf::protocol::GameserverMessageMessage&)
{
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(
    const marok::protobuf::protocol::GameserverMessageTextForReport&)
{
}

}  // namespace marok::reporting
