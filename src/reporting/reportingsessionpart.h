#pragma once

#include <memory>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::reporting {

class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;

// The reports of one game session: the rule-violation and bug-report protocol message handlers. The
// session runs each step inside its building operation of the same name; a step replaces what an
// earlier run built.
class TReportingSessionPart
{
public:
    TReportingSessionPart();
    ~TReportingSessionPart();
    TReportingSessionPart(const TReportingSessionPart&) = delete;
    TReportingSessionPart& operator=(const TReportingSessionPart&) = delete;

    void createProtocolMessageHandlers();
    // Throws std::logic_error before the handlers exist.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the senders exist.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler() const
    {
        return m_pRuleViolationProtocolMessageHandler;
    }
    std::shared_ptr<TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const
    {
        return m_pBugReportProtocolMessageHandler;
    }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setRuleViolationProtocolMessageHandler(
        std::shared_ptr<TRuleViolationProtocolMessageHandler> pRuleViolationProtocolMessageHandler);
    void setBugReportProtocolMessageHandler(
        std::shared_ptr<TBugReportProtocolMessageHandler> pBugReportProtocolMessageHandler);

private:
    std::shared_ptr<TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
};

}  // namespace marok::reporting
