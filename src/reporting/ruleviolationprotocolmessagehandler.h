#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protocol {
class TGameActionContextHelper;
}
namespace marok::protobuf::protocol {
class GameclientMessageGetTextForReport;
class GameclientMessageRuleViolationReport;
class GameserverMessageMessage;
class GameserverMessageTextForReport;
}  // namespace marok::protobuf::protocol

namespace marok::reporting {

// Sends the player's rule-violation reports and shows the server's answers.
class TRuleViolationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TRuleViolationProtocolMessageHandler(
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        QObject* pParent = nullptr);
    ~TRuleViolationProtocolMessageHandler() override;

    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);
    virtual void handleTextForReportMessage(const marok::protobuf::protocol::GameserverMessageTextForReport& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendRuleViolationReport(const marok::protobuf::protocol::GameclientMessageRuleViolationReport& Message);
    void sendGetTextForReport(const marok::protobuf::protocol::GameclientMessageGetTextForReport& Message);

private:
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

}  // namespace marok::reporting
