/*
 * Lets the server ask for a hireling's new name and publishes the player's answer as a game
 * action. The session's message handler triggers the request, which stores the two ids and opens
 * the text dialog; the entered text comes back through a signal and is joined with those ids. A
 * change of session closes the dialog and moves the connection to the new handler.
 */
#include "gamewindow/store/hirelingnamechangecontroller.h"

#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"

#include <QtDebug>

#include <exception>

namespace marok::gamewindow {

THirelingNameChangeController::THirelingNameChangeController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pEnterTextDialog(std::make_shared<TGenericEnterTextDialogController>(
        qtTrId("request_hireling_name_change_caption"), qtTrId("request_hireling_name_change_text"), MAX_NAME_LENGTH,
        pEngine, pParentItem))
{
    connect(m_pEnterTextDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &THirelingNameChangeController::onNameEntered);
}

THirelingNameChangeController::~THirelingNameChangeController() = default;

void THirelingNameChangeController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old session goes first: its dialog is closed and its connections are cut, so a late
    // request from it cannot open the dialog under the new session. With a null session the
    // controller stays disconnected.
    m_pEnterTextDialog->closeDialog();
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
        m_connections.addConnection(
            connect(pHandler.get(), &game::TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration, this,
                    &THirelingNameChangeController::onShowHirelingNameChangeConfiguration));
}

void THirelingNameChangeController::onShowHirelingNameChangeConfiguration(
    creatures::TCreatureID CreatureID, appearances::TAppearanceInstanceUniqueID ObjectID)
{
    // The ids are set before the dialog opens because onNameEntered reads them later. A second
    // request overwrites them, so the name goes to the newer one.
    m_creatureId = CreatureID;
    m_objectId = ObjectID;
    // Reached from the server's message: a view that fails to load is logged, never thrown on.
    try {
        m_pEnterTextDialog->showDialogWithText(QString());
    } catch (const std::exception& error) {
        qWarning() << "The hireling's rename dialog cannot be shown:" << error.what();
    }
}

void THirelingNameChangeController::onNameEntered(const QString& name)
{
    if (name.isEmpty())
        return;
    m_hirelingName = name;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSetHirelingName>(m_hirelingName, m_creatureId, m_objectId));
}

std::unique_ptr<THirelingNameChangePart> createHirelingNameChangePart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<THirelingNameChangePart>(
        std::make_unique<THirelingNameChangeController>(context.pEngine, context.pDialogPlaceholder));
    // Without a router the part is still returned, but this function connects its actions to
    // nothing.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
