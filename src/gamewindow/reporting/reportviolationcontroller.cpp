/*
 * Carries a rule violation report from a game action to the server. handleGameAction maps the
 * action to a report kind and its data, showReport refuses it while the lock runs or else resets
 * the state and opens the view, and the view then calls selectReportReason and submitReport. The
 * report kind links these steps: it decides the dialog type, the reasons offered and which
 * reference is sent. A sent report starts the lock, which ends by time or by the server's
 * confirmation.
 */
#include "gamewindow/reporting/reportviolationcontroller.h"

#include "chat/chatmessagemode.h"
#include "game/igamesession.h"
#include "gameactions/messageactions.h"
#include "gameactions/reportactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/reporting/reportreasons.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"

#include <QtDebug>

#include <exception>
#include <iterator>

namespace marok::gamewindow {

namespace {

// These values are also positions in the array in dialogType, the cases in
// ruleViolationReasonsForReportType and the kind passed to the protocol handler, so renumbering
// one of them affects all three.
constexpr int REPORT_KIND_NAME = 0;
constexpr int REPORT_KIND_STATEMENT = 1;
constexpr int REPORT_KIND_BOT = 2;
constexpr int REPORT_KIND_HIRELING = 3;
constexpr int REPORT_KIND_TEXT = 4;
constexpr int REPORT_ACTION_CHARACTER_NAME = 149;
constexpr int REPORT_ACTION_BOT = 150;
constexpr int REPORT_ACTION_HIRELING = 151;

}  // namespace

const QUrl TReportViolationController::DIALOG_URL(QStringLiteral("qrc:/qml/ReportViolationDialog.qml"));

TReportViolationController::TReportViolationController(std::shared_ptr<::shared::IClockService> pClock,
                                                       QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
{
}

TReportViolationController::~TReportViolationController() = default;

void TReportViolationController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TReportViolationController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_connections.disconnectAll();
    // The time of the last report is not reset here, so a running lock carries over into the next
    // session.
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler())
        m_connections.addConnection(
            connect(pHandler.get(), &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed,
                    this, &TReportViolationController::onRuleViolationReportConfirmedByServer));
}

void TReportViolationController::handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    const int type = pGameAction->getType();
    if (type == TGameActionReportStatement::TYPE_ID) {
        // The data is filled by position: character, statement, hireling reference, statement id,
        // text reference. Each branch sets only the reference of its own kind and leaves the
        // others 0.
        if (const auto* pReport = dynamic_cast<const TGameActionReportStatement*>(pGameAction.get()))
            showReport(REPORT_KIND_STATEMENT,
                       {pReport->getCharacterName(), pReport->getText(), 0, pReport->getStatementId(), 0});
    } else if (type == REPORT_ACTION_CHARACTER_NAME || type == REPORT_ACTION_BOT) {
        // Name and bot reports share one action class, so only the type number tells them apart.
        if (const auto* pReport = dynamic_cast<const TGameActionReportCharacter*>(pGameAction.get()))
            showReport(type == REPORT_ACTION_BOT ? REPORT_KIND_BOT : REPORT_KIND_NAME,
                       {pReport->getCharacterName(), QString(), 0, 0, 0});
    } else if (type == REPORT_ACTION_HIRELING) {
        if (const auto* pReport = dynamic_cast<const TGameActionReportHireling*>(pGameAction.get()))
            showReport(REPORT_KIND_HIRELING, {pReport->getName(), QString(), pReport->getHirelingId(), 0, 0});
    } else if (type == TGameActionReportText::TYPE_ID) {
        if (const auto* pReport = dynamic_cast<const TGameActionReportText*>(pGameAction.get()))
            showReport(REPORT_KIND_TEXT, {pReport->getCharacterName(), pReport->getText(), 0, 0, pReport->getValue()});
    } else if (type == TGameActionGetTextForReport::TYPE_ID) {
        // This action opens no dialog and is not held back by the lock; it only passes the
        // location and object on to the handler.
        const auto* pRequest = dynamic_cast<const TGameActionGetTextForReport*>(pGameAction.get());
        const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
        if (pRequest != nullptr && pHandler)
            pHandler->sendGetTextForReport(pRequest->getLocation(), pRequest->getObject());
    }
}

bool TReportViolationController::isReportLocked() const
{
    // Without a clock no time can be measured, so reports are then never locked.
    if (!m_hasLastReport || !m_pClock)
        return false;
    // The lock is 600000 ms and its end is exclusive: after a report at 1000000, a new one is
    // refused at 1599999 and allowed at 1600000.
    return m_pClock->currentTimestampMilliseconds() - m_lastReportMilliseconds < REPORT_LOCK_MILLISECONDS;
}

void TReportViolationController::publishReportTooSoon()
{
    const QString text = qtTrId("new_report_too_soon_error");
    const QColor colour = chat::getChatChannelColor(chat::EChatmessageMode::STATUS);
    // The same text goes out twice, under two different message numbers.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(157, text, colour));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(158, text, colour));
}

void TReportViolationController::showReport(int kind, const TReportViolationData& data)
{
    // Tested before anything is closed or overwritten, so a refused request leaves an open dialog
    // and its data as they were.
    if (isReportLocked()) {
        publishReportTooSoon();
        return;
    }
    closeDialog();
    m_reportKind = kind;
    m_reportData = data;
    m_selectedReasonName.clear();
    m_selectedReasonDescription.clear();
    // No reason is chosen yet. It has to be negative, because 0 is a real reason code for names.
    m_selectedReason = -1;
    // Reached from game actions: a view that fails to load is logged, never thrown on.
    try {
        // Built after the fields are set: the type, reasons, name and statement are CONSTANT
        // properties, so a view made earlier would get no signal of the new values.
        createDialogItem();
        showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The report dialog cannot be shown:" << error.what();
    }
}

QString TReportViolationController::dialogType() const
{
    static const char* const REPORT_DIALOG_TYPES[] = {"name", "statement", "bot", "hireling", "text"};
    // An unknown kind gives an empty string instead of reading past the array.
    if (m_reportKind < 0 || m_reportKind >= int(std::size(REPORT_DIALOG_TYPES)))
        return QString();
    return QString::fromLatin1(REPORT_DIALOG_TYPES[m_reportKind]);
}

QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList names;
    for (const TReportReason& reason : ruleViolationReasonsForReportType(m_reportKind))
        names.append(reason.name);
    return names;
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    // Built from the same kind as the names in ruleViolationReasons, so the index of a shown row
    // finds the same row here. For a name report, index 6 is "advertising_brand" and stores code
    // 2. An index outside the list keeps the earlier choice.
    const std::vector<TReportReason> reasons = ruleViolationReasonsForReportType(m_reportKind);
    if (ModelIndex < 0 || ModelIndex >= int(reasons.size()))
        return;
    const TReportReason& reason = reasons[std::size_t(ModelIndex)];
    m_selectedReasonName = reason.name;
    m_selectedReasonDescription = reason.description;
    m_selectedReason = reason.reason;
    Q_EMIT selectedReportReasonChanged();
}

void TReportViolationController::submitReport(const QString& Comment, const QString& Translation)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        closeDialog();
        return;
    }
    if (m_selectedReason < 0) {
        // The view offers "send" only with a reason; the dialog stays for the player to choose.
        qInfo() << "A report without a reason is not sent";
        return;
    }
    const bool bot = m_reportKind == REPORT_KIND_BOT;
    // Only the reference that belongs to the kind is sent, the other two go as 0.
    const quint32 statementId = m_reportKind == REPORT_KIND_STATEMENT ? m_reportData.statementId : 0;
    const quint32 hirelingReference = m_reportKind == REPORT_KIND_HIRELING ? m_reportData.hirelingReference : 0;
    const quint32 textReference = m_reportKind == REPORT_KIND_TEXT ? m_reportData.textReference : 0;
    try {
        // A bot report sends an empty translation, whatever the view passed in.
        pHandler->sendRuleViolationReport(m_reportKind, m_selectedReason, m_reportData.characterName, Comment,
                                          bot ? QString() : Translation, statementId, hirelingReference, textReference);
    } catch (const std::exception& error) {
        qWarning() << "The report cannot be sent:" << error.what();
        // After a failed send the dialog stays open and no lock starts, so the player can try
        // again at once.
        return;
    }
    // The lock starts only once the send has returned without throwing. Without a clock the flag
    // stays false.
    m_hasLastReport = m_pClock != nullptr;
    m_lastReportMilliseconds = m_pClock ? m_pClock->currentTimestampMilliseconds() : 0;
    closeDialog();
}

void TReportViolationController::cancelReport()
{
    closeDialog();
}

void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    // Clearing the flag is enough to lift the lock, since isReportLocked does not look at the
    // stored time without it.
    m_hasLastReport = false;
}

std::unique_ptr<TReportViolationPart> createReportViolationPart(const TFeaturePartContext& context,
                                                                std::shared_ptr<::shared::IClockService> pClock)
{
    auto pPart = std::make_unique<TReportViolationPart>(
        std::make_unique<TReportViolationController>(std::move(pClock), context.pEngine, context.pDialogPlaceholder));
    // The part already owns the controller when it is connected to the router.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
