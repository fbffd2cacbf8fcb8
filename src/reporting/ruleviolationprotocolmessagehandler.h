#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class IGameActionContext;
}  // namespace marok::gameactions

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

    // Kind 0 name, 1 statement, 2 bot, 3 hireling name, 4 text; reason 0 to 20. Another kind
    // throws std::runtime_error "unhandled enum value", another reason std::invalid_argument
    // "Invalid enum value"; either sends nothing.
    void sendRuleViolationReport(int kind, int reason, const QString& characterName, const QString& comment,
                                 const QString& translation, quint32 statementId, quint32 hirelingReference,
                                 quint32 textReference);
    // Asks the server for the text of the written object at the place.
    void sendGetTextForReport(const std::shared_ptr<marok::gameactions::IGameActionContext>& pPosition,
                              const std::shared_ptr<marok::gameactions::IGameActionContext>& pObject);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleMessageMessage(const marok::protobuf::protocol::GameserverMessageMessage& Message);
    virtual void handleTextForReportMessage(const marok::protobuf::protocol::GameserverMessageTextForReport& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The server took the last report.
    void ruleViolationReportConfirmed();
    void sendRuleViolationReport(const marok::protobuf::protocol::GameclientMessageRuleViolationReport& Message);
    void sendGetTextForReport(const marok::protobuf::protocol::GameclientMessageGetTextForReport& Message);

private:
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

}  // namespace marok::reporting
