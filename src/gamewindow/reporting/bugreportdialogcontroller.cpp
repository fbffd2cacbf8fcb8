/*
 * Turns report actions from the router into an open bug report form and sends the filled form
 * through the session's handler. handleGameAction tests the permission flag set by the server,
 * then a show method resets the form, stores the preselection and its context, and opens the view.
 * The view answers through requestSendBugReport, which picks the handler call by classification
 * and closes the dialog. The stored coordinate and typo texts last only until the next
 * closeDialog, so a show method has to fill them after that call.
 */
#include "gamewindow/reporting/bugreportdialogcontroller.h"

#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/messageactions.h"
#include "gameactions/reportactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "reporting/bugreportprotocolmessagehandler.h"

#include <QtDebug>

#include <exception>
#include <iterator>

namespace marok::gamewindow {

namespace {

constexpr int REPORT_OTHER_BUG_ACTION = 170;
// The position in this array is the classification index, so the order must match the
// CLASSIFICATION constants in the header: map 0, typo 1, technical 2, other 3. Its length is also
// the upper bound for the index accepted when sending.
const char* const BUG_REPORT_CLASSIFICATION_TEXT_IDS[] = {"bugreport_type_map", "bugreport_type_typo",
                                                          "bugreport_type_technical", "bugreport_type_other"};

}  // namespace

const QUrl TBugReportDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/BugReportDialog.qml"));

TBugReportDialogController::TBugReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QStringList TBugReportDialogController::classifications() const
{
    QStringList texts;
    for (const char* textId : BUG_REPORT_CLASSIFICATION_TEXT_IDS)
        texts.append(qtTrId(textId));
    return texts;
}

void TBugReportDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    // The permission belongs to one session. It stays false until the new session's handler
    // signals it, and a null session leaves it false.
    m_canReportBugs = false;
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
        m_connections.addConnection(connect(pHandler.get(),
                                            &game::TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
                                            &TBugReportDialogController::onCanReportBugsSettingReceived));
}

void TBugReportDialogController::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    m_canReportBugs = CanReportBugs;
}

void TBugReportDialogController::handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction)
{
    using namespace marok::gameactions;
    // A null action becomes type 0 here instead of being dereferenced.
    const int type = pGameAction ? pGameAction->getType() : 0;
    if (type != REPORT_OTHER_BUG_ACTION && type != TGameActionReportMapBug::TYPE_ID
        && type != TGameActionReportTypo::TYPE_ID)
        return;
    // Tested after the type filter, so that only report actions, not everything on the router, can
    // bring up the status line.
    if (!m_canReportBugs) {
        Q_EMIT publishGameAction(
            std::make_shared<TGameActionSetStatusLine>(qtTrId("bugreport_not_authorised"), QColor(240, 240, 240)));
        return;
    }
    if (type == REPORT_OTHER_BUG_ACTION) {
        showReportOtherDialog();
    } else if (const auto* pMapBug = dynamic_cast<const TGameActionReportMapBug*>(pGameAction.get())) {
        showReportMapBugDialog(pMapBug->getCoordinate());
    } else if (const auto* pTypo = dynamic_cast<const TGameActionReportTypo*>(pGameAction.get())) {
        // The chat's action carries the speaker first, then the text that was said.
        showReportTypoDialog(pTypo->getTypo(), pTypo->getComment());
    }
}

void TBugReportDialogController::showReportOtherDialog()
{
    closeDialog();
    openForm();
}

void TBugReportDialogController::showReportMapBugDialog(const marok::worldmap::TWorldMapCoordinate& ReportedCoordinate)
{
    // Has to come first: closeDialog resets the classification and the coordinate, and called
    // later it would open the form as "other" without the field.
    closeDialog();
    m_preselectedClassification = CLASSIFICATION_MAP;
    m_reportedCoordinate = ReportedCoordinate;
    openForm();
}

void TBugReportDialogController::showReportTypoDialog(const QString& SpeakerName, const QString& Text)
{
    closeDialog();
    m_preselectedClassification = CLASSIFICATION_TYPO;
    m_typoSpeaker = SpeakerName;
    m_typoText = Text;
    openForm();
}

void TBugReportDialogController::openForm()
{
    // Reached from game actions: a view that fails to load is logged, never thrown on.
    try {
        // The view is built after the fields are filled, because the preselection is a CONSTANT
        // property and its change would not be signalled to an existing view.
        createDialogItem();
        showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The bug report dialog cannot be shown:" << error.what();
    }
}

void TBugReportDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // Resetting here keeps one report's context out of the next: a form opened as "other" must not
    // carry the field or the quoted speech of an earlier one.
    m_preselectedClassification = CLASSIFICATION_OTHER;
    m_reportedCoordinate = marok::worldmap::TWorldMapCoordinate();
    m_typoSpeaker.clear();
    m_typoText.clear();
}

void TBugReportDialogController::requestClose()
{
    closeDialog();
}

marok::worldmap::TWorldMapCoordinate TBugReportDialogController::reportPosition() const
{
    // A coordinate of all zeros counts as none given; one component other than zero is enough to
    // use it, so (0, 0, 7) is returned as it is. Otherwise the player's own position stands in,
    // for a map bug chosen by hand in a form opened without a field.
    if (m_reportedCoordinate.x != 0 || m_reportedCoordinate.y != 0 || m_reportedCoordinate.z != 0)
        return m_reportedCoordinate;
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    return pPlayer ? pPlayer->getPosition() : marok::worldmap::TWorldMapCoordinate();
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, const QString& Comment)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBugReportProtocolMessageHandler() : nullptr;
    if (pHandler) {
        // An index outside 0 to 3 is sent as "other" rather than dropped: both -1 and 4 become 3.
        const int classification = ClassificationIndex >= 0
                && ClassificationIndex < int(std::size(BUG_REPORT_CLASSIFICATION_TEXT_IDS))
            ? ClassificationIndex
            : CLASSIFICATION_OTHER;
        switch (classification) {
        case CLASSIFICATION_MAP:
            pHandler->sendMapBugReport(Comment, reportPosition());
            break;
        case CLASSIFICATION_TYPO:
            // If the player picks the typo class in a form opened for something else, speaker and
            // text are empty here.
            pHandler->sendTypoReport(Comment, m_typoSpeaker, m_typoText);
            break;
        case CLASSIFICATION_TECHNICAL:
            pHandler->sendBugReportCategory2(Comment);
            break;
        default:
            pHandler->sendBugReportCategory3(Comment);
            break;
        }
    }
    // Runs after the sends, since it clears the coordinate and the typo texts they read, and also
    // when there is no handler.
    closeDialog();
}

std::unique_ptr<TBugReportPart> createBugReportPart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TBugReportPart>(
        std::make_unique<TBugReportDialogController>(context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
