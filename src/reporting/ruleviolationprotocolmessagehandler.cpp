/*
 * Turns rule-violation reports and requests for a reportable text into protocol messages, and two
 * server messages into signals for the rest of the client. Reporting a text starts with a round
 * trip: sendGetTextForReport names the object, and the answer comes back through
 * handleTextForReportMessage as a game action. The handler remembers neither requests nor reports,
 * so an answer or a confirmation is passed on without being matched to what caused it.
 */
#include "reporting/ruleviolationprotocolmessagehandler.h"

#include "gameactions/reportactions.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_chatmessage_mode.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protocol/gameactioncontexthelper.h"

#include <stdexcept>

namespace marok::reporting {

namespace {

// Inclusive: reasons 0 to 20 pass, 21 throws.
constexpr int RULE_VIOLATION_LAST_REASON = 20;

// Maps case by case instead of casting, so the callers' numbers 0 to 4 need not equal the
// protocol's values. A new kind needs its own case here, or it throws.
marok::protobuf::protocol::RULEVIOLATION ruleViolationKindToProtocol(int kind)
{
    namespace pb = marok::protobuf::protocol;
    switch (kind) {
    case 0:
        return pb::RULEVIOLATION_NAME_REPORT;
    case 1:
        return pb::RULEVIOLATION_STATEMENT_REPORT;
    case 2:
        return pb::RULEVIOLATION_BOT_REPORT;
    case 3:
        return pb::RULEVIOLATION_HIRELING_NAME_REPORT;
    case 4:
        return pb::RULEVIOLATION_TEXT_REPORT;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

}  // namespace

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper, QObject* pParent)
    : QObject(pParent)
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TRuleViolationProtocolMessageHandler::~TRuleViolationProtocolMessageHandler() = default;

void TRuleViolationProtocolMessageHandler::sendRuleViolationReport(int kind, int reason, const QString& characterName,
                                                                   const QString& comment, const QString& translation,
                                                                   quint32 statementId, quint32 hirelingReference,
                                                                   quint32 textReference)
{
    marok::protobuf::protocol::GameclientMessageRuleViolationReport report;
    report.set_report_type(ruleViolationKindToProtocol(kind));
    // Checked while still signed, as the cast below would turn -1 into 4294967295. A bad kind or
    // reason throws before the emit, so no partly filled report gets out.
    if (reason < 0 || reason > RULE_VIOLATION_LAST_REASON)
        throw std::invalid_argument("Invalid enum value");
    report.set_reason(static_cast<quint32>(reason));
    report.set_character_name(characterName.toStdString());
    report.set_comment(comment.toStdString());
    report.set_translation(translation.toStdString());
    // All three references are written whatever the kind; choosing values for those that a kind
    // has no use for is up to the caller.
    report.set_statement_id(statementId);
    report.set_hireling_id(hirelingReference);
    report.set_text_id(textReference);
    // The argument selects the signal of the same name, not this method, so this does not recurse.
    Q_EMIT sendRuleViolationReport(report);
}

void TRuleViolationProtocolMessageHandler::sendGetTextForReport(
    const std::shared_ptr<marok::gameactions::IGameActionContext>& pPosition,
    const std::shared_ptr<marok::gameactions::IGameActionContext>& pObject)
{
    marok::protobuf::protocol::GameclientMessageGetTextForReport request;
    // Position and object come from two separate contexts. The helper given to the constructor is
    // needed here; sending a report does without it.
    m_pGameActionContextHelper->fillObjectPosition(pPosition, *request.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(pObject, *request.mutable_object());
    Q_EMIT sendGetTextForReport(request);
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    const marok::protobuf::protocol::GameserverMessageMessage& Message)
{
    // The mode alone counts as the confirmation; the message's text is not looked at, and other
    // modes are ignored here.
    if (Message.mode() == marok::protobuf::protocol::CHATMESSAGE_MODE_REPORT)
        Q_EMIT ruleViolationReportConfirmed();
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(
    const marok::protobuf::protocol::GameserverMessageTextForReport& Message)
{
    // The action gets its own QString copies, so it can outlive the protocol message.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionReportText>(
        QString::fromStdString(Message.character_name()), Message.statement_id(),
        QString::fromStdString(Message.text())));
}

}  // namespace marok::reporting
