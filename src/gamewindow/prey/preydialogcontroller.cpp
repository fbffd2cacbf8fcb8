/*
 * Opens, switches and closes the prey dialog, and links its two pages to the game session and to
 * the action router. An open action or a tab request ends in switchTab, which hides the old page
 * and shows the new one, while m_activeTab records which page is live. The page objects last as
 * long as this controller; the view is created at opening and destroyed at closing. A session has
 * to be connected before the dialog can open, because showDialog checks the player data and the
 * prey storage taken from it.
 */
#include "gamewindow/prey/preydialogcontroller.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/prey/preydisplay.h"
#include "gamewindow/prey/preyhuntingtaskspagecontroller.h"
#include "gamewindow/prey/preypreypagecontroller.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "qmlcomponents/registerqmltypes.h"
#include "store/storegameactions.h"

#include <QColor>
#include <QLoggingCategory>

#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(preyDialogLog, "marok.gamewindow.prey.dialog")

// The balances the dialog shows: bank gold, inventory gold, prey wildcards, hunting-task tokens.
constexpr quint32 BALANCES_ASKED_AT_OPENING[] = {0, 1, 10, 50};

}  // namespace

const QUrl TPreyDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/PreyDialog.qml"));

// The options are copied each time rather than moved, because this object and both pages need
// them. The pages get the same engine and parent item as the dialog, so they can show message
// dialogs of their own.
TPreyDialogController::TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                             QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(pClientOptions)
    , m_refusalDialog(pEngine, pParentItem)
    , m_serverMessageDialog(pEngine, pParentItem)
    , m_pPreyPage(std::make_unique<TPreyPreyPageController>(pClientOptions, pEngine, pParentItem))
    , m_pHuntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(pClientOptions, pEngine, pParentItem))
{
    // Both message dialogs only inform, so a button click has nothing to do but close them.
    m_refusalDialog.m_CloseDialogOnButtonClick = true;
    m_serverMessageDialog.m_CloseDialogOnButtonClick = true;
    // Actions from the pages are passed on through this controller's own signal, so the router has
    // to listen to one publisher only.
    m_pageConnections.addConnection(connect(m_pPreyPage.get(), &TPreyPreyPageController::publishGameAction, this,
                                            &TPreyDialogController::publishGameAction));
    m_pageConnections.addConnection(connect(m_pHuntingTasksPage.get(),
                                            &TPreyHuntingTasksPageController::publishGameAction, this,
                                            &TPreyDialogController::publishGameAction));
}

TPreyDialogController::~TPreyDialogController()
{
    // The connections go first, so nothing the page emits while it is being hidden is forwarded
    // from an object that is already being destroyed.
    m_sessionConnections.disconnectAll();
    m_pageConnections.disconnectAll();
    if (IDialogTabPage* pPage = pageOf(m_activeTab))
        pPage->hideDialogTab();
    // The view goes before the pages whose objects it shows.
    destroyDialogItem();
}

// Ends everything tied to the previous session before the new one is read. An empty session stops
// after the clean-up: the balances then read 0, and showDialog answers with the refusal message.
void TPreyDialogController::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    m_refusalDialog.closeDialog();
    m_serverMessageDialog.closeDialog();
    // Closing comes before the storages are dropped, so the active page is hidden while it still
    // has the session it was showing.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pTaskStorage.reset();
    m_pPlayerData.reset();
    // The pages let go of an ended session too: holding it would keep the whole session alive
    // until the next login.
    m_pPreyPage->connectToGameSession(pGameSession);
    m_pHuntingTasksPage->connectToGameSession(pGameSession);
    if (!pGameSession)
        return;
    m_pPreyStorage = pGameSession->getPreyStorage();
    m_pTaskStorage = pGameSession->getPreyHuntingTaskStorage();
    m_pPlayerData = pGameSession->getPlayerData();
    // Each source is tested on its own, so a session lacking one of them still connects the
    // others.
    if (m_pPreyStorage)
        m_sessionConnections.addConnection(connect(m_pPreyStorage.get(), &prey::TPreyStorage::preyWildcardAmountChanged,
                                                   this, &TPreyDialogController::preyWildcardAmountChanged));
    if (m_pTaskStorage)
        m_sessionConnections.addConnection(connect(m_pTaskStorage.get(),
                                                   &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
                                                   this, &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    if (const auto pHandler = pGameSession->getPreyProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(pHandler.get(),
                                                   &prey::TPreyProtocolMessageHandler::requestShowMessageDialog, this,
                                                   &TPreyDialogController::onRequestShowMessageDialog));
}

QObject* TPreyDialogController::preyPageController() const
{
    return m_pPreyPage.get();
}

QObject* TPreyDialogController::huntingTasksPageController() const
{
    return m_pHuntingTasksPage.get();
}

int TPreyDialogController::preyWildcards() const
{
    return m_pPreyStorage ? m_pPreyStorage->getPreyWildcardAmount() : 0;
}

int TPreyDialogController::preyHuntingTaskTokens() const
{
    return m_pTaskStorage ? m_pTaskStorage->getTokenAmount() : 0;
}

void TPreyDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The cast also yields null for an empty action, so such an action is ignored like one of
    // another type.
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenPreyDialog*>(pGameAction.get());
    if (pOpen == nullptr)
        return;
    // Page numbers in the action are one lower than the tab values, because tab 0 stands for no
    // tab: page 1 opens HuntingTasks, which is 2, and page 2 opens nothing.
    switch (pOpen->getPage()) {
    case 0:
        showDialog(PreyCreatures);
        break;
    case 1:
        showDialog(HuntingTasks);
        break;
    default:
        break;
    }
}

// Starts by closing, so a request while the dialog is open resets it even when one of the checks
// below then refuses. The checks run in order: the character must have reached the main world,
// then the prey data must be complete. The first refusal uses a message dialog, the second only
// the status line.
void TPreyDialogController::showDialog(marok::gamewindow::TPreyDialogController::EDialogTab Tab)
{
    closeDialog();
    if (!m_pPlayerData || !m_pPlayerData->hasReachedMain()) {
        showPreyMessage(m_refusalDialog, qtTrId("prey_need_to_reach_main_caption"),
                        qtTrId("prey_need_to_reach_main_text"), createOkButtons());
        return;
    }
    if (!m_pPreyStorage || !m_pPreyStorage->isAllDataReceived()) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetStatusLine>(
            qtTrId("prey_information_not_available"), QColor(240, 240, 240, 255)));
        return;
    }
    if (dialogItem() == nullptr) {
        try {
            createDialogItem();
        } catch (const std::exception& error) {
            // A view that fails to load leaves the dialog closed: no tab has been chosen yet and
            // no balance is requested.
            qCWarning(preyDialogLog) << "The prey dialog could not load its view:" << error.what();
            return;
        }
        // This is the base class's overload without arguments, not a recursive call.
        TDialogControllerBase::showDialog();
    }
    // closeDialog has set the active tab to none, so switchTab finds no old page to hide here and
    // only shows the requested one.
    switchTab(Tab);
    for (const quint32 resourceType : BALANCES_ASKED_AT_OPENING)
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestResourceBalance>(resourceType));
}

void TPreyDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

// Returns null for the state without a tab and for values outside the enum, so callers test the
// result before using it.
IDialogTabPage* TPreyDialogController::pageOf(EDialogTab tab) const
{
    switch (tab) {
    case PreyCreatures:
        return m_pPreyPage.get();
    case HuntingTasks:
        return m_pHuntingTasksPage.get();
    default:
        return nullptr;
    }
}

// The old page is hidden before the new one is shown, so two pages are not active together. A tab
// without a page ends in NoTabInitialState.
void TPreyDialogController::switchTab(EDialogTab tab)
{
    if (IDialogTabPage* pCurrent = pageOf(m_activeTab))
        pCurrent->hideDialogTab();
    IDialogTabPage* pNew = pageOf(tab);
    if (pNew != nullptr)
        pNew->showDialogTab();
    m_activeTab = pNew != nullptr ? tab : NoTabInitialState;
    // Emitted after the field is set, because listeners read activeTab() in response.
    Q_EMIT activeTabChanged();
}

// Runs in full even when nothing is open, so dialogClosed can be emitted without a visible dialog;
// showDialog and connectToGameSession both cause that. The page is hidden before the view goes.
void TPreyDialogController::closeDialog()
{
    if (IDialogTabPage* pCurrent = pageOf(m_activeTab))
        pCurrent->hideDialogTab();
    m_activeTab = NoTabInitialState;
    Q_EMIT activeTabChanged();
    destroyDialogItem();
    Q_EMIT dialogClosed();
}

void TPreyDialogController::requestClose()
{
    closeDialog();
}

void TPreyDialogController::closeButtonClicked()
{
    closeDialog();
    // Listeners of the dialog's end hear it once more, as from every dialog's close button.
    Q_EMIT dialogClosed();
}

void TPreyDialogController::requestTabSwitch(marok::gamewindow::TPreyDialogController::EDialogTab NewTab)
{
    // A click on the current tab stops here; switching would hide and show the same page again,
    // and the hunting-task page rebuilds its slots at each showing.
    if (NewTab == m_activeTab)
        return;
    switchTab(NewTab);
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByOfferType(0, PREY_STORE_OFFER_WILDCARDS)));
}

void TPreyDialogController::onRequestShowMessageDialog(const QString& Message)
{
    showPreyMessage(m_serverMessageDialog, qtTrId("info"), Message, createOkButtons());
}

std::unique_ptr<TPreyPart> createPreyPart(const TFeaturePartContext& context,
                                          std::shared_ptr<config::TClientOptions> pClientOptions)
{
    auto pPart = std::make_unique<TPreyPart>(std::make_unique<TPreyDialogController>(
        std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder));
    // The controller must exist before it can be routed, and the part already owns it at this
    // point.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
