/*
 * Turns a death request into a delayed message dialog and its buttons into session actions. A
 * request is only stored with a countdown; the tick that brings the countdown to zero hands the
 * stored values to showDeadMessage. Both the accept button and the store button end in
 * acceptClicked, which makes the game handler send the enter-world message. The store button also
 * sets a flag that survives until the player handler reports worldEntered, and only then is the
 * store action published. All of this depends on connectToGameSession having wired the handlers of
 * the current session.
 */
#include "gamewindow/death/deathdialogcontroller.h"

#include "game/igamesession.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/sessionactions.h"
#include "protocol/storeopenparameters.h"
#include "store/storegameactions.h"

#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

namespace deathdialog {

// How the store opens after a death: at the death-redemption offer, from no particular place.
store::TStoreOpenParameters deathRedemptionStore()
{
    constexpr int openAtOfferDeeplink = 3;
    store::TStoreOpenParameters parameters;
    parameters.openType = openAtOfferDeeplink;
    parameters.categoryDeeplink = -1;
    parameters.offerDeeplink = TDeathDialogController::DEATH_REDEMPTION_OFFER;
    return parameters;
}

}  // namespace deathdialog

TDeathDialogController::TDeathDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TMessageDialogController(pEngine, pParentItem, nullptr)
{
    m_CloseDialogOnButtonClick = true;
    m_UseStyledText = true;
}

TDeathDialogController::~TDeathDialogController()
{
    // Runs before the members go, so handler signals are cut off while the flags and the session
    // pointer the slots use still exist.
    m_connections.disconnectAll();
}

void TDeathDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    // With no session the old connections are already gone and nothing new is wired, so the
    // buttons and handler signals lead nowhere until the next call.
    if (!m_pGameSession)
        return;
    const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler();
    if (pGameHandler) {
        m_connections.addConnection(connect(pGameHandler.get(),
                                            &game::TGameProtocolMessageHandler::requestOpenDeathDialog, this,
                                            &TDeathDialogController::onRequestOpenDeathDialog));
        // The game handler is the context object of this connection, so Qt drops it when the
        // handler is destroyed and the captured raw pointer is not used after that.
        m_connections.addConnection(
            connect(this, &TMessageDialogController::acceptClicked, pGameHandler.get(),
                    [pHandler = pGameHandler.get()] { pHandler->emitSendEnterWorldMessage(); }));
    }
    m_connections.addConnection(
        connect(this, &TMessageDialogController::discardClicked, this, &TDeathDialogController::onLogoutRequested));
    m_connections.addConnection(
        connect(this, &TMessageDialogController::buttonClicked, this,
                [this](EMessageDialogButtonIdentifier identifier) { onButtonClicked(identifier); }));
    if (const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler())
        m_connections.addConnection(connect(pPlayerHandler.get(), &game::TPlayerProtocolMessageHandler::worldEntered,
                                            this, &TDeathDialogController::onWorldEntered));
}

void TDeathDialogController::onRequestOpenDeathDialog(game::EDeathType DeathType,
                                                      game::TFairFightFactor FairFightFactor,
                                                      bool ApplicableForSubsequentBlessing)
{
    // A second request before the dialog opens replaces these values and restarts the countdown,
    // so one dialog appears, showing the latest death.
    m_pendingDeathType = DeathType;
    m_pendingFairFightFactor = FairFightFactor;
    m_pendingSubsequentBlessing = ApplicableForSubsequentBlessing;
    m_openingCountdown = OPENING_DELAY_FRAMES;
}

void TDeathDialogController::tickOpeningDelay()
{
    // -1 means nothing is pending. Starting from 5, the ticks count 4, 3, 2, 1, 0, and the fifth
    // one opens the dialog.
    if (m_openingCountdown == -1)
        return;
    --m_openingCountdown;
    if (m_openingCountdown != 0)
        return;
    // The values are copied and the pending state is reset before the dialog is shown. A request
    // that came in during showDeadMessage would otherwise be wiped by the reset.
    const game::EDeathType deathType = m_pendingDeathType;
    const game::TFairFightFactor factor = m_pendingFairFightFactor;
    const bool subsequentBlessing = m_pendingSubsequentBlessing;
    m_pendingDeathType = game::DeathTypeRegular;
    m_openingCountdown = -1;
    m_pendingFairFightFactor = 0;
    m_pendingSubsequentBlessing = false;
    showDeadMessage(deathType, factor, subsequentBlessing);
}

void TDeathDialogController::showDeadMessage(game::EDeathType DeathType, game::TFairFightFactor FairFightFactor,
                                             bool ApplicableForSubsequentBlessing)
{
    std::vector<TMessageDialogButton> buttons = createOkCancelButtons();
    // The store button goes in front of the standard ones. It is the only USER_DEFINED button
    // here, which is how onButtonClicked recognises it.
    buttons.insert(
        buttons.begin(),
        TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("store"), TMessageDialogButton::NO_KEYS));
    QString storeText = qtTrId(DeathType == game::DeathTypeNoPenaltyZone ? "death_dialog_store_button_no_loss"
                                                                         : "death_dialog_store_button");
    // This text wins over both texts chosen above, even for a death in a no-penalty zone.
    if (ApplicableForSubsequentBlessing)
        storeText = qtTrId("death_dialog_store_button_subsequent_blessing");
    QString message;
    switch (DeathType) {
    case game::DeathTypeRegular:
        message = qtTrId("death_dialog_regular_death").arg(storeText);
        break;
    // A factor of 30 shows 70, while 100 and 140 both show 0. Passing both strings to one arg call
    // fills the placeholders in a single pass, so a percent sign in the store text is not taken
    // for a placeholder.
    case game::DeathTypeUnfairFight:
        // The factor comes from the server; above 100 the penalty is not negative.
        message =
            qtTrId("death_dialog_unfair_death").arg(QString::number(100 - qMin<int>(FairFightFactor, 100)), storeText);
        break;
    case game::DeathTypePvpWithBlessing:
        message = qtTrId("death_dialog_adventurers_blessing").arg(storeText);
        break;
    case game::DeathTypeNoPenaltyZone:
        message = qtTrId("death_dialog_no_penalty").arg(storeText);
        break;
    // A type without a text of its own opens no dialog at all; a new death type needs a case here.
    default:
        qWarning() << "Death dialog: unknown death type" << int(DeathType);
        return;
    }
    // Reached from the frame driver: a view that fails to load is logged, never thrown on.
    try {
        showMessage(qtTrId("death_dialog_caption"), message, buttons);
    } catch (const std::exception& error) {
        qWarning() << "Death dialog cannot be shown:" << error.what();
    }
}

void TDeathDialogController::onLogoutRequested()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionQuitGame>(true));
}

void TDeathDialogController::onButtonClicked(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier != TMessageDialogButton::USER_DEFINED)
        return;
    // Set before acceptClicked is emitted, so the request is already recorded when the enter-world
    // message goes out.
    m_storeRequested = true;
    Q_EMIT acceptClicked(isCheckBoxChecked());
}

void TDeathDialogController::onWorldEntered()
{
    // worldEntered also arrives when the store was not asked for, and then nothing is opened.
    // Clearing the flag before publishing makes one click open the store once.
    if (!m_pGameSession || !m_storeRequested)
        return;
    m_storeRequested = false;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(deathdialog::deathRedemptionStore()));
}

}  // namespace marok::gamewindow
