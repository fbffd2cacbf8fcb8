/*
 * Runs the tournament dialog: its three tab pages, the balances it shows, and the messages the
 * server side asks it to display. Pages live as long as the controller, while the view is created
 * at each opening and destroyed at each closing. Every tab change goes through switchTab, which
 * hides the old page before it shows the new one; opening, closing and a new session all start
 * from closeDialog. While the dialog is open it also watches the tournament phase, to jump to the
 * leaderboard once when the tournament runs. The part at the end pairs this dialog with the ticket
 * dialog and connects both to the router and the session.
 */
#include "gamewindow/tournament/tournamentdialogcontroller.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/tournament/tournamentcharacterpagecontroller.h"
#include "gamewindow/tournament/tournamentinformationpagecontroller.h"
#include "gamewindow/tournament/tournamentleaderboardpagecontroller.h"
#include "gamewindow/tournament/tournamentticketconfigurationdialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(tournamentDialogLog, "marok.gamewindow.tournament.dialog")

// The balances the dialog asks for at every opening: bank gold, inventory gold, ticket vouchers.
constexpr quint32 TOURNAMENT_BALANCES_ASKED_AT_OPENING[] = {0, 1, 40};
// The player's state while the battle sign is on.
constexpr int PLAYER_STATE_FIGHTING = 7;
// Shown beneath the middle of the game world.
constexpr int TEXT_MESSAGE_BENEATH_WORLD = 158;
// The news dialog's tab of useful information.
constexpr quint32 NEWS_CATEGORY_USEFUL_INFO = 2;

// Clamps instead of casting directly, as a cast could turn a large balance into a negative one:
// 3000000000 becomes 2147483647.
int tournamentCoinsAsInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

const QUrl TTournamentDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/TournamentDialog.qml"));

// The pages are made before any view exists, so the QML view finds its controllers ready. The
// leaderboard page gets a message dialog of its own, apart from m_messageDialog.
TTournamentDialogController::TTournamentDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                         std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                                         QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pInformationPage(std::make_unique<TTournamentInformationPageController>())
    , m_pLeaderboardPage(std::make_unique<TTournamentLeaderboardPageController>(
          std::make_unique<TMessageDialogController>(pEngine, pParentItem)))
    , m_pCharacterPage(
          std::make_unique<TTournamentCharacterPageController>(pEngine, pParentItem, std::move(pClientOptions)))
    , m_messageDialog(pEngine, pParentItem)
{
    // Game actions of the pages leave through the dialog's own signal, so the router has to know
    // only this controller.
    m_ownConnections.addConnection(connect(m_pInformationPage.get(),
                                           &TTournamentInformationPageController::publishGameAction, this,
                                           &TTournamentDialogController::publishGameAction));
    m_ownConnections.addConnection(connect(m_pCharacterPage.get(),
                                           &TTournamentCharacterPageController::publishGameAction, this,
                                           &TTournamentDialogController::publishGameAction));
    m_ownConnections.addConnection(connect(&m_messageDialog, &TMessageDialogController::acceptClicked, this,
                                           &TTournamentDialogController::onTournamentMessageDialogOkay));
}

TTournamentDialogController::~TTournamentDialogController()
{
    // All connections are cut first, so that hiding the page and destroying the view below cannot
    // call back into a half-destroyed controller.
    QObject::disconnect(m_phaseConnection);
    m_sessionConnections.disconnectAll();
    m_ownConnections.disconnectAll();
    // Hides the page directly instead of calling switchTab, which would also send dialogTabChanged
    // while the controller is going away.
    if (IDialogTabPage* pPage = pageOf(m_dialogTab))
        pPage->hideDialogTab();
    // The view goes before the pages whose objects it shows.
    destroyDialogItem();
    m_pCharacterPage.reset();
    m_pLeaderboardPage.reset();
    m_pInformationPage.reset();
}

void TTournamentDialogController::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // Closes the dialog while the pages still hold the old session, so each page is hidden in the
    // state in which it was shown.
    closeDialog();
    m_pInformationPage->connectToGameSession(pGameSession);
    m_pLeaderboardPage->connectToGameSession(pGameSession);
    m_pCharacterPage->connectToGameSession(pGameSession);
    // The old session's connections go before the new ones are added; otherwise a balance change
    // in the old session would still be reported here.
    m_sessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        // Each source is optional and connected on its own, so a session that lacks one still
        // updates the other balances.
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            m_sessionConnections.addConnection(connect(pPlayerData.get(), &marok::game::TPlayerData::playerDataChanged,
                                                       this, &TTournamentDialogController::balanceChanged));
        if (const auto pStore = m_pGameSession->getStoreStorage())
            m_sessionConnections.addConnection(connect(pStore.get(), &marok::store::TStoreStorage::balanceChanged, this,
                                                       &TTournamentDialogController::balanceChanged));
        if (const auto pStorage = m_pGameSession->getTournamentInformationStorage())
            m_sessionConnections.addConnection(
                connect(pStorage.get(), &marok::tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged,
                        this, &TTournamentDialogController::balanceChanged));
        if (const auto pHandler = m_pGameSession->getTournamentProtocolMessageHandler())
            m_sessionConnections.addConnection(connect(
                pHandler.get(), &marok::tournament::TTournamentProtocolMessageHandler::requestShowTournamentMessage,
                this, &TTournamentDialogController::onRequestShowTournamentMessage));
    }
    // Sent for a null session too: the balance getters then give 0 and the view must read them
    // again.
    Q_EMIT balanceChanged();
}

void TTournamentDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The first page gets a copy of the pointer and the second takes it by move. In the other
    // order this page would receive null.
    m_pInformationPage->setPremiumTimeStorage(pPremiumTimeStorage);
    m_pCharacterPage->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

QObject* TTournamentDialogController::informationController() const
{
    return m_pInformationPage.get();
}

QObject* TTournamentDialogController::leaderboardController() const
{
    return m_pLeaderboardPage.get();
}

QObject* TTournamentDialogController::characterController() const
{
    return m_pCharacterPage.get();
}

// The sum of bank and inventory gold. It stays 64 bits wide, whereas the coin and voucher balances
// are clamped to int.
quint64 TTournamentDialogController::goldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getBankGoldBalance() + pPlayerData->getInventoryGoldBalance() : 0;
}

int TTournamentDialogController::marokCoinBalance() const
{
    const auto pStore = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    return pStore ? tournamentCoinsAsInt(pStore->getBalance().totalCoins) : 0;
}

int TTournamentDialogController::tournamentCoinBalance() const
{
    const auto pStore = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    return pStore ? tournamentCoinsAsInt(pStore->getBalance().tournamentCoins) : 0;
}

int TTournamentDialogController::tournamentTicketVouchers() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    return pStorage ? tournamentCoinsAsInt(pStorage->getTicketVoucherBalance()) : 0;
}

// Gives null for NoTabInitialState and for values outside the three tabs; callers rely on that to
// skip hiding or showing.
IDialogTabPage* TTournamentDialogController::pageOf(DialogTab tab) const
{
    switch (tab) {
    case Information:
        return m_pInformationPage.get();
    case Leaderboard:
        return m_pLeaderboardPage.get();
    case Characters:
        return m_pCharacterPage.get();
    default:
        return nullptr;
    }
}

// The single place where the current tab changes. A value without a page ends as
// NoTabInitialState, so m_dialogTab is either a tab with a page or that state. The signal is sent
// even if the tab stays the same.
void TTournamentDialogController::switchTab(DialogTab tab)
{
    if (IDialogTabPage* pCurrent = pageOf(m_dialogTab))
        pCurrent->hideDialogTab();
    IDialogTabPage* pNew = pageOf(tab);
    // The new page is shown before m_dialogTab is updated, so code that runs during showDialogTab
    // still sees the previous tab.
    if (pNew != nullptr)
        pNew->showDialogTab();
    m_dialogTab = pNew != nullptr ? tab : NoTabInitialState;
    Q_EMIT dialogTabChanged();
}

// Always starts from a closed dialog, even if one is open, so the view and the page are set up
// afresh. The balances are requested before the view is made; their answers arrive through
// balanceChanged.
void TTournamentDialogController::showDialog(marok::gamewindow::TTournamentDialogController::DialogTab Tab)
{
    closeDialog();
    for (const quint32 resourceType : TOURNAMENT_BALANCES_ASKED_AT_OPENING)
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionRequestResourceBalance>(resourceType));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionHighlightTournamentButton>(0));
    if (dialogItem() == nullptr) {
        try {
            createDialogItem();
        } catch (const std::exception& error) {
            // closeDialog has already reset the tab, so after a failed load no page counts as
            // shown and the phase is not watched.
            qCWarning(tournamentDialogLog) << "The tournament dialog could not load its view:" << error.what();
            return;
        }
        TDialogControllerBase::showDialog();
    }
    // The tab is chosen after the view exists, so the page's showDialogTab runs with a view in
    // place.
    switchTab(Tab);
    // The phase is watched only while the dialog is open. closeDialog has cut the former
    // connection, so there is just one at a time.
    if (m_pGameSession)
        if (const auto pStorage = m_pGameSession->getTournamentInformationStorage())
            m_phaseConnection = connect(pStorage.get(),
                                        &marok::tournament::TTournamentInformationStorage::phaseDataChanged, this,
                                        &TTournamentDialogController::onPhaseDataChanged);
}

// Does nothing if a view already exists. A load failure comes out as an exception, which
// showDialog catches.
void TTournamentDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

// Works on a closed dialog as well, and then still sends its signals. The page is hidden before
// the view is destroyed, so it can finish while its QML objects exist.
void TTournamentDialogController::closeDialog()
{
    // A new opening may jump to the leaderboard again.
    m_switchedToLeaderboard = false;
    switchTab(NoTabInitialState);
    destroyDialogItem();
    Q_EMIT dialogClosed();
    QObject::disconnect(m_phaseConnection);
    m_messageDialog.closeDialog();
}

void TTournamentDialogController::requestClose()
{
    closeDialog();
}

// Choosing the current tab does nothing, so its page is not hidden and shown again. Unlike
// showDialog, a switch keeps the view.
void TTournamentDialogController::requestTabSwitch(marok::gamewindow::TTournamentDialogController::DialogTab NewTab)
{
    if (NewTab == m_dialogTab)
        return;
    switchTab(NewTab);
}

void TTournamentDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The cast gives null for other kinds of action and for a null pointer, and both are ignored.
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenTournamentDialog*>(pGameAction.get());
    if (pOpen == nullptr)
        return;
    // Only page 1 leads to the leaderboard; any other number opens the information tab.
    showDialog(pOpen->getPage() == 1 ? Leaderboard : Information);
}

// Moves the player to the leaderboard at most once per opening. If the dialog shows the
// information tab when the phase becomes Running, it closes and reopens on the leaderboard; at the
// next report the flag is set and nothing happens, so the player can go to another tab and stay
// there.
void TTournamentDialogController::onPhaseDataChanged()
{
    if (m_switchedToLeaderboard || !m_pGameSession)
        return;
    const auto pStorage = m_pGameSession->getTournamentInformationStorage();
    const auto phase = pStorage ? pStorage->getPhaseData() : std::nullopt;
    if (!phase || phase->CurrentPhase != marok::tournament::ETournamentPhase::Running)
        return;
    // Reopening replaces the very connection that called this slot. Qt does not call a connection
    // made during a signal for that same signal, so this does not loop.
    showDialog(Leaderboard);
    // Set after the reopening, whose close clears it.
    m_switchedToLeaderboard = true;
}

// Shows a message in one of two ways. A fighting player with the tournament dialog closed gets
// plain text in the game world instead of a window; otherwise a message dialog opens. Without
// player data the message is dropped.
void TTournamentDialogController::onRequestShowTournamentMessage(const QString& MessageText)
{
    // A new message replaces the one still open, also when the new one then appears as text.
    m_messageDialog.closeDialog();
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return;
    const std::vector<int> states = pPlayerData->getPlayerStates();
    const bool fighting = std::find(states.begin(), states.end(), PLAYER_STATE_FIGHTING) != states.end();
    // Both conditions are needed: a player who fights with the tournament dialog open is already
    // looking at a window and gets the message dialog.
    if (fighting && m_dialogTab == NoTabInitialState) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(
            TEXT_MESSAGE_BENEATH_WORLD, MessageText.trimmed(),
            QColor::fromRgba(gameactions::TGameActionAddTextMessage::DEFAULT_MESSAGE_COLOUR)));
        return;
    }
    m_messageDialog.m_CloseDialogOnButtonClick = true;
    try {
        // A view that fails to load is only logged, so the exception does not travel back into the
        // handler that sent the signal.
        m_messageDialog.showMessage(qtTrId("tournament_message_dialog_caption"), MessageText, createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(tournamentDialogLog) << "A tournament message could not show:" << error.what();
    }
}

void TTournamentDialogController::onTournamentMessageDialogOkay()
{
    m_messageDialog.closeDialog();
}

void TTournamentDialogController::onOpenNewsButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionOpenNewsDialogWithCategory>(NEWS_CATEGORY_USEFUL_INFO));
}

// Asks the embedded character information to show its current data type again, but only if the
// characters tab is open and has left its overview; otherwise that controller is not showing.
void TTournamentDialogController::onDialogBecomesVisible()
{
    if (m_dialogTab == Characters && !m_pCharacterPage->showOverview())
        m_pCharacterPage->characterInfo().showDialogTab(m_pCharacterPage->characterInfo().currentDataType());
}

// Both dialogs share the engine and the placeholder item from the context. The premium time
// storage is set before the router is connected, so an action that opens the dialog finds it in
// place.
TTournamentPart::TTournamentPart(const TFeaturePartContext& context,
                                 std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                 std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
    : m_pDialog(std::make_unique<TTournamentDialogController>(context.pEngine, context.pDialogPlaceholder,
                                                              std::move(pClientOptions)))
    , m_pTicketDialog(
          std::make_unique<TTournamentTicketConfigurationDialogController>(context.pEngine, context.pDialogPlaceholder))
{
    m_pDialog->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    connectControllerToRouter(context, *m_pDialog);
    connectControllerToRouter(context, *m_pTicketDialog);
}

TTournamentPart::~TTournamentPart() = default;

// Each dialog keeps the session for itself, so both must be told of every change, including its
// end with a null pointer.
void TTournamentPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pDialog->connectToGameSession(pGameSession);
    m_pTicketDialog->connectToGameSession(pGameSession);
}

// Lets the caller own the part through a unique_ptr; the options and the storage are moved on, not
// kept here.
std::unique_ptr<TTournamentPart> createTournamentPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    return std::make_unique<TTournamentPart>(context, std::move(pClientOptions), std::move(pPremiumTimeStorage));
}

}  // namespace marok::gamewindow
