/*
 * Turns router actions and requests from the view into opening, closing and tab changes of the
 * forge dialog, and republishes what its pages ask for. Router actions enter through
 * handleGameAction, while the view calls slots such as requestTabSwitch and requestClose. Both
 * ways share closeDialog and switchTab, which keep m_dialogTab in step with the page that is
 * active. A page is shown only once the view exists and is hidden before the view closes.
 * closeDialog may run with nothing open, and the opening paths, the session change and the
 * destructor rely on that.
 */
#include "gamewindow/forge/exaltationforgedialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/forge/exaltationforgepages.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/framework/routedcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <exception>

namespace marok::gamewindow {

namespace {

// These numbers are matched against getType() in handleGameAction, except 292, which requestClose
// publishes. They have to agree with what the other end of the router uses.
constexpr int OPEN_EXALTATION_FORGE_ACTION = 289;
constexpr int SERVER_CLOSED_EXALTATION_FORGE_ACTION = 290;
constexpr int SERVER_OPENED_EXALTATION_FORGE_ACTION = 291;
constexpr int EXALTATION_FORGE_CLOSED_ACTION = 292;
constexpr int EXALTATION_MESSAGE_ACTION = 299;

// The balances a read-only forge asks for, as the server numbers them: bank and inventory gold,
// dust, slivers, cores.
constexpr quint32 FORGE_BALANCE_RESOURCES[] = {0, 1, 70, 71, 72};

}  // namespace

const QUrl TExaltationForgeDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ExaltationForgeDialog.qml"));

// pClientOptions is copied into its member and into the pages rather than moved, because later
// initialisers still read it.
TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(pClientOptions)
    , m_pFusionPage(createExaltationForgeFusionPage(pClientOptions, actionPublisher()))
    , m_pTransferPage(createExaltationForgeTransferPage(pClientOptions, actionPublisher()))
    , m_pConversionPage(createExaltationForgeConversionPage(actionPublisher()))
    , m_pHistoryPage(createExaltationForgeHistoryPage(actionPublisher()))
    , m_resultDialog(pClientOptions, pEngine, pParentItem)
    , m_messageDialog(pEngine, pParentItem)
{
    // Nothing in this class listens for the message's buttons, so the message dialog has to close
    // itself on a click.
    m_messageDialog.m_CloseDialogOnButtonClick = true;
}

// The lambda holds a bare this. That works because the pages using it are owned by this controller
// and their connections end with them.
TForgeActionPublisher TExaltationForgeDialogController::actionPublisher()
{
    return [this](std::shared_ptr<gameactions::IGameAction> pGameAction) {
        Q_EMIT publishGameAction(std::move(pGameAction));
    };
}

TExaltationForgeDialogController::~TExaltationForgeDialogController()
{
    // Runs while the pages and both inner dialogs still exist as members. During destruction the
    // call resolves to this class's own closeDialog, never to an override further down.
    closeDialog();
}

void TExaltationForgeDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Closing comes before the exchange, so the active page is hidden while it still has its old
    // session.
    closeDialog();
    m_pGameSession = pGameSession;
    for (IDialogTabPage* pPage :
         {m_pFusionPage.get(), m_pTransferPage.get(), m_pConversionPage.get(), m_pHistoryPage.get()})
        pPage->connectToGameSession(m_pGameSession);
    m_resultDialog.setGameSession(m_pGameSession);
}

void TExaltationForgeDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

QObject* TExaltationForgeDialogController::fusionController() const
{
    return m_pFusionPage.get();
}

QObject* TExaltationForgeDialogController::transferController() const
{
    return m_pTransferPage.get();
}

QObject* TExaltationForgeDialogController::conversionController() const
{
    return m_pConversionPage.get();
}

QObject* TExaltationForgeDialogController::historyController() const
{
    return m_pHistoryPage.get();
}

bool TExaltationForgeDialogController::smoothTextureFiltering() const
{
    // The property is CONSTANT, so a changed option shows at the next opening, when a new view
    // binds to it. Without options it reads false.
    return m_pClientOptions && m_pClientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

// Null means no page, both for NoTabInitialState and for numbers outside the enum. Callers use
// this to check a requested tab and to skip hiding when no page is active.
IDialogTabPage* TExaltationForgeDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case Fusion:
        return m_pFusionPage.get();
    case Transfer:
        return m_pTransferPage.get();
    case Conversion:
        return m_pConversionPage.get();
    case History:
        return m_pHistoryPage.get();
    default:
        return nullptr;
    }
}

// The old page is hidden before the new one is shown, so two are never active together. The signal
// comes last, when the new page has already prepared its content.
void TExaltationForgeDialogController::switchTab(EDialogTab tab)
{
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    if (IDialogTabPage* pNew = pageOf(tab)) {
        pNew->showDialogTab();
        m_dialogTab = tab;
    } else {
        m_dialogTab = NoTabInitialState;
    }
    Q_EMIT dialogTabChanged();
}

bool TExaltationForgeDialogController::openView()
{
    if (dialogItem() != nullptr)
        return true;
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        qCWarning(forgeDialogLog) << "The exaltation forge could not load its view:" << error.what();
        // The base version is enough here: both callers have just run the full closeDialog, so no
        // page is active and no inner dialog needs closing.
        TDialogControllerBase::closeDialog();
        return false;
    }
    TDialogControllerBase::showDialog();
    return true;
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    closeDialog();
    // Has to be set before openView, because the view reads readOnlyMode once while binding and
    // gets no change signal for it.
    m_readOnlyMode = ReadOnly;
    if (ReadOnly) {
        for (const quint32 resource : FORGE_BALANCE_RESOURCES)
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestResourceBalance>(resource));
    }
    if (openView())
        switchTab(ReadOnly ? History : Fusion);
}

// Does not itself publish the forge's closed action, which suits a close by the server and the
// reopening in showDialog. requestClose is the variant that adds it.
void TExaltationForgeDialogController::closeDialog()
{
    m_messageDialog.closeDialog();
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    // With the tab reset, a second closeDialog finds no page and hides nothing twice.
    m_dialogTab = NoTabInitialState;
    Q_EMIT dialogTabChanged();
    m_resultDialog.requestClose();
    TDialogControllerBase::closeDialog();
}

void TExaltationForgeDialogController::requestClose()
{
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(EXALTATION_FORGE_CLOSED_ACTION));
}

void TExaltationForgeDialogController::requestTabSwitch(int NewTab)
{
    const auto tab = static_cast<EDialogTab>(NewTab);
    // The view passes a plain int, so 0 (NoTabInitialState) is refused here just like 5, which is
    // past the last tab.
    if (pageOf(tab) == nullptr) {
        qCWarning(forgeDialogLog) << "The exaltation forge has no page" << NewTab;
        return;
    }
    // Asking for the active tab must not reach switchTab, which would hide and show the page again
    // and so lose a selection made on the fusion page.
    if (tab != m_dialogTab)
        switchTab(tab);
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case OPEN_EXALTATION_FORGE_ACTION:
        // An open dialog is rebuilt as well, so an interactive forge turns read-only and moves to
        // the history.
        showDialog(true);
        break;
    case SERVER_CLOSED_EXALTATION_FORGE_ACTION:
        closeDialog();
        break;
    case SERVER_OPENED_EXALTATION_FORGE_ACTION:
        // A refresh of an open forge leaves tab, selections and mode as they are.
        if (dialogItem() == nullptr) {
            // Even without a view a server message or a result may be on screen; this clears them
            // before the forge opens.
            closeDialog();
            m_readOnlyMode = false;
            if (openView())
                switchTab(Fusion);
        }
        break;
    case gameactions::TGameActionShowExaltationResultDialog::TYPE_ID:
        // The type number alone does not prove the class, so an action that fails the cast is
        // ignored. The message case below does the same.
        if (const auto* pResult = dynamic_cast<const gameactions::TGameActionShowExaltationResultDialog*>(
                pGameAction.get()))
            m_resultDialog.showDialog(pResult->getResult());
        break;
    case EXALTATION_MESSAGE_ACTION:
        if (const auto* pMessage = dynamic_cast<const gameactions::TGameActionShowMessageDialog*>(pGameAction.get()))
            showServerMessage(pMessage->getText());
        break;
    default:
        break;
    }
}

void TExaltationForgeDialogController::showServerMessage(const QString& text)
{
    // A message can arrive while the forge itself is closed. A failure to show it is logged here
    // instead of travelling up into whoever delivered the action.
    try {
        m_messageDialog.showMessage(qtTrId("exaltation_forge_info_dialog_caption"), text, createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(forgeDialogLog) << "The exaltation forge's message could not be shown:" << error.what();
    }
}

std::unique_ptr<TExaltationForgePart> createExaltationForgePart(const TFeaturePartContext& context,
                                                                std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pPart = std::make_unique<TExaltationForgePart>(std::make_unique<TExaltationForgeDialogController>(
        std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    // The router is connected before the part is returned, so the caller receives a controller
    // that already hears and publishes actions.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
